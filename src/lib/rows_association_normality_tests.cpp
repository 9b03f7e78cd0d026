// Correlation tests, effect sizes, p-value adjustment, chi-square and normality tests.
#include "infer/chi2.hpp"
#include "infer/corr_ci.hpp"
#include "infer/correlation.hpp"
#include "infer/effect.hpp"
#include "infer/effect_nonparam.hpp"
#include "infer/p_adjust.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

// Builds the table only on the first call, because a function-local static is initialised once and
// that initialisation is thread-safe. The returned span then points at storage that lives until
// the program ends.
std::span<const FunctionRow> association_normality_tests() {
    // Each row joins a Python-facing signature string and an `infer` function with an integer and
    // a docstring. The docstring is a one-line summary literal followed directly by a raw string
    // literal, and the two join into one string at compile time.
    static const FunctionRow table[] = {
        row<"chi2_gof_np(observed, expected=None, *, sum_check=True)", infer::chi2_gof>(
            96, "Chi-square goodness-of-fit test of observed counts against expected counts (equal by default)."
            R"doc(

Parameters
----------
observed : ndarray of float64, 1-D, contiguous
    Observed counts of k >= 2 categories, non-negative, with a positive sum (need not be
    whole numbers).
expected : ndarray of float64, 1-D, contiguous, or None, default None
    Expected counts, strictly positive, of the same length. None means equal expected counts
    sum(observed) / k. They are used as given, never rescaled to the observed total.
sum_check : bool, default True, keyword-only
    When True, the sums of `observed` and `expected` must agree to a relative tolerance of
    2**-26 (about 1.49e-8); False skips the check.

Returns
-------
dict
    ``statistic`` : float, sum((o - e)^2 / e).
    ``pvalue`` : float, upper tail of the chi-square(k - 1) distribution, clamped to [0, 1].
    ``df`` : float, k - 1.

Raises
------
ValueError
    "observed contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "observed must be non-negative counts"; "chi2_gof requires at least 2 categories";
    "sum(observed) must be > 0";
    "expected contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "expected must have same length as observed"; "expected must be strictly positive";
    "sum(expected) must be > 0";
    "For each axis slice, the sum of the observed frequencies must agree with the sum of the
    expected frequencies to a relative tolerance of 0.000000014901161193847656, but the percent
    differences are:" followed by a line break and the relative difference.
TypeError
    "The given array is not contiguous".

See Also
--------
chi2_independence_np : Test of independence in a contingency table.
scipy.stats.chisquare : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError. The statistic is Kahan-summed in index order;
no degrees of freedom are subtracted for estimated parameters. The relative difference of the
sum check is |O - E| / min(O, E), as in SciPy's ``chisquare``. Cost: O(k). Deterministic.

References
----------
.. [1] Pearson, K., "On the criterion that a given system of deviations from the probable in the
   case of a correlated system of variables is such that it can be reasonably supposed to have
   arisen from random sampling", Philosophical Magazine, Series 5, 50(302), 157-175, 1900.

Examples
--------
>>> obs = np.array([18.0, 22.0, 20.0, 40.0])
>>> r = ts.chi2_gof_np(obs)
>>> r["statistic"], round(r["pvalue"], 5), r["df"]
(12.32, 0.00636, 3.0)
>>> r = ts.chi2_gof_np(obs, np.array([20.0, 20.0, 20.0, 20.0]), sum_check=False)
>>> r["statistic"], round(r["pvalue"], 6)
(20.4, 0.00014)
)doc"),
        row<"chi2_independence_np(table)", infer::chi2_independence>(
            97, "Chi-square test of independence of an r x c contingency table, without continuity correction."
            R"doc(

Parameters
----------
table : ndarray of float64, 2-D, C-contiguous
    An r x c contingency table of non-negative counts, r >= 2 and c >= 2, with a positive
    total.

Returns
-------
dict
    ``statistic`` : float, sum over cells of (o - e)^2 / e, e = row_sum * col_sum / total.
    ``pvalue`` : float, upper tail of the chi-square distribution, clamped to [0, 1].
    ``df`` : float, (r - 1)(c - 1).

Raises
------
ValueError
    "contingency table must be at least 2x2";
    "table must be C-contiguous float64" (a Fortran-ordered or strided table);
    "table contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "table must be non-negative counts"; "sum(table) must be > 0".

See Also
--------
chi2_gof_np : Goodness of fit of one set of counts.
odds_ratio_np : Effect size of a 2 x 2 table.
scipy.stats.chi2_contingency : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError. No continuity correction is applied, also for a
2 x 2 table, where SciPy's ``chi2_contingency`` applies Yates' correction by default (its
``correction=False`` gives this statistic). Cells with an expected count of 0 (an all-zero
row or column) are skipped. Cost: O(r c). Deterministic.

References
----------
.. [1] Pearson, K., "On the criterion that a given system of deviations from the probable in the
   case of a correlated system of variables is such that it can be reasonably supposed to have
   arisen from random sampling", Philosophical Magazine, Series 5, 50(302), 157-175, 1900.
.. [2] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

Examples
--------
>>> t = np.array([[12.0, 5.0], [7.0, 15.0]])
>>> r = ts.chi2_independence_np(t)
>>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df"]
(5.7696, 0.01631, 1.0)
)doc"),
        row<"cohens_d_2samp_np(x, y, pooled)", infer::cohens_d>(
            99, "Cohen's d of two samples, with the pooled or the averaged variance."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each with at least two values.
pooled : bool
    Required. True: the standardiser is the pooled variance
    ((nx - 1) sx^2 + (ny - 1) sy^2) / (nx + ny - 2). False: the average (sx^2 + sy^2) / 2.

Returns
-------
float
    d = (mean(x) - mean(y)) / sqrt(variance); 0.0 when that variance is 0.

Raises
------
ValueError
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "cohens_d requires n>=2 for both samples".
TypeError
    "The given array is not contiguous".

See Also
--------
hedges_g_2samp_np2 : d with the small-sample correction.
cliffs_delta_np, rank_biserial_np : Rank-based effect sizes.
t_test_2samp_np : The matching test.

Notes
-----
NaN and +-inf are rejected with ValueError (before the size check). Sample variances have
divisor n - 1 with Kahan-summed squares. Two constant samples give 0.0 even when their means
differ (rather than +-inf). Cost: O(nx + ny). Deterministic.

References
----------
.. [1] Cohen, J., *Statistical Power Analysis for the Behavioral Sciences*, 2nd ed., Lawrence
   Erlbaum, 1988.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> round(ts.cohens_d_2samp_np(x, y, True), 4)
2.1614
)doc"),
        row<"hedges_g_2samp_np2(x, y, pooled)", infer::hedges_g>(
            100, "Hedges' g: Cohen's d with the small-sample correction."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each with at least two values.
pooled : bool
    Required. The standardiser of the underlying Cohen's d: pooled variance (True) or the
    average of the two variances (False).

Returns
-------
float
    g = (1 - 3 / (4 (nx + ny - 2) - 1)) * d.

Raises
------
ValueError
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "hedges_g requires n>=2 for both samples".
TypeError
    "The given array is not contiguous".

See Also
--------
cohens_d_2samp_np : The uncorrected d.

Notes
-----
NaN and +-inf are rejected with ValueError. The correction factor depends only on the sample
sizes, whatever `pooled` is. Constant samples give 0.0. Cost: O(nx + ny). Deterministic.

References
----------
.. [1] Hedges, L. V., "Distribution theory for Glass's estimator of effect size and related
   estimators", Journal of Educational Statistics 6(2), 107-128, 1981.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> round(ts.hedges_g_2samp_np2(x, y, True), 4)
1.9951
)doc"),
        row<"jarque_bera_np(x)", infer::jarque_bera>(
            105, "Jarque-Bera normality test from the sample skewness and kurtosis."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least four values, not constant.

Returns
-------
dict
    ``statistic`` : float, JB = (n / 6) (g1^2 + (b2 - 3)^2 / 4).
    ``pvalue`` : float, upper tail of the chi-square(2) distribution, clamped to [0, 1].
    ``skewness`` : float, g1 = m3 / m2^1.5 (biased moments, divisor n).
    ``kurtosis`` : float, b2 = m4 / m2^2, Pearson's kurtosis (3 for a normal), not excess.

Raises
------
ValueError
    "jarque_bera requires n >= 4";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
TypeError
    "The given array is not contiguous".

See Also
--------
anderson_darling_np : Anderson-Darling statistic.
normality_summary_np : Both statistics from one pass of moments.
ks_1samp_np : Kolmogorov-Smirnov test against a given normal.
scipy.stats.jarque_bera : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError (after the size check). The statistic and p-value
equal SciPy's ``jarque_bera``; note that ``kurtosis`` here is not excess kurtosis (SciPy's
``kurtosis`` defaults to excess). The asymptotic chi-square p-value is poor for small n.
Cost: O(n). Deterministic.

References
----------
.. [1] Jarque, C. M. and Bera, A. K., "Efficient tests for normality, homoscedasticity and serial
   independence of regression residuals", Economics Letters 6(3), 255-259, 1980.
.. [2] Jarque, C. M. and Bera, A. K., "A test for normality of observations and regression
   residuals", International Statistical Review 55(2), 163-172, 1987.

Examples
--------
>>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
>>> r = ts.jarque_bera_np(z)
>>> {k: round(v, 4) for k, v in r.items()}
{'statistic': 7.1874, 'pvalue': 0.0275, 'skewness': 1.7707, 'kurtosis': 5.1699}
)doc"),
        row<"anderson_darling_np(x)", infer::anderson_darling>(
            106, "Anderson-Darling statistic against the normal, with the small-sample adjustment."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least two values, not constant.

Returns
-------
dict
    ``statistic`` : float, the Anderson-Darling A^2 against a normal with the sample mean and
    standard deviation (divisor n - 1), multiplied by the small-sample factor
    (1 + 4/n - 25/n^2).

Raises
------
ValueError
    "anderson_darling requires n >= 2";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
TypeError
    "The given array is not contiguous".

See Also
--------
jarque_bera_np : Moment-based normality test with a p-value.
normality_summary_np : Both statistics from one pass of moments.
scipy.stats.anderson : The SciPy counterpart.
statsmodels.stats.diagnostic.normal_ad : The statsmodels counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError (after the size check).

The definition differs from SciPy's ``anderson(x, "norm")``, which returns the unadjusted
statistic :math:`A^2`: this statistic is :math:`A^2 (1 + 4/n - 25/n^2)`. No p-value and no critical values are
returned. Normal probabilities are clipped to [1e-300, 1] before the logarithm, so extreme
outliers give a large but finite statistic. Cost: one sort, O(n log n) time, O(n) memory.
Deterministic.

References
----------
.. [1] Anderson, T. W. and Darling, D. A., "A test of goodness of fit", Journal of the American
   Statistical Association 49(268), 765-769, 1954.
.. [2] Stephens, M. A., "EDF statistics for goodness of fit and some comparisons", Journal of the
   American Statistical Association 69(347), 730-737, 1974.

Examples
--------
>>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
>>> round(ts.anderson_darling_np(z)["statistic"], 4)
1.1188
)doc"),
        row<"pearson_corr_test_np(x, y)", infer::pearson_corr_test>(
            107, "Pearson correlation with its two-sided t test."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    Paired observations, of the same length n >= 3, neither constant.

Returns
-------
dict
    ``correlation`` : float, Pearson's r.
    ``statistic`` : float, t = r sqrt((n - 2) / (1 - r^2)); +-inf when |r| >= 1.
    ``pvalue`` : float, two-sided, from the Student t distribution; 0 for an infinite t.
    ``df`` : float, n - 2.

Raises
------
ValueError
    "x and y must have same length"; "pearson_corr_test requires n >= 3";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "zero variance in x or y".
TypeError
    "The given array is not contiguous".

See Also
--------
spearman_corr_test_np : Rank correlation test.
corr_ci_np : Fisher-z interval for the correlation.
permutation_corr_test : Permutation p-value for the correlation.
scipy.stats.pearsonr : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError. r is computed in two passes (means, then plain
sums of centred products). The test is two-sided only. Results match SciPy's ``pearsonr``
to rounding. Cost: O(n). Deterministic.

References
----------
.. [1] Pearson, K., "Note on regression and inheritance in the case of two parents", Proceedings of
   the Royal Society of London 58, 240-242, 1895.
.. [2] Fisher, R. A., "Frequency distribution of the values of the correlation coefficient in
   samples from an indefinitely large population", Biometrika 10(4), 507-521, 1915.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.pearson_corr_test_np(x, y)
>>> round(r["correlation"], 4), round(r["statistic"], 4), round(r["pvalue"], 4), r["df"]
(0.2837, 0.5918, 0.5858, 4.0)
)doc"),
        row<"spearman_corr_test_np(x, y)", infer::spearman_corr_test>(
            108, "Spearman rank correlation with its two-sided t test."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    Paired observations, of the same length n >= 3, neither with all ranks equal.

Returns
-------
dict
    ``correlation`` : float, Spearman's rho, the Pearson r of the average ranks.
    ``statistic`` : float, t = rho sqrt((n - 2) / (1 - rho^2)); +-inf when |rho| >= 1.
    ``pvalue`` : float, two-sided, from the Student t distribution; 0 for an infinite t.
    ``df`` : float, n - 2.

Raises
------
ValueError
    "x and y must have same length"; "spearman_corr_test requires n >= 3";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "zero variance in ranks".
TypeError
    "The given array is not contiguous".

See Also
--------
pearson_corr_test_np : Linear correlation test.
corr_ci_np : Interval for the correlation, method="spearman".
scipy.stats.spearmanr : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError. Ties get average ranks (a stable sort, O(n log n)
time, O(n) memory). The p-value uses the t approximation, as SciPy's ``spearmanr`` does.
Two-sided only. Deterministic.

References
----------
.. [1] Spearman, C., "The proof and measurement of association between two things", American Journal
   of Psychology 15(1), 72-101, 1904.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.spearman_corr_test_np(x, y)
>>> round(r["correlation"], 4), round(r["pvalue"], 4)
(0.3143, 0.5441)
)doc"),
        row<"p_adjust_np(pvalues, method=\"bh\")", infer::p_adjust>(
            112, "P-values adjusted for multiple testing: 'bonferroni', 'holm' or 'bh'."
            R"doc(

Parameters
----------
pvalues : ndarray of float64, 1-D, contiguous
    The p-values, each in [0, 1].
method : {"bh", "fdr_bh", "benjamini-hochberg", "holm", "bonferroni"}, default "bh"
    Matched after lower-casing: Benjamini-Hochberg (false discovery rate, step-up), Holm
    (family-wise error, step-down) or Bonferroni.

Returns
-------
ndarray of float64
    The adjusted p-values, in the order of `pvalues`, each at most 1.

Raises
------
ValueError
    "pvalues contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "p-values must be in [0, 1]";
    "method must be one of: 'bonferroni', 'holm', 'bh'".
TypeError
    "The given array is not contiguous".

See Also
--------
pearson_corr_test_np, t_test_2samp_np : Tests whose p-values are often adjusted.
statsmodels.stats.multitest.multipletests : The statsmodels counterpart.
scipy.stats.false_discovery_control : The SciPy counterpart.

Notes
-----
An empty array returns an empty array without looking at `method`. NaN and +-inf are
rejected with ValueError. Bonferroni: min(n p, 1). Holm: running maximum of min((n - i) p, 1)
over the p-values sorted ascending. BH: running minimum of min(p n / rank, 1) from the largest
p-value down. Ties keep their input order (stable sort). The results match statsmodels'
``multipletests`` with "bonferroni", "holm" and "fdr_bh". Cost: O(n log n). Deterministic.

References
----------
.. [1] Holm, S., "A simple sequentially rejective multiple test procedure", Scandinavian Journal of
   Statistics 6(2), 65-70, 1979.
.. [2] Benjamini, Y. and Hochberg, Y., "Controlling the false discovery rate: a practical and
   powerful approach to multiple testing", Journal of the Royal Statistical Society B 57(1),
   289-300, 1995.

Examples
--------
>>> p = np.array([0.01, 0.04, 0.03])
>>> ts.p_adjust_np(p, "holm")
array([0.03, 0.06, 0.06])
>>> ts.p_adjust_np(p)
array([0.03, 0.04, 0.04])
>>> ts.p_adjust_np(p, "bonferroni")
array([0.03, 0.12, 0.09])
)doc"),
        row<"corr_ci_np(x, y, method=\"pearson\", confidence=0.95)", infer::corr_ci>(
            115, "Fisher-z confidence interval of a Pearson or Spearman correlation."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    Paired observations, of the same length n >= 4, neither constant.
method : {"pearson", "spearman"}, default "pearson"
    The correlation, matched after lower-casing; "spearman" uses average ranks.
confidence : float, default 0.95
    Confidence level, in (0, 1).

Returns
-------
dict
    ``correlation`` : float, the correlation r (not clamped).
    ``ci_lower`` : float, tanh(z - q se).
    ``ci_upper`` : float, tanh(z + q se).
    ``z`` : float, Fisher's z = atanh(r), with r clamped to [-0.9999999, 0.9999999].
    ``se`` : float, 1 / sqrt(n - 3).

Raises
------
ValueError
    "x and y must have the same length"; "corr_ci requires n >= 4 (n-3 > 0 for Fisher z)";
    "confidence must be in (0, 1)" (NaN included);
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "method must be 'pearson' or 'spearman'"; "zero variance in x or y".
TypeError
    "The given array is not contiguous".

See Also
--------
pearson_corr_test_np, spearman_corr_test_np : The matching tests.
bootstrap_corr : Bootstrap distribution of the correlation.

Notes
-----
NaN and +-inf are rejected with ValueError. The interval is
:math:`\tanh(\operatorname{artanh}(r) \pm q / \sqrt{n - 3})`, with q the standard normal
quantile at 1 - (1 - confidence) / 2, computed as the upper quantile of the tail
(1 - confidence) / 2 so that it keeps full precision for confidence levels up to 1 - 1e-15.
The same standard error :math:`1 / \sqrt{n - 3}` is used for Spearman's rho
(no Fieller or Bonett-Wright adjustment). A perfect correlation gives a finite z from the
clamped value. Cost: O(n), O(n log n) for Spearman. Deterministic.

References
----------
.. [1] Fisher, R. A., "Frequency distribution of the values of the correlation coefficient in
   samples from an indefinitely large population", Biometrika 10(4), 507-521, 1915.
.. [2] Fisher, R. A., "On the 'probable error' of a coefficient of correlation deduced from a small
   sample", Metron 1, 3-32, 1921.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.corr_ci_np(x, y)
>>> round(r["ci_lower"], 4), round(r["ci_upper"], 4), round(r["se"], 4)
(-0.6857, 0.8903, 0.5774)
>>> r = ts.corr_ci_np(x, y, method="Spearman", confidence=0.9)
>>> round(r["correlation"], 4), round(r["ci_lower"], 4)
(0.3143, -0.5542)
)doc"),
        row<"odds_ratio_np(table, confidence=0.95)", infer::odds_ratio>(
            117, "Odds ratio of a 2x2 table with its log-scale confidence interval."
            R"doc(

Parameters
----------
table : ndarray of float64, 2 x 2, C-contiguous
    [[a, b], [c, d]], non-negative counts.
confidence : float, default 0.95
    Confidence level, in (0, 1).

Returns
-------
dict
    ``odds_ratio`` : float, a d / (b c).
    ``log_odds_ratio`` : float, ln of the odds ratio.
    ``ci_lower`` : float, exp(log_odds_ratio - q se).
    ``ci_upper`` : float, exp(log_odds_ratio + q se).
    ``se`` : float, sqrt(1/a + 1/b + 1/c + 1/d), Woolf's standard error of the log.

Raises
------
ValueError
    "table must be a 2x2 array"; "confidence must be in (0, 1)" (NaN included);
    "table must be C-contiguous"; "table entries must be non-negative".

See Also
--------
chi2_independence_np : Test of independence of the same table.
scipy.stats.contingency.odds_ratio : The SciPy counterpart.

Notes
-----
NaN and +-inf are not rejected here: they flow into the results. When any cell is 0, 0.5 is
added to all four cells (Haldane-Anscombe correction), so the odds ratio stays finite; SciPy's
``contingency.odds_ratio`` returns the conditional maximum-likelihood estimate by default and
no correction, so its values differ. q is the standard normal quantile at
1 - (1 - confidence) / 2, computed as the upper quantile of the tail (1 - confidence) / 2 so
that it keeps full precision for confidence levels up to 1 - 1e-15. Constant time. Deterministic.

References
----------
.. [1] Woolf, B., "On estimating the relation between blood group and disease", Annals of Human
   Genetics 19(4), 251-253, 1955.
.. [2] Haldane, J. B. S., "The estimation and significance of the logarithm of a ratio of
   frequencies", Annals of Human Genetics 20(4), 309-311, 1956.

Examples
--------
>>> r = ts.odds_ratio_np(np.array([[12.0, 5.0], [7.0, 15.0]]))
>>> round(r["odds_ratio"], 4), round(r["ci_lower"], 4), round(r["ci_upper"], 3)
(5.1429, 1.2991, 20.36)
>>> round(ts.odds_ratio_np(np.array([[0.0, 5.0], [5.0, 5.0]]))["odds_ratio"], 5)
0.09091
)doc"),
        row<"rank_biserial_np(x, y)", infer::rank_biserial>(
            118, "Rank-biserial correlation and the Mann-Whitney U of x."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each non-empty.

Returns
-------
dict
    ``rank_biserial`` : float, 1 - 2 U / (nx ny), signed: -1 when every x exceeds every y,
    +1 when every x is below every y.
    ``u_statistic`` : float, U of `x`, R1 - nx (nx + 1) / 2 (not the smaller of the two U).

Raises
------
ValueError
    "x and y must be non-empty";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...").
TypeError
    "The given array is not contiguous".

See Also
--------
mann_whitney_u_np : The test built on the same U.
cliffs_delta_np : The dominance effect size (equal to -rank_biserial).

Notes
-----
NaN and +-inf are rejected with ValueError. Ties get average ranks. The sign convention is
1 - 2U/(nx ny), so a positive value means x tends to be smaller than y; many texts use
2U/(nx ny) - 1, the opposite sign. Cost: O(N log N) for one sort of the pooled N values.
Deterministic.

References
----------
.. [1] Glass, G. V., "Note on rank biserial correlation", Educational and Psychological Measurement
   26(3), 623-631, 1966.

Examples
--------
>>> ts.rank_biserial_np(np.array([3.0, 4.0]), np.array([1.0, 2.0]))
{'rank_biserial': -1.0, 'u_statistic': 4.0}
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.rank_biserial_np(x, y)
>>> round(r["rank_biserial"], 4), r["u_statistic"]
(-0.9167, 34.5)
)doc"),
        row<"cliffs_delta_np(x, y)", infer::cliffs_delta>(
            119, "Cliff's delta with the dominance counts and a magnitude label."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each non-empty.

Returns
-------
dict
    ``delta`` : float, (G - L) / (nx ny).
    ``dominance_greater`` : int, G, the number of pairs with x_i > y_j.
    ``dominance_less`` : int, L, the number of pairs with x_i < y_j (ties count in neither).
    ``magnitude`` : str, from |delta|: "negligible" below 0.147, "small" below 0.33,
    "medium" below 0.474, else "large".

Raises
------
ValueError
    "x and y must be non-empty";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...").
TypeError
    "The given array is not contiguous".

See Also
--------
rank_biserial_np : The rank-based counterpart.
cohens_d_2samp_np : Standardised mean difference.

Notes
-----
NaN and +-inf are rejected with ValueError. Every pair is compared: O(nx ny) time, no extra
memory. Deterministic.

References
----------
.. [1] Cliff, N., "Dominance statistics: ordinal analyses to answer ordinal questions",
   Psychological Bulletin 114(3), 494-509, 1993.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.cliffs_delta_np(x, y)
>>> round(r["delta"], 4), r["dominance_greater"], r["dominance_less"], r["magnitude"]
(0.9167, 34, 1, 'large')
)doc"),
        row<"normality_summary_np(x)", infer::normality_summary>(
            121, "Skewness, kurtosis, Jarque-Bera and Anderson-Darling statistics from one set of moments."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least four values, not constant.

Returns
-------
dict
    ``skewness`` : float, g1 = m3 / m2^1.5 (biased moments, divisor n).
    ``kurtosis`` : float, b2 = m4 / m2^2, Pearson's kurtosis (3 for a normal).
    ``excess_kurtosis`` : float, b2 - 3.
    ``jb_statistic`` : float, the Jarque-Bera statistic.
    ``jb_pvalue`` : float, its chi-square(2) upper-tail p-value.
    ``ad_statistic`` : float, the Anderson-Darling A^2 with the factor (1 + 4/n - 25/n^2).
    ``n`` : int, the number of values.

Raises
------
ValueError
    "normality_summary requires n >= 4";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
TypeError
    "The given array is not contiguous".

See Also
--------
jarque_bera_np, anderson_darling_np : The two tests on their own.

Notes
-----
NaN and +-inf are rejected with ValueError. One pass of moments feeds both statistics;
``kurtosis`` is not excess kurtosis (SciPy's ``kurtosis`` defaults to excess, which is
``excess_kurtosis`` here). The Anderson-Darling statistic differs from SciPy's
``anderson``, which returns A^2 without the small-sample factor. Cost: O(n log n) (one sort).
Deterministic.

References
----------
.. [1] Jarque, C. M. and Bera, A. K., "A test for normality of observations and regression
   residuals", International Statistical Review 55(2), 163-172, 1987.
.. [2] Stephens, M. A., "EDF statistics for goodness of fit and some comparisons", Journal of the
   American Statistical Association 69(347), 730-737, 1974.

Examples
--------
>>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
>>> r = ts.normality_summary_np(z)
>>> round(r["excess_kurtosis"], 4), round(r["jb_pvalue"], 4), round(r["ad_statistic"], 4)
(2.1699, 0.0275, 1.1188)
>>> r["n"]
10
)doc"),
    };
    // The span's length comes from the array itself, 14 rows here, so a row added above needs no
    // other change in this function.
    return table;
}

}  // namespace tarnel::rows
