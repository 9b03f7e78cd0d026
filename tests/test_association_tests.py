"""Correlation tests, effect sizes, p-value adjustment, chi-square and normality tests."""
import math

import numpy as np
import pytest
import scipy.stats
from hypothesis import given, settings
from hypothesis import strategies as st
from numpy.testing import assert_allclose
from statsmodels.stats.contingency_tables import Table2x2
from statsmodels.stats.multitest import multipletests

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
REJECT = " contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"


def arr(*values):
    return np.array(values, dtype=np.float64)


def sequential(v):
    """Left-to-right sum from 0.0 (cumsum accumulates in index order)."""
    return float(np.cumsum(np.concatenate(([0.0], np.asarray(v, dtype=np.float64))))[-1])


def kahan(values):
    s = c = 0.0
    for v in values:
        y = v - c
        t = s + y
        c = (t - s) - y
        s = t
    return s


# ---------------------------------------------------------------------------
# Correlation tests and the Fisher-z interval

def reference_r(x, y):
    """Sxy/sqrt(Sxx*Syy) with plain index-order sums about left-to-right means."""
    dx = x - sequential(x) / len(x)
    dy = y - sequential(y) / len(y)
    return sequential(dx * dy) / math.sqrt(sequential(dx * dx) * sequential(dy * dy))


@pytest.mark.parametrize("n", [3, 10, 1000])
def test_pearson_matches_scipy_and_the_stated_arithmetic(rng, n):
    x = rng.standard_normal(n) * 3.0 + 10.0
    y = 0.4 * x + rng.standard_normal(n)
    got = ts.pearson_corr_test_np(x, y)
    assert list(got) == ["correlation", "statistic", "pvalue", "df"]
    assert got["correlation"] == reference_r(x, y)
    ref = scipy.stats.pearsonr(x, y)
    # r: different summation orders agree to a few ulps.
    assert got["correlation"] == pytest.approx(ref.statistic, rel=1e-12)
    assert got["df"] == n - 2
    r = got["correlation"]
    assert got["statistic"] == math.sqrt((n - 2) / (1 - r * r)) * r
    # The p-value is 2*min(F, 1 - F): 1 - F carries an absolute error of about
    # 1e-16, so small p-values agree absolutely, larger ones relatively.
    assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)


def test_spearman_matches_scipy_with_ties(rng):
    x = np.round(rng.standard_normal(500), 1)
    y = np.round(x + rng.standard_normal(500), 1)
    got = ts.spearman_corr_test_np(x, y)
    ref = scipy.stats.spearmanr(x, y)
    rx, ry = scipy.stats.rankdata(x), scipy.stats.rankdata(y)
    assert got["correlation"] == reference_r(rx, ry)
    assert got["correlation"] == pytest.approx(ref.statistic, rel=1e-12)
    assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)


def test_spearman_uses_average_ranks():
    x, y = arr(1, 2, 2, 3), arr(1, 2, 3, 4)
    assert ts.spearman_corr_test_np(x, y)["correlation"] == reference_r(arr(1, 2.5, 2.5, 4), y)
    # -0.0 and +0.0 tie like any equal values
    assert ts.spearman_corr_test_np(arr(-0.0, 0.0, 1, 2), y) == ts.spearman_corr_test_np(arr(0, 0, 1, 2), y)


@pytest.mark.parametrize("f", [ts.pearson_corr_test_np, ts.spearman_corr_test_np])
def test_perfect_correlation_gives_infinite_statistic(f):
    x = np.arange(10.0)
    got = f(x, 2 * x + 1)
    assert got["correlation"] == pytest.approx(1.0, abs=1e-15)
    assert got["statistic"] == inf and got["pvalue"] == 0.0
    got = f(x, -x)
    assert got["statistic"] == -inf and got["pvalue"] == 0.0


@pytest.mark.parametrize("scale", [2.0**300, 2.0**-300, 1e150, 1e-150])
def test_pearson_r_survives_data_beyond_1e77(rng, scale):
    # Sxx*Syy leaves the double range here; the square roots taken first keep
    # r what it is for the unscaled data.
    x = rng.standard_normal(50)
    y = x + rng.standard_normal(50)
    want = ts.pearson_corr_test_np(x, y)["correlation"]
    got = ts.pearson_corr_test_np(x * scale, y)
    assert got["correlation"] == pytest.approx(want, rel=1e-14)
    got = ts.pearson_corr_test_np(x * scale, y * scale)
    assert got["correlation"] == pytest.approx(want, rel=1e-14)
    ci = ts.corr_ci_np(x * scale, y * scale)
    assert ci["correlation"] == pytest.approx(want, rel=1e-14)


def test_corr_ci_is_the_fisher_interval(rng):
    x = rng.standard_normal(40)
    y = x + rng.standard_normal(40)
    got = ts.corr_ci_np(x, y, confidence=0.9)
    assert list(got) == ["correlation", "ci_lower", "ci_upper", "z", "se"]
    r = got["correlation"]
    assert r == reference_r(x, y)
    assert got["z"] == pytest.approx(math.atanh(r), rel=1e-14)
    assert got["se"] == 1 / math.sqrt(37)
    q = scipy.stats.norm.ppf(0.95)
    # the quantile comes from a different inverse error function: 1e-14
    assert got["ci_lower"] == pytest.approx(math.tanh(got["z"] - q * got["se"]), rel=1e-14)
    assert got["ci_upper"] == pytest.approx(math.tanh(got["z"] + q * got["se"]), rel=1e-14)
    spearman = ts.corr_ci_np(x, y, "Spearman")
    assert spearman == ts.corr_ci_np(x, y, method="SPEARMAN")
    assert spearman["correlation"] == ts.spearman_corr_test_np(x, y)["correlation"]
    assert ts.corr_ci_np(x, y, "PEARSON") == ts.corr_ci_np(x, y)


def test_corr_ci_of_perfect_correlation_is_finite():
    x = np.arange(8.0)
    got = ts.corr_ci_np(x, 3 * x)
    assert got["correlation"] == pytest.approx(1.0, abs=1e-15)
    assert got["z"] == 0.5 * math.log1p(2 * 0.9999999 / (1 - 0.9999999))
    assert math.isfinite(got["ci_lower"]) and got["ci_upper"] <= 1.0


# ---------------------------------------------------------------------------
# Effect sizes

@pytest.mark.parametrize("pooled", [True, False])
def test_cohens_d_and_hedges_g(rng, pooled):
    x = rng.standard_normal(30) + 0.5
    y = rng.standard_normal(45)
    nx, ny = len(x), len(y)
    vx, vy = np.var(x, ddof=1), np.var(y, ddof=1)
    v = ((ny - 1) * vy + (nx - 1) * vx) / (nx + ny - 2) if pooled else (vy + vx) * 0.5
    d = ts.cohens_d_2samp_np(x, y, pooled)
    # numpy's pairwise sums against the compensated sum of squares: 1e-13
    assert d == pytest.approx((x.mean() - y.mean()) / math.sqrt(v), rel=1e-13)
    assert ts.hedges_g_2samp_np2(x, y, pooled) == (1 - 3 / (4 * (nx + ny - 2) - 1)) * d


def test_small_samples_and_constant_samples():
    x, y = arr(1, 3), arr(2, 5)
    assert ts.hedges_g_2samp_np2(x, y, True) == (1 - 3 / 7) * ts.cohens_d_2samp_np(x, y, True)
    assert ts.cohens_d_2samp_np(arr(1, 1, 1), arr(2, 2), True) == 0.0
    # constant samples whose mean is inexact still have zero spread
    assert ts.cohens_d_2samp_np(np.full(10, 0.1), np.full(7, 0.3), False) == 0.0
    assert ts.hedges_g_2samp_np2(np.full(10, 0.1), np.full(7, 0.3), True) == 0.0


def test_rank_biserial_is_signed_and_matches_mann_whitney(rng):
    assert ts.rank_biserial_np(arr(3, 4), arr(1, 2)) == {"rank_biserial": -1.0, "u_statistic": 4.0}
    assert ts.rank_biserial_np(arr(1, 2), arr(3, 4)) == {"rank_biserial": 1.0, "u_statistic": 0.0}
    x = np.round(rng.standard_normal(300), 1)
    y = np.round(rng.standard_normal(200) + 0.3, 1)
    got = ts.rank_biserial_np(x, y)
    u = scipy.stats.mannwhitneyu(x, y).statistic  # U of the first sample
    assert got["u_statistic"] == u
    assert got["rank_biserial"] == 1 - 2 * u / (300 * 200)


def brute_cliffs(x, y):
    g = int(np.sum(x[:, None] > y[None, :]))
    lt = int(np.sum(x[:, None] < y[None, :]))
    return g, lt


@settings(max_examples=60, deadline=None)
@given(st.lists(st.integers(-5, 5), min_size=1, max_size=40), st.lists(st.integers(-5, 5), min_size=1, max_size=40))
def test_cliffs_delta_counts_every_pair(xs, ys):
    # small integer ranges make ties frequent, which is where a merge goes wrong
    x, y = np.array(xs, dtype=float), np.array(ys, dtype=float)
    got = ts.cliffs_delta_np(x, y)
    g, lt = brute_cliffs(x, y)
    assert (got["dominance_greater"], got["dominance_less"]) == (g, lt)
    assert type(got["dominance_greater"]) is int
    assert got["delta"] == (g - lt) / (len(x) * len(y))


@pytest.mark.parametrize(
    "below, ties, label",
    [(0, 1000, "negligible"), (146, 854, "negligible"), (147, 853, "small"), (329, 671, "small"),
     (330, 670, "medium"), (474, 526, "large"), (1000, 0, "large")])
def test_cliffs_delta_magnitude_thresholds(below, ties, label):
    y = np.concatenate([np.zeros(below), np.ones(ties)])
    got = ts.cliffs_delta_np(arr(1.0), y)
    assert got["delta"] == below / 1000
    assert got["magnitude"] == label
    assert ts.cliffs_delta_np(y, arr(1.0))["delta"] == -below / 1000


def test_cliffs_delta_of_identical_samples(rng):
    x = rng.standard_normal(100)
    got = ts.cliffs_delta_np(x, x.copy())
    assert got == {"delta": 0.0, "dominance_greater": 4950, "dominance_less": 4950, "magnitude": "negligible"}
    assert ts.cliffs_delta_np(arr(-0.0), arr(0.0))["delta"] == 0.0


def test_odds_ratio_matches_statsmodels():
    table = arr(12, 5, 7, 9).reshape(2, 2)
    got = ts.odds_ratio_np(table, confidence=0.9)
    assert list(got) == ["odds_ratio", "log_odds_ratio", "ci_lower", "ci_upper", "se"]
    ref = Table2x2(table)
    assert got["odds_ratio"] == 12 * 9 / (5 * 7)
    assert got["log_odds_ratio"] == pytest.approx(ref.log_oddsratio, rel=1e-15)
    assert got["se"] == math.sqrt(1 / 12 + 1 / 5 + 1 / 7 + 1 / 9)
    lo, hi = ref.oddsratio_confint(alpha=0.1)
    # statsmodels' normal quantile comes from scipy: 1e-14
    assert (got["ci_lower"], got["ci_upper"]) == pytest.approx((lo, hi), rel=1e-14)


def test_odds_ratio_corrects_a_zero_cell_and_lets_nan_through():
    got = ts.odds_ratio_np(arr(0, 5, 5, 5).reshape(2, 2))
    assert got["odds_ratio"] == (0.5 * 5.5) / (5.5 * 5.5)
    assert got["se"] == math.sqrt(1 / 0.5 + 1 / 5.5 + 1 / 5.5 + 1 / 5.5)
    assert math.isnan(ts.odds_ratio_np(arr(nan, 1, 1, 1).reshape(2, 2))["odds_ratio"])
    # -0.0 is a zero cell
    assert ts.odds_ratio_np(arr(-0.0, 5, 5, 5).reshape(2, 2)) == got


# ---------------------------------------------------------------------------
# p-value adjustment

@pytest.mark.parametrize(
    "method, want",
    [("holm", [0.03, 0.06, 0.06]), ("bh", [0.03, 0.04, 0.04]), ("bonferroni", [0.03, 0.12, 0.09])])
def test_p_adjust_examples(method, want):
    got = ts.p_adjust_np(arr(0.01, 0.04, 0.03), method)
    assert got == pytest.approx(want, rel=1e-15)


def reference_adjust(p, method):
    n = len(p)
    out = [0.0] * n
    if method == "bonferroni":
        return [min(v * n, 1.0) for v in p]
    if method == "holm":
        order = sorted(range(n), key=lambda i: p[i])
        running, c = 0.0, n
        for i in order:
            running = max(running, min(c * p[i], 1.0))
            out[i] = running
            c -= 1
        return out
    order = sorted(range(n), key=lambda i: -p[i])  # stable descending
    running, w = 1.0, n
    for i in order:
        running = min(running, min(p[i] * n / w, 1.0))
        out[i] = running
        w -= 1
    return out


@pytest.mark.parametrize("method, sm", [("bonferroni", "bonferroni"), ("holm", "holm"), ("bh", "fdr_bh")])
@pytest.mark.parametrize("n", [5, 300, 5000])  # 5000 takes the radix sort
def test_p_adjust_matches_statsmodels_and_the_stated_walk(rng, method, sm, n):
    p = rng.random(n) ** 3
    p[: n // 5] = np.round(p[: n // 5], 2)  # ties, exact zeros and ones among them
    p[0], p[1] = 1.0, 0.0
    got = ts.p_adjust_np(p, method)
    assert got.tolist() == reference_adjust(p.tolist(), method)
    # statsmodels divides by rank/n instead of multiplying by n/rank: 1e-15
    np.testing.assert_allclose(got, multipletests(p, method=sm)[1], rtol=1e-15, atol=0)
    assert not np.shares_memory(got, p)


def test_p_adjust_method_names_and_empty_input():
    p = arr(0.2, 0.01, 0.5)
    for name in ["BH", "fdr_bh", "Benjamini-Hochberg", "FDR_BH"]:
        assert ts.p_adjust_np(p, name).tolist() == ts.p_adjust_np(p).tolist()
    assert ts.p_adjust_np(p, "HOLM").tolist() == ts.p_adjust_np(p, "holm").tolist()
    for method in ["bh", "holm", "fdr_by", "\u212aholm"]:
        empty = ts.p_adjust_np(np.array([]), method)
        assert empty.dtype == np.float64 and empty.shape == (0,)
    for bad in ["fdr_by", "bh ", "b\u0130h", "holm\x00", ""]:
        with pytest.raises(ValueError, match=r"^method must be one of: 'bonferroni', 'holm', 'bh'$"):
            ts.p_adjust_np(p, bad)


# ---------------------------------------------------------------------------
# Chi-square tests

def test_chi2_gof_matches_scipy(rng):
    obs = rng.integers(5, 60, 12).astype(float)
    got = ts.chi2_gof_np(obs)
    ref = scipy.stats.chisquare(obs)
    e = sequential(obs) / 12
    assert got["statistic"] == kahan([(o - e) ** 2 / e for o in obs])
    assert got["statistic"] == pytest.approx(ref.statistic, rel=1e-13)
    assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)
    assert got["df"] == 11.0
    exp = rng.random(12) + 0.5
    exp *= sequential(obs) / sequential(exp)
    if abs(sequential(exp) - sequential(obs)) / sequential(obs) <= 2.0**-26:
        got = ts.chi2_gof_np(obs, exp)
        ref = scipy.stats.chisquare(obs, exp)
        assert got["statistic"] == pytest.approx(ref.statistic, rel=1e-13)
        assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)


def test_chi2_gof_examples_and_sum_check():
    assert ts.chi2_gof_np(arr(10, 10)) == {"statistic": 0.0, "pvalue": 1.0, "df": 1.0}
    assert ts.chi2_gof_np(arr(10, 10), None) == ts.chi2_gof_np(arr(10, 10))
    obs, exp = arr(10, 20, 30), arr(20, 20, 21)
    msg = ("For each axis slice, the sum of the observed frequencies must agree with the sum of the expected "
           "frequencies to a relative tolerance of 0.000000014901161193847656, but the percent differences are:\n"
           "0.016666666666666666")
    with pytest.raises(ValueError) as err:
        ts.chi2_gof_np(obs, exp)
    assert str(err.value) == msg
    # the expected counts are used as given, never rescaled
    got = ts.chi2_gof_np(obs, exp, sum_check=False)
    assert got["statistic"] == kahan([(o - e) ** 2 / e for o, e in zip(obs, exp)])
    with pytest.raises(ValueError, match=r"differences are:\n10000000000000000000000$"):
        ts.chi2_gof_np(arr(1e22, 1e22), arr(1, 1))
    with pytest.raises(TypeError):
        ts.chi2_gof_np(obs, exp, False)  # sum_check is keyword-only


def test_chi2_independence_matches_scipy(rng):
    table = rng.integers(0, 40, (5, 4)).astype(float)
    got = ts.chi2_independence_np(table)
    ref = scipy.stats.chi2_contingency(table, correction=False)
    assert got["statistic"] == pytest.approx(ref.statistic, rel=1e-13)
    assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)
    assert got["df"] == 12.0
    # 2x2: no continuity correction
    t2 = arr(10, 20, 30, 5).reshape(2, 2)
    ref = scipy.stats.chi2_contingency(t2, correction=False)
    assert ts.chi2_independence_np(t2)["statistic"] == pytest.approx(ref.statistic, rel=1e-13)


def test_chi2_independence_skips_empty_rows_and_reads_misaligned_tables():
    table = arr(10, 20, 0, 0, 5, 7).reshape(3, 2)
    got = ts.chi2_independence_np(table)
    want = ts.chi2_independence_np(arr(10, 20, 5, 7).reshape(2, 2))
    assert got["statistic"] == want["statistic"] and got["df"] == 2.0
    raw = np.zeros(6 * 8 + 1, dtype=np.uint8)
    shifted = raw[1:].view(np.float64).reshape(3, 2)
    shifted[...] = table
    assert ts.chi2_independence_np(shifted) == got


# ---------------------------------------------------------------------------
# Normality tests

def reference_moments(x):
    n = len(x)
    d = x - sequential(x) / n
    d2 = d * d
    return sequential(d2) / n, sequential(d2 * d) / n, sequential(d2 * d2) / n


@pytest.mark.parametrize("n", [4, 50, 2000])
def test_jarque_bera_matches_scipy(rng, n):
    x = rng.standard_exponential(n)
    got = ts.jarque_bera_np(x)
    m2, m3, m4 = reference_moments(x)
    g1, b2 = m3 / m2**1.5, m4 / m2**2
    assert (got["skewness"], got["kurtosis"]) == (g1, b2)
    assert got["statistic"] == n / 6 * ((b2 - 3) ** 2 * 0.25 + g1 * g1)
    ref = scipy.stats.jarque_bera(x)
    assert got["statistic"] == pytest.approx(ref.statistic, rel=1e-12)
    assert got["pvalue"] == pytest.approx(ref.pvalue, rel=1e-10, abs=1e-15)
    assert got["skewness"] == pytest.approx(scipy.stats.skew(x), rel=1e-12)
    assert got["kurtosis"] == pytest.approx(scipy.stats.kurtosis(x, fisher=False), rel=1e-12)


def ad_factor(n):
    return 1 + 4 / n - 25 / n**2


@pytest.mark.parametrize("n", [2, 8, 3000])
def test_anderson_darling_is_scipys_statistic_with_the_small_sample_factor(rng, n):
    x = rng.standard_normal(n) * 2 + 1
    got = ts.anderson_darling_np(x)["statistic"]
    # SciPy reports A^2 itself and adjusts its critical values instead.  A^2 =
    # -n - S/n cancels two numbers of size n, and SciPy takes ln(1 - Phi) from
    # an accurate survival function where this library subtracts from 1: the
    # two agree to about n * 1e-15 absolutely, not relatively.
    ref = scipy.stats.anderson(x, method="interpolate").statistic if n >= 3 else None
    if ref is not None:
        assert got / ad_factor(n) == pytest.approx(ref, rel=1e-13, abs=n * 1e-14)
    else:
        # two values always standardise to -1/sqrt(2), +1/sqrt(2)
        phi = scipy.stats.norm.cdf(-1 / math.sqrt(2))
        a2 = -2 - (math.log(phi) + math.log(phi) + 3 * (math.log(1 - phi) + math.log(1 - phi))) / 2
        assert got == pytest.approx(a2 * ad_factor(2), rel=1e-13)


def test_anderson_darling_floors_the_logarithms():
    # one far outlier: Phi of the smallest z underflows to 0 and the floor
    # 1e-300 keeps the statistic finite
    x = np.concatenate([np.zeros(10000), [1.0]])
    assert math.isfinite(ts.anderson_darling_np(x)["statistic"])


def test_normality_summary_agrees_with_the_single_tests(rng):
    x = rng.standard_normal(500) ** 3
    got = ts.normality_summary_np(x)
    assert list(got) == ["skewness", "kurtosis", "excess_kurtosis", "jb_statistic", "jb_pvalue", "ad_statistic", "n"]
    jb = ts.jarque_bera_np(x)
    assert (got["skewness"], got["kurtosis"], got["jb_statistic"], got["jb_pvalue"]) == (
        jb["skewness"], jb["kurtosis"], jb["statistic"], jb["pvalue"])
    assert got["excess_kurtosis"] == got["kurtosis"] - 3
    assert got["n"] == 500 and type(got["n"]) is int
    # s from m2*n/(n-1) rather than from SS/(n-1): equal up to rounding
    assert got["ad_statistic"] == pytest.approx(ts.anderson_darling_np(x)["statistic"], rel=1e-12)


@pytest.mark.parametrize("f, n", [(ts.jarque_bera_np, 10), (ts.anderson_darling_np, 10),
                                  (ts.normality_summary_np, 10), (ts.anderson_darling_np, 2)])
@pytest.mark.parametrize("value", [0.1, 3.0, -1e-300, 1e300])
def test_constant_data_have_zero_variance(f, n, value):
    # ten copies of 0.1 have an inexact mean; the spread is still zero
    with pytest.raises(ValueError, match="^variance is zero$"):
        f(np.full(n, value))


# ---------------------------------------------------------------------------
# Validation: messages and the order of checks

X4, Y4 = arr(1, 2, 3, 4), arr(2, 1, 4, 3)
NAN4, INF4 = arr(1, nan, 3, 4), arr(1, 2, -inf, 4)
T22 = arr(1, 2, 3, 4).reshape(2, 2)

ERRORS = [
    # correlation tests: length, size, x before y, spread
    (lambda: ts.pearson_corr_test_np(arr(1, 2, nan), X4), "x and y must have same length"),
    (lambda: ts.pearson_corr_test_np(arr(nan, 1), arr(1, 2)), "pearson_corr_test requires n >= 3"),
    (lambda: ts.spearman_corr_test_np(arr(nan, 1), arr(1, 2)), "spearman_corr_test requires n >= 3"),
    (lambda: ts.pearson_corr_test_np(INF4, NAN4), "x" + REJECT),
    (lambda: ts.spearman_corr_test_np(X4, NAN4), "y" + REJECT),
    (lambda: ts.pearson_corr_test_np(X4, arr(5, 5, 5, 5)), "zero variance in x or y"),
    (lambda: ts.pearson_corr_test_np(np.full(6, 0.1), np.arange(6.0)), "zero variance in x or y"),
    (lambda: ts.spearman_corr_test_np(X4, arr(5, 5, 5, 5)), "zero variance in ranks"),
    # corr_ci: length, size, confidence, x, y, method, spread
    (lambda: ts.corr_ci_np(X4, arr(1, 2, 3), confidence=2), "x and y must have the same length"),
    (lambda: ts.corr_ci_np(arr(1, 2, 3), arr(1, 2, 3), confidence=2),
     "corr_ci requires n >= 4 (n-3 > 0 for Fisher z)"),
    (lambda: ts.corr_ci_np(NAN4, X4, "kendall", 1.0), "confidence must be in (0, 1)"),
    (lambda: ts.corr_ci_np(NAN4, X4, "kendall", 0.0), "confidence must be in (0, 1)"),
    (lambda: ts.corr_ci_np(X4, INF4, "kendall"), "y" + REJECT),
    (lambda: ts.corr_ci_np(X4, Y4, "kendall"), "method must be 'pearson' or 'spearman'"),
    (lambda: ts.corr_ci_np(X4, Y4, "pearsоn"), "method must be 'pearson' or 'spearman'"),  # Cyrillic o
    (lambda: ts.corr_ci_np(X4, np.ones(4), "spearman"), "zero variance in x or y"),
    # effect sizes: x, y, then sizes
    (lambda: ts.cohens_d_2samp_np(arr(nan), X4, True), "x" + REJECT),
    (lambda: ts.hedges_g_2samp_np2(X4, arr(inf), False), "y" + REJECT),
    (lambda: ts.cohens_d_2samp_np(arr(1), X4, True), "cohens_d requires n>=2 for both samples"),
    (lambda: ts.hedges_g_2samp_np2(X4, arr(), True), "hedges_g requires n>=2 for both samples"),
    (lambda: ts.rank_biserial_np(arr(), NAN4), "x and y must be non-empty"),
    (lambda: ts.cliffs_delta_np(NAN4, arr()), "x and y must be non-empty"),
    (lambda: ts.cliffs_delta_np(NAN4, INF4), "x" + REJECT),
    (lambda: ts.rank_biserial_np(X4, INF4), "y" + REJECT),
    # odds ratio: shape, confidence, layout, sign
    (lambda: ts.odds_ratio_np(np.ones((2, 3)), confidence=5), "table must be a 2x2 array"),
    (lambda: ts.odds_ratio_np(-np.ones((2, 2), order="F"), confidence=1), "confidence must be in (0, 1)"),
    (lambda: ts.odds_ratio_np(-np.ones((2, 2), order="F")), "table must be C-contiguous"),
    (lambda: ts.odds_ratio_np(np.ones((2, 4))[:, ::2]), "table must be C-contiguous"),
    (lambda: ts.odds_ratio_np(arr(1, -1, 1, 1).reshape(2, 2)), "table entries must be non-negative"),
    # p_adjust: values before range before method
    (lambda: ts.p_adjust_np(arr(0.5, nan, 2.0), "nope"), "pvalues" + REJECT),
    (lambda: ts.p_adjust_np(arr(0.5, -0.1), "nope"), "p-values must be in [0, 1]"),
    (lambda: ts.p_adjust_np(arr(0.5, 1.5), "holm"), "p-values must be in [0, 1]"),
    # chi2_gof: observed, sign, categories, total, then the expected counts
    (lambda: ts.chi2_gof_np(arr(-1, nan)), "observed" + REJECT),
    (lambda: ts.chi2_gof_np(arr(-1)), "observed must be non-negative counts"),
    (lambda: ts.chi2_gof_np(arr(5)), "chi2_gof requires at least 2 categories"),
    (lambda: ts.chi2_gof_np(arr(0, 0), arr(nan)), "sum(observed) must be > 0"),
    (lambda: ts.chi2_gof_np(arr(1, 2), arr(nan)), "expected" + REJECT),
    (lambda: ts.chi2_gof_np(arr(1, 2), arr(0, 1, 2)), "expected must have same length as observed"),
    (lambda: ts.chi2_gof_np(arr(1, 2), arr(0, 3)), "expected must be strictly positive"),
    (lambda: ts.chi2_gof_np(arr(1, 2), arr(-1, 3), sum_check=False), "expected must be strictly positive"),
    # chi2_independence: shape, layout, values, sign, total
    (lambda: ts.chi2_independence_np(arr(1, 2, 3).reshape(1, 3)), "contingency table must be at least 2x2"),
    (lambda: ts.chi2_independence_np(np.ones((3, 1))), "contingency table must be at least 2x2"),
    (lambda: ts.chi2_independence_np(np.full((2, 3), nan, order="F")), "table must be C-contiguous float64"),
    (lambda: ts.chi2_independence_np(arr(-1, nan, 1, 1).reshape(2, 2)), "table" + REJECT),
    (lambda: ts.chi2_independence_np(arr(-1, 2, 1, 1).reshape(2, 2)), "table must be non-negative counts"),
    (lambda: ts.chi2_independence_np(np.zeros((2, 2))), "sum(table) must be > 0"),
    # normality: size before values, then spread
    (lambda: ts.jarque_bera_np(arr(nan, 1, 2)), "jarque_bera requires n >= 4"),
    (lambda: ts.anderson_darling_np(arr(nan)), "anderson_darling requires n >= 2"),
    (lambda: ts.normality_summary_np(arr(nan, 1, 2)), "normality_summary requires n >= 4"),
    (lambda: ts.jarque_bera_np(NAN4), "x" + REJECT),
    (lambda: ts.anderson_darling_np(INF4), "x" + REJECT),
    (lambda: ts.normality_summary_np(NAN4), "x" + REJECT),
    (lambda: ts.jarque_bera_np(np.ones(5)), "variance is zero"),
]


@pytest.mark.parametrize("call, message", ERRORS)
def test_value_errors(call, message):
    with pytest.raises(ValueError) as err:
        call()
    assert str(err.value) == message


STRIDED = np.arange(20.0)[::2]


@pytest.mark.parametrize("call", [
    lambda: ts.pearson_corr_test_np(STRIDED, np.arange(10.0)),
    lambda: ts.spearman_corr_test_np(np.arange(10.0), STRIDED),
    lambda: ts.corr_ci_np(STRIDED, STRIDED),
    lambda: ts.cohens_d_2samp_np(STRIDED, arr(nan), True),
    lambda: ts.hedges_g_2samp_np2(arr(nan), STRIDED, True),
    lambda: ts.rank_biserial_np(arr(), STRIDED),
    lambda: ts.cliffs_delta_np(STRIDED, arr()),
    lambda: ts.p_adjust_np(np.zeros(20)[::2]),
    lambda: ts.chi2_gof_np(STRIDED),
    lambda: ts.chi2_gof_np(arr(1, 2), np.ones(4)[::2]),
    lambda: ts.jarque_bera_np(STRIDED[:2]),
    lambda: ts.anderson_darling_np(STRIDED),
    lambda: ts.normality_summary_np(STRIDED),
])
def test_strided_arrays_are_refused(call):
    with pytest.raises(TypeError, match="^The given array is not contiguous$"):
        call()


def test_expected_layout_is_checked_after_the_observed_counts():
    with pytest.raises(ValueError, match="^sum\\(observed\\) must be > 0$"):
        ts.chi2_gof_np(arr(0, 0), np.ones(4)[::2])


def test_arguments_are_not_modified(rng):
    x = rng.standard_normal(2000)
    y = rng.standard_normal(2000)
    p = rng.random(2000)
    keep = (x.copy(), y.copy(), p.copy())
    ts.spearman_corr_test_np(x, y)
    ts.cliffs_delta_np(x, y)
    ts.rank_biserial_np(x, y)
    ts.anderson_darling_np(x)
    ts.p_adjust_np(p, "holm")
    ts.p_adjust_np(p, "bh")
    for a, b in zip((x, y, p), keep):
        assert a.tobytes() == b.tobytes()


# ---------------------------------------------------------------------------
# Hostile data: a result or a ValueError, never a fault, a crash or a hang

HOSTILE = [arr(), arr(1.0), arr(nan, nan, nan, nan), arr(inf, -inf, 1, 2), np.full(5, 1e308),
           arr(1e308, -1e308, 1e308, -1e308, 0), np.full(6, 5e-324), arr(5e-324, 0, -5e-324, 1e-310, 0),
           np.linspace(-1e300, 1e300, 9), arr(0, 1, 2, 3, 4, 5)]


@pytest.mark.parametrize("data", HOSTILE, ids=range(len(HOSTILE)))
def test_hostile_series(data):
    calls = [
        lambda: ts.pearson_corr_test_np(data, data[::-1].copy()),
        lambda: ts.spearman_corr_test_np(data, data),
        lambda: ts.corr_ci_np(data, data[::-1].copy(), "spearman", 0.5),
        lambda: ts.cohens_d_2samp_np(data, data[::-1].copy(), False),
        lambda: ts.hedges_g_2samp_np2(data, arr(1, 2), True),
        lambda: ts.rank_biserial_np(data, data),
        lambda: ts.cliffs_delta_np(data, arr(0, 1)),
        lambda: ts.p_adjust_np(data, "holm"),
        lambda: ts.chi2_gof_np(data),
        lambda: ts.chi2_gof_np(data, data),
        lambda: ts.jarque_bera_np(data),
        lambda: ts.anderson_darling_np(data),
        lambda: ts.normality_summary_np(data),
    ]
    if len(data) >= 4:
        calls += [lambda: ts.chi2_independence_np(data[:4].reshape(2, 2)),
                  lambda: ts.odds_ratio_np(data[:4].reshape(2, 2), 0.5)]
    for call in calls:
        try:
            call()
        except ValueError:
            pass


@pytest.mark.parametrize("confidence", [nan, inf, -inf, 1e-300, 1 - 1e-16])
def test_hostile_confidence(confidence):
    for call in [lambda: ts.corr_ci_np(X4, Y4, confidence=confidence),
                 lambda: ts.odds_ratio_np(T22, confidence=confidence)]:
        try:
            got = call()
        except ValueError as err:
            assert str(err) == "confidence must be in (0, 1)"
        else:
            assert isinstance(got, dict)


def test_large_inputs():
    many = np.random.default_rng(3).integers(0, 100, 2_000_000).astype(float)
    got = ts.chi2_gof_np(many)
    assert got["df"] == 1_999_999.0 and 0.0 <= got["pvalue"] <= 1.0
    table = np.ones((1000, 1000))
    assert ts.chi2_independence_np(table)["statistic"] == 0.0


# ---------------------------------------------------------------------------
# Critical values at extreme confidence

EXTREME_CONFIDENCES = [0.5, 0.95, 1 - 1e-6, 1 - 1e-12, 1 - 1e-15]


def mp_normal_critical(mpmath, confidence):
    """The q with P(|Z| > q) = 1 - confidence, at the working precision."""
    return mpmath.sqrt(2) * mpmath.erfinv(mpmath.mpf(confidence))


@pytest.mark.parametrize("n", [4, 30, 1000, 100_000])
def test_corr_ci_bounds_at_extreme_confidence_match_mpmath(n):
    mpmath = pytest.importorskip("mpmath")
    rng = np.random.default_rng(n)
    x = rng.standard_normal(n)
    y = x + 0.8 * rng.standard_normal(n)
    for confidence in EXTREME_CONFIDENCES:
        got = ts.corr_ci_np(x, y, confidence=confidence)
        with mpmath.workdps(50):
            rc = min(max(mpmath.mpf(got["correlation"]), mpmath.mpf(-0.9999999)), mpmath.mpf(0.9999999))
            z = mpmath.atanh(rc)
            qse = mp_normal_critical(mpmath, confidence) / mpmath.sqrt(n - 3)
            exact = [float(mpmath.tanh(z - qse)), float(mpmath.tanh(z + qse))]
        assert_allclose([got["ci_lower"], got["ci_upper"]], exact, rtol=1e-13, err_msg=str(confidence))


@pytest.mark.parametrize("table", [[12, 5, 7, 9], [0, 40, 3, 1000], [1e6, 3e5, 2.5e5, 9e5]])
def test_odds_ratio_bounds_at_extreme_confidence_match_mpmath(table):
    mpmath = pytest.importorskip("mpmath")
    t = arr(*table).reshape(2, 2)
    for confidence in EXTREME_CONFIDENCES:
        got = ts.odds_ratio_np(t, confidence=confidence)
        with mpmath.workdps(50):
            a, b, c, d = (mpmath.mpf(v) + (0.5 if 0 in table else 0) for v in table)
            log_ratio = mpmath.log(a * d / (b * c))
            qse = mp_normal_critical(mpmath, confidence) * mpmath.sqrt(1 / a + 1 / b + 1 / c + 1 / d)
            exact = [float(mpmath.exp(log_ratio - qse)), float(mpmath.exp(log_ratio + qse))]
        assert_allclose([got["ci_lower"], got["ci_upper"]], exact, rtol=1e-13, err_msg=str(confidence))
