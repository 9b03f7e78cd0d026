// Bootstrap, jackknife and permutation resampling.
#include "kernels/resampling/bootstrap.hpp"
#include "kernels/resampling/jackknife.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace rs = resampling;

// Returns a view over the resampling rows, laid out as in quantiles(): signature text, a kernel
// reached through the rs alias, an integer and the description. The signature text fixes which
// arguments have defaults: n_resamples has none in bootstrap_mean, bootstrap_mean_ci and
// bootstrap_corr, defaults to 1000 in most other rows and to 200 in
// jackknife_after_bootstrap_se_mean, while block_len and d are required where they appear. Inside
// these ordinary literals \"mean\" and \"two-sided\" are escaped quotes, so the text reads
// stat="mean" and alternative="two-sided".
std::span<const FunctionRow> resampling() {
    // Initialised once, on the first call. Each description joins a summary literal and an
    // R"doc(...)doc" body by adjacent-literal concatenation, the body starting with a newline and
    // a blank line. The doc delimiter matters here: bodies hold )" in "conf must be in (0, 1)"
    // when, which would end a plain R"(...)" string early; the raw form also keeps \Phi, \bar and
    // \theta literal, where \b and \t would otherwise become control characters. Doc outputs must
    // match the stated rules: with B = 200 and conf = 0.95, a = 0.025, so the percentile bounds
    // are sorted[floor(5)] and sorted[floor(195)].
    static const FunctionRow table[] = {
        row<"bootstrap_mean(x, n_resamples, random_state=None)", rs::bootstrap_mean>(
            122, "Mean of n_resamples bootstrap means (seeded; None means seed 0)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
n_resamples : int
    Number of bootstrap resamples B (required), >= 0.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
float
    The average of the B resample means; NaN when `x` is empty or B is 0.

Raises
------
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_mean_ci : The same draws with a percentile interval.
bootstrap_ci : Percentile intervals of the mean, median or std.

Notes
-----
Reproducibility: resample b draws its n indices (with replacement) from its own PCG64
generator seeded from (random_state, b), so the result is bit-identical for the same
arguments on any number of threads; random_state=None and random_state=0 give the same
result. It equals the estimate of ``bootstrap_mean_ci`` and ``bootstrap_ci(x, "mean")`` for
the same x, B and seed.

NaN and +-inf are not screened: they flow into the sums. Cost: O(B n) time on the thread
pool, O(B) memory.

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> round(ts.bootstrap_mean(x, 200), 4)
3.1093
>>> ts.bootstrap_mean(x, 200) == ts.bootstrap_mean(x, 200, random_state=0)
True
)doc"),
        row<"bootstrap_mean_ci(x, n_resamples, conf=0.95, random_state=None)", rs::bootstrap_mean_ci>(
            123, "Percentile bootstrap interval of the mean as (estimate, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
n_resamples : int
    Number of bootstrap resamples B (required), >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (estimate, lower, upper): the average of the B resample means and the percentile bounds.
    (nan, nan, nan) when `x` is empty or B is 0.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_ci : The same interval for the median or std.
bootstrap_t_ci_mean, bootstrap_bca_ci : Intervals with better coverage.
moving_block_bootstrap_mean_ci : For a dependent series.
scipy.stats.bootstrap : The SciPy counterpart.

Notes
-----
Percentile interval: with a = (1 - conf) / 2 and the draws sorted, lower = sorted[floor(a B)]
and upper = sorted[floor((1 - a) B)] (indices clamped to [0, B - 1]); no interpolation
between order statistics, unlike ``np.percentile`` or SciPy's ``bootstrap``. The estimate is
the mean of the draws, not the sample mean.

Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
bit-identical results on any number of threads; None means seed 0.

NaN and +-inf are not screened: a draw that touches a NaN is NaN and takes part in the sort,
so the bounds are not meaningful; remove non-finite values first. Cost: O(B n) time on the
thread pool plus one sort of the B draws.

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.bootstrap_mean_ci(x, 200, random_state=1))
(3.1137, 2.63, 3.71)
)doc"),
        row<"bootstrap_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)", rs::bootstrap_ci>(
            124, "Percentile bootstrap interval of 'mean', 'median' or 'std' as (estimate, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The statistic, matched case-sensitively. "std" is the population standard deviation
    (divisor n) of each resample.
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (estimate, lower, upper): the mean of the B draws and the percentile bounds;
    (nan, nan, nan) when `x` is empty or B is 0 (`stat` is then not examined).

Raises
------
ValueError
    "Unsupported stat. Use 'mean', 'median', or 'std'."; then
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes and `stat`).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_ci_with_draws : The same result with the draws.
bootstrap_bca_ci : Bias-corrected and accelerated interval.
bayesian_bootstrap_ci : Bayesian bootstrap interval.
bootstrap_se : Bootstrap standard error.
scipy.stats.bootstrap : The SciPy counterpart.

Notes
-----
Percentile interval: with a = (1 - conf) / 2 and the draws sorted, lower = sorted[floor(a B)]
and upper = sorted[floor((1 - a) B)], clamped to [0, B - 1], without interpolation. The
estimate is the mean of the draws (the bootstrap mean of the statistic), not the statistic
of `x` (``bootstrap_bca_ci`` returns the statistic of `x`). "std" draws use the one-pass
population formula (divisor n, clamped at 0), unlike ``bootstrap_bca_ci`` and ``bootstrap_se``,
which use the sample standard deviation (divisor n - 1). The median of an even count is the
mean of the two middle values.

Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
bit-identical results on any number of threads; None means seed 0.

NaN and +-inf are not screened: they make draws NaN, and a NaN draw makes both bounds NaN.
Cost: O(B n) on the thread pool; "median" ranks `x` once (O(n log n)) and then reads each
draw off a count of the ranks, O(n) per resample.

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.bootstrap_ci(x, "median", n_resamples=200, random_state=1))
(2.9985, 2.3, 3.65)
>>> tuple(round(v, 4) for v in ts.bootstrap_ci(x, "std", n_resamples=200, random_state=1))
(0.8588, 0.4556, 1.2791)
)doc"),
        row<"bootstrap_ci_with_draws(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bootstrap_ci_with_draws>(
            125, "bootstrap_ci plus the array of draws in generation order."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The statistic, matched case-sensitively; "std" is the population standard deviation
    (divisor n), as in ``bootstrap_ci``.
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple
    (estimate, ci_lower, ci_upper, draws): three floats equal to the result of
    ``bootstrap_ci`` with the same arguments, and a new 1-D float64 array of the B draws in
    generation order (draw b from resample b). (nan, nan, nan, empty array) when `x` is
    empty or B is 0.

Raises
------
ValueError
    "Unsupported stat. Use 'mean', 'median', or 'std'."; then
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes and `stat`).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_ci : Without the draws.
scipy.stats.bootstrap : The SciPy counterpart.

Notes
-----
The interval is the percentile interval of ``bootstrap_ci`` (order statistics at
floor(a B) and floor((1 - a) B), no interpolation) computed on a sorted copy; the estimate
is the mean of the draws, not the statistic of `x`. Resample b is seeded from (random_state, b), so the draws are
bit-identical on any number of threads and the first k draws do not depend on B. NaN and
+-inf are not screened. Cost: as ``bootstrap_ci`` plus O(B) memory for the returned draws.

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> est, lo, hi, draws = ts.bootstrap_ci_with_draws(x, n_resamples=50, random_state=1)
>>> round(est, 4), round(lo, 4), round(hi, 4), draws.shape
(3.1052, 2.58, 3.61, (50,))
>>> bool(draws.mean() == est)
True
)doc"),
        row<"bootstrap_corr(x, y, n_resamples, conf=0.95, random_state=None)", rs::bootstrap_corr>(
            126, "Percentile interval of the correlation over resampled pairs (finite draws only)."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    Paired observations. Different lengths are not an error (see Returns).
n_resamples : int
    Number of bootstrap resamples B (required), >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (estimate, lower, upper): the mean of the finite correlation draws and their percentile
    bounds. (nan, nan, nan) when B is 0, `x` is empty, the lengths differ, or no draw is
    finite.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes and lengths).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
corr_ci_np : Fisher-z interval of the correlation.
permutation_corr_test : Permutation test of the correlation.

Notes
-----
Pairs are resampled together (one index draw per pair). A resample in which x or y has zero
variance gives a NaN draw; non-finite draws are dropped before the percentile interval
(order statistics at floor(a B') and floor((1 - a) B') of the B' kept draws, no
interpolation). The correlation of a resample uses one-pass sums. Resample b is seeded from
(random_state, b): bit-identical on any number of threads; None means seed 0. NaN and +-inf
in the data are not screened (they produce dropped draws). Cost: O(B n) on the thread pool.

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> y = np.array([1.9, 2.8, 1.5, 3.9, 3.1, 3.0, 2.5, 4.4, 2.9, 2.1])
>>> tuple(round(v, 4) for v in ts.bootstrap_corr(x, y, 200, random_state=3))
(0.9309, 0.7573, 0.995)
)doc"),
        row<"jackknife_mean(x)", rs::jackknife_mean>(
            127, "Jackknife of the mean as (estimate, bias, standard_error)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.

Returns
-------
tuple of float
    (jackknife_estimate, bias, standard_error), (nan, nan, nan) when n <= 1. The bias is
    mean(x) minus the jackknife estimate (about 0 for the mean); the standard error is
    sqrt((n - 1) / n * sum((loo_i - mean(loo))^2)) over the leave-one-out means loo_i.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
jackknife_mean_ci : Percentile bounds of the leave-one-out means.
delete_d_jackknife_mean : Delete-a-block jackknife.
influence_mean : The jackknife influence values.

Notes
-----
Deterministic (no random numbers). For the mean, the jackknife standard error equals
std(x, ddof=1) / sqrt(n) up to rounding. NaN and +-inf are not screened: they propagate.
Cost: O(n) time and memory.

References
----------
.. [1] Quenouille, M. H., "Notes on bias in estimation", Biometrika 43(3/4), 353-360, 1956.
.. [2] Tukey, J. W., "Bias and confidence in not-quite large samples" (abstract), Annals of
   Mathematical Statistics 29(2), 614, 1958.

Examples
--------
>>> ts.jackknife_mean(np.array([1.0, 2.0, 3.0, 4.0]))
(2.5, 0.0, 0.6454972243679028)
)doc"),
        row<"jackknife_mean_ci(x, conf=0.95)", rs::jackknife_mean_ci>(
            128, "Jackknife estimate of the mean with percentile bounds of the leave-one-out means."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
conf : float, default 0.95
    Coverage of the percentile bounds, 0 < conf < 1.

Returns
-------
tuple of float
    (jackknife_estimate, lower, upper), (nan, nan, nan) when n <= 1. The bounds are order
    statistics of the n leave-one-out means: with a = (1 - conf) / 2, sorted[floor(a n)] and
    sorted[floor((1 - a) n)], clamped to [0, n - 1].

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked when n >= 2.
TypeError
    "The given array is not contiguous".

See Also
--------
jackknife_mean : Jackknife bias and standard error.
bootstrap_mean_ci : Percentile bootstrap interval of the mean.

Notes
-----
The bounds describe the spread of the leave-one-out means, which is about 1/(n - 1) of the
spread of the data; they are much narrower than a confidence interval for the mean and are
not the usual jackknife interval estimate +- t * se (build that from ``jackknife_mean``).
Deterministic. NaN and +-inf are not screened. Cost: O(n log n).

References
----------
.. [1] Quenouille, M. H., "Notes on bias in estimation", Biometrika 43(3/4), 353-360, 1956.
.. [2] Tukey, J. W., "Bias and confidence in not-quite large samples" (abstract), Annals of
   Mathematical Statistics 29(2), 614, 1958.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.jackknife_mean_ci(x))
(3.12, 2.9, 3.2667)
)doc"),
        row<"bootstrap_se(x, stat=\"mean\", n_resamples=1000, random_state=None)", rs::bootstrap_se>(
            129, "Bootstrap standard error of 'mean', 'median' or 'std' (sample std)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The statistic, matched case-sensitively; "std" is the sample standard deviation
    (divisor n - 1) of each resample. Any other string gives NaN (no error).
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
float
    The standard deviation (divisor B - 1, or 1 when B = 1) of the B draws; NaN when `x` is
    empty or B is 0.

Raises
------
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_var : Its square.
jackknife_after_bootstrap_se_mean : How stable this standard error is.
bootstrap_ci : Percentile intervals.

Notes
-----
An unrecognised `stat` is not an error here (unlike ``bootstrap_ci``): every draw, and the
result, is NaN. "std" draws use the two-pass sample standard deviation (divisor n - 1, NaN for
n < 2), as ``bootstrap_bca_ci`` does; ``bootstrap_ci`` uses divisor n.
Resample b is seeded from (random_state, b): bit-identical on any number of threads; None
means seed 0. NaN and +-inf are not screened. Cost: O(B n) on the thread pool, after one
O(n log n) ranking of `x` for "median".

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> round(ts.bootstrap_se(x, n_resamples=200), 4)
0.3011
>>> round(ts.bootstrap_se(x, "median", n_resamples=200), 4)
0.3466
)doc"),
        row<"bootstrap_var(x, stat=\"mean\", n_resamples=1000, random_state=None)", rs::bootstrap_var>(
            130, "Square of bootstrap_se."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The statistic, matched case-sensitively; "std" is the sample standard deviation of each
    resample. Any other string gives NaN (no error).
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
float
    ``bootstrap_se(x, stat, n_resamples, random_state) ** 2``; NaN when `x` is empty or B is
    0.

Raises
------
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_se : The standard error.

Notes
-----
Computed as the square of the bootstrap standard error (divisor B - 1), so the two functions
agree exactly for the same arguments. Reproducible as ``bootstrap_se``: identical on any
number of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(B n).

References
----------
.. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
   1-26, 1979.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> round(ts.bootstrap_var(x, n_resamples=200), 5)
0.09065
>>> ts.bootstrap_var(x, n_resamples=200) == ts.bootstrap_se(x, n_resamples=200) ** 2
True
)doc"),
        row<"bootstrap_t_ci_mean(x, n_resamples=1000, conf=0.95, random_state=None)", rs::bootstrap_t_ci_mean>(
            131, "Studentized (bootstrap-t) interval of the mean as (mean, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (mean, lower, upper) with lower = mean - se t*(1 - a) and upper = mean - se t*(a),
    a = (1 - conf) / 2, se = std(x, ddof=1) / sqrt(n). (nan, nan, nan) when B is 0 or
    n <= 1; (mean, nan, nan) when no resample has a positive standard error.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_bca_ci : Bias-corrected and accelerated interval.
mean_diff_ci_np : Student t interval of the mean.

Notes
-----
Studentized (bootstrap-t) interval: each resample gives t* = (m* - mean) / se*, with se* its
own sample standard deviation over sqrt(n); resamples with se* = 0 (or a non-finite t*) are
dropped. Quantiles t*(q) interpolate linearly between order statistics of the kept t*
(q * (m - 1) positions). Resample b is seeded from (random_state, b): bit-identical on any
number of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(B n) on the
thread pool.

References
----------
.. [1] Hall, P., "Theoretical comparison of bootstrap confidence intervals", Annals of Statistics
   16(3), 927-953, 1988.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.bootstrap_t_ci_mean(x, 200, random_state=2))
(3.12, 2.5828, 4.0816)
)doc"),
        row<"bootstrap_bca_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bootstrap_bca_ci>(
            132, "Bias-corrected and accelerated bootstrap interval as (estimate, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The statistic, matched case-sensitively; "std" is the sample standard deviation
    (divisor n - 1).
n_resamples : int, default 1000
    Number of bootstrap resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (estimate, lower, upper): the statistic of `x` and the BCa bounds; (nan, nan, nan) when
    B is 0 or n <= 2 (whatever `stat` is).

Raises
------
ValueError
    "Unsupported stat. Use 'mean', 'median', or 'std'." (only once n >= 3 and B >= 1); then
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes and `stat`).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_ci : Plain percentile interval.
bootstrap_t_ci_mean : Studentized interval of the mean.
bayesian_bootstrap_ci : Bayesian bootstrap.
scipy.stats.bootstrap : The SciPy counterpart.

Notes
-----
The estimate is the statistic of `x` itself, and "std" has divisor n - 1, unlike
``bootstrap_ci`` and ``bootstrap_ci_with_draws``, whose estimate is the mean of the draws and
whose "std" has divisor n; the two functions' "std" intervals are therefore not comparable.

Bias correction :math:`z_0 = \Phi^{-1}(p_0)` with :math:`p_0` the share of draws strictly below
the estimate (clamped to [1e-10, 1 - 1e-10]); acceleration
:math:`a = \sum d_i^3 / \big(6 (\sum d_i^2)^{3/2}\big)` with
:math:`d_i = \bar\theta - \theta_{(i)}`, the mean of the leave-one-out values
:math:`\theta_{(i)}` less each of them. The adjusted levels
:math:`\Phi\big(z_0 + (z_0 + z) / (1 - a (z_0 + z))\big)`, z the normal quantile of each end,
select the bounds by linear interpolation between order statistics of the sorted draws.
:math:`\Phi^{-1}` is Acklam's rational approximation (relative error about 1e-9) and
:math:`\Phi` the Abramowitz-Stegun 26.2.17 approximation (absolute error below 1e-7), so the levels differ
slightly from SciPy's ``bootstrap(method="BCa")``, which also differs in its resampling.

Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
bit-identical on any number of threads; None means seed 0. NaN and +-inf are not screened.
Cost: O(B n) on the thread pool ("median": after one O(n log n) ranking of `x`); all n
leave-one-out medians come from one sort.

References
----------
.. [1] Efron, B., "Better bootstrap confidence intervals", Journal of the American Statistical
   Association 82(397), 171-185, 1987.
.. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.bootstrap_bca_ci(x, "mean", 200, random_state=2))
(3.12, 2.6011, 3.8231)
>>> tuple(round(v, 4) for v in ts.bootstrap_bca_ci(x, "median", 200, random_state=2))
(3.0, 2.25, 3.5297)
)doc"),
        row<"bayesian_bootstrap_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bayesian_bootstrap_ci>(
            133, "Bayesian bootstrap (Dirichlet weights) interval as (estimate, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.
stat : {"mean", "median", "std"}, default "mean"
    The weighted statistic, matched case-sensitively: weighted mean, weighted median, or
    weighted standard deviation sqrt(sum(w (x - m)^2)) (no small-sample correction).
n_resamples : int, default 1000
    Number of Dirichlet weight vectors B, >= 0.
conf : float, default 0.95
    Credibility level, in (0, 1); outside it (or NaN) the result is a NaN triple.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (estimate, lower, upper): the statistic of `x` (std with divisor n - 1) and the
    interpolated a and 1 - a quantiles of the finite draws, a = (1 - conf) / 2.
    (nan, nan, nan) when conf is not in (0, 1) or is NaN, B is 0 or `x` is empty (and for
    "std" with n = 1); (estimate, nan, nan) when no draw is finite. A NaN in `x` makes the
    estimate and every draw NaN, so the result is (nan, nan, nan) for every `stat`.

Raises
------
ValueError
    "Unsupported stat. Use 'mean', 'median', or 'std'." (only after the size checks).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_ci : Ordinary percentile bootstrap.
bootstrap_bca_ci : BCa interval.

Notes
-----
Rubin's Bayesian bootstrap: each draw weights the observations with Dirichlet(1, ..., 1)
weights (normalised standard exponentials from the generator, -ln u with u >= 1e-15). The
weighted median is the first value, in sorted order, at which the cumulative weight reaches
0.5. Quantiles interpolate linearly between order statistics.

Reproducibility: draw b uses its own PCG64 generator seeded from (random_state, b):
bit-identical on any number of threads; None means seed 0. NaN and +-inf are not screened:
a NaN value makes every draw NaN (the weighted median as the weighted mean), and non-finite
draws are dropped. Cost: O(B n) on the thread pool ("median": after one O(n log n) sort of
`x`).

References
----------
.. [1] Rubin, D. B., "The Bayesian bootstrap", Annals of Statistics 9(1), 130-134, 1981.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.bayesian_bootstrap_ci(x, n_resamples=200, random_state=4))
(3.12, 2.6851, 3.8654)
)doc"),
        row<"moving_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::moving_block_bootstrap_mean_ci>(
            134, "Moving-block bootstrap interval of a series mean as (mean, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
block_len : int
    Block length L, >= 1 (0 gives a NaN triple).
n_resamples : int, default 1000
    Number of resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
    B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `block_len`, `n_resamples` or `random_state`.

See Also
--------
circular_block_bootstrap_mean_ci : Blocks that wrap around the end.
stationary_bootstrap_mean_ci : Blocks of random length.
bootstrap_mean_ci : For independent observations.

Notes
-----
Each resample concatenates blocks x[s : s + L] with uniformly drawn starts s in [0, n); a
block that starts near the end is cut at the end of the series (no wrapping). Blocks are
taken until the resample holds at least n values or ceil(n / L) blocks were taken, and the
draw is the mean of all values taken, so a resample may hold more or fewer than n values.

Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
resamples in turn, on the calling thread: results are bit-identical for the same arguments,
and the first draws do not depend on B. NaN and +-inf are not screened. Cost: O(B n).

References
----------
.. [1] Künsch, H. R., "The jackknife and the bootstrap for general stationary observations", Annals
   of Statistics 17(3), 1217-1241, 1989.

Examples
--------
>>> s = np.arange(10.0)
>>> ts.moving_block_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
(4.5, 3.55, 7.25)
)doc"),
        row<"circular_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::circular_block_bootstrap_mean_ci>(
            135, "Circular-block bootstrap interval of a series mean as (mean, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
block_len : int
    Block length L, >= 1 (0 gives a NaN triple).
n_resamples : int, default 1000
    Number of resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
    B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `block_len`, `n_resamples` or `random_state`.

See Also
--------
moving_block_bootstrap_mean_ci : Blocks cut at the end of the series.
stationary_bootstrap_mean_ci : Blocks of random length.

Notes
-----
Each resample concatenates blocks x[(s + k) mod n], k = 0 ... L - 1, with uniformly drawn
starts s, wrapping around the end of the series, until exactly n values are taken; the draw
is their mean. With L >= n every draw is the series mean (up to rounding).

Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
resamples in turn, on the calling thread: bit-identical results for the same arguments.
NaN and +-inf are not screened. Cost: O(B n).

References
----------
.. [1] Politis, D. N. and Romano, J. P., "A circular block-resampling procedure for stationary
   data", in R. LePage and L. Billard (eds.), *Exploring the Limits of Bootstrap*, Wiley, 263-270,
   1992.

Examples
--------
>>> s = np.arange(10.0)
>>> ts.circular_block_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
(4.5, 3.66, 6.04)
)doc"),
        row<"stationary_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::stationary_bootstrap_mean_ci>(
            136, "Stationary (random block length) bootstrap interval of a series mean."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
block_len : int
    Mean block length L, >= 1 (0 gives a NaN triple); a new block starts after each value
    with probability 1 / L.
n_resamples : int, default 1000
    Number of resamples B, >= 0.
conf : float, default 0.95
    Confidence level, 0 < conf < 1.
random_state : int or None, default None
    Seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
    B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

Raises
------
ValueError
    "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
    checked once the sample needs draws (after the sizes).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `block_len`, `n_resamples` or `random_state`.

See Also
--------
moving_block_bootstrap_mean_ci, circular_block_bootstrap_mean_ci : Fixed block lengths.

Notes
-----
Politis-Romano stationary bootstrap: each resample takes exactly n values, starting at a
uniform random position and moving to the next position (wrapping at the end) or, with
probability p = min(1, max(1e-12, 1/L)), jumping to a new uniform position; geometric block
lengths with mean L.

Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
resamples in turn, on the calling thread: bit-identical results for the same arguments.
NaN and +-inf are not screened. Cost: O(B n).

References
----------
.. [1] Politis, D. N. and Romano, J. P., "The stationary bootstrap", Journal of the American
   Statistical Association 89(428), 1303-1313, 1994.

Examples
--------
>>> s = np.arange(10.0)
>>> ts.stationary_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
(4.5, 4.64, 5.68)
)doc"),
        row<"permutation_corr_test(x, y, n_permutations=1000, alternative=\"two-sided\", random_state=None)",
            rs::permutation_corr_test>(
            137, "Permutation test of the correlation as (observed_corr, p_value)."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    Paired observations of the same length.
n_permutations : int, default 1000
    Number of random permutations P, >= 0.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    Counted permutations: |r'| >= |r| (two-sided; "two_sided" is accepted too), r' >= r
    ("greater") or r' <= r ("less").
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (observed_corr, p_value) with p_value = (count + 1) / (P + 1), never below 1 / (P + 1).
    (nan, nan) when P is 0, `x` is empty or the lengths differ; (r, nan) when the observed
    correlation r is not finite (a constant series).

Raises
------
ValueError
    "alternative must be one of: 'two-sided', 'less', 'greater'" (after the checks that
    return NaN).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_permutations` or `random_state`.

See Also
--------
pearson_corr_test_np : t test of the correlation.
bootstrap_corr : Bootstrap interval of the correlation.
scipy.stats.permutation_test : The SciPy counterpart.

Notes
-----
Monte-Carlo permutation test: permutation e shuffles a fresh copy of `y` (Fisher-Yates) with
its own PCG64 generator seeded from (random_state, e) and recomputes Pearson's r against the
fixed `x` (one-pass sums); non-finite permuted correlations are not counted. The +1 in
numerator and denominator counts the observed arrangement, as in SciPy's
``permutation_test``. Bit-identical on any number of threads; None means seed 0. NaN and
+-inf are not screened. Cost: O(P n) on the thread pool.

References
----------
.. [1] Pitman, E. J. G., "Significance tests which may be applied to samples from any populations",
   Supplement to the Journal of the Royal Statistical Society 4(1), 119-130, 1937.
.. [2] Phipson, B. and Smyth, G. K., "Permutation p-values should never be zero: calculating exact
   p-values when permutations are randomly drawn", Statistical Applications in Genetics and
   Molecular Biology 9(1), article 39, 2010.

Examples
--------
>>> a = np.array([1.0, 2.0, 3.0, 4.0, 5.0])
>>> b = np.array([2.0, 1.0, 4.0, 3.0, 5.0])
>>> r, p = ts.permutation_corr_test(a, b, 20, random_state=0)
>>> round(r, 6), round(p * 21)
(0.8, 3)
>>> round(ts.permutation_corr_test(a, b, 20, "greater", 0)[1] * 21)
1
)doc"),
        row<"permutation_mean_diff_test(x, y, n_permutations=1000, alternative=\"two-sided\", random_state=None)",
            rs::permutation_mean_diff_test>(
            138, "Permutation test of the difference of means as (observed_diff, p_value)."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two samples, each non-empty.
n_permutations : int, default 1000
    Number of random permutations P, >= 0.
alternative : {"two-sided", "less", "greater"}, default "two-sided"
    Counted permutations: |D'| >= |D| (two-sided; "two_sided" is accepted too), D' >= D
    ("greater") or D' <= D ("less").
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
tuple of float
    (observed_diff, p_value): D = mean(x) - mean(y) and (count + 1) / (P + 1).
    (nan, nan) when P is 0 or a sample is empty.

Raises
------
ValueError
    "alternative must be one of: 'two-sided', 'less', 'greater'" (after the checks that
    return NaN).
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_permutations` or `random_state`.

See Also
--------
t_test_2samp_np : Parametric test of the same difference.
mann_whitney_u_np : Rank test.
scipy.stats.permutation_test : The SciPy counterpart.

Notes
-----
Monte-Carlo permutation test: permutation e shuffles a fresh copy of the pooled values
(x followed by y, Fisher-Yates) with its own PCG64 generator seeded from (random_state, e) and
splits it into the first nx and the remaining ny values. Identical samples give D = 0 and a
two-sided p-value of exactly 1. Bit-identical on any number of threads; None means seed 0.
NaN and +-inf are not screened. Cost: O(P (nx + ny)) on the thread pool.

References
----------
.. [1] Pitman, E. J. G., "Significance tests which may be applied to samples from any populations",
   Supplement to the Journal of the Royal Statistical Society 4(1), 119-130, 1937.
.. [2] Phipson, B. and Smyth, G. K., "Permutation p-values should never be zero: calculating exact
   p-values when permutations are randomly drawn", Statistical Applications in Genetics and
   Molecular Biology 9(1), article 39, 2010.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> y = np.array([1.9, 2.8, 1.5, 3.9, 3.1, 3.0, 2.5, 4.4, 2.9, 2.1])
>>> d, p = ts.permutation_mean_diff_test(x, y, 99, random_state=0)
>>> round(d, 4), round(p, 4)
(0.31, 0.53)
)doc"),
        row<"influence_mean(x)", rs::influence_mean>(139, "Influence values (n - 1) * (mean - leave-one-out mean)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample.

Returns
-------
ndarray of float64
    Element i is (n - 1) (mean(x) - mean of x without x[i]), which equals x[i] - mean(x) up
    to rounding; an empty array when n < 2.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
jackknife_mean : Jackknife estimate, bias and standard error.

Notes
-----
The jackknife (empirical) influence values of the mean. Deterministic. NaN and +-inf are
not screened: they propagate. Cost: O(n).

References
----------
.. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.

Examples
--------
>>> ts.influence_mean(np.array([1.0, 2.0, 3.0, 4.0]))
array([-1.5, -0.5,  0.5,  1.5])
)doc"),
        row<"delete_d_jackknife_mean(x, d)", rs::delete_d_jackknife_mean>(
            140, "Delete-a-block jackknife of the mean over blocks of d as (estimate, bias, standard_error)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample or series.
d : int
    Block size: the jackknife deletes blocks of d consecutive values; 1 <= d < n - 1.

Returns
-------
tuple of float
    (jackknife_estimate, bias, standard_error) over the g = ceil(n / d) block-deleted means
    (the last block may be shorter): estimate = g mean(x) - (g - 1) mean(block estimates),
    bias = mean(x) - estimate, standard_error = sqrt((g - 1) / g * sum((est_j - mean)^2)).
    (nan, nan, nan) when d = 0, n <= 2 or d >= n - 1.

Raises
------
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `d`.

See Also
--------
jackknife_mean : The case d = 1.

Notes
-----
A delete-a-group (block) jackknife over consecutive, non-overlapping blocks, suited to
dependent series; it is not the delete-d jackknife over all subsets of size d. Only finite
block estimates take part. With d = 1 it equals ``jackknife_mean``. Deterministic. NaN and
+-inf are not screened. Cost: O(n).

References
----------
.. [1] Shao, J. and Wu, C. F. J., "A general theory for jackknife variance estimation", Annals of
   Statistics 17(3), 1176-1197, 1989.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> tuple(round(v, 4) for v in ts.delete_d_jackknife_mean(x, 2))
(3.12, 0.0, 0.1586)
>>> ts.delete_d_jackknife_mean(x, 1) == ts.jackknife_mean(x)
True
)doc"),
        row<"jackknife_after_bootstrap_se_mean(x, n_resamples=200, random_state=None)",
            rs::jackknife_after_bootstrap_se_mean>(
            141, "Jackknife spread of the bootstrap standard error of the mean."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least three values.
n_resamples : int, default 200
    Bootstrap resamples B per deleted observation, >= 0.
random_state : int or None, default None
    Base seed, an unsigned 64-bit integer; None means seed 0.

Returns
-------
float
    The jackknife standard error of the bootstrap standard error of the mean:
    sqrt((n - 1) / n * sum((se_i - mean(se))^2)), where se_i is the bootstrap standard error
    (divisor B - 1) of the mean of x without x[i]. NaN when B is 0 or n <= 2.

Raises
------
TypeError
    "The given array is not contiguous".
OverflowError
    A negative `n_resamples` or `random_state`.

See Also
--------
bootstrap_se : The bootstrap standard error itself.
jackknife_mean : Leave-one-out jackknife.

Notes
-----
Each deleted index i uses one PCG64 generator seeded from (random_state, i) for its B
resamples of the n - 1 remaining values (a fresh bootstrap per deleted point, not the reuse
of the original resamples of Efron's jackknife-after-bootstrap). Bit-identical on any number
of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(n^2 B) index draws,
parallel over the deleted indices.

References
----------
.. [1] Efron, B., "Jackknife-after-bootstrap standard errors and influence functions", Journal of
   the Royal Statistical Society B 54(1), 83-127, 1992.

Examples
--------
>>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
>>> round(ts.jackknife_after_bootstrap_se_mean(x, 50), 4)
0.1435
)doc"),
    };
    // Converts the static array to a span whose length comes from the array type, so rows are
    // added or removed without a separate count; the span refers to storage that outlives the
    // call, is the same on every call, and its elements are const. The jackknife_mean example can
    // be checked from its formula: for 1, 2, 3, 4 the leave-one-out means are 3, 8/3, 7/3 and 2
    // with mean 2.5, their squared deviations sum to 5/9, and sqrt(3/4 * 5/9) = 0.6455, which is
    // std(x, ddof=1) / 2 as its Notes say.
    return table;
}

}  // namespace tarnel::rows
