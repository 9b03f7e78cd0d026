// Rolling moments: full-window mean, variance, standard deviation and z-score,
// their NaN-skipping same-length variants, and the exponentially weighted mean.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "lib/rolling.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace r = rolling_api;

// Returns the rolling-moment rows as a span over a function-local static array of nine rows, each
// pairing a signature with a kernel from rolling_api, an integer and a description. Two output
// layouts coexist here. The mean, var, std, mean_std and zscore rows return n - window + 1
// full-window entries. The three _nan rows and ewma_np return n entries. A caller moving between
// the two layouts must realign: full-window entry t - window + 1 describes the same window as
// same-length entry t once t >= window - 1.
std::span<const FunctionRow> rolling() {
    // The descriptions join a summary literal to a raw numpydoc literal, as in the robust table,
    // and their examples are doctests. For [1, 2, 4, 8, 16] with window 3, the means are 7/3, 14/3
    // and 28/3. For [1, 2, 4], the deviations -4/3, -1/3 and 5/3 square to 42/9, and divided by 2
    // that gives 2.3333 (std 1.5275). The oldest value then scores (1 - 2.3333) / 1.5275 =
    // -0.8729. Each later window doubles the previous one, so every score repeats.
    // rolling_mean_std_np promises arrays identical to the separate calls, so all these kernels
    // must share arithmetic.
    static const FunctionRow table[] = {
        row<"rolling_mean_np(a, window)", r::mean>(36, "Mean of every full window (length n - window + 1)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    The mean of every full window, n - window + 1 entries (empty when window > n).

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_nan_np : Means of the non-NaN values, one per position.
rolling_mean_std_np : Means and standard deviations in one pass.
rolling_multi_np : Several rolling statistics, trailing or centred, with a NaN policy.
pandas.core.window.rolling.Rolling.mean : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
the window ending at position t is entry t - window + 1.
This equals ``pandas.Series.rolling(window).mean()`` with its leading NaN entries removed.

A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
sums are rebuilt from scratch at the next window without one, so later windows are exact.

The window sums are Kahan-compensated running sums slid one value at a time (the entering
value added before the leaving one is removed); the spread comes from sums of the values
shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
whatever the window, and bit-identical results from run to run.

The running sum of the values is rebuilt from the window's own values when k times the
largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
magnitudes (k values): a large value that has left the window leaves its rounding behind.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> ts.rolling_mean_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3)
array([2.33333333, 4.66666667, 9.33333333])
>>> ts.rolling_mean_np(np.array([1.0, 2.0, np.nan, 4.0, 5.0, 6.0]), 2)
array([1.5, nan, nan, 4.5, 5.5])
>>> ts.rolling_mean_np(np.array([1.0, 2.0]), 3)
array([], dtype=float64)
)doc"),
        row<"rolling_var_np(a, window)", r::var>(37, "Sample variance (ddof=1) of every full window."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    The sample variance (divisor window - 1) of every full window, n - window + 1 entries
    (empty when window > n). With ``window=1`` every entry is NaN.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_std_np : Its square root.
var_np : The sample variance of a whole array.
pandas.core.window.rolling.Rolling.var : The pandas counterpart.

Notes
-----
The divisor is window - 1 (``ddof=1``, as ``pandas.Series.rolling(window).var()``); there is
no ddof argument. Each entry is the square of the engine's standard deviation, so a variance
that rounding would leave slightly negative is 0.0.

Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
the window ending at position t is entry t - window + 1.

A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
sums are rebuilt from scratch at the next window without one, so later windows are exact.

The window sums are Kahan-compensated running sums slid one value at a time (the entering
value added before the leaving one is removed); the spread comes from sums of the values
shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
whatever the window, and bit-identical results from run to run.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> np.round(ts.rolling_var_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
array([ 2.3333,  9.3333, 37.3333])
)doc"),
        row<"rolling_std_np(a, window)", r::std_dev>(38, "Sample standard deviation (ddof=1) of every full window."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    The sample standard deviation (divisor window - 1) of every full window, n - window + 1
    entries (empty when window > n). With ``window=1`` every entry is NaN.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_var_np : The rolling sample variance.
rolling_std_nan_np : Standard deviations of the non-NaN values, one per position.
rolling_mean_std_np : Means and standard deviations in one pass.
pandas.core.window.rolling.Rolling.std : The pandas counterpart.

Notes
-----
The divisor is window - 1 (``ddof=1``, as ``pandas.Series.rolling(window).std()``; bottleneck's
``move_std`` defaults to ``ddof=0``). A variance that rounding leaves slightly negative gives
0.0, so constant data give exactly 0.0.

Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
the window ending at position t is entry t - window + 1.

A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
sums are rebuilt from scratch at the next window without one, so later windows are exact.

The window sums are Kahan-compensated running sums slid one value at a time (the entering
value added before the leaving one is removed); the spread comes from sums of the values
shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
whatever the window, and bit-identical results from run to run.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> np.round(ts.rolling_std_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
array([1.5275, 3.0551, 6.1101])
>>> ts.rolling_std_np(np.array([5.0, 5.0, 5.0]), 2)
array([0., 0.])
)doc"),
        row<"rolling_mean_std_np(a, window)", r::mean_std>(
            39, "Means and sample standard deviations (ddof=1) of every full window, as a tuple."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
mean : ndarray of float64, 1-D
    The mean of every full window, n - window + 1 entries.
std : ndarray of float64, 1-D
    The sample standard deviation (divisor window - 1) of every full window, the same length;
    NaN when ``window=1``.

    Both are empty when window > n.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_np, rolling_std_np : The two results separately.
rolling_zscore_np : Scores built from the same sums.

Notes
-----
One pass computes both, and each array is identical to the one ``rolling_mean_np`` and
``rolling_std_np`` return. The divisor is window - 1 (``ddof=1``).

Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
the window ending at position t is entry t - window + 1.

A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
sums are rebuilt from scratch at the next window without one, so later windows are exact.

The window sums are Kahan-compensated running sums slid one value at a time (the entering
value added before the leaving one is removed); the spread comes from sums of the values
shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
whatever the window, and bit-identical results from run to run.

The running sum of the values is rebuilt from the window's own values when k times the
largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
magnitudes (k values): a large value that has left the window leaves its rounding behind. The sums of the shifted values, which give the spread, are
re-anchored on their own.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> m, s = ts.rolling_mean_std_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3)
>>> np.round(m, 4)
array([2.3333, 4.6667, 9.3333])
>>> np.round(s, 4)
array([1.5275, 3.0551, 6.1101])
)doc"),
        row<"rolling_zscore_np(a, window)", r::zscore>(
            40, "Z-score of the oldest value of every full window against that window (ddof=1)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    n - window + 1 entries (empty when window > n): entry i is (a[i] - mean_i) / std_i, where
    a[i] is the first (oldest) value of window i and mean_i, std_i (divisor window - 1) describe
    that window. 0.0 where the window is constant; NaN where the standard deviation is not
    finite (``window=1``, or the window holds a NaN or an infinity).

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_zscore_nan_np : Scores of the newest value of each trailing window, NaN skipped.
zscore_np : Z-scores against the whole array.

Notes
-----
The value scored is the oldest value of each window, not the newest one as in the usual
``(s - s.rolling(w).mean()) / s.rolling(w).std()`` of pandas; the output has the full-window
length and no NaN padding. A constant window scores 0.0, not NaN.

Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
the window ending at position t is entry t - window + 1.

A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
sums are rebuilt from scratch at the next window without one, so later windows are exact.

The window sums are Kahan-compensated running sums slid one value at a time (the entering
value added before the leaving one is removed); the spread comes from sums of the values
shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
whatever the window, and bit-identical results from run to run.

The running sum of the values is rebuilt from the window's own values when k times the
largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
magnitudes (k values): a large value that has left the window leaves its rounding behind.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> np.round(ts.rolling_zscore_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
array([-0.8729, -0.8729, -0.8729])
>>> ts.rolling_zscore_np(np.array([5.0, 5.0, 5.0]), 2)
array([0., 0.])
)doc"),
        row<"rolling_mean_nan_np(a, window)", r::mean_nan>(
            44, "Mean of the non-NaN values of the trailing window at each position (length n)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    n entries: entry i is the mean of the non-NaN values among a[max(0, i - window + 1)], ...,
    a[i]; NaN where that window holds no such value.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_np : Full-window means with NaN confined to its windows.
mean_skipna_np : The mean of the non-NaN values of a whole array.
pandas.core.window.rolling.Rolling.mean : The pandas counterpart.

Notes
-----
Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
This equals ``pandas.Series.rolling(window, min_periods=1).mean()``.

NaN policy: skip. NaN values are left out of each window (the window still spans `window`
positions); infinities are counted like other values.
A window holding an infinity gets its IEEE mean (NaN with both signs); the sums are
rebuilt after it leaves, so later windows are exact.

The running sums are plain (uncompensated) sums in index order: O(n) time whatever the window,
bit-identical results from run to run.

The running sum of the values is rebuilt from the window's own values when k times the
largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
magnitudes (k values): a large value that has left the window leaves its rounding behind.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> ts.rolling_mean_nan_np(np.array([np.nan, 1.0, np.nan, 3.0]), 2)
array([nan,  1.,  1.,  3.])
>>> ts.rolling_mean_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3)
array([1. , 1. , 2. , 3.5, 3.5, 6. ])
)doc"),
        row<"rolling_std_nan_np(a, window)", r::std_nan>(
            45, "Sample standard deviation (ddof=1) of the non-NaN values of the trailing window at each position."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    n entries: entry i is the sample standard deviation (divisor k - 1) of the k non-NaN values
    among a[max(0, i - window + 1)], ..., a[i]; NaN where k < 2 or the window holds an infinity.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_std_np : Full-window standard deviations.
std_skipna_np : The standard deviation of the non-NaN values of a whole array.
pandas.core.window.rolling.Rolling.std : The pandas counterpart.

Notes
-----
Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
This equals ``pandas.Series.rolling(window, min_periods=2).std()``. The divisor is k - 1
(``ddof=1``), k counting the non-NaN values of the window.

NaN policy: skip. NaN values are left out of each window (the window still spans `window`
positions); infinities are counted like other values.
A variance that rounding leaves slightly negative gives 0.0.

Running sums of the values shifted by the first finite value of the array and of their squares,
:math:`\mathrm{var} = (s_2 - s_1^2 / k) / (k - 1)` over the k values kept in the window; after a window with an infinity the sums are rebuilt from
scratch. O(n) time whatever the window; bit-identical results from run to run.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> ts.rolling_std_nan_np(np.array([1.0, 2.0, 3.0]), 3)
array([       nan, 0.70710678, 1.        ])
>>> np.round(ts.rolling_std_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3), 4)
array([   nan,    nan, 1.4142, 0.7071, 0.7071, 2.8284])
)doc"),
        row<"rolling_zscore_nan_np(a, window)", r::zscore_nan>(
            46, "Z-score of each value against the non-NaN values of its trailing window (ddof=1)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1. A window longer than the series is not an error.

Returns
-------
ndarray of float64, 1-D
    n entries: entry i is (a[i] - m_i) / s_i, with m_i and s_i (divisor k - 1) the mean and
    standard deviation of the k non-NaN values of the trailing window ending at i, a[i]
    included. NaN where a[i] is NaN, where k < 2, where the window is constant (s_i = 0), or
    where it holds an infinity.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int ("argument 'window': ...").
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_zscore_np : Full-window scores of the oldest value.
rolling_mean_nan_np, rolling_std_nan_np : The location and spread used here.

Notes
-----
Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
This equals ``(s - r.mean()) / r.std()`` with ``r = s.rolling(window, min_periods=2)``
in pandas. Unlike ``rolling_zscore_np``, the newest value is scored and a constant window gives
NaN.

NaN policy: skip. NaN values are left out of each window (the window still spans `window`
positions); infinities are counted like other values.

The same shifted running sums as ``rolling_std_nan_np``: O(n) time whatever the window,
bit-identical results from run to run.

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> np.round(ts.rolling_zscore_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3), 4)
array([   nan,    nan, 0.7071, 0.7071,    nan, 0.7071])
)doc"),
        row<"ewma_np(a, alpha)", r::ewma>(47, "Exponentially weighted moving average with smoothing factor alpha."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The series, C- or F-contiguous.
alpha : float
    The smoothing factor, 0 < alpha <= 1; larger values follow the series more closely.

Returns
-------
ndarray of float64, 1-D
    n entries: y[0] = a[0] and y[i] = y[i - 1] * (1 - alpha) + a[i] * alpha. Empty for an empty
    `a`; a copy of `a` when ``alpha=1``.

Raises
------
ValueError
    "alpha must satisfy 0 < alpha <= 1" when `alpha` is outside (0, 1] or NaN.
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `alpha` is not a real number.

See Also
--------
rolling_mean_np : The unweighted moving average.
pandas.core.window.ewm.ExponentialMovingWindow.mean : The pandas counterpart.

Notes
-----
The recursive form without bias adjustment: this equals
``pandas.Series.ewm(alpha=alpha, adjust=False).mean()`` on data without NaN.

NaN policy: propagate. A NaN makes its own and every later entry NaN (pandas carries the last
value over a NaN instead).

One pass in index order, O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.ewma_np(np.array([1.0, 2.0, 3.0, 4.0]), 0.5)
array([1.   , 1.5  , 2.25 , 3.125])
>>> ts.ewma_np(np.array([1.0, np.nan, 3.0]), 0.5)
array([ 1., nan, nan])
)doc"),
    };
    // Returning the array gives a span of exactly its nine rows, valid for the whole program
    // because the array is static. The NaN-skipping doctests trace as follows. rolling_mean_nan_np
    // on [1, nan, 3, 4, nan, 8] with window 3 keeps {1}, {1}, {1, 3}, {3, 4}, {3, 4} and {4, 8},
    // giving 1, 1, 2, 3.5, 3.5, 6. rolling_std_nan_np on [1, 2, 3] gives NaN for k = 1, then
    // 0.7071 for {1, 2} and 1 for {1, 2, 3}. ewma_np with alpha 0.5 on [1, 2, 3, 4] gives 1, 0.5 *
    // 1 + 0.5 * 2 = 1.5, then 2.25 and 3.125.
    return table;
}

}  // namespace tarnel::rows
