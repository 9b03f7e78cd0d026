// Moments: whole-array mean, variance, standard deviation, z-scores, skewness,
// kurtosis and the axis means.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/moments/moments.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace m = moments;

// Returns a view over every row this module registers. Each row pairs the Python-facing signature,
// given as the first template argument, with the kernel from namespace moments named as the
// second, plus an integer and the full docstring passed as arguments. The integers are not
// consecutive (1 to 13, then 34 and 35), so nothing in this function uses them as positions in the
// array. Three pairs of names share one kernel: mean_skipna_np and mean_nan_np use mean_skipna,
// var_skipna_np and var_nan_np use variance_skipna, and std_skipna_np and std_nan_np use
// std_dev_skipna. A change to one of those kernels changes both names, and both docstrings' claims
// of identical results must stay true.
std::span<const FunctionRow> moments() {
    // The array is a function-local static, so it is built once on the first call (C++11 makes
    // that initialization thread-safe) and lives until program exit; that is why the returned span
    // never dangles. Each docstring is two adjacent literals that the compiler joins into one
    // string. The first is the plain summary. The second is a raw string that starts with a
    // newline, so the summary is followed by a blank line and then the numpydoc sections. Being
    // raw, it keeps backslashes such as the one in :math:`\sqrt{...}` as written. The Examples
    // outputs must match exactly what the bound kernels print.
    static const FunctionRow table[] = {
        row<"mean_np(a)", m::mean>(1, "Arithmetic mean; NaN propagates."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sum of the elements divided by their number; NaN for an empty array.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mean_skipna_np : The mean of the values that are not NaN.
mean_axis_np : Means of the columns or rows of a 2-D array.
numpy.mean : The NumPy counterpart.

Notes
-----
NaN policy: propagate. No element is tested, so a NaN anywhere gives NaN; infinities take part
in the sum (``inf`` and ``-inf`` together give NaN).

The sum is one accumulator adding the elements in index order, so the result is bit-identical
from run to run and may differ in the last bits from ``numpy.mean``, which sums pairwise.
One pass, O(n) time, no allocation.

Examples
--------
>>> ts.mean_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
5.0
>>> ts.mean_np(np.array([1.0, np.nan, 3.0]))
nan
)doc"),
        row<"mean_skipna_np(a)", m::mean_skipna>(2, "Mean of the values that are not NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The mean of the non-NaN elements; NaN when there is none (or `a` is empty).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mean_nan_np : The same computation under another name.
mean_np : The mean with NaN propagating.
numpy.nanmean : The NumPy counterpart.

Notes
-----
NaN policy: skip. An element is dropped when it is NaN; positive and negative infinity are kept,
so an infinity gives an infinite (or NaN) mean, unlike the finite-only filters of the quantile
functions. ``mean_skipna_np`` and ``mean_nan_np`` give identical results.

The remaining elements are summed by one accumulator in index order (bit-identical results).
One pass, O(n) time, no allocation.

Examples
--------
>>> ts.mean_skipna_np(np.array([1.0, np.nan, 3.0]))
2.0
>>> ts.mean_skipna_np(np.array([np.inf, 1.0]))
inf
>>> ts.mean_skipna_np(np.array([np.nan, np.nan]))
nan
)doc"),
        row<"mean_nan_np(a)", m::mean_skipna>(3, "Mean of the values that are not NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The mean of the non-NaN elements; NaN when there is none (or `a` is empty).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mean_skipna_np : The same computation under another name.
mean_np : The mean with NaN propagating.
numpy.nanmean : The NumPy counterpart.

Notes
-----
NaN policy: skip. An element is dropped when it is NaN; positive and negative infinity are kept.
``mean_nan_np`` and ``mean_skipna_np`` give identical results; like ``numpy.nanmean`` but
returning NaN without a warning when nothing is left.

The remaining elements are summed by one accumulator in index order (bit-identical results).
One pass, O(n) time, no allocation.

Examples
--------
>>> ts.mean_nan_np(np.array([1.0, np.nan, 3.0]))
2.0
>>> ts.mean_nan_np(np.array([], dtype=np.float64))
nan
)doc"),
        row<"var_np(a)", m::variance>(4, "Sample variance (ddof=1); NaN propagates."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sum of squared deviations from the mean divided by n - 1; NaN when n < 2.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
var_skipna_np : The sample variance of the values that are not NaN.
std_np : Its square root.
numpy.var : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``, as ``pandas.Series.var`` and ``statistics.variance``), not the
n of ``numpy.var``'s default.

NaN policy: propagate; a NaN or an infinity anywhere gives NaN.

Two passes: the mean first (one accumulator in index order), then the sum of the squared
deviations, each term computed as (x - mean) * (x - mean). O(n) time, no allocation;
bit-identical results from run to run.

Scale: where the sum of squared deviations overflows or falls below 2**-900 (data beyond about
1e154 or below about 1e-150), the two passes run again over the data multiplied by the power of
two that brings the largest value into [1, 2), and the result is scaled back; the variance is
then inf or 0.0 only where it cannot be represented (NumPy gives inf or 0.0 from about 1e154 and
1e-162), and subnormal variances keep their last units. Other data keep the result above bit
for bit.

Examples
--------
>>> ts.var_np(np.array([1.0, 2.0, 3.0, 4.0]))
1.6666666666666667
>>> ts.var_np(np.array([1.0]))
nan
)doc"),
        row<"var_skipna_np(a)", m::variance_skipna>(5, "Sample variance (ddof=1) of the values that are not NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sample variance (divisor n - 1) of the non-NaN elements; NaN when fewer than two remain.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
var_nan_np : The same computation under another name.
var_np : The variance with NaN propagating.
numpy.nanvar : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; ``numpy.nanvar``
defaults to ``ddof=0``.

NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
``var_skipna_np`` and ``var_nan_np`` give identical results.

The non-NaN elements are copied in order into a scratch buffer; then two passes (mean, then
squared deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

Examples
--------
>>> ts.var_skipna_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0]))
1.6666666666666667
>>> ts.var_skipna_np(np.array([1.0, np.nan]))
nan
)doc"),
        row<"var_nan_np(a)", m::variance_skipna>(6, "Sample variance (ddof=1) of the values that are not NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sample variance (divisor n - 1) of the non-NaN elements; NaN when fewer than two remain.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
var_skipna_np : The same computation under another name.
var_np : The variance with NaN propagating.
numpy.nanvar : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; this equals
``numpy.nanvar(a, ddof=1)``, not ``numpy.nanvar``'s default ``ddof=0``.

NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
``var_nan_np`` and ``var_skipna_np`` give identical results.

The non-NaN elements are copied in order into a scratch buffer; then two passes (mean, then
squared deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

Examples
--------
>>> ts.var_nan_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0]))
1.6666666666666667
)doc"),
        row<"std_np(a)", m::std_dev>(7, "Sample standard deviation (ddof=1); NaN propagates."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The square root of the sample variance (divisor n - 1); NaN when n < 2.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
var_np : The sample variance.
std_skipna_np : The standard deviation of the values that are not NaN.
numpy.std : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``, as ``pandas.Series.std``), not the n of ``numpy.std``'s
default.

NaN policy: propagate; a NaN or an infinity anywhere gives NaN.

Two passes (mean, then squared deviations), each one accumulator in index order, then a square
root. O(n) time, no allocation; bit-identical results from run to run.

Scale: where the sum of squared deviations overflows or falls below 2**-900 (data beyond about
1e154 or below about 1e-150), the two passes run again over the data multiplied by the power of
two that brings the largest value into [1, 2), and the root is scaled back, so the standard
deviation of data anywhere from 1e-300 to 1e300 keeps its digits (NumPy gives inf or 0.0 there).
Other data keep the result above bit for bit.

Examples
--------
>>> round(ts.std_np(np.array([1.0, 2.0, 3.0, 4.0])), 6)
1.290994
>>> ts.std_np(np.array([3.0]))
nan
)doc"),
        row<"std_skipna_np(a)", m::std_dev_skipna>(8, "Sample standard deviation (ddof=1) ignoring NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sample standard deviation (divisor n - 1) of the non-NaN elements; NaN when fewer than
    two remain.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
std_nan_np : The same computation under another name.
std_np : The standard deviation with NaN propagating.
numpy.nanstd : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; ``numpy.nanstd``
defaults to ``ddof=0``.

NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
``std_skipna_np`` and ``std_nan_np`` give identical results.

The non-NaN elements are copied in order into a scratch buffer; two passes (mean, then squared
deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

Examples
--------
>>> round(ts.std_skipna_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0])), 6)
1.290994
)doc"),
        row<"std_nan_np(a)", m::std_dev_skipna>(9, "Sample standard deviation (ddof=1) ignoring NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The sample standard deviation (divisor n - 1) of the non-NaN elements; NaN when fewer than
    two remain.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
std_skipna_np : The same computation under another name.
std_np : The standard deviation with NaN propagating.
numpy.nanstd : The NumPy counterpart.

Notes
-----
The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; this equals
``numpy.nanstd(a, ddof=1)``.

NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
``std_nan_np`` and ``std_skipna_np`` give identical results.

The non-NaN elements are copied in order into a scratch buffer; two passes (mean, then squared
deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

Examples
--------
>>> round(ts.std_nan_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0])), 6)
1.290994
)doc"),
        row<"zscore_np(a)", m::zscore>(10, "Z-scores (ddof=1); all NaN when the spread is zero or undefined."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of float64, 1-D
    ``(a - mean) / sd`` element by element, the same length as `a`, with sd the sample standard
    deviation (divisor n - 1). Every entry is NaN when sd is zero, NaN or infinite (a constant
    array, a single element, or any NaN or infinity in `a`). An empty `a` gives an empty array.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
zscore_skipna_np : Z-scores over the values that are not NaN.
robust_score : Z-scores from a robust location and scale.
scipy.stats.zscore : The SciPy counterpart.

Notes
-----
The spread uses ``ddof=1``; ``scipy.stats.zscore`` defaults to ``ddof=0``, so its scores are
larger by a factor :math:`\sqrt{n / (n - 1)}`.

NaN policy: propagate; one NaN makes every score NaN.

The mean and the two-pass variance are computed as in ``mean_np`` and ``var_np`` (one
accumulator in index order), then one pass writes the scores. O(n) time; only the result is
allocated.

Examples
--------
>>> ts.zscore_np(np.array([1.0, 2.0, 3.0]))
array([-1.,  0.,  1.])
>>> ts.zscore_np(np.array([5.0, 5.0, 5.0]))
array([nan, nan, nan])
)doc"),
        row<"zscore_skipna_np(a)", m::zscore_skipna>(11, "Z-scores over the values that are not NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of float64, 1-D
    The same length as `a`: NaN where `a` is NaN, else ``(a - mean) / sd`` with the mean and the
    sample standard deviation (divisor n - 1) of the non-NaN elements. Every entry is NaN when
    that variance is zero or NaN (fewer than two non-NaN elements, a constant array, or an
    infinity in `a`). An empty `a` gives an empty array.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
zscore_np : Z-scores with NaN propagating.
mean_skipna_np, std_skipna_np : The location and spread used here.
scipy.stats.zscore : The SciPy counterpart.

Notes
-----
The spread uses ``ddof=1``; ``scipy.stats.zscore(a, nan_policy="omit")`` defaults to ``ddof=0``.

NaN policy: skip. NaN elements are left out of the mean and the variance and keep NaN as their
score; infinities are kept.

One pass for the mean, a scratch copy of the non-NaN elements for the two-pass variance, one
pass for the scores: O(n) time and O(n) scratch memory.

Examples
--------
>>> np.round(ts.zscore_skipna_np(np.array([1.0, np.nan, 3.0])), 4)
array([-0.7071,     nan,  0.7071])
)doc"),
        row<"skew_np(a)", m::skewness>(12, "Biased Fisher-Pearson skewness g1."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    g1 = m3 / m2**1.5 with the population central moments m_k = sum((x - mean)**k) / n; NaN when
    n <= 2 or m2 <= 0 (a constant array).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
kurtosis_np : The biased excess kurtosis g2.
scipy.stats.skew : The SciPy counterpart.

Notes
-----
The biased estimator, as ``scipy.stats.skew`` with its default ``bias=True``; ``pandas``'
``Series.skew`` gives the adjusted G1 instead. Unlike SciPy, n <= 2 gives NaN.

NaN policy: propagate; a NaN anywhere gives NaN.

Two passes: the mean (one accumulator in index order), then the sums of d**2 and d**3 with
d = x - mean, each one accumulator; m2**1.5 is computed with ``pow``. O(n), no allocation.

Scale: where the sum of d**2 lies outside [2**-600, 2**600] (cubes that may overflow or turn
subnormal, data beyond about 1e90 or below about 1e-90), the sums are taken again over the data
multiplied by the power of two that brings the largest value into [1, 2); g1 does not depend on
that scale, so data anywhere from 1e-300 to 1e300 give the g1 of data in range. Other data keep
the result above bit for bit.

References
----------
.. [1] Joanes, D. N. and Gill, C. A., "Comparing measures of sample skewness and kurtosis", Journal
   of the Royal Statistical Society D 47(1), 183-189, 1998.

Examples
--------
>>> ts.skew_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
0.65625
>>> ts.skew_np(np.array([1.0, 2.0]))
nan
)doc"),
        row<"kurtosis_np(a)", m::excess_kurtosis>(13, "Biased excess kurtosis g2."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    g2 = m4 / m2**2 - 3 with the population central moments m_k = sum((x - mean)**k) / n; about
    0 for normal data. NaN when n <= 3 or m2 <= 0 (a constant array).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
skew_np : The biased skewness g1.
scipy.stats.kurtosis : The SciPy counterpart.

Notes
-----
This is the excess kurtosis (3 subtracted) with the biased moments, as ``scipy.stats.kurtosis``
with its defaults ``fisher=True, bias=True``; ``pandas``' ``Series.kurt`` gives the adjusted G2
instead. Unlike SciPy, n <= 3 gives NaN.

NaN policy: propagate; a NaN anywhere gives NaN.

Two passes: the mean (one accumulator in index order), then the sums of d**2 and (d**2)**2 with
d = x - mean, each one accumulator. O(n), no allocation.

Scale: where the sum of d**2 lies outside [2**-450, 2**450] (fourth powers that may overflow or
turn subnormal, data beyond about 1e67 or below about 1e-67), the sums are taken again over the
data multiplied by the power of two that brings the largest value into [1, 2); g2 does not
depend on that scale, so data anywhere from 1e-300 to 1e300 give the g2 of data in range. Other
data keep the result above bit for bit.

References
----------
.. [1] Joanes, D. N. and Gill, C. A., "Comparing measures of sample skewness and kurtosis", Journal
   of the Royal Statistical Society D 47(1), 183-189, 1998.

Examples
--------
>>> ts.kurtosis_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
-0.21875
>>> ts.kurtosis_np(np.array([1.0, 2.0, 3.0]))
nan
)doc"),
        row<"mean_axis_np(x, axis, skipna=None)", m::mean_along_axis>(
            34, "Mean of a 1-D array (axis 0) or of each column (axis 0) or row (axis 1) of a 2-D array."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D or 2-D
    The data. A 2-D array may have any layout (it is read through its strides); a 1-D array of
    two or more elements must have unit stride.
axis : int
    0 for a 1-D array; 0 (one mean per column) or 1 (one mean per row) for a 2-D array.
skipna : bool or None, default None
    When true, NaN elements are left out of each mean (infinities are kept); ``None`` or
    omitted means false, and NaN propagates.

Returns
-------
ndarray of float64, 1-D
    Length 1 for a 1-D `x`; one entry per column (``axis=0``) or per row (``axis=1``) of a 2-D
    `x`. A lane that is empty, or has no non-NaN element when `skipna` is true, gives NaN.

Raises
------
ValueError
    "mean_axis_np currently supports only 1D or 2D arrays" for any other number of dimensions;
    "mean_axis_np: for 1D input, axis must be 0"; "mean_axis_np: for 2D input, axis must be 0
    or 1" (negative axes are refused too); "mean_axis_np: 1D input must be contiguous" for a 1-D
    view with a step or reversed. The checks run in this order.
TypeError
    If `x` is not a float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64]'") or `skipna` is not a bool or None.

See Also
--------
mean_np, mean_skipna_np : The mean of a 1-D array.
mean_over_last_axis_dyn_np : Means over the last axis of an array of any rank.
numpy.mean : The NumPy counterpart.

Notes
-----
Negative axes are not accepted, unlike ``numpy.mean``.

Each lane is copied into a contiguous buffer and summed by one accumulator in index order, so
the result does not depend on the memory layout and is bit-identical from run to run. O(n) time
for n elements, O(lane) scratch memory.

Examples
--------
>>> m = np.array([[1.0, 2.0, 3.0], [4.0, 5.0, np.nan]])
>>> ts.mean_axis_np(m, 0)
array([2.5, 3.5, nan])
>>> ts.mean_axis_np(m, 1, skipna=True)
array([2. , 4.5])
>>> ts.mean_axis_np(np.array([1.0, 2.0]), 0)
array([1.5])
)doc"),
        row<"mean_over_last_axis_dyn_np(arr)", m::mean_over_last_axis>(
            35, "Mean over the last axis of an array of any rank, flattened over the leading axes."
R"doc(

Parameters
----------
arr : ndarray of float64, any number of dimensions
    The data, in any memory layout.

Returns
-------
ndarray of float64, 1-D
    One mean per lane along the last axis, lanes taken in row-major (C) order of their leading
    indices; the length is the product of the leading dimensions (the result is not reshaped).
    A 0-d `arr` gives a 1-element array holding its value; a last axis of length 0 gives NaN in
    every entry.

Raises
------
TypeError
    If `arr` is not a float64 ndarray ("argument 'arr': '...' object cannot be converted to
    'ndarray[float64]'").

See Also
--------
mean_axis_np : Means along a chosen axis of a 1-D or 2-D array.

Notes
-----
Equals ``numpy.mean(arr, axis=-1).ravel()`` up to the last bits: each lane is summed by one
accumulator in index order, starting from -0.0 (so a lane of -0.0 values has mean -0.0). The
result does not depend on the memory layout (Fortran-ordered or transposed views give the same
values). NaN policy: propagate. O(n) time; only the result is allocated.

Examples
--------
>>> ts.mean_over_last_axis_dyn_np(np.arange(24.0).reshape(2, 3, 4))
array([ 1.5,  5.5,  9.5, 13.5, 17.5, 21.5])
>>> ts.mean_over_last_axis_dyn_np(np.array(7.0))
array([7.])
)doc"),
    };
    // The array converts to a span whose length is deduced from the initializer list, so adding or
    // removing a row needs no count to be updated anywhere. The span refers to the static storage
    // itself rather than a copy, so callers see the rows in the order they are written above and
    // must not try to own or free them.
    return table;
}

}  // namespace tarnel::rows
