"""Moments of chunked data: mean, variance, standard deviation, skewness and
kurtosis with the module's NaN policies, over a 1-D array or along axis 0 of a
2-D one (rows chunked).

Each chunk is reduced to partial moments per column: a shift (the chunk's
first finite value), the count, the mean of the shifted values and the centred
power sums M2, M3, M4.  Merging two partials takes the difference of their
means as (shift difference) + (difference of shifted means), so the merge works
on deviations of the data's own scale rather than on large, nearly equal means,
and no chunk waits for another before it is reduced.  A column of a chunk
holding a finite value of magnitude 2**960 (about 1e289) or more is reduced
multiplied by 2**-64, so that neither its differences nor their sums overflow
where the mean is representable; partials of different scales are brought to
the larger one before they merge, and the results are scaled back at the end.  Inside a chunk the partials of fixed
sub-blocks come from pairwise-summed, mean-refined two-pass sums; the chunk's
sub-blocks and then the chunks are merged with the exact pairwise update
formulas in a fixed tree order.  The result therefore depends on the chunking
but never on the number of workers or the schedule, and it is at least as
accurate as the one-call result, which sums sequentially."""
from __future__ import annotations

from typing import NamedTuple

import dask
import dask.array as da
import numpy as np

import tarnel_stats_rs as _ts

from ._merge import tree_merge
from ._validate import check_array, probe, wrap_signature

__all__ = [
    "mean_np", "mean_skipna_np", "mean_nan_np",
    "var_np", "var_skipna_np", "var_nan_np",
    "std_np", "std_skipna_np", "std_nan_np",
    "skew_np", "kurtosis_np", "mean_axis_np",
]

# Rows per sub-block inside a chunk: bounds the temporaries of a task to a
# few sub-block copies, whatever the chunk size.
SUB_ROWS = 1 << 16

# Columns holding a finite value at least HUGE in magnitude are reduced as
# the data times 2**-SCALE_EXP (exact, bar values far too small to matter).
HUGE = 2.0 ** 960
SCALE_EXP = 64


class Partial(NamedTuple):
    n: np.ndarray   # count per column (float64, exact below 2**53)
    mean: np.ndarray  # mean of the values minus the shift
    m2: np.ndarray
    m3: np.ndarray
    m4: np.ndarray
    shift: np.ndarray
    exp: np.ndarray  # the moments are those of the data times 2**-exp (0 or SCALE_EXP)


def _sub_partial(cols: np.ndarray, skip: bool, shift: np.ndarray, exp: np.ndarray) -> Partial:
    """Partial moments of a (columns, rows) block, each row of `cols` one series."""
    if skip:
        keep = ~np.isnan(cols)
        n = keep.sum(axis=1).astype(np.float64)
        z = np.where(keep, cols, 0.0)
    else:
        keep = None
        n = np.full(cols.shape[0], float(cols.shape[1]))
        z = cols
    with np.errstate(invalid="ignore", divide="ignore", over="ignore"):
        mean = z.sum(axis=1) / n
        # One refinement step: the mean of the residuals corrects the rounding
        # of the first sum (exact up to the second-order term).
        d = z - mean[:, None]
        if keep is not None:
            d = np.where(keep, d, 0.0)
        corr = d.sum(axis=1) / n
        finite = np.isfinite(mean) & np.isfinite(corr)
        mean = np.where(finite, mean + corr, mean)
        d = z - mean[:, None]
        if keep is not None:
            d = np.where(keep, d, 0.0)
        d2 = d * d
        m2 = d2.sum(axis=1)
        m3 = (d2 * d).sum(axis=1)
        m4 = (d2 * d2).sum(axis=1)
    empty = n == 0
    return Partial(n, np.where(empty, 0.0, mean), np.where(empty, 0.0, m2),
                   np.where(empty, 0.0, m3), np.where(empty, 0.0, m4), shift, exp)


def _rescaled(p: Partial, exp: np.ndarray) -> Partial:
    """p as the moments of the data times 2**-exp (exp >= p.exp)."""
    f = np.ldexp(1.0, -(exp - p.exp).astype(np.int64))
    with np.errstate(under="ignore"):
        return Partial(p.n, p.mean * f, p.m2 * (f * f), p.m3 * (f * f * f), p.m4 * ((f * f) * (f * f)),
                       p.shift * f, exp)


def merge(a: Partial, b: Partial) -> Partial:
    """The exact pairwise update of count, mean and centred power sums; the
    merged partial keeps a's shift (and the larger scale of the two)."""
    if np.any(a.exp != b.exp):
        exp = np.maximum(a.exp, b.exp)
        a, b = _rescaled(a, exp), _rescaled(b, exp)
    with np.errstate(invalid="ignore", divide="ignore", over="ignore"):
        n = a.n + b.n
        finite = np.isfinite(a.mean) & np.isfinite(b.mean)
        delta = np.where(finite, (b.shift - a.shift) + (b.mean - a.mean), b.mean - a.mean)
        nn = np.where(n == 0, 1.0, n)
        d_n = delta / nn
        d_n2 = d_n * d_n
        ab = a.n * b.n
        stepped = a.mean + delta * (b.n / nn)
        # an overflowing step (values near the largest double) falls back to weights
        weighted = ((a.shift + a.mean) * (a.n / nn) + (b.shift + b.mean) * (b.n / nn)) - a.shift
        # NaN or infinite means: the arithmetic of the means alone (inf + finite, inf - inf)
        mean = np.where(finite, np.where(np.isfinite(stepped), stepped, weighted), a.mean + b.mean)
        m2 = a.m2 + b.m2 + delta * d_n * ab
        m3 = (a.m3 + b.m3 + d_n2 * delta * ab * (a.n - b.n)
              + 3.0 * d_n * (a.n * b.m2 - b.n * a.m2))
        m4 = (a.m4 + b.m4 + d_n2 * d_n2 * nn * ab * (a.n * a.n - ab + b.n * b.n)
              + 6.0 * d_n2 * (a.n * a.n * b.m2 + b.n * b.n * a.m2)
              + 4.0 * d_n * (a.n * b.m3 - b.n * a.m3))
    # An empty side leaves the other unchanged (no 0 * inf = NaN leaking in).
    pick_a = b.n == 0
    pick_b = a.n == 0
    out = []
    for merged, va, vb in zip((n, mean, m2, m3, m4, a.shift, a.exp), a, b):
        out.append(np.where(pick_a, va, np.where(pick_b, vb, merged)))
    return Partial(*out)


def first_finite(block: np.ndarray) -> np.ndarray:
    """A chunk's shift: per column, its first finite value, or 0.0."""
    block = block.reshape(-1, 1) if block.ndim == 1 else block
    if block.shape[0] == 0:
        return np.zeros(block.shape[1])
    fin = np.isfinite(block)
    has = fin.any(axis=0)
    first = np.argmax(fin, axis=0)
    return np.where(has, block[first, np.arange(block.shape[1])], 0.0)


def chunk_partial(block: np.ndarray, skip: bool) -> Partial:
    block = block.reshape(-1, 1) if block.ndim == 1 else block
    if block.shape[0] == 0:
        z = np.zeros(block.shape[1])
        return Partial(z, z, z, z, z, z, z)
    magnitude = np.abs(block)
    huge = ((magnitude >= HUGE) & (magnitude != np.inf)).any(axis=0)
    exp = np.where(huge, float(SCALE_EXP), 0.0)
    if huge.any():
        block = block * np.ldexp(1.0, -exp.astype(np.int64))
    shift = first_finite(block)
    cols = np.ascontiguousarray(block.T)
    parts = []
    with np.errstate(invalid="ignore", over="ignore"):
        for i in range(0, cols.shape[1], SUB_ROWS):
            parts.append(_sub_partial(cols[:, i:i + SUB_ROWS] - shift[:, None], skip, shift, exp))
    return tree_merge(parts, merge)


def _finish(stat: str, p: Partial) -> np.ndarray:
    n, mean = p.n, p.mean
    e = p.exp.astype(np.int64)  # 0 but for columns reduced scaled
    with np.errstate(invalid="ignore", divide="ignore", over="ignore"):
        if stat == "mean":
            return np.where(n == 0, np.nan, np.ldexp(p.shift + mean, e))
        if stat in ("var", "std"):
            var = np.where(n < 2, np.nan, p.m2 / (n - 1.0))
            return np.ldexp(np.sqrt(var), e) if stat == "std" else np.ldexp(var, 2 * e)
        m2 = p.m2 / n
        if stat == "skew":
            val = (p.m3 / n) / np.power(m2, 1.5)
            return np.where((n <= 2) | (m2 <= 0), np.nan, val)
        val = (p.m4 / n) / (m2 * m2) - 3.0
        return np.where((n <= 3) | (m2 <= 0), np.nan, val)


def _reduce_graph(arr: da.Array, skip: bool):
    """Delayed partials, one per row chunk (columns whole), and their merge."""
    if arr.ndim == 2 and arr.numblocks[1] > 1:
        arr = arr.rechunk({1: -1})
    blocks = arr.to_delayed().ravel().tolist()
    parts = [dask.delayed(chunk_partial, pure=True)(b, skip) for b in blocks]
    return dask.delayed(tree_merge, pure=True)(parts, merge)


def _scalar(stat: str, p: Partial) -> float:
    return float(_finish(stat, p)[0])


def moment(arr: da.Array, stat: str, skip: bool):
    merged = _reduce_graph(arr, skip)
    if arr.ndim == 1:
        return dask.delayed(_scalar, pure=True)(stat, merged)
    cols = arr.shape[1]
    out = dask.delayed(_finish, pure=True)(stat, merged)
    return da.from_delayed(out, shape=(cols,), dtype=np.float64)


_BOUND = ("at least as accurate as the one-call result (which sums sequentially); a 2-D array "
          "gives one value per column as a 1-D dask array.")


def _make(name: str, stat: str, skip: bool):
    @wrap_signature(name, "fixed", bound=_BOUND)
    def fn(bound):
        arr = check_array(bound.arguments["a"], "a", ndims=(1, 2))
        return moment(arr, stat, skip)

    return fn


for _name, _stat, _skip in [
    ("mean_np", "mean", False), ("mean_skipna_np", "mean", True), ("mean_nan_np", "mean", True),
    ("var_np", "var", False), ("var_skipna_np", "var", True), ("var_nan_np", "var", True),
    ("std_np", "std", False), ("std_skipna_np", "std", True), ("std_nan_np", "std", True),
    ("skew_np", "skew", False), ("kurtosis_np", "kurtosis", False),
]:
    globals()[_name] = _make(_name, _stat, _skip)
del _name, _stat, _skip


def _mean_rows(block: np.ndarray, skipna) -> np.ndarray:
    return _ts.mean_axis_np(block, 1, skipna)


@wrap_signature("mean_axis_np", "fixed",
                bound="along axis 0 as mean_np; along axis 1 of a 2-D array each row is one call "
                      "of the module (rows are never split), so that case is bit-identical.")
def mean_axis_np(bound):
    x = bound.arguments["x"]
    axis, skipna = bound.arguments["axis"], bound.arguments["skipna"]
    if not isinstance(x, da.Array):
        check_array(x, "x")
    probe("mean_axis_np", np.empty((0,) * max(x.ndim, 1)), {"axis": axis, "skipna": skipna})
    x = check_array(x, "x", ndims=(1, 2))
    skip = bool(skipna)
    if x.ndim == 1:
        merged = _reduce_graph(x, skip)
        out = dask.delayed(_finish, pure=True)("mean", merged)
        return da.from_delayed(out, shape=(1,), dtype=np.float64)
    if axis == 0:
        return moment(x, "mean", skip)
    if x.numblocks[1] > 1:
        x = x.rechunk({1: -1})
    return x.map_blocks(_mean_rows, skipna, drop_axis=1, dtype=np.float64)
