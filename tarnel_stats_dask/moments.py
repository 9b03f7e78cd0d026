"""Moments of chunked data: mean, variance, standard deviation, skewness and
kurtosis with the module's NaN policies, over a 1-D array or along axis 0 of a
2-D one (rows chunked).

Each chunk is reduced by the private module's partial kernel to, per column,
a shift (the chunk's first finite value), the count, the mean of the shifted
values, the centred power sums M2, M3, M4 and a compensated sum of the values.
Partials merge in the package's one reduction frame (``_reduce``): a fixed
tree over the chunks' order, the exact pairwise update of count, mean and
power sums at every node, and the module's own finishing rule at the root.
The mean is finished from the compensated sum, the other moments from the
power sums.  The result therefore depends on the chunking but never on the
number of workers or the schedule, and it is at least as accurate as the
one-call result, which sums sequentially; a mean near the largest double
stays finite wherever it is representable."""
from __future__ import annotations

import dask.array as da
import numpy as np

import tarnel_stats_rs as _ts

from . import _reduce
from ._validate import check_array, probe, wrap_signature

__all__ = [
    "mean_np", "mean_skipna_np", "mean_nan_np",
    "var_np", "var_skipna_np", "var_nan_np",
    "std_np", "std_skipna_np", "std_nan_np",
    "skew_np", "kurtosis_np", "mean_axis_np",
]


def moment(arr: da.Array, stat: str, skip: bool):
    out = _reduce.moments(arr, stat, skip)
    return _reduce.scalar(out) if arr.ndim == 1 else out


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
        return _reduce.moments(x[:, None], "mean", skip)
    if axis == 0:
        return moment(x, "mean", skip)
    if x.numblocks[1] > 1:
        x = x.rechunk({1: -1})
    return x.map_blocks(_mean_rows, skipna, drop_axis=1, dtype=np.float64)
