"""The fixed merge order shared by the reductions: partial results are combined
as a balanced pairwise tree over their position in the list (0+1, 2+3, ...,
then the sums of those, ...), so the arithmetic depends on the list alone,
never on which worker produced an entry or when."""
from __future__ import annotations

from typing import Callable, Sequence, TypeVar

T = TypeVar("T")


def tree_merge(parts: Sequence[T], merge: Callable[[T, T], T]) -> T:
    level = list(parts)
    if not level:
        raise ValueError("nothing to merge")
    while len(level) > 1:
        nxt = [merge(level[i], level[i + 1]) for i in range(0, len(level) - 1, 2)]
        if len(level) % 2:
            nxt.append(level[-1])
        level = nxt
    return level[0]
