// Autocorrelation functions, serial-correlation diagnostics and spectral analysis.
#include "kernels/tsa/acf_pacf.hpp"
#include "kernels/tsa/diagnostics.hpp"
#include "kernels/tsa/frequency_domain.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

// Returns the rows for the autocorrelation, serial-correlation and spectral kernels as a read-only
// view. Each row<...> call pairs a Python-style signature string with a tsa kernel as template
// arguments, then takes a number and a text. In that text the one-line summary and the raw "doc"
// literal sit side by side, so the language joins them into one string: the summary, a blank line,
// then the NumPy-style sections. When adding a kernel, put its summary first and begin its raw
// literal with a newline, as every row here does.
std::span<const FunctionRow> autocorrelation_frequency() {
    // A function-local static array is built once, on the first call, and the language makes that
    // first initialisation thread-safe. It lives until the program ends, so the span returned
    // below never dangles and every call sees the same rows. The bound is deduced from the
    // initialiser list, which holds 25 rows: 14 for the autocorrelation and serial-correlation
    // group and 11 for the periodogram-based group. A row added or removed here changes the span's
    // length with no other edit. The rows keep the order in which they are written.
    static const FunctionRow table[] = {
        row<"ljung_box(x, lags=20)", tsa::ljung_box>(
            151, "Ljung-Box portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
lags : int, default 20
    Number of autocorrelations tested; h = min(lags, n - 1) are used.

Returns
-------
tuple of float
    (statistic, pvalue): Q = n (n + 2) sum(r_k^2 / (n - k)), k = 1 ... h, and its chi-square(h)
    upper-tail p-value. (nan, nan) when lags = 0, n <= 1 or the series is constant.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
box_pierce : The unweighted portmanteau statistic.
acf : The autocorrelations it sums.
bg_test : Breusch-Godfrey LM test.
statsmodels.stats.diagnostic.acorr_ljungbox : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The autocorrelations use the full-series mean and sum of squares at every lag; the degrees of
freedom are h, not `lags`, when the series is shorter than lags + 1. One statistic for the
largest lag only, unlike statsmodels' ``acorr_ljungbox``, which returns a table for every lag;
no model degrees of freedom are subtracted. Cost: O(n h). Deterministic.

References
----------
.. [1] Ljung, G. M. and Box, G. E. P., "On a measure of lack of fit in time series models",
   Biometrika 65(2), 297-303, 1978.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> q, p = ts.ljung_box(x, lags=4)
>>> round(q, 4), round(p, 8)
(25.9896, 3.18e-05)
)doc"),
        row<"durbin_watson(x)", tsa::durbin_watson>(152, "Durbin-Watson statistic of residuals."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    Regression residuals (no mean is removed).

Returns
-------
float
    sum((x[t] - x[t-1])^2) / sum(x[t]^2); NaN when n < 2 or all values are 0.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
bg_test : LM test of serial correlation up to a given lag.
ljung_box : Portmanteau test.
statsmodels.stats.stattools.durbin_watson : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. The value lies in [0, 4]; about 2 means no first-order
autocorrelation. Same definition as statsmodels' ``durbin_watson``. Cost: O(n). Deterministic.

References
----------
.. [1] Durbin, J. and Watson, G. S., "Testing for serial correlation in least squares regression.
   I", Biometrika 37(3/4), 409-428, 1950.
.. [2] Durbin, J. and Watson, G. S., "Testing for serial correlation in least squares regression.
   II", Biometrika 38(1/2), 159-178, 1951.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> round(ts.durbin_watson(x), 4)
0.5666
>>> ts.durbin_watson(np.array([1.0, -1.0, 1.0, -1.0]))
3.0
)doc"),
        row<"bg_test(resid, max_lag=5, exog=None)", tsa::bg_test>(
            153, "Breusch-Godfrey LM test for serial correlation up to max_lag as (statistic, pvalue)."
            R"doc(

Parameters
----------
resid : ndarray of float64, 1-D, contiguous
    Residuals e of a regression, length n.
max_lag : int, default 5
    Number of lagged residuals p in the auxiliary regression, with p + 1 < n.
exog : ndarray of float64, 2-D, or None, default None
    The regressors of the original model (n rows, any memory layout). None uses a constant
    only. When given, no intercept column is added: include one yourself.

Returns
-------
tuple of float
    (statistic, pvalue): LM = n R^2 of the auxiliary regression of e on the regressors and
    e[t-1], ..., e[t-p], and its chi-square(p) upper-tail p-value. (nan, nan) when p = 0, p + 1
    >= n, the normal equations are singular or resid contains NaN.

Raises
------
ValueError
    "exog has <rows> rows but resid has <n> observations"; "max_lag too large: the auxiliary
    regression on <q> regressors would need more than 268435456 values".
TypeError
    "The given array is not contiguous".

See Also
--------
durbin_watson : First-order statistic.
ljung_box, box_pierce : Portmanteau tests.
statsmodels.stats.diagnostic.acorr_breusch_godfrey : The statsmodels counterpart.

Notes
-----
NaN in `resid` gives (nan, nan); infinities are not screened.

The auxiliary regression uses all n observations with zero-padded pre-sample lags; it is solved
through the normal equations X^T X b = X^T e by LU with partial pivoting. R^2 is the centred
one, 1 - SSR/SST (LM = 0 when SST = 0). The degrees of freedom are p, whatever the number of
regressors. Cost: O(n q^2) with q regressors, plus one q x q solve. Deterministic.

References
----------
.. [1] Breusch, T. S., "Testing for autocorrelation in dynamic linear models", Australian Economic
   Papers 17(31), 334-355, 1978.
.. [2] Godfrey, L. G., "Testing against general autoregressive and moving average error models when
   the regressors include lagged dependent variables", Econometrica 46(6), 1293-1301, 1978.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> lm, p = ts.bg_test(x, max_lag=2)
>>> round(lm, 4), round(p, 6)
(14.8857, 0.000586)
>>> trend = np.column_stack([np.ones(16), np.arange(16.0)])
>>> lm, p = ts.bg_test(x, 2, exog=trend)
>>> round(lm, 4)
15.1539
)doc"),
        row<"box_pierce(x, lags=20)", tsa::box_pierce>(
            154, "Box-Pierce portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
lags : int, default 20
    Number of autocorrelations tested; h = min(lags, n - 1) are used.

Returns
-------
tuple of float
    (statistic, pvalue): Q = n sum(r_k^2), k = 1 ... h, and its chi-square(h) upper-tail
    p-value. (nan, nan) when lags = 0, n <= 1 or the series is constant.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
ljung_box : The small-sample weighted version.
statsmodels.stats.diagnostic.acorr_ljungbox : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The autocorrelations use the full-series mean and sum of squares at every lag; the degrees of
freedom are h. The value equals the ``bp_stat`` of statsmodels' ``acorr_ljungbox(x, lags=[h],
boxpierce=True)``. Cost: O(n h). Deterministic.

References
----------
.. [1] Box, G. E. P. and Pierce, D. A., "Distribution of residual autocorrelations in
   autoregressive-integrated moving average time series models", Journal of the American Statistical
   Association 65(332), 1509-1526, 1970.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> q, p = ts.box_pierce(x, lags=4)
>>> round(q, 4), round(p, 6)
(19.2183, 0.000712)
)doc"),
        row<"runs_test(x)", tsa::runs_test>(155, "Wald-Wolfowitz runs test about the median as (n_runs, z, pvalue)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
tuple
    (n_runs, z_score, pvalue): the number of runs above and below the median (int), the
    normal-approximation z with continuity correction, and the two-sided p-value 2 (1 -
    Phi(|z|)). (0, nan, nan) when n < 2; (n_runs, nan, nan) when all values lie on one side of
    the median or the variance is 0.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
ljung_box : Autocorrelation-based test of randomness.
statsmodels.sandbox.stats.runs.runstest_1samp : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The series is split at its median (the mean of the two middle values for even n). Values equal
to the median are dropped: they count on neither side and do not break a run. With R runs,
:math:`n_+` values above and :math:`n_-` below the median, :math:`N = n_+ + n_-`:

.. math::

    z = \frac{R - \mu \mp 0.5}{\sigma}, \qquad \mu = \frac{2 n_+ n_-}{N} + 1,

.. math::

    \sigma^2 = \frac{2 n_+ n_- (2 n_+ n_- - N)}{N^2 (N - 1)}.

This differs from statsmodels' ``runstest_1samp(x, cutoff='median')``, which counts values
equal to the cutoff as above it and applies the continuity correction (with slightly different
rules near R = mu) only for n < 50. Cost: one sort, O(n log n). Deterministic.

References
----------
.. [1] Wald, A. and Wolfowitz, J., "On a test whether two samples are from the same population",
   Annals of Mathematical Statistics 11(2), 147-162, 1940.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> runs, z, p = ts.runs_test(x)
>>> runs, round(z, 4), round(p, 4)
(4, -2.329, 0.0199)
>>> ts.runs_test(np.array([1.0, 3.0, 1.0, 5.0, 5.0]))[0]
2
)doc"),
        row<"acf_zero_crossing(x, max_lag=100)", tsa::acf_zero_crossing>(
            156, "First lag at which the autocorrelation falls to zero or below, or None."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
max_lag : int, default 100
    Largest lag examined (also limited to n - 1), >= 0.

Returns
-------
int or None
    The first lag k >= 1 at which the autocorrelation is <= 0 while that of lag k - 1 was > 0;
    None when no lag up to min(max_lag, n - 1) qualifies, when n <= 1 or when the series has
    zero variance.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
acf : The autocorrelations themselves.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic; a NaN autocorrelation never qualifies and blocks the next lag.

The autocorrelations are those of ``acf``, computed lag by lag and stopping at the first
crossing: O(n k) for a crossing at lag k. Deterministic.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> ts.acf_zero_crossing(x)
3
>>> ts.acf_zero_crossing(np.array([1.0, -1.0, 1.0, -1.0]))
1
>>> ts.acf_zero_crossing(np.arange(5.0), max_lag=1) is None
True
)doc"),
        row<"acf(x, nlags=40)", tsa::acf>(157, "Autocorrelation at lags 0 ... min(nlags, n - 1)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    The autocorrelations at lags 0 ... L, L = min(nlags, n - 1); r[0] = 1. Empty for an empty
    series.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
acovf : Autocovariances.
acf_with_ci : With Bartlett confidence bands.
pacf : Partial autocorrelations.
ccf : Cross-correlations.
statsmodels.tsa.stattools.acf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

The autocorrelation at lag k is
:math:`r_k = \sum_t (x_t - m)(x_{t+k} - m) / \sum_t (x_t - m)^2` with the full-series mean m and the same denominator at every lag (the usual biased estimator, as
statsmodels' ``acf`` with its default adjusted=False), computed by direct O(n L) lag sums, not
by FFT. Deterministic.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.acf(x, nlags=4), 4)
array([ 1.    ,  0.7005,  0.0555, -0.5056, -0.6721])
>>> ts.acf(np.array([1.0, 2.0, 3.0, 4.0, 5.0]), nlags=10).size
5
)doc"),
        row<"pacf(x, nlags=40)", tsa::pacf>(158, "Partial autocorrelation by the Durbin-Levinson recursion."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    The partial autocorrelations at lags 0 ... L, L = min(nlags, n - 1); entry 0 is 1. After a
    breakdown of the recursion (a non-positive prediction-error variance or a non-finite
    coefficient) the remaining entries are NaN.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
pacf_yw : The same values by one Yule-Walker solve per lag.
pacf_burg : Burg's estimates.
acf : Autocorrelations.
statsmodels.tsa.stattools.pacf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

Durbin-Levinson recursion on the biased autocorrelations of ``acf``: the Yule-Walker partial
autocorrelations with divisor n, equal to statsmodels' ``pacf(x, nlags, method='ldb')`` (and
'ywm'), not its default 'ywadjusted'. Cost: O(n L) for the autocorrelations plus O(L^2).
Deterministic.

References
----------
.. [1] Levinson, N., "The Wiener RMS (root mean square) error criterion in filter design and
   prediction", Journal of Mathematics and Physics 25(1-4), 261-278, 1947.
.. [2] Durbin, J., "The fitting of time-series models", Revue de l'Institut International de
   Statistique 28(3), 233-244, 1960.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.pacf(x, nlags=4), 4)
array([ 1.    ,  0.7005, -0.8544,  0.1509,  0.0185])
)doc"),
        row<"pacf_yw(x, nlags=40)", tsa::pacf_yw>(159, "Partial autocorrelation by Yule-Walker solves, one per lag."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    The partial autocorrelations at lags 0 ... L, L = min(nlags, n - 1); entry 0 is 1. A lag
    whose Toeplitz system is singular gives NaN, and the next lags are still computed.

Raises
------
ValueError
    "nlags too large: the Yule-Walker system of order <L> would need more than 268435456
    values".
TypeError
    "The given array is not contiguous".

See Also
--------
pacf : The same values by the O(L^2) recursion.
statsmodels.tsa.stattools.pacf_yw : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

For each k = 1 ... L the k x k Toeplitz system R phi = (r_1, ..., r_k) of the biased
autocorrelations is solved by LU with partial pivoting and phi_k is kept. The values equal
those of ``pacf`` up to rounding (statsmodels' method 'ywm'). Cost: O(n L + L^4); prefer
``pacf`` for many lags. Deterministic.

References
----------
.. [1] Brockwell, P. J. and Davis, R. A., *Time Series: Theory and Methods*, 2nd ed., Springer,
   1991.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.pacf_yw(x, nlags=4), 4)
array([ 1.    ,  0.7005, -0.8544,  0.1509,  0.0185])
)doc"),
        row<"acovf(x, nlags=40)", tsa::acovf>(160, "Autocovariance (divisor n) at lags 0 ... min(nlags, n - 1)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    sum((x[t] - m)(x[t+k] - m)) / n at lags k = 0 ... L, L = min(nlags, n - 1). Empty for an
    empty series.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
acf : Autocorrelations (acovf / acovf[0]).
statsmodels.tsa.stattools.acovf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The divisor is n at every lag (the biased estimator, statsmodels' ``acovf`` default); a
constant series gives zeros (no NaN). Direct O(n L) lag sums. Deterministic.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.acovf(x, nlags=3), 4)
array([ 0.6319,  0.4426,  0.0351, -0.3195])
)doc"),
        row<"acf_with_ci(x, nlags=40, alpha=0.05)", tsa::acf_with_ci>(
            161, "Autocorrelation with Bartlett bands as (acf, lower, upper)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).
alpha : float, default 0.05
    Significance level; it only selects the multiplier z: 2.576 when alpha <= 0.01, 1.96 when
    alpha <= 0.05, otherwise 1.645 (also for NaN).

Returns
-------
acf : ndarray of float64
    The autocorrelations at lags 0 ... L, as ``acf``.
lower : ndarray of float64
    acf - z sqrt((1 + 2 sum_{i<k} r_i^2) / n) (Bartlett's formula); 1.0 at lag 0.
upper : ndarray of float64
    acf + the same half-width; 1.0 at lag 0.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
acf : Without the bands.
ljung_box : Joint test of the first lags.
statsmodels.tsa.stattools.acf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

The bands are centred on the estimates, as statsmodels' ``acf(x, alpha=...)`` returns them, but
z takes only the three values 2.576, 1.96 and 1.645 instead of the exact normal quantile at 1 -
alpha/2: an alpha between the levels 0.01, 0.05 and 0.1 gets the multiplier of the next larger
level (alpha = 0.03 gets 1.96), and every alpha above 0.05 gets 1.645. Cost: O(n L).
Deterministic.

References
----------
.. [1] Bartlett, M. S., on the sampling properties of autocorrelated time series, Supplement to the
   Journal of the Royal Statistical Society 8(1), 27-41, 1946.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> r, lo, hi = ts.acf_with_ci(x, nlags=3)
>>> np.round(lo, 4)
array([ 1.    ,  0.2105, -0.6342, -1.1964])
>>> np.round(hi, 4)
array([1.    , 1.1905, 0.7452, 0.1852])
)doc"),
        row<"ccf(x, y, nlags=40)", tsa::ccf>(162, "Cross-correlation at lags -L ... L; positive lags take x ahead of y."
            R"doc(

Parameters
----------
x, y : ndarray of float64, 1-D, contiguous
    The two series, of the same length n.
nlags : int, default 40
    Largest lag L in each direction; clipped to n - 1.

Returns
-------
ndarray of float64
    2L + 1 cross-correlations for the lags -L ... L; entry L + h is sum((x[s+h] - mx)(y[s] -
    my)) / (n sx sy) over the valid s, with divisor-n standard deviations sx, sy, so positive
    lags take x ahead of y. Empty when n = 0 or the lengths differ (no error); all NaN when x
    or y is constant.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
acf : Autocorrelation of one series.
rolling_correlation : Correlation in moving windows.
statsmodels.tsa.stattools.ccf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The entries for lags 0 ... L equal statsmodels' ``ccf(x, y, adjusted=False)[:L + 1]``, and
those for lags -L ... 0 are ``ccf(y, x, adjusted=False)`` reversed. Direct O(n L) sums.
Deterministic.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> y = np.roll(x, 2)
>>> np.round(ts.ccf(x, y, nlags=3), 4)
array([ 0.5248,  0.8337,  0.6458,  0.0138, -0.6531, -0.8676, -0.517 ])
)doc"),
        row<"pacf_innovations(x, nlags=40)", tsa::pacf_innovations>(
            163, "Partial autocorrelation from the innovations recursion."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    Entries for lags 0 ... L, L = min(nlags, n - 1): 1.0, then the last coefficient theta_{j,j}
    of the order-j innovations predictor for j = 1 ... L, NaN where its absolute value exceeds
    1 and after a breakdown (a non-positive or non-finite innovation variance).

Raises
------
ValueError
    "nlags too large: the innovations recursion over <L> lags would need more than 268435456
    values".
TypeError
    "The given array is not contiguous".

See Also
--------
pacf, pacf_burg : Partial autocorrelation estimates.
statsmodels.tsa.stattools.pacf : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

The innovations algorithm runs on the biased autocorrelations of ``acf``. Entry 1 equals the
lag-1 autocorrelation (and the partial autocorrelation there), but from lag 2 on theta_{j,j} is
a moving-average coefficient of the innovations representation, not a partial autocorrelation:
on persistent series it soon exceeds 1 in absolute value and the entries become NaN (as in the
example). Use ``pacf`` or ``pacf_burg`` to estimate the partial autocorrelation function. Cost:
O(n L + L^3). Deterministic.

References
----------
.. [1] Brockwell, P. J. and Davis, R. A., *Time Series: Theory and Methods*, 2nd ed., Springer,
   1991.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.pacf_innovations(x, nlags=4), 4)
array([1.    , 0.7005,    nan,    nan,    nan])
)doc"),
        row<"pacf_burg(x, nlags=40)", tsa::pacf_burg>(164, "Partial autocorrelation by Burg's method."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nlags : int, default 40
    Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

Returns
-------
ndarray of float64
    Burg's reflection coefficients at lags 0 ... L, L = min(nlags, n - 1), entry 0 being 1; NaN
    from the lag at which the denominator becomes 0 or non-finite.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
pacf : Yule-Walker partial autocorrelations.
pacf_yw, pacf_innovations
statsmodels.tsa.stattools.pacf_burg : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
1; so does a series containing NaN.

Burg's method on the demeaned series:
:math:`\kappa_j = 2 \sum_t f_t b_{t-1} / \sum_t (f_t^2 + b_{t-1}^2)` from the forward and backward prediction errors, which are updated after each lag. The values
equal statsmodels' ``pacf(x, nlags, method='burg')``. Burg estimates are always in [-1, 1] and
are less biased than Yule-Walker ones for short series. Cost: O(n L). Deterministic.

References
----------
.. [1] Burg, J. P., *Maximum Entropy Spectral Analysis*, PhD thesis, Stanford University, 1975.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> np.round(ts.pacf_burg(x, nlags=4), 4)
array([ 1.    ,  0.707 , -0.9447, -0.4174, -0.004 ])
)doc"),
        row<"periodogram(x)", tsa::periodogram>(174, "Raw one-sided periodogram as (freqs, power)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
freqs : ndarray of float64
    j / n for j = 0 ... floor(n/2), in cycles per sample.
power : ndarray of float64
    The one-sided periodogram at those frequencies (see Notes). Both arrays are empty for an
    empty series.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
welch_psd, bartlett_psd : Averaged (smoothed) spectral estimates.
cumulative_periodogram, dominant_frequency, spectral_peaks
scipy.signal.periodogram : The SciPy counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

References
----------
.. [1] Schuster, A., "On the investigation of hidden periodicities with application to a supposed 26
   day period of meteorological phenomena", Terrestrial Magnetism 3(1), 13-41, 1898.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> freqs, power = ts.periodogram(c)
>>> freqs[:4]
array([0.    , 0.0625, 0.125 , 0.1875])
>>> np.round(power, 6)
array([0.25, 0.  , 0.  , 2.  , 0.  , 0.  , 0.  , 0.  , 0.  ])
)doc"),
        row<"welch_psd(x, nperseg=256, noverlap=None)", tsa::welch_psd>(
            175, "Welch power spectral density with a Hann window as (freqs, psd)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nperseg : int, default 256
    Segment length L.
noverlap : int or None, default None
    Overlap V between segments; None means floor(L / 2).

Returns
-------
freqs : ndarray of float64
    j / L for j = 0 ... floor(L/2), in cycles per sample.
psd : ndarray of float64
    The averaged power spectral density at those frequencies.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
bartlett_psd : Non-overlapping segments.
periodogram : The raw periodogram.
scipy.signal.welch : The SciPy counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

Each segment has its mean removed and is multiplied by a periodic Hann window w; its power
|FFT|^2 / sum(w^2) is averaged over the segments and doubled except at 0 and (for even nperseg)
at 0.5. This is a density with unit sampling rate, equal to SciPy's ``welch(x, nperseg=nperseg,
noverlap=noverlap)`` with its defaults (Hann window, constant detrend, density scaling, fs =
1). Segments start at 0, L - V, 2 (L - V), ...; the K = floor((n - V) / (L - V)) segments lie
wholly inside x.

When the series is shorter than `nperseg`, or V >= L, the result is the raw ``periodogram`` of
the whole series (frequencies j / n, no window, no mean removal, power rather than density
scaling) with no error or warning, where SciPy shortens the segment instead. Cost: O(K L log
L). Deterministic.

References
----------
.. [1] Welch, P. D., "The use of fast Fourier transform for the estimation of power spectra: a
   method based on time averaging over short, modified periodograms", IEEE Transactions on Audio and
   Electroacoustics 15(2), 70-73, 1967.

Examples
--------
>>> s = np.sin(2 * np.pi * 0.125 * np.arange(64)) + 0.1 * np.cos(np.arange(64))
>>> freqs, psd = ts.welch_psd(s, nperseg=16)
>>> freqs[np.argmax(psd)]
np.float64(0.125)
>>> freqs.size
9
)doc"),
        row<"cumulative_periodogram(x)", tsa::cumulative_periodogram>(
            176, "Normalised cumulative periodogram as (freqs, cumulative_power)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
freqs : ndarray of float64
    The periodogram frequencies j / n.
cumulative_power : ndarray of float64
    Running sums of the periodogram divided by its total (ending at 1); undivided (all zeros)
    when the total power is 0. Both arrays are empty for an empty series.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
periodogram : The raw periodogram.
spectral_rolloff : Frequency where the cumulative share reaches a level.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter. Because the mean is not removed, the bin at f = 0 carries mean(x)^2;
demean the series first for Bartlett's white-noise test.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> freqs, cum = ts.cumulative_periodogram(c)
>>> np.round(cum, 4)
array([0.1111, 0.1111, 0.1111, 1.    , 1.    , 1.    , 1.    , 1.    , 1.    ])
)doc"),
        row<"dominant_frequency(x)", tsa::dominant_frequency>(177, "Frequency of the largest non-zero periodogram bin."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
float
    The frequency (cycles per sample) of the largest periodogram bin other than f = 0; among
    equal maxima the highest frequency. NaN when n < 2.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
periodogram, spectral_peaks

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter. The period in samples is 1 / frequency.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> ts.dominant_frequency(c)
0.1875
>>> ts.dominant_frequency(np.array([1.0, 2.0]))
0.5
)doc"),
        row<"spectral_entropy(x)", tsa::spectral_entropy>(178, "Shannon entropy (nats) of the normalised periodogram."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
float
    -sum(p_j ln p_j) over the bins with positive power, p_j = P_j / sum(P), in nats; NaN for an
    empty series or zero total power.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
spectral_flatness : Another measure of how flat the spectrum is.
periodogram

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter. The entropy is not normalised by ln(number of bins); the bin at f = 0
(the mean) takes part.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> round(ts.spectral_entropy(c), 4)
0.3488
)doc"),
        row<"bartlett_psd(x, nperseg=256)", tsa::bartlett_psd>(
            179, "Bartlett power spectral density (non-overlapping Hann segments) as (freqs, psd)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
nperseg : int, default 256
    Segment length L.

Returns
-------
freqs : ndarray of float64
    j / L for j = 0 ... floor(L/2), in cycles per sample.
psd : ndarray of float64
    The averaged power spectral density at those frequencies.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
welch_psd : Overlapping segments.
periodogram : The raw periodogram.
scipy.signal.welch : The SciPy counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

Each segment has its mean removed and is multiplied by a periodic Hann window w; its power
|FFT|^2 / sum(w^2) is averaged over the segments and doubled except at 0 and (for even nperseg)
at 0.5. This is a density with unit sampling rate, equal to SciPy's ``welch(x, nperseg=nperseg,
noverlap=0)`` with its defaults (Hann window, constant detrend, density scaling, fs = 1), over
the floor(n / L) non-overlapping segments. Unlike the classical Bartlett method, the segments
are Hann-windowed.

When the series is shorter than `nperseg`, the result is the raw ``periodogram`` of the whole
series (frequencies j / n, no window, no mean removal) with no error or warning. Cost: O(n log
L). Deterministic.

References
----------
.. [1] Bartlett, M. S., "Periodogram analysis and continuous spectra", Biometrika 37(1/2), 1-16,
   1950.
.. [2] Welch, P. D., "The use of fast Fourier transform for the estimation of power spectra: a
   method based on time averaging over short, modified periodograms", IEEE Transactions on Audio and
   Electroacoustics 15(2), 70-73, 1967.

Examples
--------
>>> s = np.sin(2 * np.pi * 0.125 * np.arange(64)) + 0.1 * np.cos(np.arange(64))
>>> freqs, psd = ts.bartlett_psd(s, nperseg=16)
>>> freqs[np.argmax(psd)]
np.float64(0.125)
)doc"),
        row<"spectral_peaks(x, n_peaks=5, min_height=0.0)", tsa::spectral_peaks>(
            180, "The largest local maxima of the periodogram as (freqs, powers)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
n_peaks : int, default 5
    Largest number of peaks returned, >= 0.
min_height : float, default 0.0
    Smallest power a peak may have.

Returns
-------
freqs : ndarray of float64
    The frequencies of the peaks, largest power first.
powers : ndarray of float64
    Their periodogram powers, in non-increasing order. Both arrays are empty when there is no
    peak or n < 2.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
dominant_frequency : The single largest bin.
periodogram

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

A bin j is a peak when 2 <= j <= floor(n/2) - 1, its power is at least `min_height` and
strictly greater than both neighbours: plateaus are not peaks, and the bins at 0, 1/n and the
last frequency never are. Equal powers keep ascending frequency order. Tiny rounding-level
bumps count as peaks unless `min_height` excludes them. The raw one-sided periodogram is P_j =
|X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in cycles per sample,
doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2). No mean is removed
and no window is applied: the mean shows up as the power at f = 0. This is the 'spectrum'
scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not its default (a
density with the mean removed), and there is no sampling-rate parameter.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
...               -1.1, -0.3])
>>> freqs, powers = ts.spectral_peaks(x, n_peaks=3)
>>> freqs, np.round(powers, 4)
(array([0.125, 0.375]), array([0.5968, 0.0035]))
)doc"),
        row<"spectral_flatness(x)", tsa::spectral_flatness>(
            181, "Geometric over arithmetic mean of the periodogram bins above 1e-10."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
float
    The geometric mean over the arithmetic mean of the periodogram bins with power > 1e-10, in
    (0, 1]; NaN when no bin exceeds 1e-10.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
spectral_entropy
periodogram

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

Bins at or below 1e-10 are left out (an absolute threshold, so the result depends on the scale
of x), which keeps exact zeros from sending the geometric mean to 0. The raw one-sided
periodogram is P_j = |X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in
cycles per sample, doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2).
No mean is removed and no window is applied: the mean shows up as the power at f = 0. This is
the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not
its default (a density with the mean removed), and there is no sampling-rate parameter.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> round(ts.spectral_flatness(c), 4)
0.6285
)doc"),
        row<"band_power(x, freq_low=0.0, freq_high=0.5)", tsa::band_power>(
            182, "Summed periodogram power over freq_low <= f <= freq_high."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
freq_low : float, default 0.0
    Lower end of the band, in cycles per sample (inclusive).
freq_high : float, default 0.5
    Upper end of the band (inclusive), >= `freq_low`. Edges beyond [0, 0.5] are accepted.

Returns
-------
float
    The sum of the periodogram bins with freq_low <= f <= freq_high; 0.0 when no bin lies in
    the band, NaN for an empty series.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)"; then "freq_low
    must be <= freq_high" when `freq_low` > `freq_high` or either is NaN.
TypeError
    "The given array is not contiguous".

See Also
--------
periodogram
spectral_centroid

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The power is summed, not integrated (no multiplication by the bin width 1/n); with the default
band it is the total power mean(x^2). The raw one-sided
periodogram is P_j = |X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in
cycles per sample, doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2).
No mean is removed and no window is applied: the mean shows up as the power at f = 0. This is
the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not
its default (a density with the mean removed), and there is no sampling-rate parameter.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> round(ts.band_power(c), 6)
2.25
>>> round(ts.band_power(c, 0.1, 0.25), 6)
2.0
)doc"),
        row<"spectral_centroid(x)", tsa::spectral_centroid>(183, "Power-weighted mean frequency."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.

Returns
-------
float
    sum(f_j P_j) / sum(P_j), the power-weighted mean frequency in cycles per sample; NaN for an
    empty series or zero total power.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)".
TypeError
    "The given array is not contiguous".

See Also
--------
spectral_rolloff
band_power
periodogram

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter. The power of the mean at f = 0 pulls the centroid towards 0; demean
first if that is not wanted.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> round(ts.spectral_centroid(c), 4)
0.1667
)doc"),
        row<"spectral_rolloff(x, percentile=0.85)", tsa::spectral_rolloff>(
            184, "Lowest frequency below which the given share of the power lies."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series.
percentile : float, default 0.85
    Share of the total power, as a fraction in [0, 1] (0.85, not 85).

Returns
-------
float
    The lowest periodogram frequency at which the cumulative power reaches percentile * total;
    the last frequency when rounding keeps the cumulative sum below it. NaN for an empty
    series or zero total power.

Raises
------
ValueError
    "x is too long for the Fourier transform (at most 268435456 values)"; then "percentile
    must be in [0, 1]" when `percentile` is outside [0, 1] or NaN.
TypeError
    "The given array is not contiguous".

See Also
--------
cumulative_periodogram
spectral_centroid

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
flow through the arithmetic.

The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
:math:`f_j = j / n`, :math:`j = 0, \dots, \lfloor n/2 \rfloor`, in cycles per sample, doubled
except at f = 0 and (for even n) at 0.5, so that :math:`\sum_j P_j = \overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
scaling='spectrum')``, not its default (a density with the mean removed), and there is no
sampling-rate parameter.

Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
length n, O(n log n). Deterministic.

Examples
--------
>>> t = np.arange(16)
>>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
>>> ts.spectral_rolloff(c)
0.1875
>>> ts.spectral_rolloff(c, 0.05)
0.0
)doc"),
    };
    // The array converts to std::span<const FunctionRow> through span's array constructor, which
    // takes the size from the array type. With 25 rows the span has size 25, and element i is the
    // i-th row as written. Callers get const access only, so they cannot change the shared static
    // rows.
    return table;
}

}  // namespace tarnel::rows
