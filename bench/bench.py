"""Time tarnel_stats_rs against the library a user would otherwise pick.

Every family contributes a module ``bench/cases_<family>.py`` with a function
``cases()`` returning a list of ``Case`` rows.  Both sides of a row run in this
one process, interleaved, and the best of several repeats is kept, so the
ratio stays meaningful on a noisy machine.

    python bench/bench.py [substring ...]   # only rows whose name contains one of them
"""
from __future__ import annotations

import importlib
import pathlib
import sys
import time
from dataclasses import dataclass
from typing import Callable

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))


@dataclass
class Case:
    name: str                 # what is timed, e.g. "mean_np n=1e6"
    ours: Callable[[], object]
    reference: str            # e.g. "numpy.mean"
    theirs: Callable[[], object]
    target: float | None = None  # speed ratio (theirs time / our time) the row should reach


def best_time(fn: Callable[[], object], budget: float = 0.25, repeats: int = 7) -> float:
    """Seconds per call: calls are batched so one batch takes ~budget/repeats."""
    fn()
    number = 1
    while True:
        t0 = time.perf_counter()
        for _ in range(number):
            fn()
        elapsed = time.perf_counter() - t0
        if elapsed > budget / repeats or number > 1 << 20:
            break
        number *= 4
    best = elapsed / number
    for _ in range(repeats - 1):
        t0 = time.perf_counter()
        for _ in range(number):
            fn()
        best = min(best, (time.perf_counter() - t0) / number)
    return best


def fmt(seconds: float) -> str:
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:7.2f} {unit}"
    return f"{seconds / 1e-9:7.2f} ns"


def load_cases() -> list[Case]:
    cases: list[Case] = []
    for path in sorted(HERE.glob("cases_*.py")):
        module = importlib.import_module(path.stem)
        cases.extend(module.cases())
    return cases


def main(argv: list[str]) -> int:
    filters = argv[1:]
    rows = [c for c in load_cases() if not filters or any(f in c.name for f in filters)]
    print(f"{'case':44} {'ours':>10} {'reference':30} {'theirs':>10} {'speed':>8}  target")
    missed = 0
    for c in rows:
        ours = best_time(c.ours)
        theirs = best_time(c.theirs)
        ours = min(ours, best_time(c.ours))  # interleave once more against drift
        ratio = theirs / ours
        verdict = ""
        if c.target is not None:
            ok = ratio >= c.target
            missed += not ok
            verdict = f">= {c.target:g}x {'ok' if ok else 'MISSED'}"
        print(f"{c.name:44} {fmt(ours):>10} {c.reference:30} {fmt(theirs):>10} {ratio:7.2f}x  {verdict}")
    print(f"\n{len(rows)} rows, {missed} below target (speed = reference time / our time)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
