"""Rolling windows over chunked data.  Functions that compute every window
from its own values are bit-identical to one call; the running-sum functions
agree with each window's exact value to within 1e-12 relative."""
import math
from fractions import Fraction

import dask
import dask.array as da
import numpy as np
import pytest

import tarnel_stats_rs as ts
import tarnel_stats_dask as tsd
from tarnel_stats_dask.rolling import _TABLE

from dask_cases import awkward_chunks, compute_in_batches, same_bits

EXACT_1D = [n for n, (_, exact, two_d) in _TABLE.items() if exact and not two_d and n != "rolling_multi_np"]
WINDOWS = [1, 3, 7, 40, 60]     # 40: equal to a chunking's chunk; 60: longer than the series


def _series():
    rng = np.random.default_rng(9)
    x = rng.standard_normal(45)
    # NaN and infinities on the borders of the chunkings below (3, 0, 5, ... and 7s)
    x[[3, 8, 14, 15, 21]] = [np.nan, np.inf, -np.inf, np.nan, np.inf]
    return x


def _multi_configs():
    out = []
    for alignment in ("trailing", "centered"):
        for policy in ("propagate", "ignore"):
            for min_periods in (None, 1):
                out.append(dict(alignment=alignment, nan_policy=policy, min_periods=min_periods,
                                stats=["max", "mean", "std", "count", "min", "var"]))
    return out


def _exact_cases(cluster):
    x = _series()
    expected, graphs = [], []
    for w in WINDOWS:
        chunkings = awkward_chunks(x.size, w)
        for i, name in enumerate(EXACT_1D + ["rolling_multi_np"] * len(_multi_configs())):
            if cluster and (i + w) % 6:
                continue
            chunks = chunkings[(i + w) % len(chunkings)]
            d = da.from_array(x, chunks=(chunks,))
            kw = _multi_configs()[i - len(EXACT_1D)] if name == "rolling_multi_np" else {}
            expected.append((name, w, chunks, kw, getattr(ts, name)(x, window=w, **kw)))
            graphs.append(getattr(tsd, name)(d, window=w, **kw))
    # the column-wise fused engine, rows chunked and columns chunked too
    rng = np.random.default_rng(1)
    X = rng.standard_normal((30, 3))
    X[[6, 7, 12], [0, 2, 1]] = [np.nan, np.inf, np.nan]
    for w in (1, 4, 31):
        for kw in _multi_configs()[:: 5 if cluster else 1]:
            D = da.from_array(X, chunks=((3, 0, 4, 7, 16), (2, 1)))
            expected.append(("rolling_multi_axis0_np", w, None, kw, ts.rolling_multi_axis0_np(X, w, **kw)))
            graphs.append(tsd.rolling_multi_axis0_np(D, w, **kw))
    return expected, graphs


def test_per_window_functions_are_bit_identical(scheduler):
    expected, graphs = _exact_cases(cluster=scheduler != "sync")
    got = compute_in_batches(graphs)
    bad = []
    for (name, w, chunks, kw, one), ours in zip(expected, got):
        pairs = zip(ours, one) if isinstance(one, tuple) else [(ours, one)]
        if isinstance(one, tuple) and len(ours) != len(one):
            bad.append((name, w, chunks, kw))
        elif not all(same_bits(a, b) for a, b in pairs):
            bad.append((name, w, chunks, kw))
    assert not bad, bad[:5]


# ---- running sums: each window against its exact value ------------------------

def _reference(name, x, w):
    """Exact value per window, in the function's layout, and the scale the
    bound is relative to: the magnitude of the window's values in the unit of
    the statistic (M for a mean or a standard deviation, M^2 for a variance,
    M / sd for a z-score, M / |mean| for the coefficient of variation, where M
    is the largest |value| of the window).  A running sum cannot do better than
    that where the spread cancels against the level, and neither can one call."""
    n = len(x)
    if name in ("rolling_mean_nan_np", "rolling_std_nan_np", "rolling_zscore_nan_np"):
        windows = [(max(0, i - w + 1), i) for i in range(n)]
    else:
        windows = [(i, i + w - 1) for i in range(n - w + 1)]
    out, scale = [], []
    for lo, hi in windows:
        vals = x[lo:hi + 1]
        kept = [Fraction(t) for t in vals if not math.isnan(t)]
        big = max((abs(float(t)) for t in kept), default=0.0)
        mean = sum(kept) / len(kept) if kept else None
        var = sum((t - mean) ** 2 for t in kept) / (len(kept) - 1) if len(kept) > 1 else None
        sd = math.sqrt(var) if var is not None else math.nan
        if name in ("rolling_mean_np", "rolling_mean_nan_np"):
            out.append(float(mean) if kept else math.nan)
            scale.append(big)
        elif var is None:
            out.append(math.nan)
            scale.append(1.0)
        elif name == "rolling_var_np":
            out.append(float(var))
            scale.append(big * big)
        elif name in ("rolling_std_np", "rolling_std_nan_np"):
            out.append(sd)
            scale.append(big)
        elif name == "rolling_cv":
            out.append(sd / abs(float(mean)))
            scale.append(big / abs(float(mean)))
        elif name == "rolling_zscore_np":
            out.append(float(Fraction(vals[0]) - mean) / sd if sd > 0 else math.nan)
            scale.append(big / sd if sd > 0 else 1.0)
        elif name == "rolling_zscore_nan_np":
            if math.isnan(vals[-1]) or not sd > 0:
                out.append(math.nan)
            else:
                out.append(float(Fraction(vals[-1]) - mean) / sd)
            scale.append(big / sd if sd > 0 else 1.0)
    return np.array(out), np.array(scale)


BOUND_1D = ["rolling_mean_np", "rolling_var_np", "rolling_std_np", "rolling_zscore_np", "rolling_cv",
            "rolling_mean_nan_np", "rolling_std_nan_np", "rolling_zscore_nan_np"]


def _within(ours, exact, scale):
    ours, exact = np.asarray(ours), np.asarray(exact)
    if ours.shape != exact.shape or not np.array_equal(np.isnan(ours), np.isnan(exact)):
        return False
    ok = ~np.isnan(exact)
    return bool(np.all(np.abs(ours[ok] - exact[ok]) <= 1e-12 * np.maximum(np.abs(exact[ok]), scale[ok])))


def test_running_sums_within_bound_of_each_exact_window():
    """The bound is a property of the arithmetic (run here on the synchronous
    scheduler); that the cluster gives the same bits is tested below."""
    rng = np.random.default_rng(12)
    x = rng.standard_normal(64) + 3.0          # finite; |mean| well away from 0 for the cv
    x_nan = x.copy()
    x_nan[[0, 9, 10, 31, 32, 33]] = np.nan     # NaN for the skipping forms, on chunk borders
    cases, graphs = [], []
    for w in (1, 2, 5, 16, 64):
        for i, name in enumerate(BOUND_1D):
            data = x_nan if "nan" in name else x
            chunkings = awkward_chunks(data.size, w)
            chunks = chunkings[(i + w) % len(chunkings)]
            cases.append((name, w, chunks, data))
            graphs.append(getattr(tsd, name)(da.from_array(data, chunks=(chunks,)), w))
        cases.append(("rolling_mean_std_np", w, (10,), x))
        graphs.append(tsd.rolling_mean_std_np(da.from_array(x, chunks=10), w))
    got = compute_in_batches(graphs, scheduler="synchronous")
    for (name, w, chunks, data), ours in zip(cases, got):
        if name == "rolling_mean_std_np":
            assert _within(ours[0], *_reference("rolling_mean_np", data, w))
            std, scale = _reference("rolling_std_np", data, w)
            std = np.where(np.isnan(std), ts.rolling_std_np(data, w), std)
            assert _within(ours[1], std, scale), (name, w)
            continue
        exact, scale = _reference(name, data, w)
        one = getattr(ts, name)(data, w)
        if name in ("rolling_std_nan_np", "rolling_zscore_nan_np", "rolling_var_np", "rolling_std_np",
                    "rolling_zscore_np", "rolling_cv"):
            # a window of one value (w = 1, or a lone non-NaN value) has no spread:
            # the module's answer there (NaN, 0.0) is the reference
            exact = np.where(np.isnan(exact), one, exact)
        assert _within(ours, exact, scale), (name, w, chunks, ours[:5], exact[:5])


def test_column_wise_running_sums_within_bound():
    rng = np.random.default_rng(13)
    X = rng.standard_normal((50, 3)) + [0.0, 10.0, -5.0]
    graphs = []
    for w in (1, 3, 11):
        D = da.from_array(X, chunks=((4, 0, 9, 37), (1, 2)))
        graphs += [tsd.rolling_mean_axis0_np(D, w), tsd.rolling_std_axis0_np(D, w),
                   tsd.rolling_mean_std_axis0_np(D, w)]
    got = compute_in_batches(graphs, size=3, scheduler="synchronous")
    for j, w in enumerate((1, 3, 11)):
        mean, std, (mean2, std2) = got[3 * j: 3 * j + 3]
        means = [_reference("rolling_mean_np", X[:, c], w) for c in range(3)]
        stds = [_reference("rolling_std_np", X[:, c], w) for c in range(3)]
        ref_mean, mean_scale = (np.column_stack([m[i] for m in means]) for i in (0, 1))
        ref_std, std_scale = (np.column_stack([m[i] for m in stds]) for i in (0, 1))
        ref_std = np.where(np.isnan(ref_std), ts.rolling_std_axis0_np(X, w), ref_std)
        for ours, ref, scale in ((mean, ref_mean, mean_scale), (mean2, ref_mean, mean_scale),
                                 (std, ref_std, std_scale), (std2, ref_std, std_scale)):
            assert _within(ours, ref, scale), w


def test_window_longer_than_series_and_tiny_inputs(scheduler):
    graphs, expected = [], []
    for x in (np.empty(0), np.array([2.0]), np.array([1.0, 5.0, 2.0])):
        for name in ("rolling_mean_np", "rolling_min", "rolling_median", "rolling_mean_nan_np",
                     "rolling_multi_np", "rolling_mean_std_np"):
            for w in (1, 3, 4):
                d = da.from_array(x, chunks=1 if x.size else 0)
                graphs.append(getattr(tsd, name)(d, w))
                expected.append(getattr(ts, name)(x, w))
    X = np.ones((2, 3))
    for name in ("rolling_multi_axis0_np", "rolling_mean_axis0_np", "rolling_mean_std_axis0_np"):
        graphs.append(getattr(tsd, name)(da.from_array(X, chunks=1), 5))
        expected.append(getattr(ts, name)(X, 5))
    got = compute_in_batches(graphs, size=12)
    for ours, one in zip(got, expected):
        if isinstance(one, tuple):
            assert len(ours) == len(one) and all(same_bits(a, b) for a, b in zip(ours, one))
        else:
            assert same_bits(ours, one)


def test_results_are_lazy_arrays_with_known_chunks():
    d = da.from_array(np.arange(100.0), chunks=(10, 30, 60))
    out = tsd.rolling_multi_np(d, 20, stats=["mean", "max"])
    assert isinstance(out, tuple) and all(isinstance(o, da.Array) for o in out)
    assert out[0].shape == (81,) and sum(out[0].chunks[0]) == 81
    assert isinstance(tsd.rolling_median(d, 5), da.Array)


def test_running_sums_do_not_depend_on_the_schedule(scheduler):
    rng = np.random.default_rng(14)
    x = rng.standard_normal(300)
    X = rng.standard_normal((300, 2))
    d = da.from_array(x, chunks=(40, 3, 0, 257))
    D = da.from_array(X, chunks=((40, 3, 0, 257), (1, 1)))
    graphs = [getattr(tsd, n)(d, 9) for n in BOUND_1D] + [
        tsd.rolling_mean_std_axis0_np(D, 9), tsd.rolling_std_axis0_np(D, 9)]
    here = dask.compute(*graphs)
    reference = dask.compute(*graphs, scheduler="synchronous")
    for a, b in zip(here, reference):
        pairs = zip(a, b) if isinstance(a, tuple) else [(a, b)]
        assert all(same_bits(p, q) for p, q in pairs)
