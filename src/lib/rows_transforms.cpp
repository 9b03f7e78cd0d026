// Element-wise transforms: outlier masks, scaling, winsorizing, differences, cumulative sums, bins.
#include "kernels/transform/transforms.hpp"
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace t = transform;

// Builds the table of row-transform entries and returns a view of it. Each entry pairs a call
// signature, given as a compile-time template argument, with the `t::` kernel it names. It also
// passes an integer and a description string to `row` as given. The signature text carries the
// parameter defaults shown to users, such as `k=1.5` or `periods=1`. It must stay in step with the
// Parameters section of the same entry, because nothing here checks the two against each other.
// The span that is returned lists the entries in source order.
std::span<const FunctionRow> transforms() {
    // The array is a function-local static, so it is built once, on the first call. C++ makes that
    // first initialization safe when several threads call at once. The array then lives until the
    // program exits. Its bound is deduced from the initializer list, 15 rows at present. Adding or
    // removing a `row<...>` entry changes the span's size with no other edit. Each description is
    // a plain summary literal placed next to an `R"doc(...)doc"` raw literal, and the two are
    // joined into one string at compile time. Inside the raw part, backslashes such as `\sqrt` and
    // quotes need no escaping. The text ends only at `)doc"`.
    static const FunctionRow table[] = {
        row<"iqr_outliers_np(a, k=1.5)", t::iqr_outliers>(
            50, "Boolean mask of values below q1 - k*IQR or above q3 + k*IQR; all False if any NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
k : float, default 1.5
    The fence distance in units of the inter-quartile range (``None`` is not accepted).

Returns
-------
ndarray of bool, 1-D
    True where a[i] < q1 - k * iqr or a[i] > q3 + k * iqr (Tukey's fences); values exactly on a
    fence are not outliers. All False when `a` holds a NaN; empty for an empty `a`.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `k` is not a real number.

See Also
--------
zscore_outliers_np : Outliers by z-score.
iqr_np : The quartiles used.

Notes
-----
Quartiles by the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted values).
NaN guard: a NaN anywhere gives an all-False mask (no value is flagged); infinities are
ordinary values.

One sort of a copy and one pass: O(n log n) time, O(n) scratch memory;
bit-identical results from run to run.

References
----------
.. [1] Tukey, J. W., *Exploratory Data Analysis*, Addison-Wesley, 1977.

Examples
--------
>>> ts.iqr_outliers_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
array([False, False, False, False,  True])
>>> ts.iqr_outliers_np(np.array([1.0, np.nan, 100.0]))
array([False, False, False])
)doc"),
        row<"zscore_outliers_np(a, threshold=3.0)", t::zscore_outliers>(
            51, "Boolean mask of values whose |z-score| (ddof=1) exceeds threshold."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
threshold : float, default 3.0
    The largest |z-score| that is not an outlier.

Returns
-------
ndarray of bool, 1-D
    True where |a[i] - mean| / sd > threshold (strictly), with sd the sample standard deviation
    (divisor n - 1). All False when n < 2, when the variance is zero, or when `a` holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `threshold` is not a real number.

See Also
--------
iqr_outliers_np : Outliers by the quartile fences.
zscore_np : The z-scores themselves.

Notes
-----
The spread uses ``ddof=1``, so the scores are smaller than those of ``scipy.stats.zscore``
(``ddof=0``) by a factor :math:`\sqrt{(n - 1) / n}`. In a sample of n values no z-score can
exceed :math:`(n - 1) / \sqrt{n}` in absolute value, so the default threshold flags nothing below n = 11.

NaN policy: a NaN makes the variance NaN and the mask all False.

Two passes for the mean and the two-pass variance (one accumulator each in index order), one
for the mask: O(n) time; bit-identical results from run to run.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> ts.zscore_outliers_np(x, threshold=1.5)
array([False, False, False, False,  True])
>>> ts.zscore_outliers_np(x)
array([False, False, False, False, False])
)doc"),
        row<"minmax_scale_np(a)", t::minmax_scale>(
            52, "Scale to [0, 1] as (a - min) / (max - min); returns (scaled, min, max)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
scaled : ndarray of float64, 1-D
    (a - min) / (max - min), element by element; all 0.0 when min equals max; NaN where a[i]
    is NaN, and everywhere when the bounds are NaN.
min : float
    The smallest value (NaN for an empty `a`, or when a[0] is NaN).
max : float
    The largest value (NaN for an empty `a`, or when a[0] is NaN).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
robust_scale_np : Scaling by median and MAD.

Notes
-----
NaN handling follows the scan: the bounds start at a[0] and are replaced only by strictly
smaller or larger values, so a NaN after the first element is skipped for the bounds (and
stays NaN in `scaled`), while a NaN first element makes both bounds and every scaled value NaN.
Infinities are ordinary values (an infinite range gives NaN or 0.0 entries).

Two passes: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.minmax_scale_np(np.array([1.0, np.nan, 3.0]))
(array([ 0., nan,  1.]), 1.0, 3.0)
>>> ts.minmax_scale_np(np.array([2.0, 2.0, 2.0]))
(array([0., 0., 0.]), 2.0, 2.0)
)doc"),
        row<"robust_scale_np(a, scale_factor)", t::robust_scale>(
            53, "Scale as (a - median) / (scale_factor * MAD); returns (scaled, median, MAD)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
scale_factor : float
    The factor applied to the MAD, > 0, for example 1.4826 for a normal-consistent scale
    (required).

Returns
-------
scaled : ndarray of float64, 1-D
    (a - median) / (scale_factor * MAD), element by element; when the MAD is 0 the divisor is
    1e-12 instead.
median : float
    The median of `a`.
mad : float
    The raw MAD, median(|a - median|), without `scale_factor`.

    For an empty `a`: (empty array, nan, nan); when `a` holds a NaN: (all-NaN array, nan, nan).

Raises
------
ValueError
    "scale_factor must be positive" when `scale_factor` is zero, negative or NaN (after the
    layout of `a`, before the empty and NaN cases).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `scale_factor` is not a real number.

See Also
--------
robust_score : Robust z-scores with a choice of location and scale.
minmax_scale_np : Scaling to [0, 1].

Notes
-----
A zero MAD (more than half the values equal) does not give NaN or infinity: the divisor 1e-12
is used, so values off the median become very large. The third result is the raw MAD, not the
divisor.

NaN guard: any NaN gives NaN everywhere; infinities are ordinary values.

Two sorts of copies (median, then MAD): O(n log n) time, O(n) scratch memory;
bit-identical results from run to run.

Examples
--------
>>> s, med, mad = ts.robust_scale_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 1.4826)
>>> np.round(s, 4)
array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4256])
>>> (med, mad)
(3.0, 1.0)
>>> ts.robust_scale_np(np.array([1.0, 1.0, 1.0]), 1.4826)
(array([0., 0., 0.]), 1.0, 0.0)
)doc"),
        row<"winsorize_np(a, lower_q, upper_q)", t::winsorize>(
            54, "Clip to the lower_q and upper_q quantiles (fractions in [0, 1])."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
lower_q : float
    The lower quantile, as a fraction in [0, 1].
upper_q : float
    The upper quantile, as a fraction in [0, 1], greater than `lower_q`.

Returns
-------
ndarray of float64, 1-D
    `a` with values below the `lower_q` quantile raised to it and values above the `upper_q`
    quantile lowered to it. When `a` holds a NaN the bounds are NaN and `a` is returned
    unchanged (as a copy).

Raises
------
ValueError
    "winsorize quantiles must satisfy 0 <= lower_q < upper_q <= 1" (NaN fails too; checked
    before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or a quantile is not a real number.

See Also
--------
winsorize_clip_np : Clip to given bounds.
winsorized_mean_np : The mean of the winsorized values.
scipy.stats.mstats.winsorize : The SciPy counterpart.

Notes
-----
The bounds are ``percentile_np(a, 100 * lower_q)`` and ``percentile_np(a, 100 * upper_q)`` (the
linear rule of ``numpy.percentile``), so they need not be data values; this differs from
``scipy.stats.mstats.winsorize``, which replaces a count of values by their nearest kept
neighbour.

Two selections and one pass: O(n) expected time, O(n) scratch memory;
bit-identical results from run to run.

References
----------
.. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
   for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.

Examples
--------
>>> ts.winsorize_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.0, 0.75)
array([1., 2., 3., 4., 4.])
)doc"),
        row<"winsorize_clip_np(a, lower, upper)", t::winsorize_clip>(55, "Clip to the bounds lower and upper."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
lower : float
    One bound.
upper : float
    The other bound; the two are put in order when ``upper < lower``.

Returns
-------
ndarray of float64, 1-D
    `a` clipped to [min(lower, upper), max(lower, upper)]; NaN elements stay NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or a bound is not a real number.

See Also
--------
winsorize_np : Clip to quantiles of the data.
numpy.clip : The NumPy counterpart.

Notes
-----
Like ``numpy.clip`` but with swapped bounds put in order instead of giving the upper bound
everywhere. No validation: a NaN bound is never applied, and then the other bound acts from
the side it was not given for (``winsorize_clip_np(a, nan, 5.0)`` raises values below 5).

One pass: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.winsorize_clip_np(np.array([0.0, 5.0, 10.0, np.nan]), 2.0, 8.0)
array([ 2.,  5.,  8., nan])
>>> ts.winsorize_clip_np(np.array([0.0, 5.0, 10.0]), 8.0, 2.0)
array([2., 5., 8.])
)doc"),
        row<"diff_np(a, periods=1)", t::diff>(
            56, "a[i] - a[i - periods], NaN where there is no earlier value; same length as a."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
periods : int, default 1
    The lag; negative values take the difference to a later element.

Returns
-------
ndarray of float64, 1-D
    The same length as `a`: a[i] - a[i - periods] for periods > 0 (the first `periods`
    entries NaN), a[i] - a[i + |periods|] for periods < 0 (the last |periods| entries NaN).
    All NaN when |periods| >= n; all 0.0 when ``periods=0``, even where `a` is NaN or infinite.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `periods` is not an int.

See Also
--------
pct_change_np : Relative changes.
numpy.diff : The NumPy counterpart.

Notes
-----
Like ``pandas.Series.diff(periods)``, keeping the length with NaN padding (``numpy.diff``
shortens the array instead), except that ``periods=0`` gives exactly 0.0 everywhere.

NaN policy: propagate (a NaN gives NaN in the differences that use it).

One pass: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.diff_np(np.array([1.0, 4.0, 9.0]))
array([nan,  3.,  5.])
>>> ts.diff_np(np.array([1.0, 4.0, 9.0]), -1)
array([-3., -5., nan])
)doc"),
        row<"pct_change_np(a, periods)", t::pct_change>(
            57, "(a[i] - b) / b with b = a[i - periods]; NaN where b is missing or zero."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
periods : int
    The lag (required); negative values compare with a later element.

Returns
-------
ndarray of float64, 1-D
    The same length as `a`: (a[i] - b) / b with b = a[i - periods] (periods > 0; the first
    `periods` entries NaN) or b = a[i + |periods|] (periods < 0; the last |periods| entries
    NaN). NaN where the base b is zero; all NaN when ``periods=0`` or |periods| >= n.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `periods` is not an int.

See Also
--------
diff_np : Absolute differences.
pandas.Series.pct_change : The pandas counterpart.

Notes
-----
Like ``pandas.Series.pct_change(periods)`` without its NaN filling, except that a zero base
gives NaN instead of an infinity, and ``periods=0`` gives NaN everywhere (``diff_np`` gives
0.0 there).

NaN policy: propagate (a NaN value or base gives NaN).

One pass: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.pct_change_np(np.array([0.0, 2.0, 3.0]), 1)
array([nan, nan, 0.5])
>>> ts.pct_change_np(np.array([1.0, 2.0, 4.0]), -1)
array([-0.5, -0.5,  nan])
)doc"),
        row<"cumsum_np(a)", t::cumsum>(58, "Cumulative sum."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of float64, 1-D
    out[i] = a[0] + ... + a[i]; the same length as `a`.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
cummean_np : The running mean.
numpy.cumsum : The NumPy counterpart.

Notes
-----
One accumulator from 0.0 in index order, the same order as ``numpy.cumsum``. NaN policy:
propagate (a NaN makes its own and every later entry NaN, unlike ``pandas.Series.cumsum``,
which skips it).

One pass: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.cumsum_np(np.array([1.0, 2.0, np.nan, 4.0]))
array([ 1.,  3., nan, nan])
)doc"),
        row<"cummean_np(a)", t::cummean>(59, "Cumulative mean."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of float64, 1-D
    out[i] = (a[0] + ... + a[i]) / (i + 1); the same length as `a`.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
cumsum_np : The running sum.
mean_np : The mean of the whole array (the last entry, up to rounding).

Notes
-----
The running sum is one accumulator from 0.0 in index order. NaN policy: propagate (a NaN makes
its own and every later entry NaN, unlike ``pandas.Series.expanding().mean()``).

One pass: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.cummean_np(np.array([1.0, 2.0, 3.0, 4.0]))
array([1. , 1.5, 2. , 2.5])
)doc"),
        row<"ecdf_np(a)", t::ecdf>(60, "Empirical distribution function as (sorted values, (i + 1) / n)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
x : ndarray of float64, 1-D
    The values of `a` sorted ascending (IEEE total order).
y : ndarray of float64, 1-D
    The cumulative fractions (i + 1) / n, one per sorted value.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
percentile_np : The linear-rule quantiles.
scipy.stats.ecdf : The SciPy counterpart.

Notes
-----
Ties are not merged: each value keeps its own step, so tied values get increasing fractions
(the last of them carries the ECDF value). There is no NaN guard: NaN values are sorted by the
total order (after +inf, or before -inf when the sign bit is set) and counted in n.

One sort of a copy: O(n log n) time; bit-identical results from run to run.

Examples
--------
>>> x, y = ts.ecdf_np(np.array([3.0, 1.0, 2.0]))
>>> x
array([1., 2., 3.])
>>> np.round(y, 4)
array([0.3333, 0.6667, 1.    ])
)doc"),
        row<"quantile_bins_np(a, n_bins)", t::quantile_bins>(
            61, "Equal-count bin number (0 to n_bins - 1) of each value, as int64."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
n_bins : int
    The number of bins, >= 1.

Returns
-------
ndarray of int64, 1-D
    The bin number (0 to n_bins - 1) of each element, at its own position: the sorted positions
    floor(n * k / n_bins) up to floor(n * (k + 1) / n_bins) - 1 form bin k.

Raises
------
ValueError
    "n_bins must be >= 1" when `n_bins` is 0 (checked before the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
    or `n_bins` is not an int.
OverflowError
    If `n_bins` is negative ("can't convert negative int to unsigned").

See Also
--------
percentile_np : Quantiles of the data.
pandas.qcut : The pandas counterpart.

Notes
-----
Bins are equal-count splits of the sorted order, not value intervals as in ``pandas.qcut``:
equal values can fall into different bins (ties keep their index order, by a stable sort), and
with n_bins > n some bin numbers do not occur. There is no NaN guard: NaN sorts after +inf and
gets the highest bins.

One stable sort of (value, index) pairs: O(n log n) time, O(n) scratch memory;
bit-identical results from run to run.

Examples
--------
>>> ts.quantile_bins_np(np.array([10.0, 30.0, 20.0, 40.0]), 2)
array([0, 1, 0, 1])
>>> ts.quantile_bins_np(np.array([5.0, 5.0, 5.0, 5.0]), 2)
array([0, 0, 1, 1])
)doc"),
        row<"sign_mask_np(a)", t::sign_mask>(62, "Sign of each value (-1, 0, +1) as int8; NaN gives 0."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
ndarray of int8, 1-D
    +1 where a[i] > 0, -1 where a[i] < 0, 0 elsewhere (+0.0, -0.0 and NaN).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
demean_with_signs_np : Signs of the deviations from the mean.
numpy.sign : The NumPy counterpart.

Notes
-----
Like ``numpy.sign`` but as int8 and with 0 for NaN (``numpy.sign`` gives NaN).

One pass: O(n) time, one byte per element.

Examples
--------
>>> ts.sign_mask_np(np.array([-2.0, 0.0, np.nan, 3.0]))
array([-1,  0,  0,  1], dtype=int8)
)doc"),
        row<"demean_with_signs_np(a)", t::demean_with_signs>(
            63, "Deviations from the mean and their signs: (a - mean, int8 signs)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
deviations : ndarray of float64, 1-D
    a - mean(a), element by element.
signs : ndarray of int8, 1-D
    +1 where the deviation is positive, -1 where negative, 0 where zero or NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
sign_mask_np : Signs of the values themselves.
mean_np : The mean used.

Notes
-----
The mean is one accumulator in index order, as ``mean_np``. NaN policy: propagate (a NaN makes
every deviation NaN and every sign 0). An empty `a` gives two empty arrays.

Two passes: O(n) time; bit-identical results from run to run.

Examples
--------
>>> ts.demean_with_signs_np(np.array([1.0, 2.0, 6.0]))
(array([-2., -1.,  3.]), array([-1, -1,  1], dtype=int8))
)doc"),
        row<"pad_nan_np(n)", t::pad_nan>(206, "Array of n NaN values."
R"doc(

Parameters
----------
n : int
    The length, >= 0.

Returns
-------
ndarray of float64, 1-D
    A new array of `n` NaN values (empty for 0).

Raises
------
ValueError
    "n is too large for an array of float64 values" when the array could not be held.
TypeError
    If `n` is not an int.
OverflowError
    If `n` is negative ("can't convert negative int to unsigned").

See Also
--------
diff_np : NaN-padded differences.

Notes
-----
The same as ``numpy.full(n, numpy.nan)``. O(n) time.

Examples
--------
>>> ts.pad_nan_np(3)
array([nan, nan, nan])
)doc"),
    };
    // Returning the array converts it to `std::span<const FunctionRow>` through span's array
    // constructor, which takes the length from the array's bound. The span points into the static
    // storage and does not copy it. It stays valid after this function returns and across every
    // later call. If the `static` were dropped, the span would refer to a local array that is
    // destroyed on return.
    return table;
}

}  // namespace tarnel::rows
