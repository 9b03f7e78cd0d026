// The fused rolling engine, rolling order statistics and counters, rolling pairwise statistics
// and rolling autocorrelation.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/rolling/axis0.hpp"
#include "kernels/rolling/multi.hpp"
#include "kernels/rolling/multi_axis0.hpp"
#include "kernels/rolling/pairwise.hpp"
#include "kernels/tsa/rolling.hpp"
#include "kernels/tsa/rolling_autocorr.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace r = rolling;

// Builds the table of rows for this group and returns a view of it. Each entry is made by
// `row<signature, kernel>(number, text)`: the Python signature and the kernel function are
// template arguments, and the text is a summary literal followed directly by an `R"doc(...)"` raw
// literal, which the compiler joins into one string. A kernel can back more than one row:
// `r::rolling_cov_complete` serves both `rolling_cov_nan_np` and `rolling_cov_skipna`, and
// `r::rolling_corr_complete` serves both `rolling_corr_nan_np` and `rolling_corr_skipna`. Those
// pairs differ only in the signature, the number and the doc text.
std::span<const FunctionRow> rolling_extended() {
    // The function-local static array is built once, on the first call; C++ makes that first
    // initialisation thread-safe. It then lives until the program ends, so the span returned below
    // never dangles. The size comes from the number of initialisers, 22 here, so adding or
    // removing a row needs no size change. Rows keep the order written here, from the axis-0 mean
    // and std kernels down to the threshold counters. Anything that walks the span sees them in
    // that order.
    static const FunctionRow table[] = {
        row<"rolling_mean_std_axis0_np(x, window)", r::rolling_mean_std_axis0>(
            41, "Means and sample standard deviations (ddof=1) of every full trailing window of each column."
R"doc(

Parameters
----------
x : ndarray of float64, 2-D
    Rows are time, columns are series; must be row-major (C) contiguous.
window : int
    The window length in rows, >= 1. A window longer than the number of rows is not an
    error.

Returns
-------
mean : ndarray of float64, 2-D
    The mean of every full window of every column, shape (R - window + 1, C).
std : ndarray of float64, 2-D
    The sample standard deviation (divisor window - 1) of the same windows; all NaN when
    ``window=1``.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
    row-major contiguous (checked only when there is a window to compute, and when `x` has
    columns).
TypeError
    If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 2-D]'") or `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_axis0_np, rolling_std_axis0_np : The two results separately.
rolling_mean_std_np : The same for one series.
rolling_multi_axis0_np : More statistics, centred windows and NaN policies.

Notes
-----
Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
`x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
This equals ``pandas.DataFrame(x).rolling(window).mean()`` without its first window - 1
rows. The standard deviations use ``ddof=1``; a variance that rounding
leaves slightly negative gives 0.0.

A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
mean); that column's sums are rebuilt at the next window without one, so later windows are
exact.

The mean is formed as shift + mean of the shifted values (each column shifted by its first
value when finite), so it can differ from ``rolling_mean_axis0_np`` in the last bits.
Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
window; bit-identical results from run to run (independent of the processor's vector width).

The running sums are re-anchored when they no longer resolve the window. With A and B the
window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
since they were last built, the sums are rebuilt from the window's values around its newest
value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
window far from the origin (after a leading NaN, a first value far from the rest, a level
shift) and the rounding a large value leaves behind once it has left the window. The mean comes from the same sums.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
>>> m, s = ts.rolling_mean_std_axis0_np(x, 2)
>>> m
array([[ 1.5, 15. ],
       [ 3. ,  nan],
       [ 6. ,  nan],
       [12. , 45. ]])
>>> np.round(s, 4)
array([[0.7071, 7.0711],
       [1.4142,    nan],
       [2.8284,    nan],
       [5.6569, 7.0711]])
)doc"),
        row<"rolling_mean_axis0_np(x, window)", r::rolling_mean_axis0>(
            42, "Mean of every full trailing window of each column."
R"doc(

Parameters
----------
x : ndarray of float64, 2-D
    Rows are time, columns are series; must be row-major (C) contiguous.
window : int
    The window length in rows, >= 1. A window longer than the number of rows is not an
    error.

Returns
-------
ndarray of float64, 2-D
    The mean of every full window of every column, shape (R - window + 1, C).

Raises
------
ValueError
    "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
    row-major contiguous (checked only when there is a window to compute, and when `x` has
    columns).
TypeError
    If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 2-D]'") or `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_np : The same for one series.
rolling_mean_std_axis0_np : Means and standard deviations together.

Notes
-----
Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
`x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
This equals ``pandas.DataFrame(x).rolling(window).mean()`` without its first window - 1
rows.

A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
mean); that column's sums are rebuilt at the next window without one, so later windows are
exact.

Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
window; bit-identical results from run to run (independent of the processor's vector width).

Examples
--------
>>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
>>> ts.rolling_mean_axis0_np(x, 2)
array([[ 1.5, 15. ],
       [ 3. ,  nan],
       [ 6. ,  nan],
       [12. , 45. ]])
>>> ts.rolling_mean_axis0_np(x, 6).shape
(0, 2)
)doc"),
        row<"rolling_std_axis0_np(x, window)", r::rolling_std_axis0>(
            43, "Sample standard deviation (ddof=1) of every full trailing window of each column."
R"doc(

Parameters
----------
x : ndarray of float64, 2-D
    Rows are time, columns are series; must be row-major (C) contiguous.
window : int
    The window length in rows, >= 1. A window longer than the number of rows is not an
    error.

Returns
-------
ndarray of float64, 2-D
    The sample standard deviation (divisor window - 1) of every full window of every column,
    shape (R - window + 1, C); all NaN when ``window=1``.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
    row-major contiguous (checked only when there is a window to compute, and when `x` has
    columns).
TypeError
    If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 2-D]'") or `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_std_np : The same for one series.
rolling_mean_std_axis0_np : Means and standard deviations together.

Notes
-----
Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
`x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
This equals ``pandas.DataFrame(x).rolling(window).std()`` without its first window - 1
rows. The divisor is window - 1 (``ddof=1``); a variance that rounding
leaves slightly negative gives 0.0.

A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
mean); that column's sums are rebuilt at the next window without one, so later windows are
exact.

Each column is shifted by its first value (when finite) to keep the sums of squares well
conditioned.
Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
window; bit-identical results from run to run (independent of the processor's vector width).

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
>>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
>>> np.round(ts.rolling_std_axis0_np(x, 2), 4)
array([[0.7071, 7.0711],
       [1.4142,    nan],
       [2.8284,    nan],
       [5.6569, 7.0711]])
)doc"),
        row<"rolling_multi_np(x, window, min_periods=None, alignment=\"trailing\", nan_policy=\"propagate\", "
            "stats=None)",
            r::rolling_multi>(
            48,
            "Unified fused rolling statistics function (1D).\n\n"
            "stats: any of \"mean\", \"std\", \"var\", \"count\", \"min\", \"max\" (default [\"mean\"]); the result\n"
            "is a tuple with one array per entry, in the order given."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int
    The window length, >= 1.
min_periods : int or None, default None
    The least number of non-NaN values a window needs (1 <= min_periods <= window); None means
    the whole window (its truncated length near the ends when centred).
alignment : {"trailing", "centered"}, default "trailing"
    "trailing": windows x[i], ..., x[i + window - 1], n - window + 1 of them (none when
    window > n), no padding. "centered": one window per position, spanning floor(window / 2)
    positions on each side (window + 1 positions for an even window), truncated at the ends.
    Compared case-insensitively.
nan_policy : {"propagate", "ignore", "require_min_periods"}, default "propagate"
    "propagate": a trailing window holding a NaN gives NaN for every statistic. "ignore" and
    "require_min_periods" (identical): NaN values are skipped and a window is computed when it
    has at least `min_periods` non-NaN values. Compared case-insensitively.
stats : sequence of str or None, default None
    Any of "mean", "std", "var", "count", "min", "max" (a list or tuple; a plain str is
    refused); None means ["mean"]. One result per entry, in the order given.

Returns
-------
tuple of ndarray of float64, 1-D
    One array per entry of `stats`, in that order (a name listed twice gives two equal
    arrays); each has n - window + 1 entries when trailing and n when centred.

Raises
------
ValueError
    "Invalid alignment: '<value>'. Must be 'trailing' or 'centered'";
    "Invalid nan_policy: '<value>'. Must be 'propagate', 'ignore', or 'require_min_periods'";
    "window must be >= 1"; "min_periods must be >= 1 (or None)"; "min_periods (<m>) cannot
    exceed window (<w>)"; "Unknown stat: <name>"; "No valid statistics specified" (an empty
    `stats`). Checked in this order.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be
    converted to 'ndarray[float64, 1-D]'"), is not contiguous ("The given
    array is not contiguous"), `stats` is a str ("argument 'stats': a str
    cannot be taken as a list of values"), or another argument has the wrong type.
OverflowError
    If `window` or `min_periods` is negative.

See Also
--------
rolling_multi_axis0_np : The same for every column of a 2-D array.
rolling_mean_std_np : Trailing mean and standard deviation from running sums, O(n).
rolling_min, rolling_max : O(n) extremes.
pandas.core.window.rolling.Rolling.agg : The pandas counterpart.

Notes
-----
Statistics: "mean"; "std" and "var" with divisor count - 1 (``ddof=1``), NaN below two values;
"count", the number of values used, as a float; "min"; "max". With ``nan_policy="ignore"``,
mean, min and max need `min_periods` values and std and var at least max(min_periods, 2).
Like ``pandas.Series.rolling(window, min_periods, center=...)`` followed by ``.agg(stats)``,
except that trailing windows are not NaN-padded at the start, the "propagate" policy makes a
window holding a NaN NaN (count included) whatever `min_periods`, and a centred even window
spans window + 1 positions. In centred mode "count" always reports the non-NaN values.

Infinities are ordinary values (a window holding one has an infinite mean and a NaN spread).

Every window is accumulated from scratch with Kahan-compensated sums of the values shifted by
the window's first value, so a NaN affects only its own windows and results are bit-identical
from run to run. Cost: O(n * window) per call, shared by all requested statistics.

Examples
--------
>>> x = np.array([1.0, 2.0, np.nan, 4.0, 5.0, 7.0])
>>> ts.rolling_multi_np(x, 3, stats=["mean", "count"])
(array([       nan,        nan,        nan, 5.33333333]), array([nan, nan, nan,  3.]))
>>> mean, count = ts.rolling_multi_np(x, 3, min_periods=2, nan_policy="ignore",
...                                   stats=["mean", "count"])
>>> mean
array([1.5       , 3.        , 4.5       , 5.33333333])
>>> count
array([2., 2., 2., 3.])
)doc"),
        row<"rolling_multi_axis0_np(x, window, min_periods=None, alignment=\"trailing\", nan_policy=\"propagate\", "
            "stats=None)",
            r::rolling_multi_axis0>(
            49,
            "Unified fused rolling statistics function (2D axis=0).\n\n"
            "Each column of a row-major 2-D array is rolled down its rows; one 2-D array per entry of stats."
R"doc(

Parameters
----------
x : ndarray of float64, 2-D
    Rows are time, columns are series; must be row-major (C) contiguous.
window : int
    The window length, >= 1.
min_periods : int or None, default None
    The least number of non-NaN values a window needs (1 <= min_periods <= window); None means
    the whole window (its truncated length near the ends when centred).
alignment : {"trailing", "centered"}, default "trailing"
    "trailing": windows x[i], ..., x[i + window - 1], n - window + 1 of them (none when
    window > n), no padding. "centered": one window per position, spanning floor(window / 2)
    positions on each side (window + 1 positions for an even window), truncated at the ends.
    Compared case-insensitively.
nan_policy : {"propagate", "ignore", "require_min_periods"}, default "propagate"
    "propagate": a trailing window holding a NaN gives NaN for every statistic. "ignore" and
    "require_min_periods" (identical): NaN values are skipped and a window is computed when it
    has at least `min_periods` non-NaN values. Compared case-insensitively.
stats : sequence of str or None, default None
    Any of "mean", "std", "var", "count", "min", "max" (a list or tuple; a plain str is
    refused); None means ["mean"]. One result per entry, in the order given.

Returns
-------
tuple of ndarray of float64, 2-D
    One array per entry of `stats`, in that order, each with one column per column of `x` and
    R - window + 1 rows when trailing, R rows when centred. When there is no full trailing
    window the arrays have shape (0, 0).

Raises
------
ValueError
    "Array must be contiguous" unless `x` is row-major contiguous;
    "Invalid alignment: '<value>'. Must be 'trailing' or 'centered'";
    "Invalid nan_policy: '<value>'. Must be 'propagate', 'ignore', or 'require_min_periods'";
    "window must be >= 1"; "min_periods must be >= 1 (or None)"; "min_periods (<m>) cannot
    exceed window (<w>)"; "Unknown stat: <name>"; "No valid statistics specified" (an empty
    `stats`). Checked in this order.
TypeError
    If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be
    converted to 'ndarray[float64, 2-D]'"), `stats` is a str ("argument 'stats': a str
    cannot be taken as a list of values"), or another argument has the wrong type.
OverflowError
    If `window` or `min_periods` is negative.

See Also
--------
rolling_multi_np : The same for one series.
rolling_mean_std_axis0_np : Column-wise trailing mean and standard deviation, O(R * C).

Notes
-----
Each column is rolled down its rows exactly as ``rolling_multi_np`` rolls a series.

Statistics: "mean"; "std" and "var" with divisor count - 1 (``ddof=1``), NaN below two values;
"count", the number of values used, as a float; "min"; "max". With ``nan_policy="ignore"``,
mean, min and max need `min_periods` values and std and var at least max(min_periods, 2).
Like ``pandas.Series.rolling(window, min_periods, center=...)`` followed by ``.agg(stats)``,
except that trailing windows are not NaN-padded at the start, the "propagate" policy makes a
window holding a NaN NaN (count included) whatever `min_periods`, and a centred even window
spans window + 1 positions. In centred mode "count" always reports the non-NaN values.

Infinities are ordinary values (a window holding one has an infinite mean and a NaN spread).

Every window is accumulated from scratch with Kahan-compensated sums of the values shifted by
the window's first value, so a NaN affects only its own windows and results are bit-identical
from run to run. Cost: O(n * window) per call, shared by all requested statistics.

Examples
--------
>>> m = np.array([[1.0, 10.0], [2.0, np.nan], [4.0, 30.0], [8.0, 40.0]])
>>> ts.rolling_multi_axis0_np(m, 2, stats=["mean"])
(array([[ 1.5,  nan],
       [ 3. ,  nan],
       [ 6. , 35. ]]),)
>>> ts.rolling_multi_axis0_np(m, 2, nan_policy="ignore", min_periods=1, stats=["max"])
(array([[ 2., 10.],
       [ 4., 30.],
       [ 8., 40.]]),)
)doc"),
        row<"rolling_cov_np(x, y, window)", r::rolling_cov>(
            80, "Sample covariance (ddof=1) of every full window; NaN for windows holding a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
    NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "x and y must have the same length" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_cov_nan_np : The covariance over windows of complete pairs.
rolling_corr_np : The rolling correlation.
cov_np : The covariance of whole series.
pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

NaN policy: a NaN or an infinity gives NaN for exactly the windows that hold it; the running
sums are rebuilt after it leaves, so later windows are exact.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
(a value beyond the double range then rounds to an infinity or to zero).

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> ts.rolling_cov_np(x, y, 2)
array([1. , 1.5, nan, nan, 0.5, 1.5])
)doc"),
        row<"rolling_corr_np(x, y, window)", r::rolling_corr>(
            81, "Pearson correlation of every full window; NaN for windows holding a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
    either series is constant within the window, for every window holding a NaN or an
    infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "x and y must have the same length" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_corr_nan_np : The correlation over windows of complete pairs.
rolling_cov_np : The rolling covariance.
corr_np : The correlation of whole series.
pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
the result outside [-1, 1].

NaN policy: a NaN or an infinity gives NaN for exactly the windows that hold it; the running
sums are rebuilt after it leaves, so later windows are exact.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
its value for data anywhere in the double range.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> np.round(ts.rolling_corr_np(x, y, 2), 4)
array([ 1.,  1., nan, nan,  1.,  1.])
>>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
>>> np.round(ts.rolling_corr_np(x, z, 3), 4)
array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
)doc"),
        row<"rolling_cov_nan_np(x, y, window)", r::rolling_cov_complete>(
            85, "Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
    NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_cov_skipna : The same computation under another name.
rolling_cov_np : The propagating form.
rolling_beta_skipna : A slope that tolerates missing pairs.
pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
Infinities are used as values and give NaN for their windows.
``rolling_cov_nan_np`` and ``rolling_cov_skipna`` give identical results.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
(a value beyond the double range then rounds to an infinity or to zero).

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> ts.rolling_cov_nan_np(x, y, 2)
array([1. , 1.5, nan, nan, 0.5, 1.5])
)doc"),
        row<"rolling_corr_nan_np(x, y, window)", r::rolling_corr_complete>(
            86, "Pearson correlation of every full window; NaN for windows that contain a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
    either series is constant within the window, for every window holding a NaN or an
    infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_corr_skipna : The same computation under another name.
rolling_corr_np : The propagating form.
pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
the result outside [-1, 1].

NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
Infinities are used as values and give NaN for their windows.
``rolling_corr_nan_np`` and ``rolling_corr_skipna`` give identical results.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
its value for data anywhere in the double range.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> np.round(ts.rolling_corr_nan_np(x, y, 2), 4)
array([ 1.,  1., nan, nan,  1.,  1.])
>>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
>>> np.round(ts.rolling_corr_nan_np(x, z, 3), 4)
array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
)doc"),
        row<"rolling_cov_skipna(x, y, window)", r::rolling_cov_complete>(
            89, "Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
    NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_cov_nan_np : The same computation under another name.
rolling_cov_np : The propagating form.
rolling_beta_skipna : A slope that tolerates missing pairs.
pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
Infinities are used as values and give NaN for their windows.
``rolling_cov_nan_np`` and ``rolling_cov_skipna`` give identical results.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
(a value beyond the double range then rounds to an infinity or to zero).

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> ts.rolling_cov_skipna(x, y, 2)
array([1. , 1.5, nan, nan, 0.5, 1.5])
)doc"),
        row<"rolling_corr_skipna(x, y, window)", r::rolling_corr_complete>(
            90, "Pearson correlation of every full window; NaN for windows that contain a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
    either series is constant within the window, for every window holding a NaN or an
    infinity, and everywhere when ``window=1``.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_corr_nan_np : The same computation under another name.
rolling_corr_np : The propagating form.
pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).
This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
the result outside [-1, 1].

NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
Infinities are used as values and give NaN for their windows.
``rolling_corr_nan_np`` and ``rolling_corr_skipna`` give identical results.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
its value for data anywhere in the double range.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> np.round(ts.rolling_corr_skipna(x, y, 2), 4)
array([ 1.,  1., nan, nan,  1.,  1.])
>>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
>>> np.round(ts.rolling_corr_skipna(x, z, 3), 4)
array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
)doc"),
        row<"rolling_beta_skipna(x, y, window)", r::rolling_beta>(
            91, "Regression slope cov(x, y) / var(x) over the pairs of each window without a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
ndarray of float64, 1-D
    The least-squares slope of y on x, cov(x, y) / var(x), over the complete pairs of every full
    window, n - window + 1 entries. NaN where fewer than two complete pairs remain, where x
    has no spread within the window, or where the window holds an infinity.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_linreg_skipna : The slope with its intercept.
rolling_cov_nan_np : The rolling covariance.

Notes
-----
Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).

NaN handling: pairs where x or y is NaN are left out, and a window is computed while it keeps
at least two complete pairs (it need not be complete). A window holding an infinity gives NaN.
The variance and covariance use the divisor k - 1, k being the number of complete pairs.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
(a value beyond the double range then rounds to an infinity or to zero).

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> ts.rolling_beta_skipna(x, y, 2)
array([ 2.,  3., nan, nan,  1.,  3.])
>>> ts.rolling_beta_skipna(x, y, 3)
array([2.5, 3. , 2. , 1. , 2. ])
)doc"),
        row<"rolling_linreg_skipna(x, y, window)", r::rolling_linreg>(
            92, "Least-squares line y = intercept + slope * x over the pairs of each window without a NaN: "
                "(slopes, intercepts)."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series (the regressor for beta and the line), C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int
    The window length, >= 1. A window longer than the series gives an empty result.

Returns
-------
slope : ndarray of float64, 1-D
    The least-squares slope of y on x over the complete pairs of every full window.
intercept : ndarray of float64, 1-D
    mean(y) - slope * mean(x) over the same pairs.

    Both have n - window + 1 entries and are NaN where fewer than two complete pairs remain,
    where x has no spread within the window, or where the window holds an infinity.

Raises
------
ValueError
    "length mismatch" when the lengths differ (checked first, even with
    ``window=0``); "window must be >= 1" when `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_beta_skipna : The slope alone.

Notes
-----
Ordinary least squares of y = intercept + slope * x in each window, as ``numpy.polyfit(x, y,
1)`` on the complete pairs.

Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
window at position i + window - 1).

NaN handling: pairs where x or y is NaN are left out, and a window is computed while it keeps
at least two complete pairs (it need not be complete). A window holding an infinity gives NaN.
The variance and covariance use the divisor k - 1, k being the number of complete pairs.

Running sums of the values shifted by the first finite value of each series (which keeps the
products small for data far from zero), updated from the entering and leaving pairs: O(n) time
whatever the window; bit-identical results from run to run.

The running sums of each series are re-anchored when they no longer resolve the window. With
A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
sums have carried since they were last built, the sums of both series are rebuilt from the
window's pairs around its newest pair of finite values when, for either series,
B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
rounding a large value leaves behind once it has left the window.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
(a value beyond the double range then rounds to an infinity or to zero).

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
>>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
>>> slope, intercept = ts.rolling_linreg_skipna(x, y, 3)
>>> slope
array([2.5, 3. , 2. , 1. , 2. ])
>>> intercept
array([-0.66666667, -2.        ,  1.        ,  6.        ,  0.66666667])
)doc"),
        row<"rolling_autocorr(x, lag=1, window=50)", tsa::rolling_autocorr>(
            165, "Rolling autocorrelation over a sliding window.\n\n"
                 "Each window is centred on its own mean; the lagged products over the sum of squares."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
lag : int, default 1
    The lag, 0 <= lag < window.
window : int, default 50
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 50 for a series shorter than 50).

Returns
-------
ndarray of float64, 1-D
    The lag-`lag` autocorrelation of every full window, n - window + 1 entries; NaN for a
    constant window and for every window holding a NaN or an infinity.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0; "lag must be smaller than window" when
    ``lag >= window``.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lag` or `window` is not an int.
OverflowError
    If `lag` or `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_autocorr_multi : Several lags at once.
acf : The autocorrelation function of a whole series.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
no NaN padding.

Each window v of w = `window` values is centred on its own mean m, and the entry is
:math:`\sum_{k=0}^{w - \ell - 1} (v_k - m)(v_{k+\ell} - m) / \sum_{k=0}^{w-1} (v_k - m)^2` for the
lag :math:`\ell`: the window - lag pairs inside the window over the sum of squares of all w values.
This is the biased estimator of ``statsmodels.tsa.stattools.acf`` applied to each window; it
differs from ``pandas.Series.rolling(window).apply(lambda w: w.autocorr(lag))``, which
correlates the two overlapping segments with their own means. A constant window gives NaN;
``lag=0`` gives 1.0 for any other window.

Each window is recomputed from its own values (mean first, then the deviations, each summed in
index order), so a NaN or an infinity affects only the windows that hold it, and results are
bit-identical from run to run. Cost: O(n * window).

Examples
--------
>>> ts.rolling_autocorr(np.array([1.0, 2.0, 3.0, 4.0]), 1, 4)
array([0.25])
>>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
>>> np.round(ts.rolling_autocorr(x, lag=2, window=5), 4)
array([ 0.1,  0.1,  0. , -0.4])
)doc"),
        row<"rolling_correlation(x, y, window=50)", tsa::rolling_correlation>(
            166, "Rolling correlation between two series\n\nEach window evaluated from its own values (not clamped)."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.
window : int, default 50
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 50 for a series shorter than 50).

Returns
-------
ndarray of float64, 1-D
    Pearson's r of every full window, n - window + 1 entries, not clamped (rounding can
    take it slightly beyond +-1); NaN where either series is constant within the window and
    for every window holding a NaN or an infinity.

Raises
------
ValueError
    "x and y must have same length" when the lengths differ; "window must be >= 1" when
    `window` is 0.
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_corr_np : The same correlation from running sums, clamped to [-1, 1], O(n).
corr_np : The correlation of whole series.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
no NaN padding.

:math:`r = s_{xy} / \sqrt{s_{xx} s_{yy}}` with the sums of the deviations from each window's own
means; it
equals ``pandas.Series.rolling(window).corr(other)`` up to rounding. Deviations beyond about
1e154 overflow the sums of squares, and such windows give 0.0 or NaN.

Each window is recomputed from its own values (mean first, then the deviations, each summed in
index order), so a NaN or an infinity affects only the windows that hold it, and results are
bit-identical from run to run. Cost: O(n * window).

A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
its value for data anywhere in the double range.

Examples
--------
>>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
>>> y = np.array([2.0, 1.0, 4.0, 3.0, 6.0, 5.0, 8.0, 9.0])
>>> np.round(ts.rolling_correlation(x, y, 4), 4)
array([0.0756, 0.124 , 0.0756, 0.6094, 0.6414])
)doc"),
        row<"rolling_autocorr_multi(x, lags, window=50)", tsa::rolling_autocorr_multi>(
            167, "Rolling autocorrelation at multiple lags\n\nOne column per lag, in the order given."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
lags : sequence of int
    The lags (a list or tuple; a str is refused), each 0 <= lag < window; the caller's order
    is kept, duplicates included.
window : int, default 50
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 50 for a series shorter than 50).

Returns
-------
ndarray of float64, 2-D
    Shape (n - window + 1, len(lags)): column k holds the rolling autocorrelation at lags[k].
    A constant window gives a row of NaN; shape (0, len(lags)) when window > n.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0; "all lags must be smaller than window, got
    lag=<lag>" for the first lag >= window.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"),
    `lags` is a str ("argument 'lags': a str cannot be taken as a list of values") or not a
    sequence of ints, or `window` is not an int.
OverflowError
    If a lag or `window` is negative.

See Also
--------
rolling_autocorr : One lag.

Notes
-----
Column k equals ``rolling_autocorr(x, lags[k], window)``; the window mean and the sum of
squares are computed once per window and shared by all lags.

Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
no NaN padding.

Each window v of w = `window` values is centred on its own mean m, and the entry is
:math:`\sum_{k=0}^{w - \ell - 1} (v_k - m)(v_{k+\ell} - m) / \sum_{k=0}^{w-1} (v_k - m)^2` for the
lag :math:`\ell`: the window - lag pairs inside the window over the sum of squares of all w values.
This is the biased estimator of ``statsmodels.tsa.stattools.acf`` applied to each window; it
differs from ``pandas.Series.rolling(window).apply(lambda w: w.autocorr(lag))``, which
correlates the two overlapping segments with their own means. A constant window gives NaN;
``lag=0`` gives 1.0 for any other window.

Each window is recomputed from its own values (mean first, then the deviations, each summed in
index order), so a NaN or an infinity affects only the windows that hold it, and results are
bit-identical from run to run. Cost: O(n * window). per lag.

Examples
--------
>>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
>>> np.round(ts.rolling_autocorr_multi(x, [1, 2], 4), 4)
array([[-0.2643,  0.2143],
       [-0.15  , -0.3   ],
       [-0.2643,  0.2143],
       [ 0.1643, -0.4714],
       [ 0.1643, -0.4714]])
)doc"),
        row<"rolling_min(x, window=20)", tsa::rolling_min>(
            168, "Rolling minimum using monotonic deque (O(1) amortized)\n\n"
                 "Python signature:\n    rolling_min(x, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    The minimum of every full window, n - window + 1 entries.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_max, rolling_range : The maximum and the range.
rolling_multi_np : Rolling min and max with a NaN policy and centred windows.
pandas.core.window.rolling.Rolling.min : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
the NaN is the window's current candidate, but a window holding a NaN can also return the
extreme of its other values (``rolling_min([1, nan, 0], 2)`` gives ``[1, nan]``), where
pandas' ``rolling(window).min()`` and bottleneck's ``move_min`` give NaN for every window holding
a NaN. Remove NaN first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary
values.

A monotonic deque of candidate indices (each index enters and leaves once; without NaN the
extremes come from block prefix and suffix minima with the same results): O(n) time whatever
the window; bit-identical results from run to run.

Examples
--------
>>> ts.rolling_min(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
array([1., 1., 2.])
>>> ts.rolling_min(np.array([np.nan, 1.0, 2.0]), 2)
array([nan,  1.])
)doc"),
        row<"rolling_max(x, window=20)", tsa::rolling_max>(
            169, "Rolling maximum using monotonic deque (O(1) amortized)\n\n"
                 "Python signature:\n    rolling_max(x, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    The maximum of every full window, n - window + 1 entries.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_min, rolling_range : The minimum and the range.
rolling_multi_np : Rolling min and max with a NaN policy and centred windows.
pandas.core.window.rolling.Rolling.max : The pandas counterpart.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
the NaN is the window's current candidate, but a window holding a NaN can also return the
extreme of its other values (``rolling_max([1, nan, 0], 2)`` gives ``[1, nan]``), where
pandas' ``rolling(window).max()`` and bottleneck's ``move_max`` give NaN for every window holding
a NaN. Remove NaN first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary
values.

A monotonic deque of candidate indices (each index enters and leaves once; without NaN the
extremes come from block prefix and suffix maxima with the same results): O(n) time whatever
the window; bit-identical results from run to run.

Examples
--------
>>> ts.rolling_max(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
array([3., 5., 5.])
)doc"),
        row<"rolling_range(x, window=20)", tsa::rolling_range>(
            170, "Rolling range (max - min) using two monotonic deques\n\n"
                 "Python signature:\n    rolling_range(x, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    max - min of every full window, n - window + 1 entries; zeros for ``window=1``.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_min, rolling_max : The two extremes.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
the NaN is the window's current candidate, but a window holding a NaN can also return the
extreme of its other values (``rolling_range([1, nan, 0], 2)`` gives ``[0, nan]``). Remove NaN
first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary values.

Two monotonic deques side by side: O(n) time whatever the window; bit-identical results.

Examples
--------
>>> ts.rolling_range(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
array([2., 4., 3.])
)doc"),
        row<"rolling_cv(x, window=20)", tsa::rolling_cv>(
            171, "Rolling coefficient of variation (std / mean) using Welford\n\n"
                 "Python signature:\n    rolling_cv(x, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    std / |mean| of every full window, n - window + 1 entries, with the sample standard
    deviation (divisor window - 1). NaN where |mean| <= 1e-10, for ``window=1``, and for
    every window holding a NaN or an infinity.

Raises
------
ValueError
    "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_mean_std_np : The rolling mean and standard deviation.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

The mean's absolute value is used, so a negative mean gives a positive coefficient. A window
holding a value that is not finite gives NaN, and the running moments are rebuilt at the next
window without one, so later windows are unaffected. No clamp is applied to the running sum of
squares: one that rounding takes below zero gives NaN.

Welford-style running mean and sum of squared deviations, updated from the entering and
leaving values: O(n) time whatever the window; bit-identical results from run to run.

The running mean and sum of squared deviations M2 are rebuilt from the window's values when
P - 32*M2 > 0 and (P - 32*M2)^2 > 32^2 * m^2 * M2 * (window - 1), with m the mean and P the
largest M2 carried since they were last built: a large value that has left the window leaves
its rounding behind.

Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
data that never meet the rule get the plain sliding arithmetic, bit for bit.

Examples
--------
>>> np.round(ts.rolling_cv(np.array([1.0, 2.0, 3.0, -4.0, -5.0, -6.0]), 3), 4)
array([ 0.5   , 11.3578,  2.1794,  0.2   ])
>>> ts.rolling_cv(np.array([1.0, -1.0, 3.0]), 2)
array([       nan, 2.82842712])
)doc"),
        row<"rolling_count_above(x, threshold=0.0, window=20)", tsa::rolling_count_above>(
            172, "Rolling count of values above threshold (O(1) updates)\n\n"
                 "Python signature:\n    rolling_count_above(x, threshold=0.0, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
threshold : float, default 0.0
    Values strictly greater than this are counted; not NaN (+-inf are accepted).
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    The number of values > threshold in every full window, as floats, n - window + 1 entries.

Raises
------
ValueError
    "threshold must not be NaN" when `threshold` is NaN, then "window must be >= 1" when
    `window` is 0 (both checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int, or `threshold` is not a real number.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_pct_above : The same count as a fraction of the window.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

The comparison is strict: values equal to the threshold are not counted, and a NaN in the data
never counts.

A running counter updated from the entering and leaving values: O(n) time whatever the window;
bit-identical results from run to run.

Examples
--------
>>> ts.rolling_count_above(np.array([1.0, -1.0, 2.0, 0.0]), 0.0, 2)
array([1., 1., 1.])
)doc"),
        row<"rolling_pct_above(x, threshold=0.0, window=20)", tsa::rolling_pct_above>(
            173, "Rolling percent above threshold (O(1) updates)\n\n"
                 "Python signature:\n    rolling_pct_above(x, threshold=0.0, window=20)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The series, C- or F-contiguous.
threshold : float, default 0.0
    Values strictly greater than this are counted; not NaN (+-inf are accepted).
window : int, default 20
    The window length, >= 1. A window longer than the series gives an empty result (so does
    the default 20 for a series shorter than 20).

Returns
-------
ndarray of float64, 1-D
    The fraction (0 to 1, not a percentage) of values > threshold in every full window,
    n - window + 1 entries.

Raises
------
ValueError
    "threshold must not be NaN" when `threshold` is NaN, then "window must be >= 1" when
    `window` is 0 (both checked after the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `window` is not an int, or `threshold` is not a real number.
OverflowError
    If `window` is negative ("can't convert negative int to unsigned").

See Also
--------
rolling_count_above : The count itself.

Notes
-----
Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
i + window - 1).

Despite the name the result is a fraction, count / window. The comparison is strict: values
equal to the threshold are not counted, and NaN never counts (but still occupies its place in
the window's length).

A running counter updated from the entering and leaving values: O(n) time whatever the window;
bit-identical results from run to run.

Examples
--------
>>> ts.rolling_pct_above(np.array([1.0, -1.0, 2.0, 0.0]), 0.0, 2)
array([0.5, 0.5, 0.5])
)doc"),
    };
    // The array converts to `std::span<const FunctionRow>` with its length taken from the array,
    // and the span points at the static storage. Every call therefore returns the same non-empty
    // view of the 22 rows without copying them. The `const` element type keeps callers from
    // changing a row through the span.
    return table;
}

}  // namespace tarnel::rows
