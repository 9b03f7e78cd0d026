"""Calls do not leak: neither references to their inputs nor memory.

Every exported function (and the class's constructor and methods) runs in a loop
with a successful call, a call its own validation refuses, an argument of the
wrong kind, and the binding errors (too many arguments, an unknown keyword, a
missing argument).  After a warm-up, the loop must leave the reference counts
of the inputs as they were, and neither the memory traced by tracemalloc
(Python objects, NumPy buffers) nor the bytes in use in the C heap (the
kernels' native buffers, read with glibc's mallinfo2) may grow.
"""
from __future__ import annotations

import ctypes
import ctypes.util
import sys
import time
import tracemalloc

import numpy as np
import pytest

import module_table as mt
from test_hostile import ENTRIES, base_args, hostile_values_for

ROUNDS = 60          # loops over a function's calls, for cheap functions
MIN_ROUNDS = 12      # for costly ones (a resampling loop over thousands of draws)
BUDGET = 0.25        # seconds of calls per function beyond which rounds are cut


class _MallInfo2(ctypes.Structure):
    _fields_ = [(name, ctypes.c_size_t) for name in
                ("arena", "ordblks", "smblks", "hblks", "hblkhd", "usmblks", "fsmblks", "uordblks", "fordblks",
                 "keepcost")]


def _heap_reader():
    try:
        libc = ctypes.CDLL(ctypes.util.find_library("c"))
        mallinfo2 = libc.mallinfo2
    except (OSError, AttributeError, TypeError):
        return None
    mallinfo2.restype = _MallInfo2
    # bytes in use: small chunks plus directly mapped large blocks
    return lambda: mallinfo2().uordblks + mallinfo2().hblkhd


heap_in_use = _heap_reader()


def calls_for(entry: mt.Entry) -> list[tuple[tuple, dict]]:
    """A successful call, a refused value, a wrong kind, and the binding errors."""
    base = base_args(entry)
    calls: list[tuple[tuple, dict]] = [((), base)]
    for p in entry.params:
        for _, value in hostile_values_for(entry, p):
            try:
                entry.call(**{**base, p.name: value})
            except ValueError:
                calls.append(((), {**base, p.name: value}))
                break
            except BaseException:
                continue
        else:
            continue
        break
    if entry.params:
        first = entry.params[0]
        calls.append(((), {**base, first.name: object()}))                       # wrong kind
        calls.append(((), {k: v for k, v in base.items() if k != first.name}))   # missing argument
    calls.append((tuple(base.values()) + (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), {}))  # too many
    calls.append(((), {**base, "no_such_parameter": 1}))                      # unknown keyword
    return calls


def run(entry: mt.Entry, calls, rounds: int) -> None:
    for _ in range(rounds):
        for args, kwargs in calls:
            try:
                entry.call(*args, **kwargs)
            except (TypeError, ValueError, OverflowError):
                pass


def _inputs(calls) -> list[object]:
    seen: dict[int, object] = {}
    for args, kwargs in calls:
        for v in (*args, *kwargs.values()):
            if isinstance(v, (np.ndarray, list, str, float)) and not isinstance(v, bool):
                seen.setdefault(id(v), v)
                if isinstance(v, list):
                    for item in v:
                        if isinstance(item, np.ndarray):
                            seen.setdefault(id(item), item)
    return list(seen.values())


@pytest.fixture(scope="module")
def traced():
    tracemalloc.start()
    yield
    tracemalloc.stop()


@pytest.mark.parametrize("entry", ENTRIES, ids=lambda e: e.name)
def test_no_reference_or_memory_growth(entry: mt.Entry, traced):
    calls = calls_for(entry)
    t0 = time.perf_counter()
    run(entry, calls, 5)  # warm-up: caches, interned strings, the pool's threads
    per_round = (time.perf_counter() - t0) / 5
    rounds = max(MIN_ROUNDS, min(ROUNDS, int(BUDGET / max(per_round, 1e-9))))
    inputs = _inputs(calls)
    refs = [sys.getrefcount(v) for v in inputs]
    traced_before = tracemalloc.get_traced_memory()[0]
    heap_before = heap_in_use() if heap_in_use else 0
    run(entry, calls, rounds)
    traced_growth = tracemalloc.get_traced_memory()[0] - traced_before
    heap_growth = (heap_in_use() - heap_before) if heap_in_use else 0
    after = [sys.getrefcount(v) for v in inputs]  # measured exactly as `refs` was
    changed = [(type(v).__name__, r, a) for v, r, a in zip(inputs, refs, after) if a != r]
    assert not changed, f"reference counts of inputs changed: {changed}"
    # A leak of one result or one scratch buffer per call grows by at least
    # rounds * (a few hundred bytes); allocator noise stays well under these
    # bounds.
    assert traced_growth < 4 * 1024 + 128 * rounds, f"traced memory grew by {traced_growth} bytes in {rounds} rounds"
    assert heap_growth < 16 * 1024 + 512 * rounds, f"C heap in use grew by {heap_growth} bytes in {rounds} rounds"
