"""Rolling windows over chunked data, 1-D and along axis 0 of a 2-D array
(rows chunked; columns are independent and may stay chunked).

One contract for the whole family: every chunk is extended by the w - 1 values
before it (``map_overlap`` with depth (w - 1, 0); centred windows take w // 2
on each side), one call of the module function runs on the extended block, and
the entries that belong to the block's own rows are kept.  Chunks shorter than
the overlap are first merged with their neighbours (``ensure_minimum_chunksize``);
a window longer than the series runs as a single task on the whole series.

Chunks of more than 2**21 values are split first (a worker holds a few blocks
and their results, whatever the caller's chunking); the output chunks follow.

Functions that compute every window from its own values (the fused engine,
min / max / range, median, the counters) are bit-identical to one call.  The
running-sum functions restart their sums at every chunk, so each window agrees
with its exact value to within 1e-12 relative to the magnitude of the window's
values (where spread cancels against level, no running sum can do better, the
one call included) instead of matching the one call's carried rounding."""
from __future__ import annotations

import dask.array as da
import numpy as np
from dask.array.overlap import ensure_minimum_chunksize

import tarnel_stats_rs as _ts

from ._validate import check_array, probe, wrap_signature

# name -> (output layout, exact per window?, 2-D?)
_TABLE = {
    "rolling_mean_np": ("full", False, False),
    "rolling_var_np": ("full", False, False),
    "rolling_std_np": ("full", False, False),
    "rolling_mean_std_np": ("full", False, False),
    "rolling_zscore_np": ("full", False, False),
    "rolling_cv": ("full", False, False),
    "rolling_mean_nan_np": ("same", False, False),
    "rolling_std_nan_np": ("same", False, False),
    "rolling_zscore_nan_np": ("same", False, False),
    "rolling_min": ("full", True, False),
    "rolling_max": ("full", True, False),
    "rolling_range": ("full", True, False),
    "rolling_count_above": ("full", True, False),
    "rolling_pct_above": ("full", True, False),
    "rolling_median": ("same", True, False),
    "rolling_multi_np": ("multi", True, False),
    "rolling_multi_axis0_np": ("multi", True, True),
    "rolling_mean_axis0_np": ("full", False, True),
    "rolling_std_axis0_np": ("full", False, True),
    "rolling_mean_std_axis0_np": ("full", False, True),
}

__all__ = list(_TABLE)

_WINDOW_BOUND = ("The function keeps running sums, which restart at every chunk border: each "
                 "window agrees with its exact value to within 1e-12 relative to the magnitude of "
                 "the window's values (finite data), but not bit for bit with one call, and a NaN "
                 "or infinity affects only the windows that hold it.")


# Output rows per module call inside one block, for the functions whose every
# window stands alone: the block's outputs are then written straight into one
# result buffer, so a task holds the block and its result, not twice the result.
SLICE_ROWS = 1 << 20

# Values per task: larger chunks are split first, so that a worker holds a few
# blocks of this size with their results (one result array per statistic),
# whatever the caller's chunking.  Output chunks follow the split.
SPLIT_VALUES = 1 << 21


def _split(chunks, cap):
    out = []
    for c in chunks:
        parts = max(1, -(-c // cap))
        base, extra = divmod(c, parts)
        out += [base + 1] * extra + [base] * (parts - extra)
    return tuple(out)


class _Block:
    """The per-block call: run the module function on the extended block and
    keep the rows of the block's own core."""

    def __init__(self, name, rest, layout, cores, before, after, k, centered, window, sliced):
        self.fn = getattr(_ts, name)
        self.rest, self.layout, self.cores = rest, layout, cores
        self.before, self.after, self.k, self.centered = before, after, k, centered
        self.window, self.sliced = window, sliced

    def _in_slices(self, block):
        n_out = block.shape[0] - self.window + 1
        out = None
        for t0 in range(0, n_out, SLICE_ROWS):
            t1 = min(n_out, t0 + SLICE_ROWS)
            res = self.fn(block[t0:t1 + self.window - 1], **self.rest)
            outs = list(res) if self.k is not None else [res]
            if out is None:
                out = np.empty((len(outs), n_out) + outs[0].shape[1:])
            for j, o in enumerate(outs):
                out[j, t0:t1] = o
        return out if self.k is not None else out[0]

    def __call__(self, block, block_id=None):
        i = block_id[0] if self.k is None else block_id[1]  # a stacked result adds a leading axis
        block = np.ascontiguousarray(block)
        if self.sliced and block.shape[0] - self.window + 1 > SLICE_ROWS:
            return self._in_slices(block)
        res = self.fn(block, **self.rest)
        outs = list(res) if self.k is not None else [res]
        pre = self.before if i > 0 else 0
        core = self.cores[i]
        if self.layout == "same" or self.centered:
            outs = [o[pre:pre + core] for o in outs]
        if block.ndim == 2:
            # a block too short for one window comes back as (0, 0); keep its columns
            outs = [o.reshape(-1, block.shape[1]) if o.size == 0 else o for o in outs]
        return np.stack(outs) if self.k is not None else outs[0]


def _output_chunks(layout, centered, window, cores):
    if layout == "same" or centered:
        return tuple(cores)
    first = max(0, cores[0] - window + 1)
    return (first,) + tuple(cores[1:])


def rolling(name: str, bound) -> object:
    layout, _, two_d = _TABLE[name]
    args = dict(bound.arguments)
    param = next(iter(args))
    rest = {k: v for k, v in args.items() if k != param}
    arr = args[param]
    if not isinstance(arr, da.Array):
        check_array(arr, param)
    arr = check_array(arr, param, ndims=(2,) if two_d else (1,))
    cols = arr.shape[1] if two_d else None
    meta = probe(name, np.empty((0, cols)) if two_d else np.empty(0), rest)
    k = len(meta) if isinstance(meta, tuple) else None
    window = int(rest["window"])
    centered = layout == "multi" and str(rest.get("alignment", "trailing")).lower() == "centered"
    if layout == "multi":
        layout = "same" if centered else "full"
    n = arr.shape[0]
    if layout == "full" and n < window:
        # No full window: the module's own empty result, shape included.
        empty = getattr(_ts, name)(np.empty((0, cols)) if two_d else np.empty(0), **rest)
        if k is None:
            return da.from_array(empty, chunks=-1)
        return tuple(da.from_array(e, chunks=-1) for e in empty)
    before, after = (window // 2, window // 2) if centered else (max(window - 1, 0), 0)
    depth = max(before, after)
    if depth >= n:
        arr = arr.rechunk({0: -1})
        before = after = 0
    else:
        cap = max(1, SPLIT_VALUES // max(1, cols or 1))
        rows = _split(arr.chunks[0], cap)
        if depth > 0:
            rows = ensure_minimum_chunksize(depth, rows)
        if rows != arr.chunks[0]:
            arr = arr.rechunk({0: rows})
        if arr.numblocks[0] == 1:
            before = after = 0
    cores = arr.chunks[0]
    out_chunks = _output_chunks(layout, centered, window, cores)
    sliced = _TABLE[name][1] and layout == "full"   # every window from its own values
    block = _Block(name, rest, layout, cores, before, after, k, centered, window, sliced)
    chunks = (out_chunks,) + ((arr.chunks[1],) if two_d else ())
    kw = {}
    if k is not None:
        chunks = ((k,),) + chunks
        kw["new_axis"] = [0]
    if before == 0 and after == 0:
        out = da.map_blocks(block, arr, chunks=chunks, dtype=np.float64, **kw)
    else:
        depth_map = {0: (before, after)}
        if two_d:
            depth_map[1] = 0
        out = da.map_overlap(block, arr, depth=depth_map, boundary="none", trim=False,
                             allow_rechunk=False, chunks=chunks, dtype=np.float64, **kw)
    if k is None:
        return out
    return tuple(out[j] for j in range(k))


def _make(name: str):
    _, exact, _ = _TABLE[name]
    if exact:
        deco = wrap_signature(name, "bit")
    else:
        deco = wrap_signature(name, "window", bound=_WINDOW_BOUND)

    @deco
    def fn(bound):
        return rolling(name, bound)

    return fn


for _name in __all__:
    globals()[_name] = _make(_name)
del _name
