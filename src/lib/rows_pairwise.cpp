// Pairwise covariance and correlation of two series, and the one-pass
// mean and variance.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/pairwise/pairwise.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace p = pairwise;

// Builds the registry rows for the pairwise statistics and returns them as a view. Each entry
// pairs a signature string and a kernel from the pairwise namespace, both given as template
// arguments, with a number and a doc string given as call arguments. There are seven rows but only
// five distinct kernels. cov_complete_pairs is registered as both cov_nan_np and cov_skipna, and
// corr_complete_pairs as both corr_nan_np and corr_skipna. So each twin pair shares one
// computation, which is why their docs promise identical results. A change to either kernel
// affects both names.
std::span<const FunctionRow> pairwise() {
    // The table is a function-local static const array, so it is initialised once, on the first
    // call, and lives until the program ends. That is what keeps the span returned below valid
    // after this function exits. Each doc string is a plain summary literal joined at compile time
    // to an adjacent raw literal. The raw literal opens with a newline, so a blank line separates
    // the summary from the numpydoc sections. Being raw, it also keeps backslashes such as \mathrm
    // and \delta without escaping. The Examples are run as doctests, so their printed digits must
    // track the kernels. Worked check: x = 1..4 and y = 2,4,5,9 have deviation products summing to
    // 11, and 11 / 3 = 3.6666666666666665.
    static const FunctionRow table[] = {
        row<"cov_np(x, y)", p::cov>(64, "Sample covariance (ddof=1) of two series; NaN if either holds a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.

Returns
-------
float
    The sample covariance sum((x - mean(x)) * (y - mean(y))) / (n - 1); NaN when n < 2 or when
    either series holds a NaN.

Raises
------
ValueError
    "x and y must have the same length" (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
cov_nan_np : The covariance over the pairs where neither value is NaN.
corr_np : The Pearson correlation.
cov_matrix_np : The covariance matrix of many columns.
numpy.cov : The NumPy counterpart.

Notes
-----
The divisor is n - 1, as ``numpy.cov(x, y)[0, 1]`` and ``pandas.Series.cov``; there is no ddof
argument.

NaN policy: propagate; the walk stops at the first NaN in either series and returns NaN.
Infinities are used as values (and usually give NaN or an infinity).

One pass of shifted sums: every value is shifted by the first finite value of its series, and
:math:`\mathrm{cov} = (s_{xy} - s_x s_y / n) / (n - 1)` with the sums :math:`s_x`, :math:`s_y`,
:math:`s_{xy}` of the shifted values and their products taken left to right in index order. The
shift keeps the sums well conditioned for data far from zero. O(n) time, no allocation;
bit-identical results from run to run.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0])
>>> ts.cov_np(x, np.array([2.0, 4.0, 5.0, 9.0]))
3.6666666666666665
>>> ts.cov_np(x, np.ones(4))
0.0
)doc"),
        row<"corr_np(x, y)", p::corr>(65, "Pearson correlation of two series; NaN if either holds a NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous.
y : ndarray of float64, 1-D
    The second series, the same length as `x`.

Returns
-------
float
    Pearson's r = cov / sqrt(var(x) * var(y)), clamped to [-1, 1]. NaN when n < 2, when either
    series holds a NaN, when either variance is zero (a constant series) or not finite, or when
    the covariance is not finite.

Raises
------
ValueError
    "x and y must have the same length" (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
corr_nan_np : The correlation over the pairs where neither value is NaN.
cov_np : The sample covariance.
pearson_corr_test_np : The correlation with its test and interval.
scipy.stats.pearsonr : The SciPy counterpart.
numpy.corrcoef : The NumPy counterpart.

Notes
-----
The same value as ``numpy.corrcoef(x, y)[0, 1]`` or ``scipy.stats.pearsonr`` up to rounding, but
a constant series gives NaN without a warning, and rounding never leaves the result outside
[-1, 1].

NaN policy: propagate; the walk stops at the first NaN in either series and returns NaN.

One pass of shifted sums: every value is shifted by the first finite value of its series, and
the covariance and variances are formed from sx, sy, sxx, syy, sxy summed left to right in
index order (divisor n - 1, which cancels). O(n) time, no allocation; bit-identical results.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0])
>>> round(ts.corr_np(x, np.array([2.0, 4.0, 5.0, 9.0])), 6)
0.964764
>>> ts.corr_np(x, np.array([4.0, 3.0, 2.0, 1.0]))
-1.0
>>> ts.corr_np(x, np.ones(4))
nan
)doc"),
        row<"welford_np(a)", p::welford>(
            82, "One-pass mean and sample variance (ddof=1) of the values that are not NaN: (mean, var, count)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
mean : float
    The mean of the non-NaN values; NaN when there is none.
var : float
    Their sample variance (divisor count - 1); NaN when count < 2.
count : int
    The number of non-NaN values used.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mean_skipna_np, var_skipna_np : The same statistics by two-pass sums.

Notes
-----
NaN policy: skip. NaN values are dropped; infinities are kept (and make the variance NaN).

Welford's one-pass update in index order: for each value v, with :math:`\delta = v - \bar x`,
the count k grows by one, :math:`\bar x \mathrel{+}= \delta / k` and
:math:`M_2 \mathrel{+}= (v - \bar x)\, \delta` (with the updated mean); the variance is
:math:`M_2 / (k - 1)`. The result can differ in the last bits from ``var_skipna_np``, which
sums in two passes. O(n) time, no allocation.

References
----------
.. [1] Welford, B. P., "Note on a method for calculating corrected sums of squares and products",
   Technometrics 4(3), 419-420, 1962.

Examples
--------
>>> ts.welford_np(np.array([1.0, np.nan, 2.0, 4.0]))
(2.3333333333333335, 2.333333333333333, 3)
>>> ts.welford_np(np.array([5.0]))
(5.0, nan, 1)
)doc"),
        row<"cov_nan_np(x, y)", p::cov_complete_pairs>(
            83, "Sample covariance (ddof=1) over the pairs where neither value is NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous; NaN marks a missing value.
y : ndarray of float64, 1-D
    The second series, the same length as `x`; NaN marks a missing value.

Returns
-------
float
    The sample covariance (divisor k - 1) over the k positions where neither `x` nor `y` is
    NaN; NaN when k < 2.

Raises
------
ValueError
    "length mismatch" when the lengths differ (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
cov_skipna : The same computation under another name.
cov_np : The covariance with NaN propagating.
corr_nan_np : The correlation over the same pairs.
pandas.Series.cov : The pandas counterpart.

Notes
-----
Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.cov``
does; infinities are used as values. The divisor is k - 1 (no ddof argument).
``cov_nan_np`` and ``cov_skipna`` give identical results.

One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
series, dropped positions included), and
:math:`\mathrm{cov} = (s_{xy} - s_x s_y / k) / (k - 1)` over the k complete pairs, with the sums
taken left to right in index order. O(n) time, no allocation; bit-identical results.

Examples
--------
>>> x = np.array([1.0, np.nan, 3.0, 4.0])
>>> y = np.array([1.0, 2.0, np.nan, 5.0])
>>> ts.cov_nan_np(x, y)
6.0
)doc"),
        row<"corr_nan_np(x, y)", p::corr_complete_pairs>(
            84, "Pearson correlation over the pairs where neither value is NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous; NaN marks a missing value.
y : ndarray of float64, 1-D
    The second series, the same length as `x`; NaN marks a missing value.

Returns
-------
float
    Pearson's r over the k positions where neither `x` nor `y` is NaN, clamped to [-1, 1]. NaN
    when k < 2, when either variance over those pairs is zero or not finite, or when the
    covariance is not finite.

Raises
------
ValueError
    "length mismatch" when the lengths differ (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
corr_skipna : The same computation under another name.
corr_np : The correlation with NaN propagating.
cov_nan_np : The covariance over the same pairs.
pandas.Series.corr : The pandas counterpart.

Notes
-----
Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.corr``
does; infinities are used as values. Rounding never leaves the result outside [-1, 1].
``corr_nan_np`` and ``corr_skipna`` give identical results.

One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
series, dropped positions included); sx, sy, sxx, syy, sxy are summed left to right in index
order. O(n) time, no allocation; bit-identical results.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 5.0])
>>> y = np.array([np.nan, 2.0, 3.0, 4.0])
>>> round(ts.corr_nan_np(x, y), 6)
0.981981
>>> ts.corr_nan_np(np.array([1.0, np.nan]), np.array([1.0, 2.0]))
nan
)doc"),
        row<"cov_skipna(x, y)", p::cov_complete_pairs>(
            87, "Sample covariance (ddof=1) over the pairs where neither value is NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous; NaN marks a missing value.
y : ndarray of float64, 1-D
    The second series, the same length as `x`; NaN marks a missing value.

Returns
-------
float
    The sample covariance (divisor k - 1) over the k positions where neither `x` nor `y` is
    NaN; NaN when k < 2.

Raises
------
ValueError
    "length mismatch" when the lengths differ (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
cov_nan_np : The same computation under another name.
cov_np : The covariance with NaN propagating.
corr_nan_np : The correlation over the same pairs.
pandas.Series.cov : The pandas counterpart.

Notes
-----
Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.cov``
does; infinities are used as values. The divisor is k - 1 (no ddof argument).
``cov_nan_np`` and ``cov_skipna`` give identical results.

One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
series, dropped positions included), and
:math:`\mathrm{cov} = (s_{xy} - s_x s_y / k) / (k - 1)` over the k complete pairs, with the sums
taken left to right in index order. O(n) time, no allocation; bit-identical results.

Examples
--------
>>> x = np.array([1.0, np.nan, 3.0, 4.0])
>>> y = np.array([1.0, 2.0, np.nan, 5.0])
>>> ts.cov_skipna(x, y)
6.0
)doc"),
        row<"corr_skipna(x, y)", p::corr_complete_pairs>(
            88, "Pearson correlation over the pairs where neither value is NaN."
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The first series, C- or F-contiguous; NaN marks a missing value.
y : ndarray of float64, 1-D
    The second series, the same length as `x`; NaN marks a missing value.

Returns
-------
float
    Pearson's r over the k positions where neither `x` nor `y` is NaN, clamped to [-1, 1]. NaN
    when k < 2, when either variance over those pairs is zero or not finite, or when the
    covariance is not finite.

Raises
------
ValueError
    "length mismatch" when the lengths differ (also when one of them is empty).
TypeError
    If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
    to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
corr_nan_np : The same computation under another name.
corr_np : The correlation with NaN propagating.
cov_nan_np : The covariance over the same pairs.
pandas.Series.corr : The pandas counterpart.

Notes
-----
Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.corr``
does; infinities are used as values. Rounding never leaves the result outside [-1, 1].
``corr_nan_np`` and ``corr_skipna`` give identical results.

One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
series, dropped positions included); sx, sy, sxx, syy, sxy are summed left to right in index
order. O(n) time, no allocation; bit-identical results.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 5.0])
>>> y = np.array([np.nan, 2.0, 3.0, 4.0])
>>> round(ts.corr_skipna(x, y), 6)
0.981981
>>> ts.corr_skipna(np.array([1.0, np.nan]), np.array([1.0, 2.0]))
nan
)doc"),
    };
    // The seven-element array converts to a span that covers every row in declaration order.
    // Callers get a view of the static storage, not a copy, and through the const element type
    // they cannot modify the rows. Adding a row only means appending to the initialiser above,
    // because the span's length follows the array's size. Duplicate signature names or kernels are
    // not checked here. The twin skipna rows show that one kernel may appear under several names.
    // Welford's doc example can be checked by hand: 1, 2 and 4 have mean 7/3 and squared-deviation
    // sum 21 − 49/3 = 14/3. Divided by 2, that gives 2.333….
    return table;
}

}  // namespace tarnel::rows
