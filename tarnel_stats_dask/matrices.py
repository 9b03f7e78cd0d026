"""Covariance and correlation matrices of tall data: rows chunked, columns
whole (a column-chunked array is rechunked to whole rows first).

Each chunk reduces to its row count, its column means and its centred Gram
matrix (the sums of products of deviations from the chunk's own means, a
shifted Gram sum); the skip-NaN forms keep these per pair of columns over the
rows where both values are finite, with exact integer pair counts.  The
partials merge in a fixed pairwise tree order with the exact co-moment update,
so the result depends on the chunking only; it agrees with the one call to
within 1e-12 (relative to the scale of the entries), and the degenerate
shapes (fewer than two rows, no columns) give the one call's own result."""
from __future__ import annotations

from typing import NamedTuple

import dask
import dask.array as da
import numpy as np

import tarnel_stats_rs as _ts

from ._merge import tree_merge
from ._validate import wrap_signature

__all__ = ["cov_matrix_np", "cov_matrix_bias_np", "cov_matrix_skipna_np",
           "corr_matrix_np", "corr_matrix_skipna_np"]

_BOUND = ("within 1e-12 of the one-call result, relative to the scale of the entries; "
          "the skip-NaN pair counts are exact.")

SUB_ROWS = 1 << 15


class Co(NamedTuple):
    n: np.ndarray      # pair counts (C x C); the same value everywhere without skipping
    mi: np.ndarray     # mean of column i over the pair's rows, at [i, j]
    mj: np.ndarray     # mean of column j over the pair's rows, at [i, j]
    c: np.ndarray      # co-moment sum over the pair's rows


def _gram(a: np.ndarray, b: np.ndarray) -> np.ndarray:
    # Plain loops rather than BLAS, whose blocking (and so the last bits) can
    # change with the number of threads of the process running the task.
    return np.einsum("ri,rj->ij", a, b, optimize=False)


def _sub(x: np.ndarray, skip: bool) -> Co:
    r, cols = x.shape
    with np.errstate(invalid="ignore", divide="ignore", over="ignore"):
        if not skip:
            n = np.full((cols, cols), float(r))
            m = x.sum(axis=0) / r
            m = np.where(np.isfinite(m), m + (x - m).sum(axis=0) / r, m)
            d = x - m
            c = _gram(d, d)
            return Co(n, np.broadcast_to(m[:, None], (cols, cols)).copy(),
                      np.broadcast_to(m[None, :], (cols, cols)).copy(), c)
        fin = np.isfinite(x)
        f = fin.astype(np.float64)
        n = (fin.astype(np.int64).T @ fin.astype(np.int64)).astype(np.float64)
        # Shift every column by its own finite mean in this block, then form the
        # pair sums over the rows where both values are finite.
        cnt = fin.sum(axis=0)
        s = np.where(cnt > 0, np.where(fin, x, 0.0).sum(axis=0) / np.maximum(cnt, 1), 0.0)
        z = np.where(fin, x - s, 0.0)
        a = _gram(z, f)              # a[i, j] = sum of z_i over rows where j (and i) is finite
        p = _gram(z, z)
        nn = np.where(n == 0, 1.0, n)
        ai, aj = a / nn, a.T / nn
        mi, mj = s[:, None] + ai, s[None, :] + aj
        c = p - a * a.T / nn
        zero = n == 0
        return Co(n, np.where(zero, 0.0, mi), np.where(zero, 0.0, mj), np.where(zero, 0.0, c))


def _merge(a: Co, b: Co) -> Co:
    with np.errstate(invalid="ignore", divide="ignore", over="ignore"):
        n = a.n + b.n
        nn = np.where(n == 0, 1.0, n)
        di, dj = b.mi - a.mi, b.mj - a.mj
        w = b.n / nn
        mi = a.mi + di * w
        mj = a.mj + dj * w
        c = a.c + b.c + di * dj * (a.n * w)
    pick_a, pick_b = b.n == 0, a.n == 0
    return Co(*(np.where(pick_a, va, np.where(pick_b, vb, m))
                for m, va, vb in zip((n, mi, mj, c), a, b)))


def chunk_partial(block: np.ndarray, skip: bool) -> Co:
    x = np.asarray(block, dtype=np.float64)
    if x.shape[0] == 0:
        z = np.zeros((x.shape[1], x.shape[1]))
        return Co(z, z, z, z)
    parts = [_sub(x[i:i + SUB_ROWS], skip) for i in range(0, x.shape[0], SUB_ROWS)]
    return tree_merge(parts, _merge)


def _cov(p: Co, divisor_bias: bool) -> np.ndarray:
    with np.errstate(invalid="ignore", divide="ignore"):
        if divisor_bias:
            return p.c / p.n
        return np.where(p.n < 2, np.nan, p.c / (p.n - 1.0))


def _corr(cov: np.ndarray) -> np.ndarray:
    """The module's rule from a covariance matrix to a correlation matrix."""
    d = np.diag(cov)
    with np.errstate(invalid="ignore", divide="ignore"):
        sd = np.where((d > 0) & np.isfinite(d), np.sqrt(np.where(d > 0, d, 0.0)), np.nan)
        t = sd[None, :] * sd[:, None]
        q = cov / t
        out = np.where((t != 0) & ~np.isnan(t), np.clip(q, -1.0, 1.0), np.nan)
    out = np.triu(out) + np.triu(out, 1).T
    np.fill_diagonal(out, np.where(~np.isnan(sd) & (sd != 0), 1.0, np.nan))
    return out


def _finish(kind: str, rows: int, cols: int, p: Co) -> np.ndarray:
    if rows < 2 or cols == 0:
        # The module's degenerate answers (NaN, zeros) depend on the shape alone.
        return getattr(_ts, kind)(np.zeros((rows, cols)))
    if kind == "cov_matrix_bias_np":
        out = _cov(p, True)
    elif kind in ("cov_matrix_np", "cov_matrix_skipna_np"):
        out = _cov(p, False)
    else:
        out = _corr(_cov(p, False))
    out = np.triu(out) + np.triu(out, 1).T
    return np.ascontiguousarray(out)


def _check(x) -> da.Array:
    if (not isinstance(x, da.Array) or x.ndim != 2
            or x.dtype not in (np.dtype(np.float64), np.dtype(np.float32))):
        raise TypeError("expected a 2D dask array of dtype float32 or float64")
    if any(np.isnan(c) for c in x.chunks[0]):
        raise ValueError("the row chunk sizes are unknown; call compute_chunk_sizes() on the array first")
    return x


def matrix(kind: str, x) -> da.Array:
    x = _check(x)
    if x.numblocks[1] > 1:
        x = x.rechunk({1: -1})
    rows, cols = x.shape
    skip = kind.endswith("skipna_np")
    parts = [dask.delayed(chunk_partial, pure=True)(b, skip) for b in x.to_delayed().ravel().tolist()]
    merged = dask.delayed(tree_merge, pure=True)(parts, _merge)
    out = dask.delayed(_finish, pure=True)(kind, rows, cols, merged)
    return da.from_delayed(out, shape=(cols, cols), dtype=np.float64)


def _make(kind: str):
    @wrap_signature(kind, "fixed", bound=_BOUND,
                    extra="The C x C result is one small dask array (a single chunk).")
    def fn(bound):
        return matrix(kind, next(iter(bound.arguments.values())))

    return fn


for _name in __all__:
    globals()[_name] = _make(_name)
del _name
