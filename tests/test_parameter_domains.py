"""Parameters outside their domain are refused with the module's texts; the
values next to each refused one, and the values whose results are defined
(NaN triples, boundary frequencies, propagated NaN), are taken as before.

Numeric boundaries are also given as NumPy scalars: a float parameter takes
them exactly as the Python float of the same value."""
from __future__ import annotations

import math

import numpy as np
import pytest

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
F64, I64 = np.float64, np.int64

A = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
X = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
Y = np.array([1.9, 2.8, 1.5, 3.9, 3.1, 3.0, 2.5, 4.4, 2.9, 2.1])
T = np.array([[3.0, 5.0], [4.0, 9.0]])
EMPTY = np.array([])
STRIDED = np.arange(20.0)[::2]

WINSOR = "winsorize percentiles must not be NaN"
CONF = "conf must be in (0, 1)"
CONFIDENCE = "confidence must be in (0, 1)"
B = {"n_resamples": 20, "random_state": 1}

# (function, args, kwargs, message); every refusal is a ValueError.
REFUSED = [
    # winsorized_mean_np: winsorize_np's domain on the percent scale
    (ts.winsorized_mean_np, (A, 10.0, nan), {}, WINSOR),
    (ts.winsorized_mean_np, (A, nan, 90.0), {}, WINSOR),
    (ts.winsorized_mean_np, (EMPTY, nan, 40.0), {}, WINSOR),
    # tuning constants and scales
    (ts.huber_location_np, (A, -1.0), {}, "k must be positive"),
    (ts.huber_location_np, (A, 0.0), {}, "k must be positive"),
    (ts.huber_location_np, (EMPTY, nan), {}, "k must be positive"),
    (ts.biweight_midvariance_np, (A, -9.0), {}, "c must be positive"),
    (ts.biweight_midvariance_np, (A, 0.0), {}, "c must be positive"),
    (ts.biweight_midvariance_np, (EMPTY,), {"c": nan}, "c must be positive"),
    (ts.robust_scale_np, (A, -1.0), {}, "scale_factor must be positive"),
    (ts.robust_scale_np, (A, 0.0), {}, "scale_factor must be positive"),
    (ts.robust_scale_np, (EMPTY, nan), {}, "scale_factor must be positive"),
    (ts.robust_scale_np, (np.array([1.0, nan]), -1.0), {}, "scale_factor must be positive"),
    (ts.RobustStats, (), {"location": "huber", "c": -1.0}, "c must be positive"),
    (ts.RobustStats, (), {"location": "huber", "c": 0.0}, "c must be positive"),
    (ts.RobustStats, (), {"location": "huber", "c": nan, "tol": nan}, "c must be positive"),
    (ts.RobustStats, (), {"location": "huber", "tol": nan}, "tol must be >= 0"),
    (ts.RobustStats, (), {"location": "huber", "tol": -1e-6}, "tol must be >= 0"),
    (ts.robust_fit, (A,), {"location": "huber", "c": -1.0}, "c must be positive"),
    (ts.robust_score, (A,), {"location": "huber", "scale": "qn", "tol": nan}, "tol must be >= 0"),
    # the option texts still come first
    (ts.RobustStats, (), {"location": "Huber", "c": -1.0},
     "Invalid location: Huber. Must be 'median', 'trimmed_mean', or 'huber'"),
    (ts.RobustStats, (), {"location": "huber", "scale": "std", "c": -1.0},
     "Invalid scale: std. Must be 'mad', 'iqr', or 'qn'"),
    # one rule for the confidence of the inference intervals
    (ts.var_ci_np, (X,), {"confidence": nan}, CONFIDENCE),
    (ts.corr_ci_np, (X, Y), {"confidence": nan}, CONFIDENCE),
    (ts.odds_ratio_np, (T,), {"confidence": nan}, CONFIDENCE),
    (ts.corr_ci_np, (X, Y), {"confidence": 1.0}, CONFIDENCE),
    (ts.var_ci_np, (np.array([1.0]),), {"confidence": nan}, "var_ci requires n >= 2"),
    (ts.mean_diff_ci_np, (X,), {"alpha": nan}, "alpha must be in [0, 2]"),
    # thresholds, bands and shares
    (ts.rolling_count_above, (X, nan, 2), {}, "threshold must not be NaN"),
    (ts.rolling_pct_above, (X, nan, 2), {}, "threshold must not be NaN"),
    (ts.rolling_count_above, (EMPTY, nan, 0), {}, "threshold must not be NaN"),
    (ts.spectral_rolloff, (X, 1.5), {}, "percentile must be in [0, 1]"),
    (ts.spectral_rolloff, (X, -0.1), {}, "percentile must be in [0, 1]"),
    (ts.spectral_rolloff, (EMPTY, nan), {}, "percentile must be in [0, 1]"),
    (ts.band_power, (X, 0.4, 0.1), {}, "freq_low must be <= freq_high"),
    (ts.band_power, (X, nan, 0.5), {}, "freq_low must be <= freq_high"),
    (ts.band_power, (EMPTY, 0.0, nan), {}, "freq_low must be <= freq_high"),
    # an infinite rate, in every exponential function, before the layout
    (ts.exp_cdf, (X, inf), {}, "lam must be finite"),
    (ts.exp_pdf, (X,), {"lam": inf}, "lam must be finite"),
    (ts.exp_logpdf, (X, inf), {}, "lam must be finite"),
    (ts.exp_sf, (X, inf), {}, "lam must be finite"),
    (ts.exp_logsf, (X, inf), {}, "lam must be finite"),
    (ts.exp_cumhazard, (X, inf), {}, "lam must be finite"),
    (ts.exp_ppf, (np.array([0.5]), inf), {}, "lam must be finite"),
    (ts.exp_cdf, (STRIDED, inf), {}, "lam must be finite"),
    (ts.exp_cdf, (X, -inf), {}, "lam must be positive"),
    # the resampling conf, wherever a bound is computed from it
    (ts.bootstrap_mean_ci, (X, 20, 1.0), {}, CONF),
    (ts.bootstrap_ci, (X,), {"conf": -0.5, **B}, CONF),
    (ts.bootstrap_ci, (X, "median"), {"conf": 0.0, **B}, CONF),
    (ts.bootstrap_ci_with_draws, (X,), {"conf": nan, **B}, CONF),
    (ts.bootstrap_corr, (X, Y, 20, 1.5), {}, CONF),
    (ts.jackknife_mean_ci, (X, 1.0), {}, CONF),
    (ts.bootstrap_t_ci_mean, (X,), {"conf": 1.0, **B}, CONF),
    (ts.bootstrap_bca_ci, (X, "std"), {"conf": 1.0, **B}, CONF),
    (ts.bootstrap_bca_ci, (X,), {"conf": nan, **B}, CONF),
    (ts.moving_block_bootstrap_mean_ci, (X, 3), {"conf": 2.0, **B}, CONF),
    (ts.circular_block_bootstrap_mean_ci, (X, 3), {"conf": -0.1, **B}, CONF),
    (ts.stationary_bootstrap_mean_ci, (X, 3), {"conf": nan, **B}, CONF),
    # the statistic's name is examined before conf
    (ts.bootstrap_ci, (X, "mode"), {"conf": 2.0, **B}, "Unsupported stat. Use 'mean', 'median', or 'std'."),
]


def _label(case):
    fn, args, kwargs, _ = case
    shown = [a if not isinstance(a, np.ndarray) else f"arr{len(a)}" for a in args]
    return f"{fn.__name__}{tuple(shown)}{kwargs or ''}"


@pytest.mark.parametrize("fn, args, kwargs, message", REFUSED, ids=[_label(c) for c in REFUSED])
def test_values_outside_the_domain_are_refused(fn, args, kwargs, message):
    with pytest.raises(ValueError) as info:
        fn(*args, **kwargs)
    assert str(info.value) == message
    assert type(info.value) is ValueError


@pytest.mark.parametrize("fn, args", [
    (ts.winsorized_mean_np, (50.0, nan)),
    (ts.huber_location_np, (-1.0,)),
    (ts.biweight_midvariance_np, (0.0,)),
    (ts.robust_scale_np, (-1.0,)),
    (ts.robust_fit, ("huber", "mad", -1.0)),
    (ts.rolling_count_above, (nan, 2)),
    (ts.band_power, (0.4, 0.1)),
    (ts.spectral_rolloff, (2.0,)),
    (ts.bootstrap_ci, ("mean", 20, 2.0)),
    (ts.jackknife_mean_ci, (2.0,)),
], ids=lambda v: getattr(v, "__name__", ""))
def test_the_layout_of_the_series_is_checked_first(fn, args):
    with pytest.raises(TypeError, match="^The given array is not contiguous$"):
        fn(STRIDED, *args)


def _same(a, b):
    """Equal results, NaN equal to NaN, arrays by value and dtype."""
    if isinstance(a, np.ndarray) or isinstance(b, np.ndarray):
        return isinstance(a, np.ndarray) and isinstance(b, np.ndarray) and a.dtype == b.dtype and \
            np.array_equal(a, b, equal_nan=True)
    if isinstance(a, (tuple, list)):
        return type(a) is type(b) and len(a) == len(b) and all(_same(u, v) for u, v in zip(a, b))
    if isinstance(a, dict):
        return isinstance(b, dict) and list(a) == list(b) and all(_same(a[k], b[k]) for k in a)
    if isinstance(a, float) and isinstance(b, float):
        return a == b or (math.isnan(a) and math.isnan(b))
    return a == b


def _plain(v):
    if isinstance(v, np.floating):
        return float(v)
    if isinstance(v, np.integer):
        return int(v)
    return v


def _nan_triple(r):
    return all(math.isnan(v) for v in r)


# (function, args, kwargs, check of the result or None); NumPy scalars are
# compared with the same call on plain Python numbers.
ACCEPTED = [
    (ts.winsorized_mean_np, (A, F64(0.0), F64(75.0)), {}, lambda r: r == 2.8),
    (ts.winsorized_mean_np, (A, I64(0), I64(100)), {}, lambda r: r == 22.0),
    (ts.winsorized_mean_np, (A, 49.999, 50.0), {}, None),
    (ts.winsorized_mean_np, (EMPTY, 0.0, 100.0), {}, math.isnan),
    (ts.huber_location_np, (A, F64(5e-324)), {}, None),
    (ts.huber_location_np, (A, inf), {}, lambda r: abs(r - 22.0) < 1e-9),  # no clipping: the mean
    (ts.huber_location_np, (A, None, I64(0)), {}, lambda r: r == 3.0),
    (ts.biweight_midvariance_np, (A, F64(9.0)), {}, lambda r: r == ts.biweight_midvariance_np(A)),
    (ts.biweight_midvariance_np, (A, I64(1)), {}, None),
    (ts.robust_scale_np, (A, F64(1.4826)), {}, None),
    (ts.robust_scale_np, (A, I64(2)), {}, None),
    (ts.robust_scale_np, (A, 5e-324), {}, None),
    (ts.robust_fit, (A,), {"location": "huber", "c": F64(1e-300), "tol": F64(0.0)}, None),
    (ts.robust_fit, (A,), {"location": "huber", "c": inf, "tol": inf}, None),
    (ts.robust_fit, (A,), {"location": "median", "c": -1.0, "tol": nan}, lambda r: r[0] == 3.0),  # unused
    (ts.robust_fit, (A,), {"location": "trimmed_mean", "trim": 0.6}, lambda r: math.isnan(r[0])),
    (ts.robust_score, (A,), {"location": "huber", "c": I64(2)}, None),
    (ts.var_ci_np, (X,), {"confidence": F64(0.5)}, None),
    (ts.corr_ci_np, (X, Y), {"confidence": F64(0.999)}, None),
    (ts.odds_ratio_np, (T,), {"confidence": F64(1e-9)}, None),
    (ts.mean_diff_ci_np, (X,), {"alpha": 1.5}, lambda r: r[0] > r[1]),  # q < 0: the reversed interval
    (ts.mean_diff_ci_np, (X,), {"alpha": F64(0.1)}, None),
    (ts.rolling_count_above, (X, inf, 2), {}, lambda r: not r.any()),
    (ts.rolling_count_above, (X, I64(3), I64(2)), {}, None),
    (ts.rolling_pct_above, (X, F64(-inf), 2), {}, lambda r: (r == 1.0).all()),
    (ts.spectral_rolloff, (X, 0.0), {}, lambda r: r == 0.0),
    (ts.spectral_rolloff, (X, 1.0), {}, None),
    (ts.spectral_rolloff, (X, F64(0.85)), {}, None),
    (ts.spectral_rolloff, (np.zeros(4), 0.5), {}, math.isnan),
    (ts.band_power, (X, 0.25, F64(0.25)), {}, None),
    (ts.band_power, (X, -1.0, 2.0), {}, lambda r: r == ts.band_power(X)),
    (ts.band_power, (X, 0.6, 0.9), {}, lambda r: r == 0.0),
    (ts.exp_cdf, (X, F64(1e300)), {}, None),
    (ts.exp_cdf, (X, nan), {}, lambda r: np.isnan(r).all()),  # a NaN rate propagates
    (ts.exp_ppf, (np.array([0.5]), I64(2)), {}, None),
    (ts.bootstrap_mean_ci, (X, I64(20), F64(0.9)), {}, None),
    (ts.bootstrap_mean_ci, (EMPTY, 20, 5.0), {}, _nan_triple),  # no draws: conf not examined
    (ts.bootstrap_ci, (X, "median"), {"conf": F64(0.999999), **B}, None),
    (ts.bootstrap_ci_with_draws, (X,), {"conf": 1e-9, **B}, None),
    (ts.bootstrap_corr, (X, Y[:5], 20, 1.5), {}, _nan_triple),
    (ts.jackknife_mean_ci, (X[:1], 1.0), {}, _nan_triple),
    (ts.jackknife_mean_ci, (X, F64(0.5)), {}, None),
    (ts.bootstrap_t_ci_mean, (X,), {"conf": F64(0.9), **B}, None),
    (ts.bootstrap_bca_ci, (X[:2], "mode"), {"conf": 3.0, **B}, _nan_triple),
    (ts.bootstrap_bca_ci, (X, "std"), {"conf": F64(0.99), **B}, None),
    (ts.moving_block_bootstrap_mean_ci, (X, I64(3)), {"conf": F64(0.9), **B}, None),
    (ts.circular_block_bootstrap_mean_ci, (X, 0), {"conf": -1.0, **B}, _nan_triple),
    (ts.stationary_bootstrap_mean_ci, (X, 3), {"conf": 0.5, **B}, None),
    # the Bayesian bootstrap answers a conf outside (0, 1) with a NaN triple
    (ts.bayesian_bootstrap_ci, (X,), {"conf": 1.0, **B}, _nan_triple),
    (ts.bayesian_bootstrap_ci, (X,), {"conf": 0.0, **B}, _nan_triple),
    (ts.bayesian_bootstrap_ci, (X,), {"conf": nan, **B}, _nan_triple),
    (ts.bayesian_bootstrap_ci, (X, "median"), {"conf": F64(0.9), **B}, None),
]


@pytest.mark.parametrize("fn, args, kwargs, check", ACCEPTED, ids=[_label(c) for c in ACCEPTED])
def test_neighbouring_and_defined_values_are_accepted(fn, args, kwargs, check):
    result = fn(*args, **kwargs)
    plain = fn(*[_plain(a) for a in args], **{k: _plain(v) for k, v in kwargs.items()})
    assert _same(result, plain)
    if check is not None:
        assert check(result)


def test_robust_stats_constructor_and_free_functions_agree():
    est = ts.RobustStats(location="huber", scale="iqr", c=F64(2.0), tol=0.0, max_iter=I64(200))
    assert est.fit(A) == ts.robust_fit(A, location="huber", scale="iqr", c=2.0, tol=0.0, max_iter=200)
    assert "c=2.000" in repr(est)


@pytest.mark.parametrize("stat", ["median", "mean", "std"])
def test_bayesian_bootstrap_of_a_sample_holding_nan_is_all_nan(stat):
    x = X.copy()
    x[4] = nan
    result = ts.bayesian_bootstrap_ci(x, stat, n_resamples=200, random_state=3)
    assert _nan_triple(result)


def test_bayesian_median_without_nan_keeps_its_draws():
    # +-inf are ordered values: the weighted median still has draws to report
    x = np.array([-inf, 1.0, 2.0, 3.0, inf, 4.0, 5.0])
    estimate, lower, upper = ts.bayesian_bootstrap_ci(x, "median", n_resamples=300, conf=0.8, random_state=5)
    assert estimate == 3.0
    assert 1.0 <= lower <= upper <= 5.0
