"""Sliding-window statistics after a trap: a leading NaN, a spike at the start,
a zero first value, a level shift or alternating far values must leave every
later window as exact as that window's own data allow, and the rolling
correlations must keep their value at any scale of the data.

Every window is compared with its exact value computed in rationals.  The
digits a window must keep are those its own conditioning allows, or those
pandas keeps on it when that is more, but never more than a two-pass
recomputation of the window in doubles keeps, less one digit; the running
sums carry the rounding of every slide, for which half a digit is allowed."""
import math
from fractions import Fraction

import numpy as np
import pandas as pd
import pytest
import scipy.stats

import tarnel_stats_rs as ts

NAN = math.nan
OFFSETS = [1e3, 1e6, 1e9, 1e12]
WINDOWS = [3, 8]


def _base(n, seed):
    return np.random.default_rng(seed).standard_normal(n)


def _trap(kind, offset, seed):
    b = _base(48, seed)
    if kind == "leading_nan":
        return np.r_[NAN, offset + b]
    if kind == "spike_start":
        return np.r_[offset, b]
    if kind == "zero_first":
        return np.r_[0.0, offset + b]
    if kind == "level_shift":
        return np.r_[b[:24], offset + b[24:]]
    if kind == "alternating":
        # far values in runs, so that some windows sit wholly on one side
        runs = np.repeat(np.arange(6) % 2, 8) * offset
        return runs + b
    raise AssertionError(kind)


TRAPS = ["leading_nan", "spike_start", "zero_first", "level_shift", "alternating"]
CASES = [(k, o, w) for k in TRAPS for o in OFFSETS for w in WINDOWS]
CASE_IDS = [f"{k}-{o:g}-w{w}" for k, o, w in CASES]


# ---------------------------------------------------------------------------
# Exact window moments and the digits each window must keep


def _moments(vals):
    """Exact mean, mean |x|, sum of squared deviations and count of the finite values."""
    fs = [Fraction(v) for v in vals if not math.isnan(v)]
    k = len(fs)
    m = sum(fs) / k
    return m, sum(abs(f) for f in fs) / k, sum((f - m) ** 2 for f in fs), k


def _co(xs, ys):
    pairs = [(Fraction(a), Fraction(b)) for a, b in zip(xs, ys) if not (math.isnan(a) or math.isnan(b))]
    k = len(pairs)
    mx = sum(a for a, _ in pairs) / k
    my = sum(b for _, b in pairs) / k
    sxx = sum((a - mx) ** 2 for a, _ in pairs)
    syy = sum((b - my) ** 2 for _, b in pairs)
    sxy = sum((a - mx) * (b - my) for a, b in pairs)
    return mx, my, sxx, syy, sxy, k


def _digits(got, exact):
    """Correct decimal digits of `got` relative to the exact value."""
    if math.isnan(got) or math.isinf(got):
        return -math.inf
    err = abs(Fraction(got) - exact)
    if err == 0:
        return math.inf
    if exact == 0:
        return -math.inf
    return -math.log10(err / abs(exact))


def _log10(q):
    return math.log10(q) if q > 0 else -math.inf


def _need(conditioned, pandas_digits, fresh_digits=math.inf):
    return min(min(15.0, max(conditioned, pandas_digits)) - 1.0, fresh_digits - 1.0) - 0.5


def _seq_mean(vals):
    s = 0.0
    for v in vals:
        s += v
    return s / len(vals)


def _two_pass(xs, ys):
    """Means, sums of squared deviations and of products of one window, in doubles."""
    mx, my = _seq_mean(xs), _seq_mean(ys)
    sxx = syy = sxy = 0.0
    for a, b in zip(xs, ys):
        sxx += (a - mx) * (a - mx)
        syy += (b - my) * (b - my)
        sxy += (a - mx) * (b - my)
    return mx, my, sxx, syy, sxy


def _spread_need(m, ss, k, pandas_digits, vals):
    sd = math.sqrt(ss / (k - 1))
    fresh = _two_pass(vals, vals)[2] / (k - 1)
    return _need(15 - 2 * math.log10(1 + abs(float(m)) / sd), pandas_digits, _digits(fresh, ss / (k - 1)))


def _mean_need(m, mabs, pandas_digits, vals):
    cond = 15.0 if m == 0 else 15 - _log10(float(mabs / abs(m)))
    return _need(cond, pandas_digits, _digits(_seq_mean(vals), m))


def _pair_need(mx, my, sxx, syy, sxy, k, pandas_digits, xs, ys):
    sx, sy = math.sqrt(sxx / (k - 1)), math.sqrt(syy / (k - 1))
    cov = float(sxy / (k - 1))
    cancel = _log10(sx * sy / abs(cov)) if cov != 0 else math.inf
    cond = 15 - math.log10(1 + abs(float(mx)) / sx) - math.log10(1 + abs(float(my)) / sy) - cancel
    fresh = _two_pass(xs, ys)[4] / (k - 1)
    return _need(cond, pandas_digits, _digits(fresh, sxy / (k - 1)))


EPS = 2.0 ** -52


def _check(name, got, exact, need, where, slack=0.0):
    """`slack`: an absolute error allowed on top, for results formed around an origin."""
    if abs(Fraction(got) - exact) <= slack:
        return
    have = _digits(got, exact)
    assert have >= need, f"{name} window {where}: {got!r} keeps {have:.2f} digits, needs {need:.2f}"


# ---------------------------------------------------------------------------
# One-series functions.  Each entry: how to call it, which output layout it
# has (full windows or trailing windows of the same length), and which
# statistic each returned array holds.

def _full(w, x):
    return [(i, x[i:i + w]) for i in range(len(x) - w + 1)]


def _trailing(w, x):
    return [(i, x[max(0, i - w + 1):i + 1]) for i in range(len(x))]


def _axis0(f, which):
    def call(x, w):
        # the trap column beside a calm one, so the column blocks do both
        out = f(np.column_stack([x, _base(len(x), 7)]), w)
        out = out if isinstance(out, tuple) else (out,)
        return out[which][:, 0]
    return call


ONE_SERIES = {
    "rolling_mean_np": (lambda x, w: ts.rolling_mean_np(x, w), _full, "mean"),
    "rolling_var_np": (lambda x, w: ts.rolling_var_np(x, w), _full, "var"),
    "rolling_std_np": (lambda x, w: ts.rolling_std_np(x, w), _full, "std"),
    "rolling_mean_std_np[mean]": (lambda x, w: ts.rolling_mean_std_np(x, w)[0], _full, "mean"),
    "rolling_mean_std_np[std]": (lambda x, w: ts.rolling_mean_std_np(x, w)[1], _full, "std"),
    "rolling_zscore_np": (lambda x, w: ts.rolling_zscore_np(x, w), _full, "zscore_oldest"),
    "rolling_cv": (lambda x, w: ts.rolling_cv(x, w), _full, "cv"),
    "rolling_mean_nan_np": (lambda x, w: ts.rolling_mean_nan_np(x, w), _trailing, "mean"),
    "rolling_std_nan_np": (lambda x, w: ts.rolling_std_nan_np(x, w), _trailing, "std"),
    "rolling_zscore_nan_np": (lambda x, w: ts.rolling_zscore_nan_np(x, w), _trailing, "zscore_newest"),
    "rolling_std_axis0_np": (_axis0(ts.rolling_std_axis0_np, 0), _full, "std"),
    "rolling_mean_std_axis0_np[mean]": (_axis0(ts.rolling_mean_std_axis0_np, 0), _full, "mean"),
    "rolling_mean_std_axis0_np[std]": (_axis0(ts.rolling_mean_std_axis0_np, 1), _full, "std"),
    "rolling_multi_np[mean]": (lambda x, w: ts.rolling_multi_np(x, w, stats=["mean"])[0], _full, "mean"),
    "rolling_multi_np[std]": (lambda x, w: ts.rolling_multi_np(x, w, stats=["std"])[0], _full, "std"),
}


def _pandas_digits(stat, x, w, windows, exact_of):
    """The digits pandas keeps on each window of the same series."""
    if stat not in ("mean", "std", "var"):
        return [-math.inf] * len(windows)
    trailing = len(windows) == len(x)
    r = pd.Series(x).rolling(w, min_periods=1 if stat == "mean" else 2)
    got = getattr(r, stat)().to_numpy()
    if not trailing:
        got = got[w - 1:]
    return [_digits(g, exact_of(i)) if exact_of(i) is not None else -math.inf for i, g in enumerate(got)]


@pytest.mark.parametrize("name", list(ONE_SERIES))
@pytest.mark.parametrize("kind,offset,w", CASES, ids=CASE_IDS)
def test_one_series_windows_recover_after_a_trap(name, kind, offset, w):
    call, layout, stat = ONE_SERIES[name]
    x = _trap(kind, offset, seed=w)
    got = np.asarray(call(x, w))
    windows = layout(w, x)
    assert len(got) == len(windows)
    exact = {}
    for i, vals in windows:
        if any(math.isnan(v) for v in vals) and layout is _full:
            assert math.isnan(got[i])
            continue
        finite = [v for v in vals if not math.isnan(v)]
        if len(finite) < (1 if stat == "mean" else 2):
            continue
        exact[i] = _moments(finite)

    def exact_stat(i):
        if i not in exact:
            return None
        m, _, ss, k = exact[i]
        return m if stat == "mean" else ss / (k - 1)

    pd_stat = "var" if stat in ("std", "var") else stat
    pandas = _pandas_digits(pd_stat, x, w, windows, exact_stat)
    for i, vals in windows:
        if i not in exact:
            continue
        m, mabs, ss, k = exact[i]
        g = float(got[i])
        finite = [float(v) for v in vals if not math.isnan(v)]
        if stat == "mean":
            # shift + A/w rounds at the magnitude of the shift, a value of the window
            slack = 4 * EPS * max(abs(v) for v in finite) if "axis0" in name else 0.0
            _check(name, g, m, _mean_need(m, mabs, pandas[i], finite), i, Fraction(slack))
            continue
        var = ss / (k - 1)
        need = _spread_need(m, ss, k, pandas[i], finite)
        if stat == "var":
            _check(name, g, var, need, i)
        elif stat == "std":
            # digits of s² against the variance: twice those of s, less the squaring
            _check(name, g * g, var, need, i)
        elif stat == "cv":
            sd = math.sqrt(var)
            mneed = _mean_need(m, mabs, -math.inf, finite)
            want = sd / abs(float(m))
            tol = want * (10.0 ** -need + 10.0 ** -mneed) + 2 * 2.0 ** -52 * want
            assert abs(g - want) <= tol, (name, i, g, want)
        else:
            v = vals[0] if stat == "zscore_oldest" else vals[-1]
            if math.isnan(v):
                assert math.isnan(g)
                continue
            sd = math.sqrt(var)
            z = float((Fraction(v) - m)) / sd
            mneed = _mean_need(m, mabs, -math.inf, finite)
            tol = (1 + abs(z)) * 10.0 ** -need + 10.0 ** -mneed * (float(mabs) / sd)
            assert abs(g - z) <= tol, (name, i, g, z, tol)


# ---------------------------------------------------------------------------
# Two-series functions, on a trapped pair: y follows x with its own noise and
# twice the offset, as in a pair of prices.


def _pair(kind, offset, w):
    x = _trap(kind, offset, seed=w)
    return x, 2 * x + 2 * _base(len(x), 100 + w)


PAIRS = {
    "rolling_cov_np": (ts.rolling_cov_np, "cov"),
    "rolling_corr_np": (ts.rolling_corr_np, "corr"),
    "rolling_cov_nan_np": (ts.rolling_cov_nan_np, "cov"),
    "rolling_corr_nan_np": (ts.rolling_corr_nan_np, "corr"),
    "rolling_cov_skipna": (ts.rolling_cov_skipna, "cov"),
    "rolling_corr_skipna": (ts.rolling_corr_skipna, "corr"),
    "rolling_beta_skipna": (ts.rolling_beta_skipna, "beta"),
    "rolling_linreg_skipna[slope]": (lambda x, y, w: ts.rolling_linreg_skipna(x, y, w)[0], "beta"),
    "rolling_linreg_skipna[intercept]": (lambda x, y, w: ts.rolling_linreg_skipna(x, y, w)[1], "intercept"),
    "rolling_correlation": (ts.rolling_correlation, "corr"),
}


@pytest.mark.parametrize("name", list(PAIRS))
@pytest.mark.parametrize("kind,offset,w", CASES, ids=CASE_IDS)
def test_pair_windows_recover_after_a_trap(name, kind, offset, w):
    f, stat = PAIRS[name]
    x, y = _pair(kind, offset, w)
    got = np.asarray(f(x, y, w))
    assert len(got) == len(x) - w + 1
    pxy = pd.Series(x).rolling(w)
    pandas_cov = pxy.cov(pd.Series(y)).to_numpy()[w - 1:]
    pandas_corr = pxy.corr(pd.Series(y)).to_numpy()[w - 1:]
    for i in range(len(got)):
        xs, ys = x[i:i + w], y[i:i + w]
        if np.isnan(xs).any() or np.isnan(ys).any():
            if stat in ("cov", "corr"):
                assert math.isnan(got[i])
            continue
        mx, my, sxx, syy, sxy, k = _co(xs, ys)
        cov = sxy / (k - 1)
        g = float(got[i])
        xs, ys = [float(v) for v in xs], [float(v) for v in ys]
        # running sums round at every slide: a few roundings of sx·sy, the
        # unit of a covariance, are allowed beyond the digits
        unit = math.sqrt(float(sxx) * float(syy)) / (k - 1)
        if stat == "cov":
            need = _pair_need(mx, my, sxx, syy, sxy, k, _digits(pandas_cov[i], cov), xs, ys)
            _check(name, g, cov, need, i, Fraction(16 * EPS * unit))
        elif stat == "corr":
            r = float(sxy) / math.sqrt(float(sxx)) / math.sqrt(float(syy))
            pd_d = -math.inf if math.isnan(pandas_corr[i]) else -math.log10(abs(pandas_corr[i] - r) / abs(r) + 1e-300)
            f = _two_pass(xs, ys)
            fresh = -math.log10(abs(f[4] / math.sqrt(f[2]) / math.sqrt(f[3]) - r) / abs(r) + 1e-300)
            need = min(_pair_need(mx, my, sxx, syy, sxy, k, pd_d, xs, ys), fresh - 1.5)
            assert abs(g - r) <= abs(r) * 10.0 ** -need + 16 * EPS, (name, i, g, r, need)
        else:
            beta = sxy / sxx
            need = min(_pair_need(mx, my, sxx, syy, sxy, k, -math.inf, xs, ys),
                       _spread_need(mx, sxx, k, -math.inf, xs))
            if stat == "beta":
                _check(name, g, beta, need, i, Fraction(16 * EPS * unit) / (sxx / (k - 1)))
            else:
                icpt = my - beta * mx
                # formed around the origins, values of the window: it rounds at their magnitude
                big = max(abs(v) for v in ys) + abs(float(beta)) * max(abs(v) for v in xs)
                tol = 10.0 ** -need * float(abs(beta * mx)) + 10.0 ** -14 * float(abs(my) + abs(beta * mx)) + 8 * EPS * big
                assert abs(g - float(icpt)) <= tol, (name, i, g, float(icpt))


def test_examples_of_the_report():
    # the windows that came back as 0, a cancelled sum or NaN
    x = np.array([NAN, 1e9, 1e9 + 1, 1e9 + 2, 1e9, 1e9 + 1, 1e9 + 2])
    np.testing.assert_array_equal(ts.rolling_std_np(x, 3)[1:], 1.0)
    np.testing.assert_array_equal(ts.rolling_std_np(np.array([1e9, 0., 1, 2, 0, 1, 2]), 3)[1:], 1.0)
    x = np.r_[0., 1e9 + np.array([0., 1, 2, 0, 1, 2])]
    y = np.r_[0., 2e9 + np.array([0., 2, 1, 0, 2, 1])]
    np.testing.assert_array_equal(ts.rolling_corr_np(x, y, 3), [1, .5, .5, .5, .5])
    np.testing.assert_array_equal(ts.rolling_cov_np(x, y, 3)[1:], .5)
    cv = ts.rolling_cv(x, 3)[1:]
    np.testing.assert_allclose(cv, [1 / (1e9 + 1), 1 / (1e9 + 1), 1 / (1e9 + 1), 1 / (1e9 + 1)], rtol=1e-14)


def test_level_shift_of_a_long_series():
    rng = np.random.default_rng(5)
    x = np.r_[rng.standard_normal(10_000), 1e9 + rng.standard_normal(10_000)]
    w = 50
    got = ts.rolling_std_np(x, w)[10_000:]
    want = np.array([np.std(x[i:i + w] - 1e9, ddof=1) for i in range(10_000, len(x) - w + 1)])
    np.testing.assert_allclose(got, want, rtol=1e-6)


# ---------------------------------------------------------------------------
# Scale: the rolling correlations agree with scipy.stats.pearsonr per window
# for data scaled anywhere in the double range; the covariance, slope and line
# scale with the data.

SCALES = [1e-300, 1e-170, 1e-160, 1e-100, 1.0, 1e100, 1e155, 1e200, 1e300]
CORRS = ["rolling_corr_np", "rolling_corr_nan_np", "rolling_corr_skipna", "rolling_correlation"]


@pytest.mark.parametrize("name", CORRS)
@pytest.mark.parametrize("sx", SCALES)
@pytest.mark.parametrize("sy", [1.0, 1e-300, 1e300])
def test_rolling_correlation_at_any_scale(name, sx, sy):
    rng = np.random.default_rng(3)
    base_x = rng.standard_normal(40)
    base_y = 0.6 * base_x + rng.standard_normal(40)
    w = 7
    got = getattr(ts, name)(sx * base_x, sy * base_y, w)
    want = [scipy.stats.pearsonr(base_x[i:i + w], base_y[i:i + w])[0] for i in range(len(base_x) - w + 1)]
    np.testing.assert_allclose(got, want, rtol=0, atol=1e-13)


def test_report_example_of_scale():
    got = ts.rolling_correlation(1e155 * np.arange(1., 6), np.array([1., 2, 4, 3, 5]), 5)
    np.testing.assert_allclose(got, [0.9], rtol=1e-14)


@pytest.mark.parametrize("scale", [1e-300, 1e-170, 1e160, 1e300])
def test_covariance_slope_and_line_scale_with_the_data(scale):
    rng = np.random.default_rng(4)
    x = rng.standard_normal(30)
    y = 0.5 * x + rng.standard_normal(30)
    w = 6
    beta = ts.rolling_beta_skipna(x, y, w)
    slope, icpt = ts.rolling_linreg_skipna(x, y, w)
    # both series scaled: slope unchanged, intercept and covariance scale
    np.testing.assert_allclose(ts.rolling_beta_skipna(scale * x, scale * y, w), beta, rtol=1e-12)
    s2, i2 = ts.rolling_linreg_skipna(scale * x, scale * y, w)
    np.testing.assert_allclose(s2, slope, rtol=1e-12)
    np.testing.assert_allclose(i2 / scale, icpt, rtol=1e-12, atol=1e-13)
    for f in (ts.rolling_cov_np, ts.rolling_cov_nan_np, ts.rolling_cov_skipna):
        c1 = f(x, y, w)
        c2 = f(scale * x, y, w)
        np.testing.assert_allclose(c2 / scale, c1, rtol=1e-12, atol=1e-14)
