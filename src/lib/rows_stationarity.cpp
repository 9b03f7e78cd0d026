// The Dickey-Fuller regression, the ADF test and the further stationarity tests.
#include "kernels/tsa/stationarity.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

// Returns the rows for the stationarity tests, one per kernel in tsa. Each row<signature,
// kernel>(number, text) pairs the signature text, with its string defaults in escaped quotes, with
// the kernel it calls. The table is a function-local static, so it is built once on the first call
// and lives until the program ends; that is what keeps the returned span valid. The summary
// literal and the raw doc literal have no comma between them, so they join at compile time into
// one string. The raw literal starts with two newlines, which put a blank line between the summary
// and the Parameters heading.
std::span<const FunctionRow> stationarity() {
    static const FunctionRow table[] = {
        row<"adf_test(x, regression=\"c\", max_lag=None)", tsa::adf_test>(
            142, "Augmented Dickey-Fuller t statistic and MacKinnon p-value; regression 'c', 'ct' or 'n'."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
regression : {"c", "ct", "n", "nc"}, default "c"
    Deterministic terms: constant, constant and linear trend, or none ("n" and "nc" are the
    same; the empty string means "c"). Matched case-sensitively.
max_lag : int or None, default None
    The number p of lagged differences, used as given; None means 0 (the plain Dickey-Fuller
    regression).

Returns
-------
tuple of float
    (t_stat, p_value); (nan, nan) when the series is too short for p (n <= p + 2 or no degrees
    of freedom left), the regression is singular (for example an all-zero series) or the
    coefficient variance is not positive.

Raises
------
ValueError
    "regression must be one of 'c', 'ct', 'n' (got '<regression>')".
TypeError
    "The given array is not contiguous".

See Also
--------
kpss_test : Test with stationarity as the null.
pp_test : Phillips-Perron test.
zivot_andrews_test : Unit root against a broken trend.
integration_order_test : ADF of the level and the difference.
statsmodels.tsa.stattools.adfuller : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

The Dickey-Fuller regression of the difference x[t] - x[t-1] on the deterministic terms
(constant; constant and linear trend t, the 0-based position), the lagged level x[t-1] and p
lagged differences is solved by least squares through the normal equations (LU with partial
pivoting); the statistic is the t ratio of the lagged-level coefficient :math:`\gamma` in

.. math::

    \Delta x_t = \alpha + \beta t + \gamma x_{t-1} + \sum_{i=1}^{p} \delta_i \Delta x_{t-i} + e_t

(:math:`\alpha` and :math:`\beta t` as `regression` asks). Cost: O(n p^2 + p^3).

The p-value is MacKinnon's (1994) response-surface approximation for one variable, the one
statsmodels' ``mackinnonp`` uses: Phi of a polynomial in t, exactly 1 above and 0 below the
ends of the table.

Null hypothesis: a unit root. There is no automatic lag selection: statsmodels' ``adfuller``
picks the lag by AIC by default, and equals this function only with ``adfuller(x, maxlag=p,
autolag=None, regression=...)``.

References
----------
.. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
   series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.
.. [2] Said, S. E. and Dickey, D. A., "Testing for unit roots in autoregressive-moving average
   models of unknown order", Biometrika 71(3), 599-607, 1984.
.. [3] MacKinnon, J. G., "Approximate asymptotic distribution functions for unit-root and
   cointegration tests", Journal of Business & Economic Statistics 12(2), 167-176, 1994.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> t, p = ts.adf_test(e)
>>> round(t, 3), p < 0.001
(-14.031, True)
>>> t, p = ts.adf_test(w)
>>> round(t, 3), round(p, 3)
(-2.075, 0.255)
>>> [round(v, 3) for v in ts.adf_test(w, "ct", 2)]
[-1.386, 0.865]
)doc"),
        row<"kpss_test(x, regression=\"c\", max_lag=None)", tsa::kpss_test>(
            143, "KPSS level ('c') or trend ('ct') stationarity statistic and table p-value."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
regression : {"c", "ct"}, default "c"
    Null hypothesis of level ('c') or trend ('ct') stationarity; matched exactly.
max_lag : int or None, default None
    Lags of the long-run variance, capped at n - 1; None chooses them automatically (see
    Notes).

Returns
-------
tuple of float
    (statistic, pvalue); (nan, nan) when n <= 2 (before `regression` is examined) or the
    long-run variance is not positive.

Raises
------
ValueError
    "regression must be 'c' or 'ct'"; "max_lag is too large: the long-run variance would need
    <L> autocovariances of <n> values" (more than 2**36 products).
TypeError
    "The given array is not contiguous".

See Also
--------
trend_stationarity_test : KPSS with 'ct' and a verdict.
adf_test : Test with a unit root as the null.
statsmodels.tsa.stattools.kpss : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

KPSS statistic :math:`\sum_j S_j^2 / (n^2 \lambda)` of the partial sums :math:`S_j` of the
residuals from the mean ('c') or a least-squares line ('ct'), with the long-run variance
:math:`\lambda` from Bartlett-weighted
autocovariances up to the lag count. The automatic lag count is the data-dependent rule of
Hobijn, Franses and Ooms (1998), as statsmodels' ``kpss(nlags='auto')``, whose statistics and
p-values these equal. Cost: O(n L).

The p-value is interpolated linearly in the KPSS table (level: 0.347, 0.463, 0.574, 0.739;
trend: 0.119, 0.146, 0.176, 0.216 for 0.10, 0.05, 0.025, 0.01) and clipped to [0.01, 0.10]
without a warning: 0.10 means 'at least 0.10' and 0.01 'at most 0.01'.

Null hypothesis: stationarity (the reverse of ``adf_test``). Unlike the ADF functions, 'n' and
the empty string are refused.

References
----------
.. [1] Kwiatkowski, D.; Phillips, P. C. B.; Schmidt, P. and Shin, Y., "Testing the null hypothesis
   of stationarity against the alternative of a unit root", Journal of Econometrics 54(1-3),
   159-178, 1992.
.. [2] Hobijn, B.; Franses, P. H. and Ooms, M., "Generalizations of the KPSS-test for stationarity",
   Statistica Neerlandica 58(4), 483-502, 2004.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> stat, p = ts.kpss_test(e)
>>> round(stat, 4), p
(0.3104, 0.1)
>>> stat, p = ts.kpss_test(w, "ct", 4)
>>> round(stat, 4), p
(0.2749, 0.01)
)doc"),
        row<"pp_test(x, regression=\"c\")", tsa::pp_test>(144, "Phillips-Perron Z_t statistic and p-value."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
regression : {"c", "ct", "n", "nc"}, default "c"
    Deterministic terms, as in ``adf_test`` (the empty string means "c").

Returns
-------
tuple of float
    (statistic, pvalue): the Phillips-Perron Z_t statistic and its MacKinnon p-value; (nan,
    nan) when the Dickey-Fuller regression cannot be fitted or a variance is not positive.

Raises
------
ValueError
    "regression must be one of 'c', 'ct', 'n' (got '<regression>')".
TypeError
    "The given array is not contiguous".

See Also
--------
adf_test : Augmented Dickey-Fuller test.
kpss_test

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

The Dickey-Fuller regression without lagged differences is fitted, and its t statistic is
corrected for serial correlation:

.. math::

    Z = t \sqrt{\gamma_0 / \lambda^2} - \frac{\mathrm{se}\,(\lambda^2 - \gamma_0)\, n}
    {2 \sigma \sqrt{\lambda^2}},

with :math:`\gamma_0 = e^\top e / n` the residual variance, :math:`\lambda^2` the Newey-West
long-run variance with Bartlett weights over
:math:`\min(n - 1, \max(1, \lceil 12 (n / 100)^{1/4} \rceil))` lags, n the number of
observations in the regression, se the standard error of the lagged-level coefficient and
:math:`\sigma` the regression's residual standard deviation. Null hypothesis: a unit root. The
p-value is MacKinnon's (1994) response-surface approximation for one variable, the one
statsmodels' ``mackinnonp`` uses: Phi of a polynomial in t, exactly 1 above and 0 below the
ends of the table. Cost: O(n l).

References
----------
.. [1] Phillips, P. C. B. and Perron, P., "Testing for a unit root in time series regression",
   Biometrika 75(2), 335-346, 1988.
.. [2] Newey, W. K. and West, K. D., "A simple, positive semi-definite, heteroskedasticity and
   autocorrelation consistent covariance matrix", Econometrica 55(3), 703-708, 1987.
.. [3] MacKinnon, J. G., "Approximate asymptotic distribution functions for unit-root and
   cointegration tests", Journal of Business & Economic Statistics 12(2), 167-176, 1994.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> z, p = ts.pp_test(w)
>>> round(z, 3), round(p, 3)
(-2.31, 0.169)
)doc"),
        row<"variance_ratio_test(x, lags=2)", tsa::variance_ratio_test>(
            145, "Lo-MacKinlay variance ratio of lags-period sums: (ratio, z, p-value)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    One-period returns (increments), not prices.
lags : int, default 2
    The holding period q, >= 2.

Returns
-------
tuple of float
    (vr, z_score, pvalue): the Lo-MacKinlay ratio of the variance of overlapping q-period sums
    to q times the one-period variance, its homoskedastic z statistic and the two-sided normal
    p-value. (nan, nan, nan) when q <= 1, n < q + 2 or the variance is not positive.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
ljung_box : Portmanteau test of the autocorrelations.
adf_test

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

.. math::

    \mathrm{VR} = \frac{\sum_i (u_i - q \mu)^2}{(1 - q/n)(n - q + 1)\, q\, s^2},

.. math::

    z = \frac{\mathrm{VR} - 1}{\sqrt{2 (2q - 1)(q - 1) / (3 q n)}},

over all overlapping sums :math:`u_i` of q consecutive values of `x`, with the mean
:math:`\mu` and the sample variance :math:`s^2` (divisor n - 1) of `x`. No
heteroskedasticity-robust version. Under a random walk (uncorrelated increments) VR is near 1.
Cost: O(n).

References
----------
.. [1] Lo, A. W. and MacKinlay, A. C., "Stock market prices do not follow random walks",
   Review of Financial Studies 1(1), 41-66, 1988.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> vr, z, p = ts.variance_ratio_test(e, lags=4)
>>> round(vr, 4), round(z, 4), round(p, 3)
(0.9971, -0.0215, 0.983)
)doc"),
        row<"zivot_andrews_test(x, max_lag=None)", tsa::zivot_andrews_test>(
            146, "Zivot-Andrews unit-root test with one break in intercept and trend: (statistic, break, p-value)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
max_lag : int or None, default None
    Number of lagged differences d; None means min(12, max(1, floor(sqrt(n)))).

Returns
-------
tuple
    (min_stat, breakpoint, pvalue): the smallest break-date t statistic (float), the index of
    its break (int, the first one attaining the minimum) and a p-value from a coarse table
    (float). (nan, 0, nan) when n < 20 or the series is too short for d lags and the 15 %
    trimming; (inf, t0, 0.15) when no candidate regression could be fitted.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
adf_test : Without a break.
kpss_test
statsmodels.tsa.stattools.zivot_andrews : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

For every candidate break TB from t0 = floor(0.15 n) to n - t0 - 1 the regression of the
difference on a constant, the trend t, the level shift DU = [t > TB], the trend shift DT = (t -
TB) [t > TB], the lagged level and d lagged differences is fitted; the statistic is the
smallest t ratio of the lagged level. Null hypothesis: a unit root without a break. Cost: O(n^2
d^2) (one regression per candidate).

The p-value is a step function of the statistic: below -5.57 it is 0.01, below -5.08 0.05,
below -4.82 0.10, otherwise 0.15. statsmodels' ``zivot_andrews`` interpolates simulated
critical values and chooses the lag by AIC by default, so its p-values differ.

References
----------
.. [1] Zivot, E. and Andrews, D. W. K., "Further evidence on the great crash, the oil-price shock,
   and the unit-root hypothesis", Journal of Business & Economic Statistics 10(3), 251-270, 1992.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> shifted = np.concatenate([e[:100], e[100:] + 5.0])
>>> stat, brk, p = ts.zivot_andrews_test(shifted)
>>> round(stat, 3), brk, p
(-10.975, 99, 0.01)
)doc"),
        row<"trend_stationarity_test(x)", tsa::trend_stationarity_test>(
            147, "KPSS trend-stationarity test: (statistic, p-value, p > 0.05)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.

Returns
-------
tuple
    (stat, pvalue, is_stationary): the KPSS trend-stationarity statistic (float), its table
    p-value (float, within [0.01, 0.10]) and pvalue > 0.05 (bool; False for a NaN p-value).
    (nan, nan, False) when n <= 2 or the long-run variance is not positive.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
kpss_test : The same test with a choice of null and lags.
statsmodels.tsa.stattools.kpss : The statsmodels counterpart.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

Equals ``kpss_test(x, "ct")`` (automatic lag count) with the verdict at the 5 % level. The
p-value is interpolated linearly in the KPSS table (level: 0.347, 0.463, 0.574, 0.739; trend:
0.119, 0.146, 0.176, 0.216 for 0.10, 0.05, 0.025, 0.01) and clipped to [0.01, 0.10] without a
warning: 0.10 means 'at least 0.10' and 0.01 'at most 0.01'.

References
----------
.. [1] Kwiatkowski, D.; Phillips, P. C. B.; Schmidt, P. and Shin, Y., "Testing the null hypothesis
   of stationarity against the alternative of a unit root", Journal of Econometrics 54(1-3),
   159-178, 1992.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> stat, p, ok = ts.trend_stationarity_test(e)
>>> round(stat, 4), p, ok
(0.0578, 0.1, True)
)doc"),
        row<"integration_order_test(x)", tsa::integration_order_test>(
            148, "ADF of the level and the first difference: (is_i0, is_i1, t level, t difference)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.

Returns
-------
tuple
    (is_i0, is_i1, adf_level, adf_diff1): is_i0 is True when the ADF p-value of the level is
    below 0.05; is_i1 is True when it is not but that of the first difference is; adf_level and
    adf_diff1 are the two ADF t statistics (not p-values). (False, False, nan, nan) when n <=
    2.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
adf_test : The test applied to both series.

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

Both tests are ``adf_test(., "c", 0)``: a constant and no lagged differences, at the 5 % level.
A series that is neither (is_i0 and is_i1 False) may be I(2) or the tests may have failed (NaN
statistics).

References
----------
.. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
   series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> i0, i1, t_level, t_diff = ts.integration_order_test(w)
>>> i0, i1, round(t_level, 3), round(t_diff, 3)
(False, True, -2.075, -14.028)
)doc"),
        row<"seasonal_diff_test(x, period=12)", tsa::seasonal_diff_test>(
            149, "ADF of the period-differenced series: (statistic, p-value, p < 0.05)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
period : int, default 12
    Seasonal lag s.

Returns
-------
tuple
    (stat, pvalue, is_stationary): the ADF t statistic and p-value of the seasonally
    differenced series x[i + s] - x[i], and pvalue < 0.05. (nan, nan, False) when s >= n or the
    regression cannot be fitted.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
seasonal_unit_root_test : ADF at lags 1, s and 2s.
adf_test

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

The ADF regression has a constant and no lagged differences. This is an ADF test of the
seasonal difference, not a seasonal unit-root test such as HEGY or OCSB. A period of 0 gives an
all-zero difference and (nan, nan, False).

References
----------
.. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
   series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> s = np.tile([1.0, 3.0, 2.0, 5.0], 12) + 0.1 * e[:48]
>>> stat, p, ok = ts.seasonal_diff_test(s, period=4)
>>> round(stat, 3), ok
(-5.369, True)
)doc"),
        row<"seasonal_unit_root_test(x, period=12)", tsa::seasonal_unit_root_test>(
            150, "ADF at lags 1, period and twice the period: list of (lag, statistic, p-value)."
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The series, in time order.
period : int, default 12
    Seasonal lag s.

Returns
-------
list of tuple
    (lag, stat, pvalue) entries: (1, ...) the ADF of the level; (s, ...) the ADF of x[i + s] -
    x[i] when s < n; (2s, ...) the ADF of x[i + 2s] - x[i] when 2s < n. lag is an int, stat and
    pvalue are floats (NaN when the regression cannot be fitted). An empty list when n < 2s.

Raises
------
TypeError
    "The given array is not contiguous".

See Also
--------
seasonal_diff_test : One seasonal lag with a verdict.
adf_test

Notes
-----
NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
thread.

Every entry is ``adf_test(., "c", 0)`` on the level or on a seasonal difference; it is not a
HEGY-type seasonal unit-root test. With period 0 the second and third entries are (0, nan,
nan).

References
----------
.. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
   series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

Examples
--------
>>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
>>> w = np.cumsum(e)                          # its random-walk-like sum
>>> [(lag, round(t, 3), round(p, 3)) for lag, t, p in ts.seasonal_unit_root_test(w, 12)]
[(1, -2.075, 0.255), (12, -2.668, 0.08), (24, -1.533, 0.517)]
>>> ts.seasonal_unit_root_test(w[:23], 12)
[]
)doc"),
    };
    // The array converts to a span whose length comes from the array itself, nine entries here, so
    // adding or removing a row needs no change at this line. The span points into the static table
    // and copies no rows. It would dangle if the table stopped being static.
    return table;
}

}  // namespace tarnel::rows
