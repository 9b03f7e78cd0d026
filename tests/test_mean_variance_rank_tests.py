"""Hypothesis tests I: t-tests, proportion z-tests and intervals; variance and
ANOVA tests; the Mann-Whitney and one-sample Kolmogorov-Smirnov tests.

Where SciPy computes the same quantity the results are compared with it at a
relative 1e-12: both sides evaluate the same closed forms with different but
well-conditioned arithmetic orders (and Boost / Cephes special functions),
so a few ulps of each term separate them, never more.  Where the rules here
deliberately differ from SciPy (degenerate data, clamping, the 16-halving
chi-square quantile of var_ci_np), the rule itself is tested.
"""
import math
import pathlib
from fractions import Fraction

import numpy as np
import pytest
import scipy.stats as st
from hypothesis import given, settings
from hypothesis import strategies as hs
from numpy.testing import assert_allclose

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
REL = 1e-12
REJECT = " contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"
ALT = "alternative must be one of: 'two-sided', 'less', 'greater'"
NOT_CONTIGUOUS = "The given array is not contiguous"


def arr(*values):
    return np.array(values, dtype=np.float64)


def strided(values):
    view = np.zeros(2 * len(values))[::2]
    view[:] = values
    return view


@pytest.fixture
def samples(rng):
    return rng.normal(1.0, 2.0, 60), rng.normal(1.5, 1.0, 45)


# --- t-tests against SciPy ------------------------------------------------------

@pytest.mark.parametrize("alternative", ["two-sided", "less", "greater"])
def test_t_tests_match_scipy(samples, alternative):
    x, y = samples
    r = ts.t_test_1samp_np(x, 0.7, alternative)
    ref = st.ttest_1samp(x, 0.7, alternative=alternative)
    assert list(r) == ["statistic", "pvalue", "df", "mean"]
    assert_allclose([r["statistic"], r["pvalue"], r["df"]], [ref.statistic, ref.pvalue, ref.df], rtol=REL)
    for equal_var in (True, False):
        r = ts.t_test_2samp_np(x, y, equal_var, alternative)
        ref = st.ttest_ind(x, y, equal_var=equal_var, alternative=alternative)
        assert list(r) == ["statistic", "pvalue", "df", "mean_x", "mean_y", "equal_var"]
        assert r["equal_var"] is equal_var
        assert_allclose([r["statistic"], r["pvalue"], r["df"]], [ref.statistic, ref.pvalue, ref.df], rtol=REL)
    y2 = x + np.linspace(-1, 2, x.size)
    r = ts.t_test_paired_np(x, y2, alternative)
    ref = st.ttest_rel(x, y2, alternative=alternative)
    assert_allclose([r["statistic"], r["pvalue"], r["df"]], [ref.statistic, ref.pvalue, ref.df], rtol=REL)


def test_mean_diff_ci_matches_scipy_intervals(samples):
    x, y = samples
    lo, hi = ts.mean_diff_ci_np(x, alpha=0.1)
    ref = st.ttest_1samp(x, 0.0).confidence_interval(0.9)
    assert_allclose([lo, hi], [ref.low, ref.high], rtol=REL)
    assert ts.mean_diff_ci_np(x, None) == ts.mean_diff_ci_np(x)
    for equal_var in (True, False):
        lo, hi = ts.mean_diff_ci_np(x, y, 0.05, equal_var)
        ref = st.ttest_ind(x, y, equal_var=equal_var).confidence_interval(0.95)
        assert_allclose([lo, hi], [ref.low, ref.high], rtol=REL)


def test_degenerate_t_statistics():
    five = arr(5, 5, 5, 5)
    assert ts.t_test_1samp_np(five, 5.0) == {"statistic": 0.0, "pvalue": 1.0, "df": 3.0, "mean": 5.0}
    r = ts.t_test_1samp_np(five, 4.0)
    assert (r["statistic"], r["pvalue"]) == (inf, 0.0)
    assert ts.t_test_1samp_np(five, 4.0, "greater")["pvalue"] == 0.0
    assert ts.t_test_1samp_np(five, 4.0, "less")["pvalue"] == 1.0
    assert ts.t_test_1samp_np(five, 6.0, "greater")["pvalue"] == 1.0
    r = ts.t_test_paired_np(arr(3, 4, 5), arr(1, 2, 3), "less")
    assert (r["statistic"], r["pvalue"], r["mean"]) == (inf, 1.0, 2.0)
    # constant samples: statistic 0 below a difference of 1e-15, else +-inf
    r = ts.t_test_2samp_np(arr(1, 1), arr(1 + 2**-52, 1 + 2**-52), True)
    assert (r["statistic"], r["pvalue"]) == (0.0, 1.0)
    r = ts.t_test_2samp_np(arr(2, 2), arr(1, 1), False, "less")
    assert (r["statistic"], r["pvalue"], r["df"]) == (inf, 1.0, 2.0)
    assert ts.t_test_2samp_np(arr(2, 2), arr(1, 1), False, "greater")["pvalue"] == 0.0
    lo, hi = ts.mean_diff_ci_np(arr(3, 3, 3))
    assert lo == hi == 3.0
    lo, hi = ts.mean_diff_ci_np(arr(1, 2, 4), alpha=1.5)
    assert lo > hi


# --- Upper tails ---------------------------------------------------------------
# Every p-value is a tail probability computed as a tail (the distribution's
# complement), never 1 - F, which loses all relative precision below about
# 1e-4 and gives 0 below 1e-16.  Each row drives one test towards ever more
# extreme data and compares its p-value with SciPy's survival function at the
# statistic the test itself returned, from p near 0.5 down to where the tail
# leaves the normal doubles; no p-value of a finite statistic may be 0 while
# the true tail is still a normal double.
TAIL = np.random.default_rng(7)
TB1, TB2, TB3 = TAIL.standard_normal(31), TAIL.standard_normal(31), TAIL.standard_normal(31)
PM = np.tile([-1.0, 1.0], 15)  # deviations of +-d from a median of 0
SCALES = [10.0 ** -e for e in (0.5, 1, 2, 4, 6, 8, 10, 12)]
SIZES = [10, 100, 300, 1000, 3000, 5000, 20000]
ALTERNATE = [np.where(np.arange(n) % 2 == 0, 1.0, -1.0) + 0.1 * TAIL.standard_normal(n) for n in SIZES]


def t_rows(r, alternative="two-sided"):
    t, df = r["statistic"], r["df"]
    ref = {"two-sided": 2 * st.t.sf(abs(t), df), "greater": st.t.sf(t, df), "less": st.t.cdf(t, df)}
    return r["pvalue"], ref[alternative]


TAIL_CASES = {
    # t = 40 with df = 10 (p = 1.1e-12), and chi-square 2000 with df = 3 (p = 1e-432, below the doubles)
    "t = 40, df = 10": lambda: [t_rows(ts.t_test_1samp_np(40.0 + np.arange(-5.0, 6.0), 0.0, "greater"), "greater"),
                                t_rows(ts.t_test_1samp_np(4.0 + np.arange(-5.0, 6.0), 0.0, "greater"), "greater")],
    "chi-square 2000, df = 3": lambda: [(r["pvalue"], st.chi2.sf(r["statistic"], r["df"])) for r in (
        ts.chi2_gof_np(arr(2000, 0, 1000, 1000), arr(1000, 1000, 1000, 1000)),
        ts.chi2_gof_np(arr(1100, 900, 1000, 1000), arr(1000, 1000, 1000, 1000)),
        ts.chi2_gof_np(arr(1600, 400, 1000, 1000), arr(1000, 1000, 1000, 1000)))],
    "t_test_1samp greater": lambda: [t_rows(ts.t_test_1samp_np(1 + s * TB1, 0.0, "greater"), "greater")
                                     for s in SCALES],
    "t_test_1samp less": lambda: [t_rows(ts.t_test_1samp_np(1 + s * TB1, 2.0, "less"), "less") for s in SCALES],
    "t_test_1samp two-sided": lambda: [t_rows(ts.t_test_1samp_np(1 + s * TB1, 0.0)) for s in SCALES],
    "t_test_2samp pooled": lambda: [t_rows(ts.t_test_2samp_np(1 + s * TB1, s * TB2, True)) for s in SCALES],
    "t_test_2samp welch": lambda: [t_rows(ts.t_test_2samp_np(1 + s * TB1, s * TB2, False)) for s in SCALES],
    "t_test_paired greater": lambda: [t_rows(ts.t_test_paired_np(1 + s * TB1, s * TB2, "greater"), "greater")
                                      for s in SCALES],
    "proportion_ztest": lambda: [(r["pvalue"], 2 * st.norm.sf(abs(r["statistic"])))
                                 for r in (ts.proportion_ztest_np(int(0.7 * n), n, 0.5) for n in SIZES)],
    "proportion_ztest greater": lambda: [
        (r["pvalue"], st.norm.sf(r["statistic"]))
        for r in (ts.proportion_ztest_np(int(0.7 * n), n, 0.5, "greater") for n in SIZES)],
    "two_proportions_ztest": lambda: [
        (r["pvalue"], 2 * st.norm.sf(abs(r["statistic"])))
        for r in (ts.two_proportions_ztest_np(int(0.7 * n), n, n // 2, n) for n in SIZES)],
    "f_test_oneway": lambda: [
        (r["pvalue"], st.f.sf(r["statistic"], r["df_between"], r["df_within"]))
        for r in (ts.f_test_oneway_np([1 + s * TB1, 2 + s * TB2, s * TB3]) for s in SCALES)],
    "levene_test": lambda: [
        (r["pvalue"], st.f.sf(r["statistic"], r["df_between"], r["df_within"]))
        for r in (ts.levene_test_np([PM * (1 + s * TB1[:30]), PM * (3 + s * TB2[:30])]) for s in SCALES)],
    "bartlett_test": lambda: [(r["pvalue"], st.chi2.sf(r["statistic"], r["df"]))
                              for r in (ts.bartlett_test_np([TB1, s ** 3 * TB2]) for s in SCALES)],
    "f_test_var": lambda: [(r["pvalue"], 2 * st.f.sf(r["statistic"], r["df1"], r["df2"]))
                           for r in (ts.f_test_var_np(TB1, s ** 2 * TB2) for s in SCALES)],
    "mann_whitney_u": lambda: [
        (ts.mann_whitney_u_np(x, x + 0.5)["pvalue"], st.mannwhitneyu(x, x + 0.5, method="asymptotic").pvalue)
        for x in (np.random.default_rng(n).standard_normal(n) for n in SIZES[:-1])],
    "ks_1samp greater": lambda: [
        (r["pvalue"], st.ksone.sf(r["statistic"], n))
        for n, r in ((n, ts.ks_1samp_np((np.arange(n) + 0.5) / n * 0.8, "uniform", [0.0, 1.0], "greater"))
                     for n in SIZES[:5])],
    "ks_1samp two-sided": lambda: [
        (r["pvalue"], st.kstwo.sf(r["statistic"], n))
        for n, r in ((n, ts.ks_1samp_np((np.arange(n) + 0.5) / n * 0.8, "uniform", [0.0, 1.0]))
                     for n in SIZES[:5])],
    "pearson_corr_test": lambda: [(r["pvalue"], 2 * st.t.sf(abs(r["statistic"]), r["df"]))
                                  for r in (ts.pearson_corr_test_np(TB1, TB1 + s * TB2) for s in SCALES)],
    "spearman_corr_test": lambda: [
        (r["pvalue"], 2 * st.t.sf(abs(r["statistic"]), r["df"]))
        for r in (ts.spearman_corr_test_np(np.arange(n * 1.0), np.arange(n) + 3 * np.random.default_rng(n).
                                           standard_normal(n)) for n in SIZES)],
    "chi2_gof": lambda: [(r["pvalue"], st.chi2.sf(r["statistic"], r["df"]))
                         for r in (ts.chi2_gof_np(arr(n, 100, 100)) for n in SIZES)],
    "chi2_independence": lambda: [(r["pvalue"], st.chi2.sf(r["statistic"], r["df"]))
                                  for r in (ts.chi2_independence_np(np.array([[n, 100.0], [100, n]]))
                                            for n in SIZES)],
    "jarque_bera": lambda: [(r["pvalue"], st.chi2.sf(r["statistic"], 2))
                            for r in (ts.jarque_bera_np(np.exp(c * TAIL.standard_normal(200)))
                                      for c in (0.1, 0.5, 1.0, 1.5, 2.0, 3.0))],
    "ljung_box": lambda: [(p, st.chi2.sf(q, 3)) for q, p in (ts.ljung_box(x, 3) for x in ALTERNATE)],
    "box_pierce": lambda: [(p, st.chi2.sf(q, 3)) for q, p in (ts.box_pierce(x, 3) for x in ALTERNATE)],
    "bg_test": lambda: [(p, st.chi2.sf(q, 2)) for q, p in (ts.bg_test(x, 2) for x in ALTERNATE)],
    "runs_test": lambda: [(p, 2 * st.norm.sf(abs(z))) for _, z, p in (ts.runs_test(x) for x in ALTERNATE)],
    "variance_ratio_test": lambda: [(p, 2 * st.norm.sf(abs(z)))
                                    for _, z, p in (ts.variance_ratio_test(x, 2) for x in ALTERNATE)],
}


@pytest.mark.parametrize("name", TAIL_CASES)
def test_upper_tails_keep_their_relative_precision(name):
    pairs = TAIL_CASES[name]()
    # The exact finite-sample KS distribution is a sum of up to n + 1 terms on
    # both sides: a few more ulps apart.  Its two-sided matrix method yields
    # P(D < d), so where it applies (n d^2 < 6, p above about 1e-5) the
    # p-value is 1 - P to an absolute 1e-13; smaller p-values are tails.
    rel = 1e-11 if name.startswith("ks_") else REL
    absolute = 1e-13 if name == "ks_1samp two-sided" else 0.0
    smallest = 1.0
    for p, ref in pairs:
        if ref >= 1e-300:
            assert p > 0.0 and abs(p - ref) <= max(rel * ref, absolute), (p, ref)
            smallest = min(smallest, ref)
        else:
            assert p < 1e-290
    assert smallest < 1e-11, smallest  # the row reaches beyond what 1 - F resolves


@settings(max_examples=60, deadline=None)
@given(hs.lists(hs.floats(-1e6, 1e6), min_size=2, max_size=30),
       hs.lists(hs.floats(-1e6, 1e6), min_size=2, max_size=30))
def test_welch_df_stays_within_bounds(a, b):
    x, y = np.array(a), np.array(b)
    r = ts.t_test_2samp_np(x, y, False)
    assert 1.0 <= r["df"] <= len(a) + len(b) - 2
    assert r["pvalue"] != r["pvalue"] or 0.0 <= r["pvalue"] <= 1.0


def test_variance_message_formats_fixed_notation():
    huge = arr(1e308, -1e308, 1e308)
    with pytest.raises(ValueError, match=r"^variance is not finite: var=nan, mean=") as e:
        ts.t_test_1samp_np(huge, 0.0)
    assert str(e.value).endswith(", n=3")
    with pytest.raises(ValueError, match=r"^variance is not finite: v1=nan, v2=0\.500000$"):
        ts.t_test_2samp_np(huge, arr(0, 1), True)


# --- messages and order of checks -------------------------------------------------

X2 = arr(1, 2)


@pytest.mark.parametrize("call, message", [
    (lambda: ts.t_test_1samp_np(arr(nan), 0.0), "x" + REJECT),  # the scan precedes the size check
    (lambda: ts.t_test_1samp_np(arr(1.0), 0.0), "t_test_1samp requires n >= 2"),
    (lambda: ts.t_test_1samp_np(X2, 0.0, "Less"), ALT),
    (lambda: ts.t_test_1samp_np(arr(inf, 1), 0.0, "bad"), "x" + REJECT),  # data errors win
    (lambda: ts.t_test_2samp_np(X2, arr(1, -inf), True), "y" + REJECT),
    (lambda: ts.t_test_2samp_np(X2, arr(1.0), True), "t_test_2samp requires n >= 2 for both samples"),
    (lambda: ts.t_test_2samp_np(X2, X2, True, "two sided"), ALT),
    (lambda: ts.t_test_paired_np(X2, arr(1, 2, 3)), "x and y must have the same length"),
    (lambda: ts.t_test_paired_np(arr(nan), arr(1.0)), "t_test_paired requires n >= 2"),
    (lambda: ts.t_test_paired_np(X2, arr(1, nan)), "y" + REJECT),
    (lambda: ts.mean_diff_ci_np(arr(nan)), "x" + REJECT),
    (lambda: ts.mean_diff_ci_np(arr(1.0)), "x must have n>=2"),
    (lambda: ts.mean_diff_ci_np(X2, arr(1.0)), "y must have n>=2"),
    (lambda: ts.mean_diff_ci_np(X2, arr(nan)), "y" + REJECT),
    (lambda: ts.mean_diff_ci_np(X2, alpha=nan), "alpha must be in [0, 2]"),
    (lambda: ts.mean_diff_ci_np(X2, alpha=2.5), "alpha must be in [0, 2]"),
    (lambda: ts.var_ci_np(arr(nan)), "var_ci requires n >= 2"),
    (lambda: ts.var_ci_np(arr(nan, 1), 1.0), "confidence must be in (0, 1)"),
    (lambda: ts.var_ci_np(arr(nan, 1), 0.0), "confidence must be in (0, 1)"),
    (lambda: ts.var_ci_np(arr(nan, 1)), "x" + REJECT),
    (lambda: ts.var_ci_np(arr(3, 3, 3)), "sample variance is zero"),
    (lambda: ts.proportion_ztest_np(11, 0), "nobs must be a positive finite number"),
    (lambda: ts.proportion_ztest_np(1, inf), "nobs must be a positive finite number"),
    (lambda: ts.proportion_ztest_np(11, 10), "count must be in [0, nobs]"),
    (lambda: ts.proportion_ztest_np(-1, 10), "count must be in [0, nobs]"),
    (lambda: ts.proportion_ztest_np(nan, 10), "count must be in [0, nobs]"),
    (lambda: ts.proportion_ztest_np(1, 10, 1.0), "value must be in (0, 1)"),
    (lambda: ts.proportion_ztest_np(1, 10, 0.5, "LESS"), ALT),
    (lambda: ts.proportion_ztest_np(1, 1e308, 1e-300), "standard error is zero (degenerate case)"),
    (lambda: ts.two_proportions_ztest_np(1, 10, 1, nan), "nobs must be positive finite numbers"),
    (lambda: ts.two_proportions_ztest_np(11, 10, 1, -1), "nobs must be positive finite numbers"),
    (lambda: ts.two_proportions_ztest_np(11, 10, 99, 10), "count1 must be in [0, nobs1]"),
    (lambda: ts.two_proportions_ztest_np(1, 10, inf, 10), "count2 must be in [0, nobs2]"),
    (lambda: ts.two_proportions_ztest_np(1, 10, 1, 10, "x"), ALT),
])
def test_value_errors_in_order(call, message):
    with pytest.raises(ValueError) as e:
        call()
    assert str(e.value) == message


def test_not_contiguous_arrays():
    for call in (lambda: ts.t_test_1samp_np(strided([1, 2, 3]), 0.0),
                 lambda: ts.t_test_paired_np(arr(1, 2), strided([1, 2])),
                 lambda: ts.mean_diff_ci_np(arr(1, 2), strided([1, 2])),
                 lambda: ts.f_test_oneway_np([arr(1, 2), strided([1, 2])]),
                 lambda: ts.ks_1samp_np(strided([1, 2]), "norm", [0, 1])):
        with pytest.raises(TypeError, match=NOT_CONTIGUOUS):
            call()
    # a non-contiguous y is refused only after x has been checked
    with pytest.raises(ValueError, match="x must have n>=2"):
        ts.mean_diff_ci_np(arr(1.0), strided([1, 2]))
    with pytest.raises(TypeError):
        ts.t_test_1samp_np(arr(1, 2), 0.0, alternative=None)


# --- proportions and intervals ------------------------------------------------------

def test_proportion_tests():
    r = ts.proportion_ztest_np(0, 10)
    assert r["statistic"] < 0 and r["proportion"] == 0.0
    assert ts.proportion_ztest_np(-0.0, 10)["proportion"] == 0.0
    # reference: z = (p - value)/sqrt(value (1 - value)/n), no continuity correction
    z = (0.3 - 0.4) / math.sqrt(0.4 * 0.6 / 10)
    r = ts.proportion_ztest_np(3, 10, 0.4, "less")
    assert_allclose([r["statistic"], r["pvalue"]], [z, st.norm.cdf(z)], rtol=REL)
    r = ts.two_proportions_ztest_np(30, 100, 45, 110)
    pooled = 75 / 210
    z = (0.3 - 45 / 110) / math.sqrt(pooled * (1 - pooled) * (1 / 100 + 1 / 110))
    assert list(r) == ["statistic", "pvalue", "proportion1", "proportion2", "diff"]
    assert_allclose([r["statistic"], r["pvalue"]], [z, 2 * st.norm.sf(abs(z))], rtol=REL)
    for counts in ((0, 10, 0, 20), (10, 10, 20, 20)):
        r = ts.two_proportions_ztest_np(*counts)
        assert (r["statistic"], r["pvalue"], r["diff"]) == (0.0, 1.0, 0.0)


VAR_CI_SIZES = [2, 3, 10, 1000, 100_000]
VAR_CI_CONFIDENCES = [0.5, 0.95, 0.99, 0.999999, 1 - 1e-9, 1 - 1e-12]


@pytest.mark.parametrize("n", VAR_CI_SIZES)
def test_var_ci_bounds_are_exact_chi_square_quantiles(n):
    x = np.linspace(-1.0, 2.0, n) ** 3
    s2 = np.var(x, ddof=1)
    for confidence in VAR_CI_CONFIDENCES:
        r = ts.var_ci_np(x, confidence=confidence)
        a = (1 - confidence) / 2
        lower, upper = s2 * (n - 1) / st.chi2.isf(a, n - 1), s2 * (n - 1) / st.chi2.ppf(a, n - 1)
        assert_allclose([r["ci_lower"], r["ci_upper"]], [lower, upper], rtol=1e-13, err_msg=str(confidence))
        assert_allclose([r["std_ci_lower"], r["std_ci_upper"]], np.sqrt([lower, upper]), rtol=1e-13)
        assert r["ci_lower"] < r["variance"] < r["ci_upper"]
    assert list(r) == ["variance", "ci_lower", "ci_upper", "df", "std", "std_ci_lower", "std_ci_upper"]
    assert r["df"] == n - 1


def test_var_ci_upper_bound_of_two_points_is_not_capped():
    # one degree of freedom: the lower chi-square quantile is tiny, the bound huge
    assert_allclose(ts.var_ci_np(arr(0.0, 1.0), confidence=0.99)["ci_upper"], 12732.22878003, rtol=1e-10)
    assert_allclose(ts.var_ci_np(arr(0.0, 1.0), confidence=0.999999)["ci_upper"], 0.5 / st.chi2.ppf((1 - 0.999999) / 2, 1),
                    rtol=1e-13)


def test_mean_diff_ci_critical_value_from_the_upper_tail():
    mpmath = pytest.importorskip("mpmath")
    x = np.array([2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8])
    y = np.array([1.2, 0.4, 2.2, 1.9, 0.7])
    m = x.mean()
    se = math.sqrt(np.var(x, ddof=1) / 7)
    for alpha in [0.05, 1e-6, 1e-12, 1e-15, 1.5]:
        with mpmath.workdps(50):
            # P(T > q) = alpha / 2 for Student t with 6 degrees of freedom
            def upper_tail(q):
                return mpmath.betainc(3, 0.5, 0, 6 / (6 + q * q), regularized=True) / 2 * mpmath.sign(q) + (q < 0)
            q0 = st.t.isf(alpha / 2, 6)
            q = mpmath.findroot(lambda q: upper_tail(q) - mpmath.mpf(alpha) / 2, mpmath.mpf(q0))
            exact = [m - q * se, m + q * se]
        assert_allclose(ts.mean_diff_ci_np(x, alpha=alpha), [float(v) for v in exact], rtol=1e-13, err_msg=str(alpha))
    # two samples: the same rule with the Welch degrees of freedom
    lo, hi = ts.mean_diff_ci_np(x, y, alpha=1e-12, equal_var=False)
    r = ts.t_test_2samp_np(x, y, False)
    q = st.t.isf(5e-13, r["df"])
    d = x.mean() - y.mean()
    assert_allclose([lo, hi], [d - q * (d / r["statistic"]), d + q * (d / r["statistic"])], rtol=1e-12)


# --- variance and ANOVA tests -----------------------------------------------------

@pytest.fixture
def groups(rng):
    return [rng.normal(0, 1, 25), rng.normal(0.4, 1.5, 31), rng.normal(-0.2, 0.8, 18), rng.normal(0, 1, 40)]


def test_group_tests_match_scipy(groups):
    r = ts.f_test_oneway_np(groups)
    ref = st.f_oneway(*groups)
    assert list(r) == ["statistic", "pvalue", "df_between", "df_within"]
    assert_allclose([r["statistic"], r["pvalue"]], [ref.statistic, ref.pvalue], rtol=REL)
    assert (r["df_between"], r["df_within"]) == (3.0, 110.0)
    r = ts.levene_test_np(tuple(groups))
    ref = st.levene(*groups, center="median")
    assert_allclose([r["statistic"], r["pvalue"]], [ref.statistic, ref.pvalue], rtol=REL)
    r = ts.bartlett_test_np(groups)
    ref = st.bartlett(*groups)
    assert list(r) == ["statistic", "pvalue", "df"]
    assert_allclose([r["statistic"], r["pvalue"]], [ref.statistic, ref.pvalue], rtol=REL)


def exact_within(groups):
    """The within-group sum of squares in exact rational arithmetic."""
    total = Fraction(0)
    for g in groups:
        values = [Fraction(v) for v in g]
        mean = sum(values) / len(values)
        total += sum((v - mean) ** 2 for v in values)
    return total


def test_within_sum_of_squares_is_correctly_rounded():
    # 25 values over the four lanes of the compensated sums: a slip in the
    # compensation (of a lane, or of the lane totals) changes the rounded
    # result, which equals the exact one here.
    groups = [[0.0, 1.0, 1.0, 1.0, 1.0] + [2.0 ** -53] * 20, [0.0, 0.0]]
    r = ts.anova_effect_sizes_np([np.array(g) for g in groups])
    assert r["ss_within"] == float(exact_within(groups))
    # the uncompensated sum would miss it
    g = np.array(groups[0])
    assert sum((v - g.mean()) ** 2 for v in g) != r["ss_within"]


def test_f_test_var_is_symmetric(groups):
    x, y = groups[0], groups[1]
    a, b = ts.f_test_var_np(x, y), ts.f_test_var_np(y, x)
    assert (a["statistic"], a["pvalue"]) == (b["statistic"], b["pvalue"])
    assert (a["df1"], a["df2"]) == (b["df1"], b["df2"]) == (30.0, 24.0)
    f = np.var(y, ddof=1) / np.var(x, ddof=1)
    assert_allclose([a["statistic"], a["pvalue"]], [f, 2 * st.f.sf(f, 30, 24)], rtol=1e-11)
    r = ts.f_test_var_np(arr(1, 2), arr(5, 6))
    assert (r["statistic"], r["df1"], r["df2"]) == (1.0, 1.0, 1.0)
    assert_allclose(r["pvalue"], 1.0, rtol=1e-15)  # 2 (1 - F(1)), F(1) = 1/2 to an ulp


def test_anova_effect_sizes(groups):
    r = ts.anova_effect_sizes_np(groups)
    assert list(r) == ["eta_squared", "omega_squared", "ss_between", "ss_within", "ss_total"]
    assert r["ss_total"] == r["ss_between"] + r["ss_within"]
    allv = np.concatenate(groups)
    assert_allclose(r["ss_total"], ((allv - allv.mean()) ** 2).sum(), rtol=1e-12)
    n, k = allv.size, len(groups)
    msw = r["ss_within"] / (n - k)
    assert_allclose(r["omega_squared"], (r["ss_between"] - (k - 1) * msw) / (r["ss_total"] + msw), rtol=1e-14)
    same = ts.anova_effect_sizes_np([arr(1, 2, 3), arr(1, 2, 3)])
    assert same["eta_squared"] == 0.0 and same["omega_squared"] == 0.0


def test_degenerate_groups():
    assert ts.f_test_oneway_np([arr(2, 2), arr(2, 2)])["pvalue"] == 1.0
    r = ts.f_test_oneway_np([arr(1, 1), arr(2, 2)])
    assert (r["statistic"], r["pvalue"]) == (inf, 0.0)
    r = ts.levene_test_np([arr(1, 1, 1), arr(5, 5)])
    assert (r["statistic"], r["pvalue"]) == (0.0, 1.0)
    # the sums of squares overflow: no statistic rather than F = +inf, p = 0
    r = ts.f_test_oneway_np([arr(1e308, 1e308), arr(-1e308, 1e308)])
    assert math.isnan(r["statistic"]) and math.isnan(r["pvalue"])


def test_levene_equal_deviations_in_differing_groups_is_infinite():
    # every deviation from its median is 1 in the first group and 3 in the
    # second: the within-group sum is 0, the between-group sum is not
    r = ts.levene_test_np([arr(0, 2), arr(10, 16), arr(-1, 1)])
    assert (r["statistic"], r["pvalue"]) == (inf, 0.0)
    # single observations: deviations 0 and 0, both sums vanish
    r = ts.levene_test_np([arr(1.0), arr(4.0, 4.0)])
    assert (r["statistic"], r["pvalue"]) == (0.0, 1.0)


# --- Certified one-way ANOVA (NIST StRD) -----------------------------------------
# The eleven sets ship with SciPy's own tests.  Several sit on a constant of up
# to 13 leading digits, so reading them into doubles already loses digits; the
# ceiling for each value is the same ANOVA done in exact rational arithmetic
# on the parsed doubles, and the module must come within half a digit of it.
NIST_DIR = pathlib.Path(st.__file__).parent / "tests" / "data" / "nist_anova"
NIST_SETS = ["SiRstv", "SmLs01", "SmLs02", "SmLs03", "SmLs04", "SmLs05", "SmLs06", "SmLs07", "SmLs08",
             "SmLs09", "AtmWtAg"]


def read_nist_anova(name):
    certified, cells, in_data = {}, {}, False
    for line in (NIST_DIR / f"{name}.dat").read_text().splitlines():
        words = line.split()
        if line.lstrip().startswith("Between "):
            certified["ss_between"], certified["statistic"] = float(words[3]), float(words[5])
        elif line.lstrip().startswith("Within "):
            certified["ss_within"] = float(words[3])
        elif "Certified R-Squared" in line:
            certified["eta_squared"] = float(words[-1])
        elif line.startswith("Data:") and not words[1][0].isdigit():
            in_data = True
        elif in_data and len(words) == 2:
            cells.setdefault(int(words[0]), []).append(float(words[1]))
    return certified, [np.array(cells[key]) for key in sorted(cells)]


def exact_anova(groups):
    # Every double is an integer over a power of two: on the common
    # denominator L the sums are exact integer sums.
    ratios = [[float(v).as_integer_ratio() for v in g] for g in groups]
    scale = max(den for g in ratios for _, den in g)
    ints = [[num * (scale // den) for num, den in g] for g in ratios]
    n, k = sum(map(len, ints)), len(ints)
    sums = [sum(g) for g in ints]
    grand = Fraction(sum(sums), n)
    ssb = sum(len(g) * (Fraction(s, len(g)) - grand) ** 2 for g, s in zip(ints, sums)) / scale ** 2
    ssw = sum(Fraction(sum(v * v for v in g)) - Fraction(s * s, len(g)) for g, s in zip(ints, sums)) / scale ** 2
    return {"statistic": (ssb / (k - 1)) / (ssw / (n - k)), "ss_between": ssb, "ss_within": ssw,
            "eta_squared": ssb / (ssb + ssw)}


def log_relative_error(value, certified):
    """Digits of agreement, capped at 15 (all a double can carry)."""
    error = abs(Fraction(value) - Fraction(certified)) / abs(Fraction(certified))
    return 15.0 if error == 0 else min(15.0, -math.log10(error))


@pytest.mark.skipif(not NIST_DIR.is_dir(), reason="SciPy installed without its test data")
@pytest.mark.parametrize("name", NIST_SETS)
def test_certified_anova_reaches_the_ceiling_of_the_data(name):
    certified, groups = read_nist_anova(name)
    ceiling = exact_anova(groups)
    f = ts.f_test_oneway_np(groups)
    effects = ts.anova_effect_sizes_np(groups)
    ours = {"statistic": f["statistic"], "ss_between": effects["ss_between"],
            "ss_within": effects["ss_within"], "eta_squared": effects["eta_squared"]}
    for key, value in ours.items():
        best = log_relative_error(float(ceiling[key]), certified[key])
        assert log_relative_error(value, certified[key]) >= best - 0.5, (key, value, float(ceiling[key]))
    assert (f["df_between"], f["df_within"]) == (len(groups) - 1, sum(map(len, groups)) - len(groups))


@pytest.mark.parametrize("offset", [2.0 ** 40, -(2.0 ** 30), 1e6])
def test_group_tests_do_not_see_a_common_offset(groups, offset):
    # Values on a grid of 2^-10 plus an offset whose ulp is finer than the
    # grid: the shifted data are the same numbers exactly, so every statistic
    # must come out bit for bit as it does near zero.
    base = [np.round(g * 1024.0) / 1024.0 for g in groups]
    moved = [g + offset for g in base]
    assert all(np.array_equal(m - offset, b) for m, b in zip(moved, base))
    for test in (ts.f_test_oneway_np, ts.levene_test_np, ts.bartlett_test_np, ts.anova_effect_sizes_np):
        assert test(moved) == test(base), test
    assert ts.f_test_var_np(moved[0], moved[1]) == ts.f_test_var_np(base[0], base[1])
    r = ts.f_test_oneway_np(moved)
    assert_allclose(r["statistic"], st.f_oneway(*base).statistic, rtol=REL)
    assert_allclose(ts.bartlett_test_np(moved)["statistic"], st.bartlett(*base).statistic, rtol=REL)


G = arr(1, 2, 3)


@pytest.mark.parametrize("call, message", [
    (lambda: ts.f_test_oneway_np([G]), "f_test_oneway requires at least 2 groups"),
    (lambda: ts.f_test_oneway_np([]), "f_test_oneway requires at least 2 groups"),
    (lambda: ts.f_test_oneway_np([G, arr(1.0), arr(nan)]), "each group must have at least 2 observations"),
    (lambda: ts.f_test_oneway_np([G, arr(1, nan), arr(1.0)]), "group" + REJECT),
    (lambda: ts.levene_test_np([G]), "levene_test requires at least 2 groups"),
    (lambda: ts.levene_test_np([G, arr()]), "each group must be non-empty"),
    (lambda: ts.levene_test_np([arr(1.0), arr(2.0)]), "insufficient degrees of freedom"),
    (lambda: ts.levene_test_np([G, arr(inf)]), "group" + REJECT),
    (lambda: ts.bartlett_test_np([G]), "bartlett_test requires at least 2 groups"),
    (lambda: ts.bartlett_test_np([G, arr(1.0)]), "each group must have at least 2 observations"),
    (lambda: ts.bartlett_test_np([arr(2, 2), arr(nan, 1)]), "all group variances must be positive"),
    (lambda: ts.bartlett_test_np([G, arr(nan, 1)]), "group" + REJECT),
    (lambda: ts.f_test_var_np(arr(nan), G), "f_test_var requires n >= 2 for both samples"),
    (lambda: ts.f_test_var_np(arr(nan, 1), G), "x" + REJECT),
    (lambda: ts.f_test_var_np(G, arr(4, 4)), "variances must be positive"),
    (lambda: ts.anova_effect_sizes_np([G]), "requires at least 2 groups"),
    (lambda: ts.anova_effect_sizes_np([G, arr(1.0)]), "each group must have at least 2 observations"),
])
def test_group_value_errors(call, message):
    with pytest.raises(ValueError) as e:
        call()
    assert str(e.value) == message


def test_groups_argument_kind():
    with pytest.raises(TypeError):
        ts.f_test_oneway_np("ab")
    with pytest.raises(TypeError):
        ts.f_test_oneway_np([G, [1.0, 2.0]])


# --- Mann-Whitney ---------------------------------------------------------------

@pytest.mark.parametrize("alternative, statistic, pvalue", [
    ("two-sided", 0.0, 0.2453),
    ("less", 0.0, 0.1226),
    ("greater", 0.0, 0.9736),
])
def test_mann_whitney_small_example(alternative, statistic, pvalue):
    r = ts.mann_whitney_u_np(arr(1, 2), arr(3, 4), alternative)
    assert r["statistic"] == statistic
    assert_allclose(r["pvalue"], pvalue, atol=5e-5)


@pytest.mark.parametrize("alternative", ["two-sided", "less", "greater"])
def test_mann_whitney_matches_scipy_with_ties(rng, alternative):
    x = rng.integers(0, 15, 70).astype(float)
    y = rng.integers(2, 17, 55).astype(float)
    y[:3] = -0.0  # -0.0 ties with +0.0
    x[:2] = 0.0
    r = ts.mann_whitney_u_np(x, y, alternative)
    ref = st.mannwhitneyu(x, y, alternative=alternative, method="asymptotic")
    u1 = ref.statistic
    expected = min(u1, x.size * y.size - u1) if alternative == "two-sided" else u1
    assert r["statistic"] == expected
    assert_allclose(r["pvalue"], ref.pvalue, rtol=REL)


def test_mann_whitney_degenerate_and_errors():
    assert ts.mann_whitney_u_np(arr(1, 1), arr(1, 1, 1))["pvalue"] == 1.0
    assert ts.mann_whitney_u_np(arr(1, 1), arr(1, 1, 1), "less")["pvalue"] == 0.5
    with pytest.raises(ValueError, match="^x and y must be non-empty$"):
        ts.mann_whitney_u_np(arr(), arr(nan))
    with pytest.raises(ValueError, match="^y contains NaN"):
        ts.mann_whitney_u_np(arr(1.0), arr(nan), "bad")
    with pytest.raises(ValueError, match="^alternative must be"):
        ts.mann_whitney_u_np(arr(1.0), arr(2.0), "bad")


# --- Kolmogorov-Smirnov ----------------------------------------------------------------

@pytest.mark.parametrize("n", [1, 7, 60, 400])
@pytest.mark.parametrize("alternative", ["greater", "less"])
def test_ks_one_sided_matches_scipy_exact(rng, n, alternative):
    x = rng.normal(0.2, 1.1, n)
    r = ts.ks_1samp_np(x, "norm", [0.0, 1.0], alternative)
    ref = st.kstest(x, "norm", alternative=alternative, method="exact")
    assert_allclose([r["statistic"], r["pvalue"]], [ref.statistic, ref.pvalue], rtol=REL)


@pytest.mark.parametrize("n", [5, 30, 140])
def test_ks_two_sided_small_n_matches_scipy_exact(rng, n):
    # SciPy is exact for n <= 140 as well; the matrix products here are Kahan
    # sums, so the two agree to rounding.
    x = rng.exponential(2.0, n) + 1.0
    r = ts.ks_1samp_np(x, "expon", [1.0, 2.2])
    ref = st.kstest(x, "expon", args=(1.0, 2.2), method="exact")
    assert_allclose([r["statistic"], r["pvalue"]], [ref.statistic, ref.pvalue], rtol=1e-10)


def uniform_sample(n, d):
    """A sample whose two-sided statistic against U(0, 1) is d (up to rounding)."""
    return (np.arange(n) + 0.5) / n + (d - 0.5 / n)


def test_ks_two_sided_reference_values():
    r = ts.ks_1samp_np(uniform_sample(1000, 0.04), "uniform", [0, 1])
    assert_allclose(r["pvalue"], 0.0793, atol=5e-5)
    r = ts.ks_1samp_np(uniform_sample(20000, 0.01), "uniform", [0, 1])
    lam = r["statistic"] * (math.sqrt(20000) + 0.12 + 0.11 / math.sqrt(20000))
    series = 2 * sum((-1) ** (j - 1) * math.exp(-2 * j * j * lam * lam) for j in range(1, 60))
    assert_allclose(r["pvalue"], series, rtol=1e-14)
    one = ts.ks_1samp_np(arr(0.0), "norm", [0, 1])
    assert one == {"statistic": 0.5, "pvalue": 1.0}


@pytest.mark.parametrize("n, d", [(10000, 0.0245), (10000, 0.0424), (10000, 0.2), (9999, 0.03), (3000, 0.9)])
def test_ks_two_sided_large_statistic_is_bounded_and_accurate(n, d):
    # From n d^2 = 6 on the two-sided p-value is twice the one-sided one to
    # the last bit; the matrix method would take seconds and, finding p as
    # 1 - P(D < d), only ~1e-11 absolute accuracy.
    x = uniform_sample(n, d)
    r = ts.ks_1samp_np(x, "uniform", [0, 1])
    assert_allclose(r["pvalue"], st.kstwo.sf(r["statistic"], n), rtol=1e-9, atol=1e-300)
    g = ts.ks_1samp_np(x, "uniform", [0, 1], "less")
    assert r["pvalue"] == min(1.0, 2 * g["pvalue"])


def test_ks_matrix_method_just_below_the_switch_finishes():
    import time
    x = uniform_sample(10000, 0.0244)
    start = time.perf_counter()
    r = ts.ks_1samp_np(x, "uniform", [0, 1])
    assert time.perf_counter() - start < 20  # seconds; guards against a runaway, not a timing
    assert_allclose(r["pvalue"], st.kstwo.sf(r["statistic"], 10000), rtol=1e-5)


def smirnov_one_sided_exact(n, d):
    """P(D+ >= d) by the Smirnov-Birnbaum-Tingey sum at 40 digits."""
    mpmath = pytest.importorskip("mpmath")
    with mpmath.workdps(40):
        d, big_n = mpmath.mpf(d), mpmath.mpf(n)
        log_n_factorial = mpmath.loggamma(big_n + 1)
        total = mpmath.mpf(0)
        for j in range(int(mpmath.floor((1 - d) * big_n)) + 1):
            total += mpmath.exp(log_n_factorial - mpmath.loggamma(j + 1) - mpmath.loggamma(big_n - j + 1)
                                + (j - 1) * mpmath.log(d + j / big_n) + (n - j) * mpmath.log(1 - d - j / big_n))
        return d * total


def sample_for_pvalue(n, p):
    """A sample whose two-sided statistic against U(0, 1) has a p-value near p."""
    return uniform_sample(n, math.sqrt(-math.log(p / 2) / (2 * n)))


@pytest.mark.parametrize("n, p", [(10000, 1e-10), (10000, 1e-15), (10001, 1e-10), (10001, 1e-15)])
def test_ks_two_sided_small_pvalues_exact_on_both_sides_of_the_switch(n, p):
    # n d^2 >= 6: both tails are apart and the two-sided p-value is twice the
    # one-sided tail (their overlap is below 1e-16 of it)
    r = ts.ks_1samp_np(sample_for_pvalue(n, p), "uniform", [0, 1])
    exact = 2 * smirnov_one_sided_exact(n, r["statistic"])
    assert abs(r["pvalue"] / float(exact) - 1) < 1e-6


@pytest.mark.parametrize("n", [2000, 9999, 10000, 10001, 10100, 20000, 100_000])
@pytest.mark.parametrize("p", [8e-6, 1e-8, 1e-12, 1e-15])
def test_ks_two_sided_small_pvalues_match_scipy_kstwo(n, p):
    # SciPy's kstwo.sf agrees with the exact sum above to 1e-15 here
    x = sample_for_pvalue(n, p)
    r = ts.ks_1samp_np(x, "uniform", [0, 1])
    assert_allclose(r["pvalue"], st.kstwo.sf(r["statistic"], n), rtol=1e-6, atol=0)
    # the one-sided test shares the tail
    g = ts.ks_1samp_np(x, "uniform", [0, 1], "less")
    assert r["pvalue"] == 2 * g["pvalue"]
    assert_allclose(g["pvalue"], st.ksone.sf(g["statistic"], n), rtol=1e-6, atol=0)


def test_ks_two_sided_pvalue_continuous_across_the_switch():
    # the same statistic on either side of n = 10000: p moves by the factor the
    # exact distribution moves by (about exp(-2 d^2)), not by a jump of its own
    d = math.sqrt(-math.log(0.5e-12) / 20000)
    p = [ts.ks_1samp_np(uniform_sample(n, d), "uniform", [0, 1]) for n in (10000, 10001)]
    exact = [st.kstwo.sf(r["statistic"], n) for r, n in zip(p, (10000, 10001))]
    assert abs((p[1]["pvalue"] / p[0]["pvalue"]) / (exact[1] / exact[0]) - 1) < 1e-9


@pytest.mark.parametrize("n, d", [(12, 0.5833333333333334), (13, 0.6153846153846154),
                                  (14, 0.35714285714285715), (20, 0.55), (22, 0.5909090909090909)])
def test_ks_one_sided_rounding_residue_never_gives_nan(n, d):
    # floor((1 - d) n) = j while 1 - d - j/n rounds to a tiny negative number,
    # whose logarithm would make the p-value NaN.  n copies of d against
    # U(0, 1) give D- = d exactly.
    assert 1 - d - math.floor((1 - d) * n) / n < 0
    r = ts.ks_1samp_np(np.full(n, d), "uniform", [0, 1], "less")
    assert r["statistic"] == d
    assert_allclose(r["pvalue"], st.ksone.sf(d, n), rtol=1e-12)


@pytest.mark.parametrize("cdf, params, message", [
    ("Norm", [0, 1], "cdf must be one of: 'norm', 'uniform', 'expon'"),
    ("norm", [0, 1, 2], "cdf='norm' expects params=[loc, scale]"),
    ("uniform", [0], "cdf='uniform' expects params=[loc, scale]"),
    ("exponential", [], "cdf='expon' expects params=[loc, scale]"),
    ("normal", [0, nan], "params must be finite"),
    ("expon", [inf, 1], "params must be finite"),
    ("uniform", [0, 0], "scale must be > 0"),
    ("norm", [0, -1], "scale must be > 0"),
])
def test_ks_parameter_errors(cdf, params, message):
    with pytest.raises(ValueError) as e:
        ts.ks_1samp_np(arr(0.1, 0.2), cdf, params)
    assert str(e.value) == message


def test_ks_errors_in_order():
    with pytest.raises(ValueError, match="^x must have at least 1 element$"):
        ts.ks_1samp_np(arr(), "bad", [])
    with pytest.raises(ValueError, match="^x contains NaN"):
        ts.ks_1samp_np(arr(nan), "bad", [], "bad")
    with pytest.raises(ValueError, match="^alternative must be"):
        ts.ks_1samp_np(arr(1.0), "bad", [], "bad")
    with pytest.raises(TypeError):
        ts.ks_1samp_np(arr(1.0), "norm", "01")
    assert ts.ks_1samp_np(arr(0.5), "exponential", [0, 1]) == ts.ks_1samp_np(arr(0.5), "expon", [0, 1])


# --- hostile inputs never crash -------------------------------------------------------

HOSTILE = [arr(), arr(1.0), arr(1e308, 1e308, -1e308), arr(5e-324, 1e-310, 0.0), arr(nan, nan), arr(inf, -inf)]


@pytest.mark.parametrize("x", HOSTILE)
def test_hostile_arrays_give_results_or_value_errors(x):
    calls = [
        lambda: ts.t_test_1samp_np(x, 0.0), lambda: ts.t_test_2samp_np(x, x, False),
        lambda: ts.t_test_paired_np(x, x), lambda: ts.mean_diff_ci_np(x, x, 0.05, False),
        lambda: ts.var_ci_np(x), lambda: ts.f_test_oneway_np([x, x]), lambda: ts.levene_test_np([x, x]),
        lambda: ts.bartlett_test_np([x, x]), lambda: ts.f_test_var_np(x, x),
        lambda: ts.anova_effect_sizes_np([x, x]), lambda: ts.mann_whitney_u_np(x, x),
        lambda: ts.ks_1samp_np(x, "norm", [0, 1]), lambda: ts.ks_1samp_np(x, "expon", [1e308, 5e-324]),
    ]
    for call in calls:
        try:
            r = call()
        except ValueError:
            continue
        assert r is not None


@pytest.mark.parametrize("args", [(nan, 10), (1, nan), (5, 10, nan), (1e308, 1e308), (5e-324, 1.0, 5e-324)])
def test_hostile_proportions(args):
    try:
        ts.proportion_ztest_np(*args)
    except ValueError:
        pass
    try:
        ts.two_proportions_ztest_np(args[0], args[1], args[0], args[1])
    except ValueError:
        pass


@pytest.mark.parametrize("factor", [2.0 ** 30, 2.0 ** -30])
def test_tests_do_not_depend_on_the_unit(groups, factor):
    # Statistics are ratios of quantities in the data's unit: a power-of-two
    # rescaling leaves them bit for bit, except where a logarithm of a scaled
    # variance enters (Bartlett), which keeps them to rounding.
    x, y = groups[0], groups[1]
    key = ("statistic", "pvalue")
    same = lambda a, b: [a[k] for k in key] == [b[k] for k in key]
    assert same(ts.t_test_1samp_np(x * factor, 0.25 * factor), ts.t_test_1samp_np(x, 0.25))
    for equal_var in (True, False):
        assert same(ts.t_test_2samp_np(x * factor, y * factor, equal_var), ts.t_test_2samp_np(x, y, equal_var))
    assert same(ts.t_test_paired_np(x * factor, y[:25] * factor), ts.t_test_paired_np(x, y[:25]))
    scaled = [g * factor for g in groups]
    for test in (ts.f_test_oneway_np, ts.levene_test_np, ts.anova_effect_sizes_np):
        a, b = test(scaled), test(groups)
        if "eta_squared" in a:
            assert a["eta_squared"] == b["eta_squared"] and a["ss_within"] == b["ss_within"] * factor ** 2
        else:
            assert same(a, b)
    assert same(ts.f_test_var_np(x * factor, y * factor), ts.f_test_var_np(x, y))
    assert same(ts.mann_whitney_u_np(x * factor, y * factor), ts.mann_whitney_u_np(x, y))
    assert_allclose([ts.bartlett_test_np(scaled)[k] for k in key], [ts.bartlett_test_np(groups)[k] for k in key],
                    rtol=1e-12)


def test_rank_test_at_the_finite_bounds(rng):
    # Infinities are refused here; the finite bounds +-DBL_MAX, which the
    # vectorised sort (from 128 values) treats as the extremes, rank as ties.
    big = np.finfo(float).max
    x = rng.choice(arr(-big, big, 0.0, 1.0), 300)
    y = rng.choice(arr(-big, big, 0.5, 1.0), 200)
    r = ts.mann_whitney_u_np(x, y)
    ref = st.mannwhitneyu(x, y, method="asymptotic")
    assert r["statistic"] == min(ref.statistic, x.size * y.size - ref.statistic)
    assert_allclose(r["pvalue"], ref.pvalue, rtol=REL)
    signs = (x[:, None] > y[None, :]).astype(int) - (x[:, None] < y[None, :])
    assert_allclose(ts.cliffs_delta_np(x, y)["delta"], signs.mean(), rtol=1e-15)
