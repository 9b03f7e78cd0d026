"""Bad input fails while the graph is built, before any task runs: every
argument below goes with an array whose blocks raise if they are ever
computed, so an error from a task would show as that RuntimeError instead."""
import dask.array as da
import numpy as np
import pytest

import tarnel_stats_dask as tsd


def _poisoned(shape, chunks, dtype=np.float64):
    def boom(block):
        raise RuntimeError("a task ran")
    base = da.zeros(shape, chunks=chunks, dtype=dtype)
    return base.map_blocks(boom, dtype=dtype)


V1 = _poisoned((20,), 5)
V2 = _poisoned((20, 3), (5, 3))


def _unknown_chunks():
    x = da.from_array(np.arange(10.0), chunks=3)
    return x[x > 2]            # boolean indexing leaves nan chunk sizes


CASES = [
    # (call, exception, text the message contains)
    (lambda: tsd.mean_np(np.arange(3.0)), TypeError, "argument 'a': 'ndarray' object cannot be converted to 'dask.array.Array'"),
    (lambda: tsd.median_np([1.0, 2.0]), TypeError, "argument 'a': 'list' object"),
    (lambda: tsd.rolling_min(np.arange(3.0)), TypeError, "argument 'x': 'ndarray'"),
    (lambda: tsd.norm_pdf(3.0), TypeError, "argument 'x': 'float' object"),
    (lambda: tsd.mean_np(_poisoned((6,), 3, np.float32)), TypeError, "dtype float64, got float32"),
    (lambda: tsd.percentile_np(_poisoned((6,), 3, np.int64), 5), TypeError, "dtype float64, got int64"),
    (lambda: tsd.median_np(V2), TypeError, "expected a 1-D dask array, got 2-D"),
    (lambda: tsd.rolling_multi_axis0_np(V1, 3), TypeError, "expected a 2-D dask array, got 1-D"),
    (lambda: tsd.mean_np(_poisoned((2, 2, 2), 1)), TypeError, "got 3-D"),
    (lambda: tsd.cov_matrix_np(V1), TypeError, "expected a 2D dask array of dtype float32 or float64"),
    (lambda: tsd.corr_matrix_np(_poisoned((4, 2), 2, np.int32)), TypeError, "float32 or float64"),
    (lambda: tsd.median_np(_unknown_chunks()), ValueError, "chunk sizes along axis 0 are unknown"),
    (lambda: tsd.rolling_mean_np(_unknown_chunks(), 3), ValueError, "unknown"),
    (lambda: tsd.cov_matrix_np(_unknown_chunks()[:, None]), ValueError, "unknown"),
    # the module's own checks and texts
    (lambda: tsd.percentile_np(V1, 101), ValueError, "q must be in the range [0, 100] (numpy.percentile semantics)"),
    (lambda: tsd.percentile_np(np.arange(3.0), float("nan")), ValueError, "q must be in the range"),
    (lambda: tsd.rolling_mean_np(V1, 0), ValueError, "window must be >= 1"),
    (lambda: tsd.rolling_multi_np(V1, 3, alignment="middle"), ValueError,
     "Invalid alignment: 'middle'. Must be 'trailing' or 'centered'"),
    (lambda: tsd.rolling_multi_np(V1, 3, min_periods=5), ValueError, "min_periods (5) cannot exceed window (3)"),
    (lambda: tsd.rolling_multi_np(V1, 3, stats=["median"]), ValueError, "Unknown stat: median"),
    (lambda: tsd.rolling_multi_np(V1, 3, stats=[" mean"]), ValueError, "Unknown stat:  mean"),
    (lambda: tsd.rolling_multi_axis0_np(V2, 3, nan_policy="drop"), ValueError, "Invalid nan_policy: 'drop'"),
    (lambda: tsd.rolling_mean_np(V1, 3.0), TypeError, "argument 'window': "),
    (lambda: tsd.norm_cdf(V1, 0.0, -1.0), ValueError, "sigma must be positive"),
    (lambda: tsd.exp_pdf(V1, lam=0.0), ValueError, "lam must be positive"),
    (lambda: tsd.exp_cdf(V1, lam=float("inf")), ValueError, "lam must be finite"),
    (lambda: tsd.rolling_count_above(V1, float("nan"), 3), ValueError, "threshold must not be NaN"),
    (lambda: tsd.unif_cdf(V1, 1.0, 0.0), ValueError, "b must be greater than a"),
    (lambda: tsd.mean_axis_np(V2, 2), ValueError, "mean_axis_np: for 2D input, axis must be 0 or 1"),
    (lambda: tsd.mean_axis_np(V1, 1), ValueError, "mean_axis_np: for 1D input, axis must be 0"),
    # binding, with the module's texts
    (lambda: tsd.mean_np(), TypeError, "mean_np() missing 1 required positional argument: 'a'"),
    (lambda: tsd.mean_np(V1, V1), TypeError, "mean_np() takes 1 positional arguments but 2 were given"),
    (lambda: tsd.median_np(b=V1), TypeError, "median_np() got an unexpected keyword argument 'b'"),
    (lambda: tsd.rolling_min(V1, 3, window=4), TypeError, "rolling_min() got multiple values for argument 'window'"),
]


@pytest.mark.parametrize("call, exc, text", CASES)
def test_rejected_before_any_task(call, exc, text):
    with pytest.raises(exc) as info:
        call()
    assert text in str(info.value)


def test_signatures_mirror_the_module():
    import inspect
    import tarnel_stats_rs as ts
    for name in tsd.__all__:
        ours = list(inspect.signature(getattr(tsd, name)).parameters.values())
        theirs = list(inspect.signature(getattr(ts, name)).parameters.values())
        # the companion may add keyword-only controls of its own (the resampling range size)
        assert ours[:len(theirs)] == theirs, name
        assert all(p.kind is p.KEYWORD_ONLY for p in ours[len(theirs):]), name
        assert "Exactness:" in getattr(tsd, name).__doc__, name
