"""The one reduction frame of the package: every chunk meets a native partial
kernel, partials merge in a fixed tree, and the last step is the module's own
finishing rule, on dask's reduction machinery (``da.reduction``).

The tree's shape depends on the number of chunks alone: chunks are grouped
``SPLIT_EVERY`` at a time in index order, level by level, and each group is
merged by the native merge (itself a balanced pairwise tree over the group's
order).  The result therefore depends on the chunking but never on the
number of workers, the scheduler or the order in which tasks finish.  Every
native kernel runs without the interpreter lock, so the threads of dask's
threaded scheduler reduce chunks side by side.
"""
from __future__ import annotations

import functools

import dask
import dask.array as da
import numpy as np

from . import _native

__all__ = ["SPLIT_EVERY", "moments", "gram"]

# Partials merged per task of the tree: fixed here (not read from dask's
# configuration), since the tree's shape fixes the last bits of the result.
SPLIT_EVERY = 8


def _flatten(parts):
    """The partials of a group in index order (``da.reduction`` hands them
    over as nested lists, one level per reduced axis)."""
    if isinstance(parts, list):
        return [p for item in parts for p in _flatten(item)]
    return [parts]


def _moments_chunk(block, axis=None, keepdims=None, skip=False):
    return _native.moments_partial(block, skip)


def _moments_combine(parts, axis=None, keepdims=None):
    parts = _flatten(parts)
    return parts[0] if len(parts) == 1 else _native.moments_merge(parts)


def _moments_aggregate(parts, axis=None, keepdims=None, stat="mean", scalar=False):
    out = _native.moments_finish(_moments_combine(parts), stat)
    return out.reshape(()) if scalar else out


def moments(arr: da.Array, stat: str, skip: bool) -> da.Array:
    """The moment `stat` ('mean', 'var', 'std', 'skew', 'kurtosis') of a 1-D
    array (a 0-d dask array) or of each column of a 2-D one (a 1-D dask
    array, chunked as the columns)."""
    return da.reduction(
        arr,
        functools.partial(_moments_chunk, skip=skip),
        functools.partial(_moments_aggregate, stat=stat, scalar=arr.ndim == 1),
        combine=_moments_combine,
        axis=0,
        keepdims=False,
        dtype=np.float64,
        split_every=SPLIT_EVERY,
        concatenate=False,
        meta=np.empty((0,) * (arr.ndim - 1), dtype=np.float64),
        # One name for every statistic: the chunk and merge layers' keys then
        # depend on the data and the NaN policy alone, so dask.compute(mean,
        # std) reduces each chunk once and only the finishing steps differ.
        name="tarnel-moments-skipna" if skip else "tarnel-moments",
    )


# A partial of the covariance family is an 8C x C matrix from the native
# kernels (eight C x C planes: pair counts, the two means of each pair, each
# as a centre and an offset, the co-moments and the columns' scales); in the graph it is stacked as a (8, C, C) block, so that the
# reduction over the leading axis leaves the (C, C) result's own shape.


def _gram_chunk(block, skip, scaled):
    # A float32 block is widened here (exactly); the kernel reads float64.
    b = np.asarray(block, dtype=np.float64)
    cols = b.shape[1]
    return _native.gram_partial(b, skip, scaled).reshape(8, cols, cols)


def _gram_identity(block, axis=None, keepdims=None):
    return block


def _planes(part):
    cols = part.shape[-1]
    return part.reshape(8 * cols, cols)


def _gram_merged(parts, scaled):
    parts = [_planes(p) for p in _flatten(parts)]
    return parts[0] if len(parts) == 1 else _native.gram_merge(parts, scaled)


def _gram_combine(parts, axis=None, keepdims=None, scaled=False):
    merged = _gram_merged(parts, scaled)
    cols = merged.shape[1]
    return merged.reshape(8, cols, cols)


def _gram_aggregate(parts, axis=None, keepdims=None, kind="", rows=0, scaled=False):
    return _native.gram_finish(_gram_merged(parts, scaled), kind, rows)


def gram(arr: da.Array, kind: str, skip: bool) -> da.Array:
    """The covariance or correlation matrix `kind` (the module's function of
    that name) of a tall 2-D array whose columns sit in one chunk: a (C, C)
    dask array of one chunk."""
    cols = arr.shape[1]
    # A correlation's partials take their products at each column's own
    # power-of-two scale, so that data near overflow or underflow keep them.
    scaled = kind.startswith("corr")
    partials = arr.map_blocks(
        _gram_chunk, skip, scaled,
        chunks=((8,) * arr.numblocks[0], (cols,), (cols,)),
        new_axis=2,
        dtype=np.float64,
        meta=np.empty((0, 0, 0), dtype=np.float64),
        token="tarnel-gram-chunk",
    )
    return da.reduction(
        partials,
        _gram_identity,
        functools.partial(_gram_aggregate, kind=kind, rows=arr.shape[0], scaled=scaled),
        combine=functools.partial(_gram_combine, scaled=scaled),
        axis=0,
        keepdims=False,
        dtype=np.float64,
        split_every=SPLIT_EVERY,
        concatenate=False,
        meta=np.empty((0, 0), dtype=np.float64),
        # One name for every matrix of a NaN policy: the chunk and merge
        # layers are then shared by matrices of the same data computed
        # together whose partials agree (cov_matrix_np and
        # cov_matrix_bias_np; a correlation's partials are scaled).
        name="tarnel-gram-skipna" if skip else "tarnel-gram",
    )


def scalar(result: da.Array):
    """A 0-d dask array as a delayed Python float (the module's result type)."""
    [block] = result.to_delayed().ravel().tolist()
    return dask.delayed(float, pure=True)(block)
