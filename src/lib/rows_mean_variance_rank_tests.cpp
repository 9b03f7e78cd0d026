// Mean and proportion tests, variance and ANOVA tests, rank and Kolmogorov-Smirnov tests.
#include "infer/anova.hpp"
#include "infer/ks.hpp"
#include "infer/mann_whitney.hpp"
#include "infer/ttest.hpp"
#include "infer/var_ci.hpp"
#include "infer/variance_tests.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace t = infer;

// Returns a read-only view of the hypothesis-test rows, backed by the function-local static array
// below, so repeated calls share one table and allocate nothing. Each row binds a kernel named
// through the alias t for infer and attaches a Python-style signature, an integer and one
// documentation string. Signatures with a string default escape its quotes, as in
// alternative=\"two-sided\", so the template argument carries the quote characters themselves as
// part of the signature text.
std::span<const FunctionRow> mean_variance_rank_tests() {
    // Initialised once on first use, which C++ makes thread-safe; its 14 rows are counted from the
    // initialiser list. Some summaries run across two ordinary literals before the raw part, as in
    // the t_test_2samp_np and two_proportions_ztest_np rows. Adjacent-literal joining pastes all
    // three pieces into one string, so the trailing space at the end of the first piece is what
    // keeps its last word apart from the next. The raw R"doc(...)doc" form lets the LaTeX in the
    // Notes, such as \bar x and \frac, keep its backslashes unescaped. That literal ends only at
    // )doc", so doc text must never contain that sequence.
    static const FunctionRow table[] = {
        row<"t_test_1samp_np(x, popmean, alternative=\"two-sided\")", t::t_test_1samp>(
            94, "One-sample t-test of mean(x) = popmean; dict of statistic, pvalue, df, mean."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least two values.
popmean : float
    The mean under the null hypothesis.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    The alternative hypothesis; "two_sided" is accepted for "two-sided". "less" tests
    mean(x) < popmean, "greater" tests mean(x) > popmean. Matched case-sensitively.

Returns
-------
dict
    ``statistic`` : float, the t statistic (mean(x) - popmean) / (s / sqrt(n)).
    ``pvalue`` : float, from the Student t distribution, clamped to [0, 1].
    ``df`` : float, n - 1.
    ``mean`` : float, mean(x).

Raises
------
ValueError
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "t_test_1samp requires n >= 2";
    "variance is not finite: var=..., mean=..., n=..." when the variance overflows;
    "alternative must be one of: 'two-sided', 'less', 'greater'".
TypeError
    "The given array is not contiguous".

See Also
--------
t_test_paired_np : t-test on paired differences.
t_test_2samp_np : Two independent samples.
mean_diff_ci_np : The matching t confidence interval.
scipy.stats.ttest_1samp : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError (checked before the size of `x`); the data are
checked and the statistic computed before `alternative` is parsed, so a data error wins.

The sum of squared deviations uses Kahan compensated summation; the sample variance has
divisor n - 1. Cost: O(n) time, no extra memory. Deterministic.

Zero variance: when the sample is constant the statistic is 0 (p-value 1, two-sided) if the
mean equals `popmean`, and +-inf otherwise (two-sided p-value 0; a one-sided p-value is 0 or 1
by the direction), where SciPy's ``ttest_1samp`` returns NaN for the first case.

References
----------
.. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> r = ts.t_test_1samp_np(x, 5.0)
>>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df"], round(r["mean"], 4)
(2.6053, 0.0479, 5.0, 5.45)
>>> round(ts.t_test_1samp_np(x, 5.0, alternative="greater")["pvalue"], 4)
0.024
>>> ts.t_test_1samp_np(np.array([3.0, 3.0, 3.0]), 3.0)
{'statistic': 0.0, 'pvalue': 1.0, 'df': 2.0, 'mean': 3.0}
)doc"),
        row<"t_test_2samp_np(x, y, equal_var, alternative=\"two-sided\")", t::t_test_2samp>(
            95, "Two-sample t-test, pooled (equal_var=True) or Welch; dict of statistic, pvalue, df, mean_x, "
                "mean_y, equal_var."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two independent samples, each with at least two values.
equal_var : bool
    True: Student's pooled-variance test, df = nx + ny - 2. False: Welch's test with the
    Welch-Satterthwaite degrees of freedom.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    The alternative hypothesis about mean(x) - mean(y); "two_sided" is accepted for
    "two-sided". Matched case-sensitively.

Returns
-------
dict
    ``statistic`` : float, t = (mean(x) - mean(y)) / se.
    ``pvalue`` : float, from the Student t distribution, clamped to [0, 1].
    ``df`` : float, the degrees of freedom used.
    ``mean_x`` : float, mean(x).
    ``mean_y`` : float, mean(y).
    ``equal_var`` : bool, the flag passed in.

Raises
------
ValueError
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "t_test_2samp requires n >= 2 for both samples";
    "variance is not finite: v1=..., v2=..." when a variance overflows;
    "alternative must be one of: 'two-sided', 'less', 'greater'".
TypeError
    "The given array is not contiguous".

See Also
--------
t_test_1samp_np, t_test_paired_np
mean_diff_ci_np : Confidence interval for mean(x) - mean(y).
mann_whitney_u_np : Rank-based alternative.
scipy.stats.ttest_ind : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError (`x` first, then `y`).

The statistic is :math:`t = (\bar x - \bar y) / \mathrm{se}` with

.. math::

    \text{pooled:}\quad \mathrm{se}^2 = \Big(\frac{1}{n_x} + \frac{1}{n_y}\Big)
    \frac{(n_x - 1) s_x^2 + (n_y - 1) s_y^2}{n_x + n_y - 2},

.. math::

    \text{Welch:}\quad \mathrm{se}^2 = \frac{s_x^2}{n_x} + \frac{s_y^2}{n_y},\qquad
    \mathrm{df} = \frac{\mathrm{se}^4}{s_x^4 / (n_x^2 (n_x - 1)) + s_y^4 / (n_y^2 (n_y - 1))},

the Welch df clamped to [1, nx + ny - 2] (left at nx + ny - 2 when the denominator is 0 or not
finite). Sums of squares use Kahan summation. Cost: O(nx + ny) time, no extra memory. Deterministic.

When se is 0 (both samples constant), the statistic is 0 if the means differ by less than
1e-15 and +-inf otherwise; SciPy's ``ttest_ind`` returns NaN in the first case.

References
----------
.. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.
.. [2] Welch, B. L., "The generalization of 'Student's' problem when several different population
   variances are involved", Biometrika 34(1/2), 28-35, 1947.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.t_test_2samp_np(x, y, False)
>>> round(r["statistic"], 4), round(r["pvalue"], 5), round(r["df"], 3), r["equal_var"]
(3.7436, 0.00448, 9.141, False)
>>> r = ts.t_test_2samp_np(x, y, True, alternative="greater")
>>> round(r["pvalue"], 5), r["df"]
(0.00191, 10.0)
)doc"),
        row<"mean_diff_ci_np(x, y=None, alpha=0.05, equal_var=True)", t::mean_diff_ci>(
            98, "t interval (lower, upper) for mean(x), or for mean(x) - mean(y) (pooled or Welch)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The (first) sample, at least two values.
y : ndarray of float64, 1-D, contiguous, or None, default None
    The second sample (at least two values). None gives the interval for mean(x).
alpha : float, default 0.05
    One minus the confidence level; the interval is estimate -+ q * se with q the Student t
    quantile at 1 - alpha/2 (computed as the upper quantile of the tail alpha/2, so a tiny
    alpha keeps full precision). Must lie in [0, 2]; an alpha between 1 and 2 gives
    lower > upper.
equal_var : bool, default True
    For two samples: pooled variance (df = nx + ny - 2) when True, Welch's standard error and
    degrees of freedom when False. Ignored for one sample.

Returns
-------
tuple of float
    (lower, upper): the bounds of the two-sided interval.

Raises
------
ValueError
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "x must have n>=2"; "y must have n>=2";
    "alpha must be in [0, 2]" (also for a NaN alpha).
TypeError
    "The given array is not contiguous".

See Also
--------
t_test_1samp_np, t_test_2samp_np : The matching tests.
var_ci_np : Interval for the variance.

Notes
-----
NaN and +-inf are rejected with ValueError. One sample: estimate mean(x), se = s / sqrt(n),
df = n - 1. Two samples: estimate mean(x) - mean(y), with se and df as in
:func:`t_test_2samp_np` (Welch df clamped to [1, nx + ny - 2]). No variance check is made:
constant data give a zero-width interval. Cost: O(nx + ny). Deterministic.

References
----------
.. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.
.. [2] Welch, B. L., "The generalization of 'Student's' problem when several different population
   variances are involved", Biometrika 34(1/2), 28-35, 1947.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> [round(b, 4) for b in ts.mean_diff_ci_np(x)]
[5.006, 5.894]
>>> [round(b, 4) for b in ts.mean_diff_ci_np(x, y, alpha=0.1, equal_var=False)]
[0.409, 1.191]
)doc"),
        row<"mann_whitney_u_np(x, y, alternative=\"two-sided\")", t::mann_whitney_u>(
            101, "Mann-Whitney U test, normal approximation with tie and continuity corrections."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two independent samples, each non-empty.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    "less": x tends to be smaller than y; "greater": larger. "two_sided" is accepted for
    "two-sided". Matched case-sensitively.

Returns
-------
dict
    ``statistic`` : float, min(U1, U2) for the two-sided test, U1 for a one-sided test, where
    U1 = R1 - nx (nx + 1) / 2 is the U statistic of `x` and U2 = nx ny - U1.
    ``pvalue`` : float, normal approximation with tie and continuity corrections.

Raises
------
ValueError
    "x and y must be non-empty";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "alternative must be one of: 'two-sided', 'less', 'greater'".
TypeError
    "The given array is not contiguous".

See Also
--------
t_test_2samp_np : The parametric two-sample test.
ks_1samp_np : Kolmogorov-Smirnov test against a distribution.
scipy.stats.mannwhitneyu : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError.

Ties get average ranks; the variance of U is
:math:`\frac{n_x n_y}{12} \big((N + 1) - \frac{T}{N (N - 1)}\big)` with
:math:`T = \sum (t^3 - t)` over runs of t tied values, and the continuity correction is 0.5. When all
values are tied (variance 0) the p-value is 1 (two-sided) or 0.5 (one-sided). Cost:
O(N log N) for one sort of the pooled N = nx + ny values, O(N) memory. Deterministic.

Differences from SciPy's ``mannwhitneyu``: the two-sided statistic is min(U1, U2), not U1,
and the p-value always comes from the normal approximation (SciPy uses the exact
distribution for small samples without ties by default; its ``method="asymptotic"`` gives
the p-values of this function).

References
----------
.. [1] Mann, H. B. and Whitney, D. R., "On a test of whether one of two random variables is
   stochastically larger than the other", Annals of Mathematical Statistics 18(1), 50-60, 1947.
.. [2] Wilcoxon, F., "Individual comparisons by ranking methods", Biometrics Bulletin 1(6), 80-83,
   1945.

Examples
--------
>>> r = ts.mann_whitney_u_np(np.array([1.0, 2.0]), np.array([3.0, 4.0]))
>>> r["statistic"], round(r["pvalue"], 4)
(0.0, 0.2453)
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.mann_whitney_u_np(x, y, alternative="greater")
>>> r["statistic"], round(r["pvalue"], 5)
(34.5, 0.00514)
)doc"),
        row<"ks_1samp_np(x, cdf, params, alternative=\"two-sided\")", t::ks_1samp>(
            102, "One-sample Kolmogorov-Smirnov test against 'norm', 'uniform' or 'expon' with params=[loc, scale]."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least one value.
cdf : {"norm", "normal", "uniform", "expon", "exponential"}
    The reference distribution, matched case-sensitively.
params : sequence of two floats
    [loc, scale]: the normal's mean and standard deviation, the uniform's lower end and
    width (upper end loc + scale), or the exponential's location and scale (1 / rate).
    Both must be finite and scale > 0.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    "greater" uses D+ = max(i/n - F(x_(i))), "less" uses D- = max(F(x_(i)) - (i-1)/n), the
    two-sided test their maximum D. "two_sided" is accepted for "two-sided".

Returns
-------
dict
    ``statistic`` : float, D, D+ or D- as selected by `alternative`.
    ``pvalue`` : float, exact for every n up to 10000 (see Notes), clamped to [0, 1].

Raises
------
ValueError
    "x must have at least 1 element";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "alternative must be one of: 'two-sided', 'less', 'greater'";
    "cdf must be one of: 'norm', 'uniform', 'expon'";
    "cdf='norm' expects params=[loc, scale]" (likewise for 'uniform' and 'expon');
    "params must be finite"; "scale must be > 0".
TypeError
    "The given array is not contiguous".

See Also
--------
jarque_bera_np, anderson_darling_np : Normality tests.
mann_whitney_u_np : Two-sample rank test.
scipy.stats.ks_1samp : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError. The sample is sorted once (O(n log n)).

One-sided p-values use Smirnov's exact formula (at most n + 1 terms). The two-sided p-value
uses the Marsaglia-Tsang-Wang matrix method for n <= 10000, which costs O(m^3 log n) time
and three m x m matrices with m = 2 floor(n D) + 1, so a large statistic near n = 10000 is
slow; above n = 10000 the Kolmogorov series with the finite-n modification
:math:`\lambda = D (\sqrt{n} + 0.12 + 0.11 / \sqrt{n})` is used. Where the two-sided p-value is below
1e-5 (for every n) it is twice the one-sided tail, summed with saddle-point binomial terms
around its largest term: exact to about 1e-14 relative down to the smallest p-values, and
continuous across n = 10000 (SciPy's ``kstwo.sf`` agrees). The parameters are taken as known, not
estimated from `x` (no Lilliefors correction). Deterministic.

References
----------
.. [1] Kolmogorov, A. N., "Sulla determinazione empirica di una legge di distribuzione", Giornale
   dell'Istituto Italiano degli Attuari 4, 83-91, 1933.
.. [2] Smirnov, N., "Table for estimating the goodness of fit of empirical distributions", Annals of
   Mathematical Statistics 19(2), 279-281, 1948.
.. [3] Marsaglia, G.; Tsang, W. W. and Wang, J., "Evaluating Kolmogorov's distribution", Journal of
   Statistical Software 8(18), 1-4, 2003.

Examples
--------
>>> z = np.array([-1.2, -0.4, 0.1, 0.3, 0.8, 1.5, 2.1])
>>> r = ts.ks_1samp_np(z, "norm", [0.0, 1.0])
>>> round(r["statistic"], 4), round(r["pvalue"], 4)
(0.2541, 0.6693)
>>> u = np.array([0.1, 0.35, 0.4, 0.8, 0.95])
>>> r = ts.ks_1samp_np(u, "uniform", [0.0, 1.0])
>>> round(r["statistic"], 4), round(r["pvalue"], 4)
(0.2, 0.9616)
)doc"),
        row<"f_test_oneway_np(groups)", t::f_test_oneway>(
            103, "One-way ANOVA F-test over a sequence of groups; dict of statistic, pvalue, df_between, df_within."
            R"doc(

Parameters
----------
groups : sequence of ndarray of float64, 1-D, contiguous
    At least two groups (a list or tuple, not a str), each with at least two values.

Returns
-------
dict
    ``statistic`` : float, F = (SS_between / (k - 1)) / (SS_within / (N - k)).
    ``pvalue`` : float, upper tail of the F(k - 1, N - k) distribution, clamped to [0, 1].
    ``df_between`` : float, k - 1.
    ``df_within`` : float, N - k.

Raises
------
ValueError
    "f_test_oneway requires at least 2 groups";
    "each group must have at least 2 observations";
    "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'".
TypeError
    "The given array is not contiguous".

See Also
--------
anova_effect_sizes_np : Eta- and omega-squared of the same decomposition.
levene_test_np, bartlett_test_np : Tests of equal variances.
scipy.stats.f_oneway : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError; groups are checked one at a time in order, so the
first offending group decides the message.

Within-group sums of squares use Kahan summation. When SS_within is 0 the statistic is 0 (p-value
1) if SS_between is also 0 and +inf (p-value 0) otherwise, where SciPy returns NaN or inf with a
warning. Cost: O(N) time and a copy of the groups. Deterministic.

References
----------
.. [1] Fisher, R. A., *Statistical Methods for Research Workers*, Oliver and Boyd, 1925.

Examples
--------
>>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
...      np.array([4.8, 5.1, 5.4, 4.9])]
>>> r = ts.f_test_oneway_np(g)
>>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df_between"], r["df_within"]
(11.4379, 0.00338, 2.0, 9.0)
)doc"),
        row<"levene_test_np(groups)", t::levene_test>(
            104, "Levene's test of equal variances, deviations from the group medians."
            R"doc(

Parameters
----------
groups : sequence of ndarray of float64, 1-D, contiguous
    At least two groups (a list or tuple, not a str), each non-empty.

Returns
-------
dict
    ``statistic`` : float, W, the one-way ANOVA F statistic of z = |x - median(group)|.
    ``pvalue`` : float, upper tail of the F(k - 1, N - k) distribution, clamped to [0, 1].
    ``df_between`` : float, k - 1.
    ``df_within`` : float, N - k.

Raises
------
ValueError
    "levene_test requires at least 2 groups"; "each group must be non-empty";
    "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "insufficient degrees of freedom" (every group has a single value).
TypeError
    "The given array is not contiguous".

See Also
--------
bartlett_test_np : Test of equal variances under normality.
f_test_var_np : Two-sample F-test of variances.
scipy.stats.levene : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError; groups are checked in order.

This is the Brown-Forsythe variant (deviations from the group medians, the same as SciPy's
default ``center="median"``); a group may hold a single value. When all deviations equal
their group means, W = 0 with p-value 1. Cost: one sort per group, O(N log N). Deterministic.

References
----------
.. [1] Levene, H., "Robust tests for equality of variances", in I. Olkin (ed.), *Contributions to
   Probability and Statistics*, Stanford University Press, 278-292, 1960.
.. [2] Brown, M. B. and Forsythe, A. B., "Robust tests for the equality of variances", Journal of
   the American Statistical Association 69(346), 364-367, 1974.

Examples
--------
>>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
...      np.array([4.8, 5.1, 5.4, 4.9])]
>>> r = ts.levene_test_np(g)
>>> round(r["statistic"], 4), round(r["pvalue"], 4)
(0.8667, 0.4527)
)doc"),
        row<"f_test_var_np(x, y)", t::f_test_var>(
            109, "Two-sided F-test of equal variances, larger variance on top; dict of statistic, pvalue, df1, df2."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each with at least two values and positive variance.

Returns
-------
dict
    ``statistic`` : float, the larger sample variance over the smaller (always >= 1).
    ``pvalue`` : float, two-sided, 2 * (1 - F_cdf(statistic; df1, df2)), clamped to [0, 1].
    ``df1`` : float, n - 1 of the sample with the larger variance (x on a tie).
    ``df2`` : float, n - 1 of the other sample.

Raises
------
ValueError
    "f_test_var requires n >= 2 for both samples";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "variances must be positive".
TypeError
    "The given array is not contiguous".

See Also
--------
levene_test_np, bartlett_test_np : Tests of equal variances for several groups.

Notes
-----
NaN and +-inf are rejected with ValueError. Variances have divisor n - 1 (Kahan-summed
squares). Swapping `x` and `y` gives the same statistic and p-value. Cost: O(nx + ny).
Deterministic.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.f_test_var_np(x, y)
>>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df1"], r["df2"]
(1.8842, 0.5037, 5.0, 5.0)
)doc"),
        row<"bartlett_test_np(groups)", t::bartlett_test>(
            110, "Bartlett's test of equal variances; dict of statistic, pvalue, df."
            R"doc(

Parameters
----------
groups : sequence of ndarray of float64, 1-D, contiguous
    At least two groups (a list or tuple, not a str), each with at least two values and a
    positive variance.

Returns
-------
dict
    ``statistic`` : float, Bartlett's T (with its correction factor C).
    ``pvalue`` : float, upper tail of the chi-square(k - 1) distribution, clamped to [0, 1].
    ``df`` : float, k - 1.

Raises
------
ValueError
    "bartlett_test requires at least 2 groups";
    "each group must have at least 2 observations";
    "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "all group variances must be positive"; "pooled variance is zero".
TypeError
    "The given array is not contiguous".

See Also
--------
levene_test_np : A test of equal variances that is robust to non-normality.
f_test_var_np : Two samples.
scipy.stats.bartlett : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError; groups are checked in order.

With k groups of sizes :math:`n_g` and variances :math:`s_g^2`, N values in all and the
pooled variance :math:`s_p^2`:

.. math::

    T = \frac{(N - k) \ln s_p^2 - \sum_g (n_g - 1) \ln s_g^2}{C},

.. math::

    C = 1 + \frac{\sum_g 1 / (n_g - 1) - 1 / (N - k)}{3 (k - 1)},

the same statistic as SciPy's ``bartlett``. Cost: O(N). Deterministic.

References
----------
.. [1] Bartlett, M. S., "Properties of sufficiency and statistical tests", Proceedings of the Royal
   Society of London A 160(901), 268-282, 1937.

Examples
--------
>>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
...      np.array([4.8, 5.1, 5.4, 4.9])]
>>> r = ts.bartlett_test_np(g)
>>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df"]
(0.9715, 0.6153, 2.0)
)doc"),
        row<"t_test_paired_np(x, y, alternative=\"two-sided\")", t::t_test_paired>(
            111, "Paired t-test on x - y; dict of statistic, pvalue, df, mean."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The paired samples, of the same length n >= 2.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    The alternative about the mean of x - y; "two_sided" is accepted for "two-sided".
    Matched case-sensitively.

Returns
-------
dict
    ``statistic`` : float, t = mean(d) / (s_d / sqrt(n)) with d = x - y.
    ``pvalue`` : float, from the Student t distribution with n - 1 df, clamped to [0, 1].
    ``df`` : float, n - 1.
    ``mean`` : float, mean of the differences.

Raises
------
ValueError
    "x and y must have the same length"; "t_test_paired requires n >= 2";
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
    "alternative must be one of: 'two-sided', 'less', 'greater'".
TypeError
    "The given array is not contiguous".

See Also
--------
t_test_1samp_np : The same test on a single sample.
mean_diff_ci_np : t confidence intervals.
scipy.stats.ttest_rel : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError (after the length and size checks). The
differences are stored in one temporary array; their squared deviations are Kahan-summed.
Constant differences give a statistic of 0 (mean 0, p-value 1) or +-inf, where SciPy's
``ttest_rel`` returns NaN for the first case. Cost: O(n) time and memory. Deterministic.

References
----------
.. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
>>> r = ts.t_test_paired_np(x, y)
>>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df"], round(r["mean"], 4)
(4.3818, 0.00714, 5.0, 0.8)
)doc"),
        row<"proportion_ztest_np(count, nobs, value=0.5, alternative=\"two-sided\")", t::proportion_ztest>(
            113, "One-sample z-test of a proportion; dict of statistic, pvalue, proportion."
            R"doc(

Parameters
----------
count : float
    Number of successes, in [0, nobs] (need not be a whole number).
nobs : float
    Number of observations, positive and finite.
value : float, default 0.5
    The proportion under the null hypothesis, in (0, 1).
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    The alternative about the true proportion relative to `value`; "two_sided" is accepted
    for "two-sided".

Returns
-------
dict
    ``statistic`` : float, z = (count/nobs - value) / sqrt(value (1 - value) / nobs).
    ``pvalue`` : float, from the standard normal distribution, clamped to [0, 1].
    ``proportion`` : float, count / nobs.

Raises
------
ValueError
    "nobs must be a positive finite number"; "count must be in [0, nobs]";
    "value must be in (0, 1)";
    "alternative must be one of: 'two-sided', 'less', 'greater'".

See Also
--------
two_proportions_ztest_np : Compare two proportions.
statsmodels.stats.proportion.proportions_ztest : The statsmodels counterpart.

Notes
-----
The standard error is taken from the hypothesised `value` (the score test), not from the
observed proportion as in statsmodels' ``proportions_ztest`` default, so the statistics
differ. No continuity correction is applied. Constant time. Deterministic.

References
----------
.. [1] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

Examples
--------
>>> r = ts.proportion_ztest_np(62, 100)
>>> round(r["statistic"], 4), round(r["pvalue"], 5), r["proportion"]
(2.4, 0.0164, 0.62)
>>> round(ts.proportion_ztest_np(62, 100, alternative="greater")["pvalue"], 5)
0.0082
)doc"),
        row<"two_proportions_ztest_np(count1, nobs1, count2, nobs2, alternative=\"two-sided\")",
            t::two_proportions_ztest>(
            114, "Two-sample z-test of proportions, pooled; dict of statistic, pvalue, proportion1, proportion2, "
                 "diff."
            R"doc(

Parameters
----------
count1, nobs1 : float
    Successes and observations of the first sample; 0 <= count1 <= nobs1, nobs1 > 0, finite.
count2, nobs2 : float
    Successes and observations of the second sample, likewise.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    The alternative about proportion1 - proportion2; "two_sided" is accepted for
    "two-sided".

Returns
-------
dict
    ``statistic`` : float, z = diff / sqrt(p (1 - p) (1/nobs1 + 1/nobs2)) with the pooled
    proportion p = (count1 + count2) / (nobs1 + nobs2).
    ``pvalue`` : float, from the standard normal distribution, clamped to [0, 1].
    ``proportion1`` : float, count1 / nobs1.
    ``proportion2`` : float, count2 / nobs2.
    ``diff`` : float, proportion1 - proportion2.

Raises
------
ValueError
    "nobs must be positive finite numbers"; "count1 must be in [0, nobs1]";
    "count2 must be in [0, nobs2]";
    "alternative must be one of: 'two-sided', 'less', 'greater'".

See Also
--------
proportion_ztest_np : One proportion against a value.
statsmodels.stats.proportion.proportions_ztest : The statsmodels counterpart.

Notes
-----
When the pooled proportion is 0 or 1 (no successes or no failures at all) the result is
statistic 0.0 and p-value 1.0 rather than NaN. No continuity correction. The statistic equals
statsmodels' two-sample ``proportions_ztest`` with its default pooled variance. Constant time.
Deterministic.

References
----------
.. [1] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

Examples
--------
>>> r = ts.two_proportions_ztest_np(45, 100, 30, 100)
>>> round(r["statistic"], 4), round(r["pvalue"], 4), round(r["diff"], 4)
(2.1909, 0.0285, 0.15)
>>> ts.two_proportions_ztest_np(0, 10, 0, 20)["pvalue"]
1.0
)doc"),
        row<"var_ci_np(x, confidence=0.95)", t::var_ci>(
            116, "Chi-square confidence interval for the variance and the standard deviation."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least two values, not constant.
confidence : float, default 0.95
    Confidence level, in (0, 1).

Returns
-------
dict
    ``variance`` : float, the sample variance s^2 (divisor n - 1).
    ``ci_lower`` : float, s^2 df / chi2_isf(a), a = (1 - confidence) / 2.
    ``ci_upper`` : float, s^2 df / chi2_ppf(a).
    ``df`` : float, n - 1.
    ``std`` : float, sqrt(variance).
    ``std_ci_lower`` : float, sqrt(ci_lower).
    ``std_ci_upper`` : float, sqrt(ci_upper).

Raises
------
ValueError
    "var_ci requires n >= 2"; "confidence must be in (0, 1)" (NaN included);
    "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    "sample variance is zero".
TypeError
    "The given array is not contiguous".

See Also
--------
mean_diff_ci_np : Interval for a mean.
f_test_var_np : Compare two variances.

Notes
-----
NaN and +-inf are rejected with ValueError (after the size and `confidence` checks).

The chi-square quantiles are exact to double precision: the lower one at a, the upper one
as the quantile of the upper tail a (the complement, not the quantile at 1 - a), so both
bounds keep their relative accuracy for confidence levels as close to 1 as 1 - 1e-15, like
SciPy's ``chi2.ppf(a)`` and ``chi2.isf(a)``. Cost: O(n). Deterministic.

Examples
--------
>>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
>>> r = ts.var_ci_np(x)
>>> round(r["variance"], 4), round(r["ci_lower"], 3), round(r["ci_upper"], 3), r["df"]
(0.179, 0.07, 1.077, 5.0)
)doc"),
        row<"anova_effect_sizes_np(groups)", t::anova_effect_sizes>(
            120, "Eta-squared and omega-squared of a one-way ANOVA with its sums of squares."
            R"doc(

Parameters
----------
groups : sequence of ndarray of float64, 1-D, contiguous
    At least two groups (a list or tuple, not a str), each with at least two values.

Returns
-------
dict
    ``eta_squared`` : float, SS_between / SS_total (0 when SS_total is 0).
    ``omega_squared`` : float, (SS_between - (k - 1) MS_within) / (SS_total + MS_within),
    never negative (0 replaces a negative or undefined value).
    ``ss_between`` : float, sum of n_g (mean_g - grand mean)^2.
    ``ss_within`` : float, sum of the within-group sums of squares.
    ``ss_total`` : float, ss_between + ss_within.

Raises
------
ValueError
    "requires at least 2 groups"; "each group must have at least 2 observations";
    "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'".
TypeError
    "The given array is not contiguous".

See Also
--------
f_test_oneway_np : The F-test of the same decomposition.
cohens_d_2samp_np : Effect size of two groups.

Notes
-----
NaN and +-inf are rejected with ValueError; groups are checked in order.
MS_within = SS_within / (N - k). Omega-squared is clipped at 0 where the textbook formula can
be negative. Cost: O(N). Deterministic.

References
----------
.. [1] Cohen, J., *Statistical Power Analysis for the Behavioral Sciences*, 2nd ed., Lawrence
   Erlbaum, 1988.
.. [2] Olejnik, S. and Algina, J., "Generalized eta and omega squared statistics: measures of effect
   size for some common research designs", Psychological Methods 8(4), 434-447, 2003.

Examples
--------
>>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
...      np.array([4.8, 5.1, 5.4, 4.9])]
>>> r = ts.anova_effect_sizes_np(g)
>>> {k: round(v, 4) for k, v in r.items()}
{'eta_squared': 0.7177, 'omega_squared': 0.635, 'ss_between': 3.2217, 'ss_within': 1.2675,
 'ss_total': 4.4892}
)doc"),
    };
    // Converts the static array to a span over its 14 rows. The storage outlives every caller, so
    // the view stays valid, and its const elements keep the table read-only. The documentation
    // strings state each kernel's error messages, check order, defaults and edge cases, for
    // example a zero-variance t statistic of 0 or +-inf, or a p-value of 1.0 when the pooled
    // proportion is 0 or 1. Any change to a bound kernel's checks or outputs therefore needs its
    // doc here edited too, including the printed Examples values.
    return table;
}

}  // namespace tarnel::rows
