"""Unit-root and stationarity tests: the Dickey-Fuller regression core, ADF,
KPSS, Phillips-Perron, the variance ratio, Zivot-Andrews and the wrappers that
run the ADF regression on differences.

statsmodels computes the same ADF, KPSS and Zivot-Andrews statistics; they are
compared at rtol 1e-9 (both sides are least-squares fits of a well-conditioned
design, agreeing to ~1e-13 in practice) and the p-values at 1e-6 (the same
response surfaces and tables, evaluated in a different arithmetic order).
Where statsmodels has no counterpart (Phillips-Perron, the variance ratio) a
pure-Python replay of the stated formula over a statsmodels OLS fit is the
reference.  The internal operations (`normalize_regression`, `df_pvalue`,
`unit_root_ols`) are reached directly through a small native program.
"""
import math
import subprocess
import warnings
from fractions import Fraction

import numpy as np
import pytest
import statsmodels.api as sm
from hypothesis import given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp
from numpy.testing import assert_allclose
from statsmodels.tsa.adfvalues import mackinnonp
from statsmodels.tsa.stattools import adfuller, kpss, zivot_andrews

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
NOT_CONTIGUOUS = "The given array is not contiguous"
KPSS_MESSAGE = "regression must be 'c' or 'ct'"
SM_KIND = {"c": "c", "ct": "ct", "nc": "n"}


def regression_message(text):
    return f"regression must be one of 'c', 'ct', 'n' (got '{text}')"


def walk(n, seed=0, start=0.0):
    return start + np.cumsum(np.random.default_rng(seed).standard_normal(n))


def is_nan_tuple(values):
    return all(isinstance(v, float) and math.isnan(v) for v in values)


def sm_kpss(x, regression, nlags):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # statsmodels warns when p leaves its table
        return kpss(x, regression=regression, nlags=nlags, result_object=False)[:2]


# --- the internal operations, through a native program ------------------------

@pytest.fixture(scope="module")
def core(native_driver):
    exe = native_driver("unit_root_check")

    def run(lines):
        out = subprocess.run([str(exe)], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
        return out.stdout.splitlines()

    return run


class TestCore:
    @pytest.mark.parametrize("text, kind", [("c", "c"), ("-", "c"), ("ct", "ct"), ("n", "nc"), ("nc", "nc")])
    def test_normalize_regression(self, core, text, kind):
        assert core([f"normalize {text}"]) == [kind]

    @pytest.mark.parametrize("text", ["C", "ctt", "t", "cn"])
    def test_normalize_regression_rejects(self, core, text):
        assert core([f"normalize {text}"]) == ["error: " + regression_message(text)]

    @pytest.mark.parametrize("kind", ["c", "ct", "nc"])
    def test_df_pvalue_matches_mackinnon(self, core, kind):
        # Same polynomials and cuts; statsmodels evaluates them by Horner's rule.
        # statsmodels has no upper cut for "nc" with one variable; this table's
        # is 1.51 (p = 1 above it, tested below), so compare up to there.
        ts_ = np.concatenate([np.linspace(-20, 3, 231), [-2.89, -2.8899999, -2.21, -1.61, -1.04]])
        if kind == "nc":
            ts_ = ts_[ts_ <= 1.51]
        got = [float(v) for v in core([f"pvalue {kind} {float(t)!r}" for t in ts_])]
        want = [mackinnonp(t, regression=SM_KIND[kind], N=1) for t in ts_]
        assert_allclose(got, want, rtol=1e-12, atol=1e-15)

    def test_df_pvalue_ct_switches_at_the_published_point(self, core):
        # The small-p polynomial holds up to -2.89, the large-p one above it:
        # on (-2.89, -2.21] the p-value is the large-p polynomial's, and it
        # does not jump at -2.21 (where the two polynomials differ by 0.005).
        def large(t):
            z = (((-0.060285 * t) * t) * t) + (((-0.37956 * t) * t) + (2.5261 + 0.61654 * t))
            return 0.5 * math.erfc(-z / 1.4142135623730951)

        def small(t):
            z = ((0.049588 * t) * t) + (3.2512 + 1.6047 * t)
            return 0.5 * math.erfc(-z / 1.4142135623730951)

        points = [-2.89, -2.8899999, -2.5, -2.2100001, -2.21, -2.2099999]
        got = [float(v) for v in core([f"pvalue ct {t!r}" for t in points])]
        assert got[0] == pytest.approx(small(-2.89), rel=1e-14)
        for t, p in zip(points[1:], got[1:]):
            assert p == pytest.approx(large(t), rel=1e-14)
        assert abs(got[4] - got[5]) < 1e-7  # continuous at -2.21
        assert abs(got[0] - got[1]) < 5e-4  # the polynomials nearly meet at -2.89

    @pytest.mark.parametrize("kind, upper, lower", [("c", 2.74, -18.83), ("nc", 1.51, -19.04), ("ct", 0.7, -16.18)])
    def test_df_pvalue_cuts_and_limits(self, core, kind, upper, lower):
        lines = [f"pvalue {kind} {v!r}" for v in
                 [math.nextafter(upper, inf), 1e300, math.nextafter(lower, -inf), -1e300, nan, inf, -inf]]
        got = [float(v) for v in core(lines)]
        assert got[:2] == [1.0, 1.0] and got[2:4] == [0.0, 0.0]
        assert math.isnan(got[4]) and got[5] == 1.0 and got[6] == 0.0
        inside = float(core([f"pvalue {kind} {upper!r}"])[0])
        assert 0.0 < inside < 1.0  # the cuts are strict

    @pytest.mark.parametrize("kind", ["c", "ct", "nc"])
    @pytest.mark.parametrize("p", [0, 2])
    def test_unit_root_ols_record_matches_ols(self, core, kind, p):
        x = walk(40, seed=3)
        fields = core([f"ols {kind} {p} " + " ".join(repr(float(v)) for v in x)])[0].split()
        t, se, coef, nobs, k, sigma = (float(v) for v in fields[:6])
        resid = np.array([float(v) for v in fields[6:]])
        # the stated design: constant, trend t, lagged level, lagged differences
        tt = np.arange(p + 1, 40.0)
        cols = ([np.ones(len(tt))] if kind != "nc" else []) + ([tt] if kind == "ct" else [])
        level_at = len(cols)
        cols.append(x[p:-1])
        cols += [x[p + 1 - i:40 - i] - x[p - i:39 - i] for i in range(1, p + 1)]
        fit = sm.OLS(np.diff(x)[p:], np.column_stack(cols)).fit()
        assert (int(nobs), int(k)) == (39 - p, level_at + 1 + p)
        assert_allclose([t, se, coef, sigma], [fit.tvalues[level_at], fit.bse[level_at], fit.params[level_at],
                                               math.sqrt(fit.scale)], rtol=1e-9)
        assert_allclose(resid, fit.resid, rtol=1e-9, atol=1e-12)

    def test_unit_root_ols_no_result(self, core):
        lines = ["ols c 2 1 2 3 4",  # n = p + 2
                 "ols ct 0 1 3 2 4",  # nobs 3 = k 3
                 "ols c 0 0 0 0 0 0 0",  # all zero: rank-deficient
                 "ols nc 0 5 5 5 5 5",  # constant: zero variance of the coefficient
                 "ols c 0 1 2 nan 4 5 3"]
        assert core(lines) == ["none"] * 5


# --- ADF -----------------------------------------------------------------------

class TestAdf:
    @pytest.mark.parametrize("n", [30, 500])
    @pytest.mark.parametrize("kind", ["c", "ct", "nc"])
    @pytest.mark.parametrize("lag", [0, 1, 4])
    def test_matches_statsmodels(self, n, kind, lag):
        x = walk(n, seed=n + lag)
        t, p = ts.adf_test(x, kind, lag)
        want_t, want_p = adfuller(x, maxlag=lag, autolag=None, regression=SM_KIND[kind], result_object=False)[:2]
        assert t == pytest.approx(want_t, rel=1e-9)
        assert p == pytest.approx(want_p, abs=1e-6)

    def test_ct_pvalue_between_the_old_and_published_switch_points(self):
        x = walk(80, seed=14)
        t, p = ts.adf_test(x, "ct", 1)
        assert -2.89 < t <= -2.21
        assert p == pytest.approx(mackinnonp(t, regression="ct", N=1), rel=1e-12)

    @pytest.mark.parametrize("kind", ["c", "ct"])
    @pytest.mark.parametrize("lag", [0, 3])
    def test_series_far_from_zero(self, kind, lag):
        # 1e8 + a random walk: the normal equations lose every digit here.
        # Subtracting the first value is exact (Sterbenz) and changes only the
        # intercept, so statsmodels on the shifted series is the exact regression.
        x = walk(300, seed=5, start=1e8)
        t, p = ts.adf_test(x, kind, lag)
        want_t, want_p = adfuller(x - x[0], maxlag=lag, autolag=None, regression=kind, result_object=False)[:2]
        assert t == pytest.approx(want_t, rel=1e-9)
        assert p == pytest.approx(want_p, abs=1e-9)

    def test_series_far_from_zero_against_exact_arithmetic(self):
        x = walk(25, seed=9, start=1e9)
        t, _ = ts.adf_test(x, "ct", 1)
        # exact rational least squares of the stated design
        fx = [Fraction(float(v)) for v in x]
        rows = [[Fraction(1), Fraction(tt), fx[tt - 1], fx[tt - 1] - fx[tt - 2]] for tt in range(2, 25)]
        y = [fx[tt] - fx[tt - 1] for tt in range(2, 25)]
        k = 4
        xtx = [[sum(r[i] * r[j] for r in rows) for j in range(k)] for i in range(k)]
        xty = [sum(r[i] * v for r, v in zip(rows, y)) for i in range(k)]
        aug = [xtx[i] + [xty[i]] + [Fraction(int(i == j)) for j in range(k)] for i in range(k)]
        for c in range(k):
            piv = next(r for r in range(c, k) if aug[r][c] != 0)
            aug[c], aug[piv] = aug[piv], aug[c]
            for r in range(k):
                if r != c and aug[r][c] != 0:
                    f = aug[r][c] / aug[c][c]
                    aug[r] = [a - f * b for a, b in zip(aug[r], aug[c])]
        beta = [aug[i][k] / aug[i][i] for i in range(k)]
        inv22 = aug[2][k + 1 + 2] / aug[2][2]
        rss = sum((v - sum(b * a for b, a in zip(beta, r))) ** 2 for r, v in zip(rows, y))
        t2 = beta[2] ** 2 / (rss / (len(rows) - k) * inv22)
        exact = math.copysign(math.sqrt(t2), beta[2])
        assert t == pytest.approx(exact, rel=1e-9)

    def test_scale_free_down_to_subnormals_and_up_to_huge_values(self):
        # Integer steps times a power of two are exact at every scale, and the
        # t statistic does not depend on the units.
        steps = np.random.default_rng(1).integers(-50, 51, 120)
        ints = np.cumsum(steps).astype(np.float64)
        want = ts.adf_test(ints, "c", 2)
        assert math.isfinite(want[0])
        for scale in [2.0 ** -1074, 2.0 ** -1040, 2.0 ** 900]:
            assert ts.adf_test(ints * scale, "c", 2) == want

    def test_defaults_and_equivalent_spellings(self):
        x = walk(100, seed=2)
        assert ts.adf_test(x) == ts.adf_test(x, "c", 0) == ts.adf_test(x, regression="", max_lag=None)
        assert ts.adf_test(x, "n", 2) == ts.adf_test(x, "nc", 2)

    @pytest.mark.parametrize("text", ["C", "ctt", " c", "nc "])
    def test_unknown_regression(self, text):
        with pytest.raises(ValueError) as info:
            ts.adf_test(walk(50), text)
        assert str(info.value) == regression_message(text)

    def test_contiguity_is_checked_before_the_regression(self):
        with pytest.raises(TypeError, match=NOT_CONTIGUOUS):
            ts.adf_test(walk(50)[::2], "bogus")

    @pytest.mark.parametrize("x, kind, lag", [
        (np.arange(5.0), "c", 3),  # n = p + 2
        (np.array([1.0, 3.0, 2.0, 5.0]), "ct", 0),  # nobs 3 = k 3
        (np.zeros(50), "c", 0),  # singular design
        (np.zeros(50), "nc", 2),
        (np.full(50, 7.0), "c", 1),  # constant: the shifted level column is zero
        (np.full(50, 7.0), "nc", 0),  # zero residuals: no variance
        (np.array([]), "c", 0), (np.array([1.0]), "c", 0), (np.array([1.0, 2.0]), "c", 0),
        (np.arange(10.0), "c", 2 ** 63), (np.arange(10.0), "c", 2 ** 64 - 1),
        (np.full(30, nan), "c", 0), (np.r_[walk(30), nan], "c", 1), (np.r_[walk(30), inf], "ct", 0),
        (np.tile([1e308, -1e308], 20), "c", 0),  # differences overflow
    ])
    def test_no_result_gives_nan_pair(self, x, kind, lag):
        assert is_nan_tuple(ts.adf_test(x, kind, lag))

    def test_pvalue_limits(self):
        e = np.random.default_rng(4).standard_normal(2000)
        t, p = ts.adf_test(e, "c")
        assert t < -18.83 and p == 0.0  # white noise is far from a unit root
        x = np.zeros(300)
        for i in range(1, 300):
            x[i] = 1.03 * x[i - 1] + e[i]
        t, p = ts.adf_test(x, "c")
        assert t > 2.74 and p == 1.0  # explosive
        t, p = ts.adf_test(walk(500, seed=8), "c")
        assert p > 0.1

    def test_impossible_lag_count_is_refused(self):
        with pytest.raises(ValueError, match="max_lag is too large"):
            ts.adf_test(np.zeros(300_000), "c", 100_000)

    @pytest.mark.parametrize("bad, error", [(-1, OverflowError), (2 ** 64, OverflowError), (1.5, TypeError)])
    def test_lag_conversion(self, bad, error):
        with pytest.raises(error):
            ts.adf_test(walk(30), "c", bad)


# --- KPSS ------------------------------------------------------------------------

class TestKpss:
    @pytest.mark.parametrize("n", [20, 300, 2000])
    @pytest.mark.parametrize("kind", ["c", "ct"])
    @pytest.mark.parametrize("lags", [None, 0, 3, 12])
    def test_matches_statsmodels(self, n, kind, lags):
        rng = np.random.default_rng(n)
        x = walk(n, seed=n) if lags != 3 else rng.standard_normal(n)  # both ends of the table
        stat, p = ts.kpss_test(x, kind, lags)
        want = sm_kpss(x, kind, "auto" if lags is None else lags)
        assert stat == pytest.approx(want[0], rel=1e-9)
        assert p == pytest.approx(want[1], abs=1e-12)  # the same linear interpolation

    def test_pvalue_interpolates_the_table(self):
        # many statistics spread over the whole table, against np.interp
        rng = np.random.default_rng(7)
        for kind, table in [("c", [0.347, 0.463, 0.574, 0.739]), ("ct", [0.119, 0.146, 0.176, 0.216])]:
            for i in range(60):
                x = rng.standard_normal(200) + np.linspace(0, i / 15, 200) ** 2 * (kind == "c")
                stat, p = ts.kpss_test(x, kind, 4)
                want = np.interp(stat, table, [0.10, 0.05, 0.025, 0.01])
                assert p == pytest.approx(want, abs=1e-12)

    def test_zero_lags_use_the_plain_variance(self):
        x = walk(50, seed=1)
        e = x - sum(x) / 50  # mean by a sequential sum
        s = np.cumsum(e)
        want = float(np.sum(s * s)) / (50 * 50 * (float(np.sum(e * e)) / 50))
        assert ts.kpss_test(x, "c", 0)[0] == pytest.approx(want, rel=1e-13)

    def test_lag_count_is_capped_at_n_minus_one(self):
        x = walk(40, seed=3)
        assert ts.kpss_test(x, "c", 2 ** 64 - 1) == ts.kpss_test(x, "c", 39) == ts.kpss_test(x, "c", 1000)

    def test_impossible_lag_count_is_refused(self):
        # n - 1 lags of 400 000 points would be 8e10 products
        with pytest.raises(ValueError, match="max_lag is too large"):
            ts.kpss_test(np.zeros(400_000), "c", 2 ** 63)
        assert math.isfinite(ts.kpss_test(walk(5000), "c", 2 ** 63)[0])  # 1.25e7 products: computed

    def test_short_series_before_the_regression_check(self):
        assert is_nan_tuple(ts.kpss_test(np.array([1.0, 2.0]), "nc"))
        assert is_nan_tuple(ts.kpss_test(np.array([]), "bogus"))

    @pytest.mark.parametrize("text", ["nc", "", "n", "C", "ct "])
    def test_regression_must_be_c_or_ct(self, text):
        with pytest.raises(ValueError) as info:
            ts.kpss_test(np.array([1.0, 3.0, 2.0]), text)
        assert str(info.value) == KPSS_MESSAGE

    @pytest.mark.parametrize("x", [np.full(20, 3.0), np.full(20, nan), np.r_[walk(20), inf], np.full(20, 1e308)])
    def test_degenerate_gives_nan(self, x):
        assert is_nan_tuple(ts.kpss_test(x, "c"))
        assert is_nan_tuple(ts.kpss_test(x, "ct"))

    def test_trend_stationarity_wraps_kpss_ct(self):
        trend = np.arange(300.0) * 0.1 + np.random.default_rng(2).standard_normal(300)
        stat, p, flag = ts.trend_stationarity_test(trend)
        assert (stat, p) == ts.kpss_test(trend, "ct", None) and flag is (p > 0.05) and flag
        stat, p, flag = ts.trend_stationarity_test(walk(300, seed=2))
        assert p < 0.05 and flag is False
        stat, p, flag = ts.trend_stationarity_test(np.array([1.0, 2.0]))
        assert math.isnan(stat) and math.isnan(p) and flag is False


# --- Phillips-Perron -----------------------------------------------------------------

def pp_reference(x, kind):
    tt = np.arange(1, len(x), dtype=float)
    cols = ([np.ones(len(tt))] if kind != "nc" else []) + ([tt] if kind == "ct" else []) + [x[:-1]]
    d = len(cols) - 1
    fit = sm.OLS(np.diff(x), np.column_stack(cols)).fit()
    e = fit.resid
    nobs = len(e)
    ee = float(np.sum(e * e))
    g0 = ee / nobs
    ell = min(nobs - 1, max(1, math.ceil(12 * (nobs / 100) ** 0.25)))
    acc = 0.0
    for s in range(1, ell + 1):
        acc += ((1 - s / (ell + 1)) * 2) * (float(np.dot(e[s:], e[:-s])) / nobs)
    lam2 = ee / nobs + acc
    sigma = math.sqrt(fit.scale)
    z = fit.tvalues[d] * math.sqrt(g0 / lam2) - (fit.bse[d] * ((lam2 - g0) * nobs)) / (sigma * (2 * math.sqrt(lam2)))
    return z, mackinnonp(z, regression=SM_KIND[kind], N=1)


class TestPhillipsPerron:
    @pytest.mark.parametrize("kind", ["c", "ct", "nc"])
    @pytest.mark.parametrize("n, seed", [(30, 1), (400, 2)])
    def test_matches_the_formula_over_an_ols_fit(self, kind, n, seed):
        x = walk(n, seed=seed)
        z, p = ts.pp_test(x, kind)
        want_z, want_p = pp_reference(x, kind)
        assert z == pytest.approx(want_z, rel=1e-9)
        assert p == pytest.approx(want_p, abs=1e-9)

    def test_stationary_series_rejects(self):
        z, p = ts.pp_test(np.random.default_rng(3).standard_normal(500))
        assert z < -15 and p < 1e-6

    def test_regression_spellings(self):
        x = walk(60)
        assert ts.pp_test(x, "") == ts.pp_test(x) == ts.pp_test(x, "c")
        assert ts.pp_test(x, "n") == ts.pp_test(x, "nc")
        with pytest.raises(ValueError) as info:
            ts.pp_test(x, "x")
        assert str(info.value) == regression_message("x")

    @pytest.mark.parametrize("x", [np.array([]), np.array([1.0, 2.0, 3.0]), np.zeros(30), np.full(30, nan),
                                   np.full(30, 1e308)])
    def test_degenerate_gives_nan(self, x):
        assert is_nan_tuple(ts.pp_test(x))


# --- variance ratio -------------------------------------------------------------------

def vr_reference(x, q):
    n = len(x)
    mu = 0.0
    for v in x:
        mu += v
    mu /= n
    var = 0.0
    for v in x:
        var += (v - mu) * (v - mu)
    var /= n - 1
    qmu = q * mu
    u = 0.0
    for v in x[:q]:
        u += v
    w = (u - qmu) ** 2
    for i in range(n - q):
        u = u + (x[q + i] - x[i])
        w = w + (u - qmu) * (u - qmu)
    vr = (w / ((1 - q / n) * ((n - q + 1) * q))) / var
    z = (vr - 1) / math.sqrt(((q - 1) * ((2 * q - 1) * 2)) / ((3 * q) * n))
    return vr, z, 2 * (1 - 0.5 * math.erfc(-abs(z) / 1.4142135623730951))


class TestVarianceRatio:
    @pytest.mark.parametrize("q", [2, 5, 17])
    def test_replays_the_formula(self, q):
        x = [float(v) for v in np.random.default_rng(q).standard_normal(300) * 0.01]
        got = ts.variance_ratio_test(np.array(x), q)
        want = vr_reference(x, q)
        assert got[:2] == pytest.approx(want[:2], rel=1e-13)  # the same operations in the same order
        assert got[2] == pytest.approx(want[2], rel=1e-12, abs=1e-15)  # erfc within a few ulp

    def test_white_noise_and_trending_returns(self):
        e = np.random.default_rng(0).standard_normal(5000)
        vr, z, p = ts.variance_ratio_test(e)
        assert abs(vr - 1) < 0.1 and p > 0.05
        ar = np.zeros(5000)
        for i in range(1, 5000):
            ar[i] = 0.5 * ar[i - 1] + e[i]
        vr, z, p = ts.variance_ratio_test(ar, 4)
        assert vr > 1.5 and z > 5 and p < 1e-6

    @pytest.mark.parametrize("x, q", [
        (np.arange(10.0), 1), (np.arange(10.0), 0), (np.arange(10.0), 9), (np.arange(10.0), 2 ** 64 - 1),
        (np.arange(10.0), 2 ** 64 - 2), (np.array([]), 2), (np.array([1.0]), 2), (np.full(10, 2.0), 2),
        (np.full(10, nan), 2), (np.r_[np.arange(9.0), inf], 2)])
    def test_degenerate_gives_nan_triple(self, x, q):
        assert is_nan_tuple(ts.variance_ratio_test(x, q))

    def test_smallest_valid_series(self):
        assert all(math.isfinite(v) for v in ts.variance_ratio_test(np.array([1.0, 3.0, 2.0, 5.0]), 2))


# --- Zivot-Andrews --------------------------------------------------------------------

class TestZivotAndrews:
    @pytest.mark.parametrize("n, lag, seed", [(60, 1, 0), (150, 2, 1), (400, 4, 2), (1000, 6, 3), (1000, 12, 4)])
    def test_matches_statsmodels(self, n, lag, seed):
        # statsmodels' "ct" model with the same trimming 0.15 and a fixed lag;
        # its DT starts at 2 rather than 1 after the break, a difference that
        # the DU column absorbs, and its p-value interpolates a finer table.
        x = walk(n, seed=seed)
        stat, tb, p = ts.zivot_andrews_test(x, lag)
        want = zivot_andrews(x, trim=0.15, maxlag=lag, regression="ct", autolag=None)
        assert stat == pytest.approx(want[0], rel=1e-9)
        assert tb == want[4]
        assert p == (0.01 if stat < -5.57 else 0.05 if stat < -5.08 else 0.10 if stat < -4.82 else 0.15)

    def test_finds_a_break_and_steps_the_pvalue(self):
        rng = np.random.default_rng(11)
        x = np.zeros(400)
        for i in range(1, 400):
            x[i] = 0.3 * x[i - 1] + rng.standard_normal() * 0.5
        x[250:] += 8.0
        stat, tb, p = ts.zivot_andrews_test(x, 1)
        assert stat < -5.57 and p == 0.01 and abs(tb - 249) <= 2
        want = zivot_andrews(x, maxlag=1, regression="ct", autolag=None)
        assert (stat, tb) == (pytest.approx(want[0], rel=1e-9), want[4])

    def test_default_lag_count(self):
        x = walk(150, seed=6)  # min(12, max(1, floor(sqrt(150)))) = 12
        assert ts.zivot_andrews_test(x) == ts.zivot_andrews_test(x, 12)
        x = walk(30, seed=6)  # floor(sqrt(30)) = 5
        assert ts.zivot_andrews_test(x) == ts.zivot_andrews_test(x, 5)

    def test_series_far_from_zero(self):
        x = walk(300, seed=12, start=1e8)
        stat, tb, _ = ts.zivot_andrews_test(x, 3)
        want = zivot_andrews(x - x[0], maxlag=3, regression="ct", autolag=None)  # exact shift
        assert stat == pytest.approx(want[0], rel=1e-9) and tb == want[4]

    @pytest.mark.parametrize("x, lag", [(walk(19), None), (walk(19), 1), (np.array([]), None),
                                         (walk(30), 25), (walk(30), 2 ** 64 - 1), (walk(40), 27)])
    def test_too_short_gives_nan(self, x, lag):
        stat, tb, p = ts.zivot_andrews_test(x, lag)
        assert math.isnan(stat) and tb == 0 and math.isnan(p)

    @pytest.mark.parametrize("x, lag", [(np.full(50, 3.0), 2), (np.zeros(50), None), (np.full(50, nan), 1),
                                         (np.r_[walk(49), inf], 1), (walk(40), 20)])
    def test_no_usable_break_gives_infinity_at_the_first_candidate(self, x, lag):
        # constant and non-finite series make every design singular; with 20
        # lags on 40 points every regression has df <= 0 (nobs 19, k 25)
        stat, tb, p = ts.zivot_andrews_test(x, lag)
        assert stat == inf and tb == int(0.15 * len(x)) and p == 0.15

    def test_impossible_lag_count_is_refused(self):
        with pytest.raises(ValueError, match="max_lag is too large"):
            ts.zivot_andrews_test(np.zeros(300_000), 100_000)

    def test_breakpoint_is_an_int(self):
        assert type(ts.zivot_andrews_test(walk(100), 2)[1]) is int


# --- wrappers around the ADF regression ---------------------------------------------------

class TestAdfWrappers:
    def test_integration_order_of_a_random_walk(self):
        x = walk(500, seed=21)
        i0, i1, t_level, t_diff = ts.integration_order_test(x)
        assert (i0, i1) == (False, True)
        assert t_level == ts.adf_test(x)[0] and t_diff == ts.adf_test(np.diff(x))[0]

    def test_integration_order_of_noise_and_short_series(self):
        i0, i1, *_ = ts.integration_order_test(np.random.default_rng(1).standard_normal(300))
        assert (i0, i1) == (True, False)
        for x in [np.array([]), np.array([1.0]), np.array([1.0, 2.0])]:
            i0, i1, a, b = ts.integration_order_test(x)
            assert (i0, i1) == (False, False) and math.isnan(a) and math.isnan(b)
        i0, i1, a, b = ts.integration_order_test(np.zeros(20))
        assert (i0, i1) == (False, False) and math.isnan(a) and math.isnan(b)

    def test_seasonal_diff(self):
        x = walk(120, seed=4) + np.tile(np.sin(np.arange(12.0)), 10) * 5
        stat, p, flag = ts.seasonal_diff_test(x)
        assert (stat, p) == ts.adf_test(x[12:] - x[:-12]) and flag is (p < 0.05)
        assert ts.seasonal_diff_test(x, 4)[:2] == ts.adf_test(x[4:] - x[:-4])

    @pytest.mark.parametrize("period", [120, 121, 2 ** 64 - 1, 0])
    def test_seasonal_diff_degenerate(self, period):
        stat, p, flag = ts.seasonal_diff_test(walk(120), period)
        assert math.isnan(stat) and math.isnan(p) and flag is False

    def test_seasonal_unit_root_entries(self):
        x = walk(24, seed=1)
        out = ts.seasonal_unit_root_test(x)
        assert isinstance(out, list) and [e[0] for e in out] == [1, 12]
        assert out[0][1:] == ts.adf_test(x) and out[1][1:] == ts.seasonal_diff_test(x, 12)[:2]
        x = walk(100, seed=1)
        out = ts.seasonal_unit_root_test(x, 12)
        assert [e[0] for e in out] == [1, 12, 24] and out[2][1:] == ts.seasonal_diff_test(x, 24)[:2]
        assert all(type(e[0]) is int for e in out)

    def test_seasonal_unit_root_short_and_zero_period(self):
        assert ts.seasonal_unit_root_test(walk(23)) == []
        out = ts.seasonal_unit_root_test(walk(30), 0)
        assert [e[0] for e in out] == [1, 0, 0] and math.isfinite(out[0][1])
        assert all(math.isnan(v) for e in out[1:] for v in e[1:])

    @pytest.mark.parametrize("period", [2 ** 63, 2 ** 63 + 1, 2 ** 64 - 1])
    def test_seasonal_unit_root_huge_period_does_not_wrap(self, period):
        # 2 * period wraps around in 64 bits; the series is still shorter
        assert ts.seasonal_unit_root_test(walk(30), period) == []


# --- every function: layout and hostile inputs ---------------------------------------------

CALLS = {
    "adf_test": lambda x: ts.adf_test(x, "ct", 2),
    "kpss_test": lambda x: ts.kpss_test(x, "c", None),
    "trend_stationarity_test": ts.trend_stationarity_test,
    "pp_test": lambda x: ts.pp_test(x, "ct"),
    "variance_ratio_test": lambda x: ts.variance_ratio_test(x, 3),
    "zivot_andrews_test": lambda x: ts.zivot_andrews_test(x, None),
    "integration_order_test": ts.integration_order_test,
    "seasonal_diff_test": lambda x: ts.seasonal_diff_test(x, 4),
    "seasonal_unit_root_test": lambda x: ts.seasonal_unit_root_test(x, 4),
}


@pytest.mark.parametrize("name", CALLS)
def test_not_contiguous(name):
    with pytest.raises(TypeError, match=NOT_CONTIGUOUS):
        CALLS[name](walk(80)[::2])


@pytest.mark.parametrize("name", CALLS)
def test_input_is_not_modified_and_results_are_repeatable(name):
    x = walk(80, seed=3)
    x.flags.writeable = False
    first = CALLS[name](x)
    assert CALLS[name](x) == first
    assert np.array_equal(x, walk(80, seed=3))


special = st.sampled_from([0.0, -0.0, 1.0, nan, inf, -inf, 1e308, -1e308, 5e-324, 1e-310])
finite = st.floats(-1e6, 1e6)


@settings(max_examples=40, deadline=None)
@given(x=hnp.arrays(np.float64, st.integers(0, 45), elements=st.one_of(finite, special)),
       name=st.sampled_from(sorted(CALLS)))
def test_hostile_series_give_a_result(x, name):
    out = CALLS[name](x)
    assert isinstance(out, (tuple, list))
