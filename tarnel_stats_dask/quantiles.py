"""Exact order statistics of chunked 1-D data: a distributed selection.

Values are compared by their IEEE-754 total-order key (so -0.0 ranks before
+0.0, as in the module's sort).  The work runs in passes over the data, each
pass one task per chunk:

1. Sample pass: every chunk sorts its keys, reports its count, whether it holds
   a NaN, and the keys at evenly spaced ranks (every ``step``-th, plus the last).
   From these samples the client-side plan derives, for every wanted rank k, a
   band [lo, hi] of keys that provably holds the k-th value and whose interior
   holds fewer than 2 * sum(step) values, whatever the data (ties included:
   values equal to lo are counted, not kept).
2. Band pass: every chunk counts its keys <= lo and returns the keys strictly
   inside the band.  The merged band is sorted and the k-th value read off; the
   module's own arithmetic (linear rule, midpoint) finishes the statistic.

So a median, a percentile or the quartiles take two passes, and a MAD four
(two more over the absolute deviations from the exact median).  A worker
holds one chunk and its sorted keys; the client holds the samples and the
band, never the whole array.  Each pass reads the data afresh (the graph is
cloned and bound to the previous pass), so data generated or loaded lazily is
never pinned in memory between passes."""
from __future__ import annotations

import math
from typing import Any, NamedTuple, Optional

import dask
import numpy as np
from dask.graph_manipulation import bind

from ._validate import check_array, probe, wrap_signature

__all__ = ["median_np", "percentile_np", "iqr_np", "mad_np", "median_skipna_np",
           "mad_skipna_np", "iqr_width_np", "iqr_robust_np", "iqr_skipna_np", "mad_std_np"]

# Samples per chunk: the band holds fewer than 2 * N / SAMPLES + 2 * chunks values.
SAMPLES = 4096
# Sample budget of the plan across all chunks (keeps the client's share small
# for arrays of very many chunks).
SAMPLE_BUDGET = 1 << 22

_MASK = np.int64(0x7FFFFFFFFFFFFFFF)


def to_keys(v: np.ndarray) -> np.ndarray:
    """Signed integers ordered as the IEEE-754 total order of the doubles."""
    i = np.ascontiguousarray(v, dtype=np.float64).view(np.int64)
    return i ^ ((i >> 63) & _MASK)


def from_key(k: int) -> float:
    i = np.int64(k)
    return float(np.array([i ^ ((i >> 63) & _MASK)], dtype=np.int64).view(np.float64)[0])


# --- per-chunk transforms ------------------------------------------------

def _values(block: np.ndarray, finite_only: bool, center: Optional[float]):
    """The values that take part, and whether a NaN forbids the statistic."""
    v = np.asarray(block, dtype=np.float64).ravel()
    if finite_only:
        v = v[np.isfinite(v)]
    if center is not None:
        with np.errstate(invalid="ignore"):
            v = np.abs(v - center)
    return v, bool(np.isnan(v).any())


def sample_pass(block: np.ndarray, finite_only: bool, center, samples: int) -> dict:
    v, has_nan = _values(block, finite_only, center)
    n = v.size
    if has_nan or n == 0:
        return {"n": n, "nan": has_nan, "keys": np.empty(0, np.int64), "pos": np.empty(0, np.int64)}
    keys = np.sort(to_keys(v))
    step = max(1, -(-n // samples))
    pos = np.arange(0, n, step, dtype=np.int64)
    if pos[-1] != n - 1:
        pos = np.append(pos, n - 1)
    return {"n": n, "nan": False, "keys": keys[pos], "pos": pos}


class Band(NamedTuple):
    lo: int
    hi: int


def _plan(ranks_of, finite_only: bool, center, *summaries: dict) -> dict:
    n = sum(s["n"] for s in summaries)
    nan = any(s["nan"] for s in summaries)
    plan: dict[str, Any] = {"n": n, "nan": nan, "finite_only": finite_only, "center": center,
                            "ranks": [], "bands": []}
    if nan or n == 0 or (center is not None and isinstance(center, float) and math.isnan(center)):
        plan["nan"] = True
        return plan
    ranks = sorted(set(ranks_of(n)))
    chunks = [s for s in summaries if s["n"] > 0]
    cand = np.unique(np.concatenate([s["keys"] for s in chunks]))

    def upper(v: int) -> int:   # >= count(key < v)
        tot = 0
        for s in chunks:
            i = int(np.searchsorted(s["keys"], v, "left"))
            tot += int(s["pos"][i]) if i < len(s["pos"]) else s["n"]
        return tot

    def lower(v: int) -> int:   # <= count(key <= v)
        tot = 0
        for s in chunks:
            i = int(np.searchsorted(s["keys"], v, "right"))
            tot += int(s["pos"][i - 1]) + 1 if i > 0 else 0
        return tot

    def last_true(pred) -> int:   # largest index with pred true; pred monotone true->false
        lo_i, hi_i = 0, len(cand) - 1
        while lo_i < hi_i:
            mid = (lo_i + hi_i + 1) // 2
            if pred(int(cand[mid])):
                lo_i = mid
            else:
                hi_i = mid - 1
        return lo_i

    def first_true(pred) -> int:  # smallest index with pred true; pred monotone false->true
        lo_i, hi_i = 0, len(cand) - 1
        while lo_i < hi_i:
            mid = (lo_i + hi_i) // 2
            if pred(int(cand[mid])):
                hi_i = mid
            else:
                lo_i = mid + 1
        return lo_i

    bands: list[Band] = []
    for k in ranks:
        # The smallest sample key always satisfies upper() == 0 <= k, and the
        # largest lower() == n >= k + 1, so both searches succeed.
        lo = int(cand[last_true(lambda v: upper(v) <= k)])
        hi = int(cand[first_true(lambda v: lower(v) >= k + 1)])
        band = Band(lo, hi)
        if band not in bands:
            bands.append(band)
        plan["ranks"].append((k, bands.index(band)))
    plan["bands"] = bands
    return plan


def band_pass(block: np.ndarray, plan: dict) -> list:
    if plan["nan"]:
        return []
    v, _ = _values(block, plan["finite_only"], plan["center"])
    keys = to_keys(v)
    out = []
    for lo, hi in plan["bands"]:
        out.append((int(np.count_nonzero(keys <= lo)), keys[(keys > lo) & (keys < hi)]))
    return out


def _select(plan: dict, *parts: list) -> dict:
    """The k-th smallest value for every planned rank, as {k: value}."""
    found = {}
    merged = []
    for b, (lo, hi) in enumerate(plan["bands"]):
        below = sum(p[b][0] for p in parts)
        inside = np.sort(np.concatenate([p[b][1] for p in parts])) if parts else np.empty(0, np.int64)
        merged.append((below, inside, lo, hi))
    for k, b in plan["ranks"]:
        below, inside, lo, hi = merged[b]
        if k < below:
            found[k] = from_key(lo)
        elif k - below < inside.size:
            found[k] = from_key(int(inside[k - below]))
        else:
            found[k] = from_key(hi)
    return found


def select(arr, ranks_of, finish, finite_only: bool, center=None):
    """A Delayed of finish(n, {rank: value}) or finish(n, None) under the NaN guard,
    built from two passes over `arr`; `center` (a Delayed or None) selects over
    |x - center| instead of x."""
    blocks = arr.to_delayed().ravel().tolist()
    samples = max(16, min(SAMPLES, SAMPLE_BUDGET // max(1, len(blocks))))
    data = bind(arr, center) if center is not None else arr
    first = [dask.delayed(sample_pass, pure=True)(b, finite_only, center, samples)
             for b in data.to_delayed().ravel().tolist()]
    plan = dask.delayed(_plan, pure=True)(ranks_of, finite_only, center, *first)
    again = bind(arr, plan)
    second = [dask.delayed(band_pass, pure=True)(b, plan) for b in again.to_delayed().ravel().tolist()]
    found = dask.delayed(_select, pure=True)(plan, *second)
    return dask.delayed(_finish_with, pure=True)(finish, plan, found)


def _finish_with(finish, plan: dict, found: dict):
    return finish(plan["n"], None if plan["nan"] else found)


# --- the module's arithmetic -----------------------------------------------

def _position_to_index(h: float) -> int:
    if not h > 0.0:
        return 0
    if h >= 18446744073709551616.0:
        return (1 << 64) - 1
    return int(h)


def _linear_position(q: float, n: int):
    h = q * float(n - 1)
    lo = _position_to_index(float(math.floor(h)))
    hi = _position_to_index(float(math.ceil(h)))
    if lo == hi or hi >= n:
        at = min(lo, n - 1)
        return at, at, 0.0, False
    return lo, hi, h - float(lo), True


def _linear_value(q: float, n: int, found: dict) -> float:
    lo, hi, f, interp = _linear_position(q, n)
    if not interp:
        return found[lo]
    return f * found[hi] + (1.0 - f) * found[lo]


def _linear_ranks(qs):
    def ranks(n: int):
        out = []
        for q in qs:
            lo, hi, _, interp = _linear_position(q, n)
            out += [lo, hi] if interp else [lo]
        return out
    return ranks


def _median_ranks(n: int):
    return [(n - 1) // 2] if n % 2 else [n // 2 - 1, n // 2]


def _median_value(n: int, found: dict) -> float:
    if n % 2:
        return found[(n - 1) // 2]
    return (found[n // 2 - 1] + found[n // 2]) * 0.5


def _median_or_nan(n, found):
    return math.nan if found is None else _median_value(n, found)


def _quartiles(n, found):
    if found is None:
        return (math.nan, math.nan, math.nan)
    q1 = _linear_value(0.25, n, found)
    q3 = _linear_value(0.75, n, found)
    return (q1, q3, q3 - q1)


class _Percentile:
    def __init__(self, frac: float):
        self.frac = frac

    def __call__(self, n, found):
        return math.nan if found is None else _linear_value(self.frac, n, found)


def _width(n, found):
    return _quartiles(n, found)[2]


def _strict_width(n, found):
    return math.nan if n < 2 else _quartiles(n, found)[2]


def _mad_graph(arr, finite_only: bool):
    med = select(arr, _median_ranks, _median_or_nan, finite_only)
    return select(arr, _median_ranks, _median_or_nan, finite_only, center=med)


def _scaled(value: float, factor: float) -> float:
    return value * factor


_TWO = ("Passes: two over the data (samples, then the band); memory per worker: one chunk "
        "and its sorted keys; on the client: the samples and a band of fewer than 2 * n / 4096 "
        "+ 2 * chunks values.")
_FOUR = ("Passes: four over the data (two for the median, two for the median of the absolute "
         "deviations from it); memory as for median_np.")


@wrap_signature("median_np", "bit", extra=_TWO)
def median_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _median_ranks, _median_or_nan, False)


@wrap_signature("median_skipna_np", "bit", extra=_TWO)
def median_skipna_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _median_ranks, _median_or_nan, True)


@wrap_signature("percentile_np", "bit", extra=_TWO)
def percentile_np(bound):
    q = bound.arguments["q"]
    probe("percentile_np", np.empty(0), {"q": q})  # the module's check of q, before the array's
    arr = check_array(bound.arguments["a"], "a")
    frac = min(max(float(q), 0.0), 100.0) / 100.0
    return select(arr, _linear_ranks([frac]), _Percentile(frac), False)


@wrap_signature("iqr_np", "bit", extra=_TWO)
def iqr_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _linear_ranks([0.25, 0.75]), _quartiles, False)


@wrap_signature("iqr_width_np", "bit", extra=_TWO)
def iqr_width_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _linear_ranks([0.25, 0.75]), _width, False)


@wrap_signature("iqr_robust_np", "bit", extra=_TWO)
def iqr_robust_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _linear_ranks([0.25, 0.75]), _strict_width, False)


@wrap_signature("iqr_skipna_np", "bit", extra=_TWO)
def iqr_skipna_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return select(arr, _linear_ranks([0.25, 0.75]), _strict_width, True)


@wrap_signature("mad_np", "bit", extra=_FOUR)
def mad_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return _mad_graph(arr, False)


@wrap_signature("mad_skipna_np", "bit", extra=_FOUR)
def mad_skipna_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return _mad_graph(arr, True)


@wrap_signature("mad_std_np", "bit", extra=_FOUR)
def mad_std_np(bound):
    arr = check_array(bound.arguments["a"], "a")
    return dask.delayed(_scaled, pure=True)(_mad_graph(arr, False), 1.482602218505602)
