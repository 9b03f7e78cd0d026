// Robust fitting and scoring under a configurable policy, the class that holds
// a parsed policy, and the rolling median.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/robust/policies.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::method;
using frame::row;
namespace r = robust;

// Returns the free-function rows of the robust group as a span over a function-local static array.
// The rows are built once, on the first call, and every later call views the same storage, so
// nothing is copied and the span never dangles. The span's length comes from the array's own size,
// so adding a row needs no count updated elsewhere. Each row pairs a signature text with a kernel
// from the robust namespace, an integer and a description. Defaults in the signature keep their
// quotes escaped, because the signature is itself a string literal.
std::span<const FunctionRow> robust_policies() {
    // Each description is a summary literal followed by an R"doc(...)doc" raw literal; adjacent
    // literals are joined at compile time. The raw form lets backslashes such as \mu, \psi and
    // \le, and unescaped double quotes, stand as written. The examples are doctests, so kernel
    // changes must keep their outputs. For x = [1, 2, 3, 4, 100], the median is 3 and the absolute
    // deviations 2, 1, 0, 1, 97 have median 1, so the scale is 1.482602218505602. With
    // scale="iqr", q1 = 2 and q3 = 4 sit at positions 1 and 3 of the sorted values, giving 2.0.
    static const FunctionRow table[] = {
        row<"robust_fit(x, location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
            "mad_consistent=True)",
            r::robust_fit>(31, "Compute robust location and scale - OPTIMIZED"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The data, C- or F-contiguous.
location : {"median", "trimmed_mean", "huber"}, default "median"
    The location estimator: the median; the mean after cutting `trim` of the sorted values
    from each end; or the Huber M-estimate started at the median.
scale : {"mad", "iqr", "qn"}, default "mad"
    The scale estimator: the median absolute deviation (normal-consistent when
    `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
    ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
c : float, default 1.345
    The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
trim : float, default 0.1
    The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
    invalid value gives a NaN location instead of an error.
max_iter : int, default 50
    The largest number of Huber updates, >= 0; 0 returns the median.
tol : float, default 1e-6
    The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
    (0 iterates until the step is exactly zero or `max_iter` is reached).
mad_consistent : bool, default True
    Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
    standard deviation of normal data; False keeps the raw MAD.

Returns
-------
location : float
    The location estimate; NaN for an empty `x` or one holding a NaN.
scale : float
    The scale estimate; NaN for an empty `x` or one holding a NaN.

Raises
------
ValueError
    "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
    scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
    braces; the location is checked first. The texts are compared exactly (case matters).
    Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
    NaN, and "tol must be >= 0" when `tol` is negative or NaN.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"; checked
    before the option texts), or an option has the wrong type (`location`, `scale` str; `c`,
    `trim`, `tol` real numbers; `max_iter` int; `mad_consistent` bool).
OverflowError
    If `max_iter` is negative ("can't convert negative int to unsigned").

See Also
--------
RobustStats : The same estimates with the options parsed once.
robust_score : Robust z-scores from these estimates.
median_np, mad_std_np, qn_scale_np, huber_location_np : The single estimators.

Notes
-----
The option texts are parsed at every call; for repeated fits with one configuration a
``RobustStats`` object avoids that and gives identical results.

Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
are ordinary values):

- "median": the middle value, or the mean of the two middle values.
- "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
- "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
  all iterations. With :math:`u_i = (x_i - \mu) / s`, :math:`\psi_i = u_i` and weight 1 where
  :math:`|u_i| \le c`, else :math:`\psi_i = c \operatorname{sign}(u_i)` and weight
  :math:`c / |u_i|`; :math:`\mu \mathrel{+}= s \sum \psi_i / \sum w_i`. It stops after the
  update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
  the weight sum is 0; when s is not a positive finite number the median is returned. This
  differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
  and 30 iterations by default.
- "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
  (``scipy.stats.median_abs_deviation(x, scale="normal")``).
- "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
- "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
  differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
"qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
run.

References
----------
.. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
   35(1), 73-101, 1964.
.. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
   the American Statistical Association 88(424), 1273-1283, 1993.
.. [3] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> ts.robust_fit(x)
(3.0, 1.482602218505602)
>>> ts.robust_fit(x, scale="iqr")
(3.0, 2.0)
>>> ts.robust_fit(x, location="trimmed_mean", trim=0.6)
(nan, 1.482602218505602)
)doc"),
        row<"robust_score(x, location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
            "mad_consistent=True)",
            r::robust_score>(32, "Compute robust z-scores - OPTIMIZED"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The data, C- or F-contiguous.
location : {"median", "trimmed_mean", "huber"}, default "median"
    The location estimator: the median; the mean after cutting `trim` of the sorted values
    from each end; or the Huber M-estimate started at the median.
scale : {"mad", "iqr", "qn"}, default "mad"
    The scale estimator: the median absolute deviation (normal-consistent when
    `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
    ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
c : float, default 1.345
    The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
trim : float, default 0.1
    The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
    invalid value gives a NaN location instead of an error.
max_iter : int, default 50
    The largest number of Huber updates, >= 0; 0 returns the median.
tol : float, default 1e-6
    The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
    (0 iterates until the step is exactly zero or `max_iter` is reached).
mad_consistent : bool, default True
    Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
    standard deviation of normal data; False keeps the raw MAD.

Returns
-------
ndarray of float64, 1-D
    (x - location) / scale, element by element, with the estimates of ``robust_fit``. All NaN
    when the scale is zero, NaN or infinite (for example a constant `x`). An empty `x` gives
    a one-element array ``[nan]``, not an empty array.

Raises
------
ValueError
    "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
    scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
    braces; the location is checked first. The texts are compared exactly (case matters).
    Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
    NaN, and "tol must be >= 0" when `tol` is negative or NaN.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"; checked
    before the option texts), or an option has the wrong type (`location`, `scale` str; `c`,
    `trim`, `tol` real numbers; `max_iter` int; `mad_consistent` bool).
OverflowError
    If `max_iter` is negative ("can't convert negative int to unsigned").

See Also
--------
RobustStats.score : The same scores with the options parsed once.
robust_fit : The location and scale used.
zscore_np : Classical z-scores.

Notes
-----
The option texts are parsed at every call; ``RobustStats(...).score(x)`` gives identical
results without that.

Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
are ordinary values):

- "median": the middle value, or the mean of the two middle values.
- "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
- "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
  all iterations. With :math:`u_i = (x_i - \mu) / s`, :math:`\psi_i = u_i` and weight 1 where
  :math:`|u_i| \le c`, else :math:`\psi_i = c \operatorname{sign}(u_i)` and weight
  :math:`c / |u_i|`; :math:`\mu \mathrel{+}= s \sum \psi_i / \sum w_i`. It stops after the
  update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
  the weight sum is 0; when s is not a positive finite number the median is returned. This
  differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
  and 30 iterations by default.
- "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
  (``scipy.stats.median_abs_deviation(x, scale="normal")``).
- "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
- "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
  differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
"qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
run. Writing the scores is one more O(n) pass.

References
----------
.. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
   35(1), 73-101, 1964.
.. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
   the American Statistical Association 88(424), 1273-1283, 1993.
.. [3] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> np.round(ts.robust_score(x), 4)
array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4255])
>>> np.round(ts.robust_score(x, scale="iqr"), 4)
array([-1. , -0.5,  0. ,  0.5, 48.5])
>>> ts.robust_score(np.full(3, 2.0))
array([nan, nan, nan])
)doc"),
        row<"rolling_median(x, window)", r::rolling_median>(33, "Rolling median with adaptive algorithm - OPTIMIZED"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length. 0 or a window longer than the series is not an error (the result is
    then all NaN).

Returns
-------
ndarray of float64, 1-D
    n entries: entry i (i >= window - 1) is the median of x[i - window + 1], ..., x[i]; the
    first window - 1 entries are NaN, and so is every window that holds a NaN. An even window
    gives the mean of its two middle values.

Raises
------
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_multi_np : Rolling mean, std, var, count, min and max in one pass.
median_np : The median of a whole array.
pandas.core.window.rolling.Rolling.median : The pandas counterpart.

Notes
-----
Trailing windows with NaN padding at the start, like ``pandas.Series.rolling(window).median()``
(which, however, skips NaN within a window when ``min_periods`` allows; here a NaN makes its
windows NaN). Unlike the other rolling functions, ``window=0`` returns all NaN instead of
raising. Values are ordered by the IEEE total order; infinities are ordinary values.

Two heaps (a max-heap of the lower half, a min-heap of the upper half) are updated in place as
the window slides: O(n log window) time and O(window) memory; bit-identical results.

Examples
--------
>>> ts.rolling_median(np.array([1.0, 3.0, 2.0, 5.0]), 2)
array([nan, 2. , 2.5, 3.5])
>>> ts.rolling_median(np.array([1.0, np.nan, 2.0, 5.0, 4.0]), 2)
array([nan, nan, nan, 3.5, 4.5])
)doc"),
    };
    // The score doctests follow from the fit above. (1 - 3) / 1.4826 gives -1.349 and (100 - 3) /
    // 1.4826 gives 65.4255. With scale="iqr" the divisor is 2, so 100 scores 48.5, and a constant
    // input has zero scale and scores all NaN. The rolling_median doctest on [1, 3, 2, 5] with
    // window 2 gives NaN for the first entry, then (1 + 3) / 2 = 2, (3 + 2) / 2 = 2.5 and (2 + 5)
    // / 2 = 3.5. In the NaN example, the two windows that hold the NaN both give NaN.
    return table;
}

// Returns the class rows of the robust group: a single class, whose row carries the __new__
// signature, the factory make_robust_estimator, describe_robust_estimator, an integer, a dotted
// class name, a long description and the method table. Both tables are function-local statics, so
// the returned span and the method rows it reaches stay valid after the call and are shared by
// every caller. The constructor signature repeats the defaults of robust_fit, and its description
// says the options are parsed once, so fit and score take only the array.
std::span<const ClassRow> robust_policy_classes() {
    // Method rows carry no integer, unlike the free-function rows, and each signature lists $self
    // before x. fit and score wrap estimator_fit and estimator_score. Their doctests must agree
    // with robust_fit and robust_score under the same options. RobustStats().fit on [1, 2, 3, 4,
    // 100] gives (3.0, 1.482602218505602), and mad_consistent=False keeps the raw MAD of 1.0. An
    // empty array gives (nan, nan) from fit but the one-element [nan] from score, so the two
    // methods differ on empty input.
    static const FunctionRow methods[] = {
        method<"fit($self, x)", r::estimator_fit>(
            "Fit robust location and scale - OPTIMIZED\n\nZero string operations - uses pre-built enum config."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
location : float
    The location estimate of the configured policy; NaN for an empty `x` or one holding a NaN.
scale : float
    The scale estimate of the configured policy; NaN for an empty `x` or one holding a NaN.

Raises
------
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'") or is not contiguous ("The given array is not contiguous").

See Also
--------
RobustStats.score : Robust z-scores from these estimates.
robust_fit : The same estimates from option texts at each call.

Notes
-----
Identical to ``robust_fit(x, ...)`` with the constructor's options. Median and MAD come from
selection on copies of `x` (O(n) expected time); "iqr" sorts (O(n log n)); "qn" costs
O(n log n); "huber" adds O(n) per iteration. NaN guard: any NaN gives NaN; infinities are
ordinary values.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> ts.RobustStats().fit(x)
(3.0, 1.482602218505602)
>>> ts.RobustStats(mad_consistent=False).fit(x)
(3.0, 1.0)
>>> ts.RobustStats().fit(np.array([]))
(nan, nan)
)doc"),
        method<"score($self, x)", r::estimator_score>(
            "Compute robust z-scores - OPTIMIZED\n\nZero string operations - uses pre-built enum config."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of float64, 1-D
    (x - location) / scale, element by element, with the estimates of ``fit``. All NaN when the
    scale is zero, NaN or infinite (for example a constant `x`). An empty `x` gives a
    one-element array ``[nan]``, not an empty array.

Raises
------
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'") or is not contiguous ("The given array is not contiguous").

See Also
--------
RobustStats.fit : The location and scale used.
robust_score : The same scores from option texts at each call.

Notes
-----
Identical to ``robust_score(x, ...)`` with the constructor's options. The estimates cost as in
``fit``; writing the scores is one more O(n) pass. NaN guard: any NaN gives all NaN.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> np.round(ts.RobustStats().score(x), 4)
array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4255])
>>> ts.RobustStats().score(np.array([]))
array([nan])
)doc"),
    };
    // This array is declared after methods because the class row refers to that table by name. The
    // row's description lists every option and its ValueError texts because they are checked in
    // the constructor; fit and score raise only the array's TypeError. In the Qn doctest, the ten
    // pairwise differences of [1, 2, 3, 4, 100] sort as 1, 1, 1, 2, 2, 3, 96, 97, 98, 99. The
    // value at rank floor(10 / 4) = 2 is 1, and times 2.2219 that gives the printed 2.2219.
    static const ClassRow classes[] = {
        frame::class_row<"__new__(location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
                         "mad_consistent=True)",
                         r::make_robust_estimator, r::describe_robust_estimator>(
            30, "tarnel_stats.RobustStats",
            "Robust statistics estimator with configurable policies - OPTIMIZED\n\n"
            "Location: 'median', 'trimmed_mean' (cutting `trim` from each end) or 'huber' (tuning constant `c`,\n"
            "at most `max_iter` steps, stopping when a step is below `tol` times the scale).\n"
            "Scale: 'mad' (normal-consistent when `mad_consistent`), 'iqr' or 'qn'.\n\n"
            "The configuration is parsed once at construction and stored as enums: fit() and score() do no\n"
            "string operations."
R"doc(

Parameters
----------
location : {"median", "trimmed_mean", "huber"}, default "median"
    The location estimator: the median; the mean after cutting `trim` of the sorted values
    from each end; or the Huber M-estimate started at the median.
scale : {"mad", "iqr", "qn"}, default "mad"
    The scale estimator: the median absolute deviation (normal-consistent when
    `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
    ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
c : float, default 1.345
    The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
trim : float, default 0.1
    The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
    invalid value gives a NaN location instead of an error.
max_iter : int, default 50
    The largest number of Huber updates, >= 0; 0 returns the median.
tol : float, default 1e-6
    The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
    (0 iterates until the step is exactly zero or `max_iter` is reached).
mad_consistent : bool, default True
    Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
    standard deviation of normal data; False keeps the raw MAD.

Raises
------
ValueError
    "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
    scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
    braces; the location is checked first. The texts are compared exactly (case matters).
    Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
    NaN, and "tol must be >= 0" when `tol` is negative or NaN.
    Raised by the constructor.
TypeError
    If an option has the wrong type (`location`, `scale` str; `c`, `trim`, `tol` real
    numbers; `max_iter` int; `mad_consistent` bool).
OverflowError
    If `max_iter` is negative ("can't convert negative int to unsigned").

See Also
--------
robust_fit, robust_score : The same computations as free functions.

Notes
-----
Instances are immutable and expose no attributes; ``repr`` shows the configuration, with `c`
and `trim` to three decimals. Nothing is cached between calls: ``fit`` and ``score`` recompute
everything from their argument.

Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
are ordinary values):

- "median": the middle value, or the mean of the two middle values.
- "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
- "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
  all iterations. With :math:`u_i = (x_i - \mu) / s`, :math:`\psi_i = u_i` and weight 1 where
  :math:`|u_i| \le c`, else :math:`\psi_i = c \operatorname{sign}(u_i)` and weight
  :math:`c / |u_i|`; :math:`\mu \mathrel{+}= s \sum \psi_i / \sum w_i`. It stops after the
  update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
  the weight sum is 0; when s is not a positive finite number the median is returned. This
  differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
  and 30 iterations by default.
- "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
  (``scipy.stats.median_abs_deviation(x, scale="normal")``).
- "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
- "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
  differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
"qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
run.

Examples
--------
>>> r = ts.RobustStats()
>>> r
RobustStats(location='median', scale='mad', c=1.345, trim=0.100, mad_consistent=true)
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> r.fit(x)
(3.0, 1.482602218505602)
>>> ts.RobustStats(location="huber", scale="qn").fit(x)[1]
2.2219
)doc",
            methods),
    };
    // Returns a one-element span over the static class array. As with the function tables, nothing
    // is copied, so the class row and the method table it holds last for the whole program. The
    // repr doctest prints c as 1.345, trim as 0.100 and the boolean as lower-case true. The text
    // produced for an instance must keep that form, three decimals for c and trim, or that doctest
    // fails.
    return classes;
}

}  // namespace tarnel::rows
