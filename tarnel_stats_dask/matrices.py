"""Covariance and correlation matrices of tall data: rows chunked, columns
whole (a column-chunked array is rechunked to whole rows first).

Each row chunk reduces, in the private module, to the sums the public
function forms over it: per pair of columns the row count, the two column
means and the co-moment (the sum of products of deviations from those means);
the skip-NaN forms keep these over the rows where both values are finite,
with exact pair counts.  The partials merge with the exact co-moment update in
a fixed tree whose shape depends on the number of chunks alone, and the
module's own finishing rule (its divisors, its answers for degenerate shapes,
its rule from covariances to correlations) gives the result.  A correlation's
partials are taken at each column's power-of-two scale, as the one call does
for data whose sums would overflow or underflow.  A single chunk gives the
one call's bits; otherwise the result agrees with the one call to within
1e-12 relative to the scale of the entries."""
from __future__ import annotations

import dask.array as da
import numpy as np

from . import _reduce
from ._validate import wrap_signature

__all__ = ["cov_matrix_np", "cov_matrix_bias_np", "cov_matrix_skipna_np",
           "corr_matrix_np", "corr_matrix_skipna_np"]

_BOUND = ("within 1e-12 of the one-call result, relative to the scale of the entries "
          "(bit-identical for a single row chunk); the skip-NaN pair counts are exact.")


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
    return _reduce.gram(x, kind, skip=kind.endswith("skipna_np"))


def _make(kind: str):
    @wrap_signature(kind, "fixed", bound=_BOUND,
                    extra="The C x C result is one small dask array (a single chunk).")
    def fn(bound):
        return matrix(kind, next(iter(bound.arguments.values())))

    return fn


for _name in __all__:
    globals()[_name] = _make(_name)
del _name
