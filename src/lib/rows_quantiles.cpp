// Quantiles and robust estimators: percentiles, quartiles, medians, MADs,
// trimmed and winsorized means, and robust scales and locations.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/quantile/quantiles.hpp"
#include "kernels/robust/robust.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace q = quantile;
namespace r = robust;

// Returns a view over a fixed table of rows; each row<...> binds the signature text that the doc
// examples call through ts (for example percentile_np(a, q)) to a kernel reached through the q and
// r namespace aliases, and carries an integer and the description text. The exposed name need not
// match the kernel name: iqr_robust_np binds q::iqr_strict, iqr_width_np binds q::quartile_width
// and the four skipna rows bind the matching *_finite kernels, so search by both names when
// changing behaviour. Defaults written into the signature text, such as c=None or max_iter=None,
// are the ones the Parameters sections document as meaning 9.0 and 30.
std::span<const FunctionRow> quantiles() {
    // Built once, on the first call, from literals only. Each description is an ordinary summary
    // literal followed by R"doc(...)doc", and adjacent-literal concatenation joins the two into
    // one string; the raw body opens with a newline and a blank line, so the summary stands alone
    // above Parameters. The raw form keeps \frac, \text and \Phi as written, where an ordinary
    // literal would turn \f and \t into form feed and tab. The doc delimiter lets a body hold )"
    // as in (numpy.percentile semantics)" without ending the string early. Expected outputs must
    // follow each Notes rule: the 25th percentile of 1..4 has h = 0.75, so 0.75*2 + 0.25*1 = 1.75.
    static const FunctionRow table[] = {
        row<"percentile_np(a, q)", q::percentile>(
            14, "Percentile q (0 to 100) by linear interpolation between order statistics; NaN if any NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
q : float
    The percentile, 0 <= q <= 100 (an ``int`` is accepted).

Returns
-------
float
    The linear-interpolation percentile of the sorted values; NaN when `a` is empty or holds a
    NaN; the value itself when `a` has one element.

Raises
------
ValueError
    "q must be in the range [0, 100] (numpy.percentile semantics)" when `q` is outside
    [0, 100] or NaN; checked before the layout of `a`.
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or `q`
    is not a real number.

See Also
--------
median_np : The 50th percentile.
iqr_np : The quartiles and their distance.
numpy.percentile : The NumPy counterpart.

Notes
-----
The linear rule, NumPy's default ``method="linear"``: with the values sorted as v[0..n-1] and
h = (q / 100) * (n - 1), lo = floor(h), hi = ceil(h), f = h - lo, the result is
f * v[hi] + (1 - f) * v[lo].

NaN guard: any NaN in `a` gives NaN (``numpy.percentile`` does the same); infinities are
ordinary values. Values are ordered by the IEEE total order (-0.0 before +0.0).

The two order statistics are found by selection on a copy, not by a full sort: O(n) expected
time, O(n) scratch memory.

References
----------
.. [1] Hyndman, R. J. and Fan, Y., "Sample quantiles in statistical packages", American Statistician
   50(4), 361-365, 1996.

Examples
--------
>>> ts.percentile_np(np.array([1.0, 2.0, 3.0, 4.0]), 25)
1.75
>>> ts.percentile_np(np.array([1.0, 2.0, 3.0, 4.0]), 50)
2.5
>>> ts.percentile_np(np.array([1.0, np.nan]), 25)
nan
)doc"),
        row<"iqr_np(a)", q::quartiles>(15, "Quartiles and inter-quartile range as (q1, q3, q3 - q1)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
q1 : float
    The 25th percentile (linear rule).
q3 : float
    The 75th percentile (linear rule).
iqr : float
    ``q3 - q1``.

    All three are NaN when `a` is empty or holds a NaN; one element x gives (x, x, 0.0).

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
iqr_width_np : Only the range, 0.0 for one value.
iqr_robust_np : Only the range, NaN below two values.
percentile_np : Any percentile by the same rule.
scipy.stats.iqr : The SciPy counterpart.

Notes
-----
The quartiles follow the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted
values), so ``iqr`` equals ``scipy.stats.iqr(a)`` with its defaults. No normal-consistency
factor is applied.

NaN guard: any NaN gives NaN; infinities are ordinary values.

A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

Examples
--------
>>> ts.iqr_np(np.array([1.0, 2.0, 3.0, 4.0]))
(1.75, 3.25, 1.5)
>>> ts.iqr_np(np.array([7.0]))
(7.0, 7.0, 0.0)
)doc"),
        row<"iqr_width_np(a)", q::quartile_width>(16, "Inter-quartile range q3 - q1; 0.0 for a single value."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``q3 - q1`` with the quartiles by the linear rule; 0.0 for one element; NaN when `a` is
    empty or holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
iqr_np : The quartiles together with their distance.
iqr_robust_np : The same range, but NaN for fewer than two values.
iqr_skipna_np : The range of the finite values.
scipy.stats.iqr : The SciPy counterpart.

Notes
-----
Quartiles by the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted values);
equals ``scipy.stats.iqr(a)`` with its defaults. Unscaled.

NaN guard: any NaN gives NaN; infinities are ordinary values.

A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

Examples
--------
>>> ts.iqr_width_np(np.array([1.0, 2.0, 3.0, 4.0]))
1.5
>>> ts.iqr_width_np(np.array([7.0]))
0.0
)doc"),
        row<"mad_np(a)", q::mad>(17, "Median absolute deviation from the median, unscaled."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``median(|a - median(a)|)``; NaN when `a` is empty or holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mad_std_np : The MAD scaled to estimate a normal standard deviation.
mad_skipna_np : The MAD of the finite values.
scipy.stats.median_abs_deviation : The SciPy counterpart.

Notes
-----
No scale factor is applied: this equals ``scipy.stats.median_abs_deviation(a)`` with its
default ``scale=1.0``, whereas ``statsmodels.robust.mad`` divides by 0.6745 by default.

NaN guard: any NaN gives NaN; infinities are ordinary values.

Two medians of copies (the data, then the absolute deviations): O(n log n) time, O(n) scratch
memory.

References
----------
.. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.

Examples
--------
>>> ts.mad_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
1.0
>>> ts.mad_np(np.array([1.0, np.inf, 2.0]))
1.0
)doc"),
        row<"trimmed_mean_np(a, proportion_to_cut)", r::trimmed_mean>(
            18, "Mean after cutting proportion_to_cut of the sorted values from each end."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
proportion_to_cut : float
    The fraction cut from each end, 0 <= proportion_to_cut < 0.5.

Returns
-------
float
    The mean of the sorted values v[g .. n-g-1] with g = floor(proportion_to_cut * n); NaN when
    `a` is empty or holds a NaN.

Raises
------
ValueError
    "proportion_to_cut must be in the range [0, 0.5)" when `proportion_to_cut` is negative,
    0.5 or more, or not finite; checked before the layout of `a`.
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `proportion_to_cut` is not a real number.

See Also
--------
trimmed_mean_skipna_np : The trimmed mean of the finite values.
trimmed_std_np : The standard deviation of the same kept values.
winsorized_mean_np : Clip the tails instead of cutting them.
scipy.stats.trim_mean : The SciPy counterpart.

Notes
-----
The number cut from each end is rounded down, as in ``scipy.stats.trim_mean``.

NaN guard: any NaN gives NaN; infinities are ordinary values (and are cut when they fall in the
trimmed tails).

A copy is sorted (IEEE total order) and the kept values are summed in ascending order by one
accumulator, so even with ``proportion_to_cut=0`` the result may differ from ``mean_np`` in the
last bits. O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
   for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
.. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
   Press, 2012.

Examples
--------
>>> ts.trimmed_mean_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.2)
3.0
>>> ts.trimmed_mean_np(np.array([1.0, 2.0, 3.0]), 0.4)
2.0
)doc"),
        row<"median_np(a)", q::median>(19, "Median; NaN if any NaN."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The middle sorted value for odd n, the mean of the two middle values for even n; NaN when
    `a` is empty or holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
median_skipna_np : The median of the finite values.
percentile_np : Any percentile.
numpy.median : The NumPy counterpart.

Notes
-----
NaN guard: any NaN gives NaN, as ``numpy.median``; infinities are ordinary values. The two middle
values of an even-length array are combined as (v[n/2 - 1] + v[n/2]) * 0.5.

The middle order statistics are found on a copy (IEEE total order): O(n) to O(n log n) time,
O(n) scratch memory.

Examples
--------
>>> ts.median_np(np.array([3.0, 1.0, 2.0, 4.0]))
2.5
>>> ts.median_np(np.array([1.0, np.inf, 2.0]))
2.0
>>> ts.median_np(np.array([1.0, np.nan, 2.0]))
nan
)doc"),
        row<"iqr_robust_np(a)", q::iqr_strict>(20, "Inter-quartile range q3 - q1; NaN below two values."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``q3 - q1`` with the quartiles by the linear rule; NaN when `a` has fewer than two elements
    or holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
iqr_width_np : The same range, but 0.0 for one value.
iqr_skipna_np : The range of the finite values.

Notes
-----
Despite the name no scale factor is applied (divide by 1.349 for a normal-consistent scale).
The quartiles follow the linear rule of ``numpy.percentile``. The only difference from
``iqr_width_np`` is the result for a single value (NaN here, 0.0 there).

NaN guard: any NaN gives NaN; infinities are ordinary values.

A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

Examples
--------
>>> ts.iqr_robust_np(np.array([1.0, 2.0, 3.0, 4.0]))
1.5
>>> ts.iqr_robust_np(np.array([7.0]))
nan
)doc"),
        row<"winsorized_mean_np(a, lower_percentile, upper_percentile)", r::winsorized_mean>(
            21, "Mean after clipping the values to the given percentiles (0 to 100)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
lower_percentile : float
    Values below this percentile (0 to 100, linear rule) are raised to it.
upper_percentile : float
    Values above this percentile (0 to 100, linear rule) are lowered to it; must be greater
    than `lower_percentile`.

Returns
-------
float
    The mean of the clipped values (over all n); NaN when ``upper_percentile <=
    lower_percentile``, when `a` is empty, or when `a` holds a NaN.

Raises
------
ValueError
    "winsorize percentiles must not be NaN" when either percentile is NaN (after the layout
    of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or a
    percentile is not a real number.

See Also
--------
winsorize_np : The clipped values themselves.
trimmed_mean_np : Cut the tails instead of clipping them.
scipy.stats.mstats.winsorize : The SciPy counterpart.

Notes
-----
The bounds are percentiles of the data by the linear rule of ``numpy.percentile``; they are not
restricted to data values as in ``scipy.stats.mstats.winsorize``, which clips a count of values.
Crossed or equal percentiles give NaN rather than an error; a negative percentile acts as 0 and
one above 100 as 100.

NaN guard: any NaN gives NaN; infinities are ordinary values.

A copy is sorted (IEEE total order), clipped and summed in ascending order by one accumulator:
O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
   for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
.. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
   Press, 2012.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> ts.winsorized_mean_np(x, 0, 75)
2.8
>>> ts.winsorized_mean_np(x, 25, 75)
3.0
>>> ts.winsorized_mean_np(x, 50, 50)
nan
)doc"),
        row<"trimmed_std_np(a, proportion_to_cut)", r::trimmed_std>(
            22, "Sample standard deviation (ddof=1) of the trimmed values."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
proportion_to_cut : float
    The fraction cut from each end of the sorted values, 0 <= proportion_to_cut < 0.5.

Returns
-------
float
    The sample standard deviation (divisor m - 1) of the m kept sorted values v[g .. n-g-1],
    g = floor(proportion_to_cut * n). NaN when `a` is empty or holds a NaN, when fewer than two
    values are kept, or when `proportion_to_cut` is invalid.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `proportion_to_cut` is not a real number.

See Also
--------
trimmed_mean_np : The mean of the same kept values.
std_np : The sample standard deviation of all values.

Notes
-----
This is the plain standard deviation of the values left after trimming, not a winsorized
standard deviation (``scipy.stats.mstats.trimmed_std`` uses another construction). Unlike
``trimmed_mean_np``, an invalid `proportion_to_cut` (negative, 0.5 or more, not finite) gives
NaN instead of raising.

NaN guard: any NaN gives NaN; infinities are ordinary values.

A copy is sorted (IEEE total order); two passes over the kept values (mean, then squared
deviations), each one accumulator in ascending order. O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
   for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
.. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
   Press, 2012.

Examples
--------
>>> ts.trimmed_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.2)
1.0
>>> ts.trimmed_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.5)
nan
)doc"),
        row<"mad_std_np(a)", r::mad_std>(23, "MAD scaled to a standard deviation (x 1.482602218505602)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``1.482602218505602 * median(|a - median(a)|)``, a consistent estimate of the standard
    deviation for normal data; NaN when `a` is empty or holds a NaN.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mad_np : The unscaled MAD.
qn_scale_np, biweight_midvariance_np : Other robust scales.
scipy.stats.median_abs_deviation : The SciPy counterpart.

Notes
-----
The factor is :math:`1 / \Phi^{-1}(3/4) = 1.482602218505602`, as ``scipy.stats.median_abs_deviation(a,
scale="normal")``. Note that ``huber_location_np`` uses the rounded factor 1.4826 for its own
MAD scale.

NaN guard: any NaN gives NaN; infinities are ordinary values.

Two medians of copies: O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.
.. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
   the American Statistical Association 88(424), 1273-1283, 1993.

Examples
--------
>>> ts.mad_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
1.482602218505602
)doc"),
        row<"biweight_midvariance_np(a, c=None)", r::biweight_midvariance>(
            24, "Biweight midvariance with tuning constant c (default 9.0)."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
c : float or None, default None
    The tuning constant in units of the MAD, > 0; ``None`` or omitted means 9.0.

Returns
-------
float
    The biweight midvariance (a variance, not a standard deviation). NaN when `a` has fewer than
    two elements or holds a NaN, when the MAD is zero, NaN or infinite (a constant array), or
    when no element contributes.

Raises
------
ValueError
    "c must be positive" when `c` is zero, negative or NaN (after the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or `c`
    is neither a real number nor None.

See Also
--------
qn_scale_np, mad_std_np : Other robust scales.

Notes
-----
With M the median, D the unscaled MAD, :math:`d_i = x_i - M` and :math:`u_i = d_i / (c D)`,
only elements with :math:`|u_i| < 1` contribute to the sums:

.. math::

    n \, \frac{\sum d_i^2 (1 - u_i^2)^4}{\big(\sum (1 - u_i^2)(1 - 5 u_i^2)\big)^2}

where n counts all elements, contributing or not (no reduction of the sample size).

NaN guard: any NaN gives NaN; an infinity never contributes but counts in n.

Two medians of copies, then one pass with two accumulators in index order: O(n log n) time,
O(n) scratch memory.

References
----------
.. [1] Mosteller, F. and Tukey, J. W., *Data Analysis and Regression*, Addison-Wesley, 1977.
.. [2] Beers, T. C.; Flynn, K. and Gebhardt, K., "Measures of location and scale for velocities in
   clusters of galaxies: a robust approach", Astronomical Journal 100, 32-46, 1990.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> round(ts.biweight_midvariance_np(x), 6)
2.028912
>>> round(ts.biweight_midvariance_np(x, c=6.0), 6)
2.273551
>>> ts.biweight_midvariance_np(np.ones(5))
nan
)doc"),
        row<"qn_scale_np(a)", r::qn_scale>(25, "Qn scale: first quartile of the pairwise absolute differences x 2.2219."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    For n >= 3, the order statistic of rank floor(P / 4) (0-based) of the P = n(n-1)/2 absolute
    pairwise differences |a[i] - a[j]|, i < j, times 2.2219. For n = 2, |a[0] - a[1]| * 0.8224.
    NaN when n < 2 or `a` holds a NaN; 0.0 for a constant array.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mad_std_np, biweight_midvariance_np : Other robust scales.
robust_fit : Location and scale with ``scale="qn"``.
statsmodels.robust.scale.qn_scale : The statsmodels counterpart.

Notes
-----
The rank differs from the Qn of Rousseeuw and Croux (and ``statsmodels.robust.scale.qn_scale``),
which takes the k-th smallest difference with k = h(h-1)/2, h = n // 2 + 1, times 2.2191 and a
small-sample correction factor; here the rank is the first quartile of all P differences, the
factors are 2.2219 (n >= 3) and 0.8224 (n = 2), and no correction is applied. Both the rank and
the missing correction move the result: over 50 standard normal samples it was below
statsmodels' value by 4 to 55 % (23 % on average) at n = 10, by 4 to 8 % at n = 50 and by about
0.5 % at n = 500.

NaN guard: any NaN gives NaN; infinities are ordinary values.

The order statistic is selected without listing the differences: the sorted values define an
implicit matrix of differences with sorted rows and columns, searched by weighted-median trial
values. O(n log n) time and O(n) memory.

References
----------
.. [1] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
   the American Statistical Association 88(424), 1273-1283, 1993.

Examples
--------
>>> ts.qn_scale_np(np.array([1.0, 3.0]))
1.6448
>>> round(ts.qn_scale_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0])), 6)
2.2219
>>> ts.qn_scale_np(np.ones(4))
0.0
)doc"),
        row<"huber_location_np(a, k=None, max_iter=None)", r::huber_location>(
            26, "Huber M-estimate of location (default k=1.345, max_iter=30) with MAD scale."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
k : float or None, default None
    The Huber tuning constant, in units of the scale, > 0; ``None`` or omitted means 1.345.
max_iter : int or None, default None
    The largest number of iterations, >= 0; ``None`` or omitted means 30. With 0 the result is
    the median.

Returns
-------
float
    The Huber location estimate; NaN when `a` is empty or holds a NaN. When the MAD is zero,
    NaN or infinite (for example a constant array), the median is returned without iterating.

Raises
------
ValueError
    "k must be positive" when `k` is zero, negative or NaN (after the layout of `a`).
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), `k` is
    neither a real number nor None, or `max_iter` is not an int or None.
OverflowError
    If `max_iter` is negative ("can't convert negative int to unsigned").

See Also
--------
robust_fit : Huber location with a choice of scale and stopping tolerance.
median_np, trimmed_mean_np : Other robust locations.
statsmodels.robust.scale.Huber : The statsmodels counterpart.

Notes
-----
Starting from the median, the scale is fixed at s = 1.4826 * MAD (the rounded factor, unlike
the 1.482602218505602 of ``mad_std_np``) and is not re-estimated, unlike the joint
location-scale estimate of ``statsmodels.robust.scale.Huber``. Each iteration, with
:math:`u_i = (x_i - \mu) / s`, takes :math:`\psi_i = u_i` and weight 1 where :math:`|u_i| \le k`,
else :math:`\psi_i = k \operatorname{sign}(u_i)` and weight :math:`k / |u_i|`, and moves
:math:`\mu` by :math:`s \sum \psi_i / \sum w_i`; it stops after the step in which
:math:`|\text{step}| < 10^{-6} s`, or after `max_iter` steps.

NaN guard: any NaN gives NaN; infinities are ordinary values (their psi is bounded by k).

Two medians of copies, then O(n) per iteration with accumulators in index order:
O(n log n + max_iter * n) time, O(n) scratch memory.

References
----------
.. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
   35(1), 73-101, 1964.
.. [2] Huber, P. J., *Robust Statistics*, Wiley, 1981.

Examples
--------
>>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
>>> round(ts.huber_location_np(x), 6)
3.0
>>> round(ts.huber_location_np(x, k=2.0), 6)
3.2413
>>> ts.huber_location_np(np.full(4, 2.5))
2.5
)doc"),
        row<"median_skipna_np(a)", q::median_finite>(27, "Median of the finite values."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    The median of the finite elements; NaN when there is none.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
median_np : The median with the NaN guard.
numpy.nanmedian : The NumPy counterpart.

Notes
-----
Finite filter: NaN, +inf and -inf are all dropped before the median is taken. This differs from
``numpy.nanmedian`` and from the skip policy of ``mean_skipna_np``, which both keep infinities.

The kept values are copied and their middle order statistics found (IEEE total order):
O(n) to O(n log n) time, O(n) scratch memory.

Examples
--------
>>> ts.median_skipna_np(np.array([1.0, np.inf, np.nan, 3.0]))
2.0
>>> ts.median_skipna_np(np.array([np.nan, np.inf]))
nan
)doc"),
        row<"mad_skipna_np(a)", q::mad_finite>(28, "Median absolute deviation of the finite values."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``median(|x - median(x)|)`` over the finite elements x, unscaled; NaN when there is none.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
mad_np : The MAD with the NaN guard.
mad_std_np : The MAD scaled to a normal standard deviation.
scipy.stats.median_abs_deviation : The SciPy counterpart.

Notes
-----
Finite filter: NaN, +inf and -inf are all dropped first (``scipy.stats.median_abs_deviation``
with ``nan_policy="omit"`` keeps infinities). No scale factor is applied.

Two medians of copies of the kept values: O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
   American Statistical Association 69(346), 383-393, 1974.

Examples
--------
>>> ts.mad_skipna_np(np.array([1.0, 2.0, np.nan, 3.0, 4.0, 100.0, -np.inf]))
1.0
)doc"),
        row<"trimmed_mean_skipna_np(a, proportion_to_cut)", r::trimmed_mean_finite>(
            29, "Trimmed mean of the finite values."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.
proportion_to_cut : float
    The fraction of the finite values cut from each end, 0 <= proportion_to_cut < 0.5.

Returns
-------
float
    With the m finite values sorted, the mean of v[g .. m-g-1], g = floor(proportion_to_cut * m);
    NaN when there is no finite value.

Raises
------
ValueError
    "proportion_to_cut must be in the range [0, 0.5)" when `proportion_to_cut` is negative,
    0.5 or more, or not finite; checked before the layout of `a`.
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `proportion_to_cut` is not a real number.

See Also
--------
trimmed_mean_np : The trimmed mean with the NaN guard.
scipy.stats.trim_mean : The SciPy counterpart.

Notes
-----
Finite filter: NaN, +inf and -inf are all dropped first; the count cut from each end is then
taken from the number of finite values, rounded down as in ``scipy.stats.trim_mean``.

A copy of the finite values is sorted (IEEE total order) and the kept values summed in
ascending order by one accumulator: O(n log n) time, O(n) scratch memory.

References
----------
.. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
   for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
.. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
   Press, 2012.

Examples
--------
>>> x = np.array([1.0, 2.0, np.nan, 3.0, 4.0, 100.0, np.inf])
>>> ts.trimmed_mean_skipna_np(x, 0.2)
3.0
)doc"),
        row<"iqr_skipna_np(a)", q::iqr_finite>(30, "Inter-quartile range of the finite values; NaN below two."
R"doc(

Parameters
----------
a : ndarray of float64, 1-D
    The data, C- or F-contiguous.

Returns
-------
float
    ``q3 - q1`` of the finite elements, quartiles by the linear rule; NaN when fewer than two
    finite values remain.

Raises
------
TypeError
    If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

See Also
--------
iqr_robust_np : The same range with the NaN guard.
iqr_np : The quartiles and their distance.
scipy.stats.iqr : The SciPy counterpart.

Notes
-----
Finite filter: NaN, +inf and -inf are all dropped first. The quartiles follow the linear rule of
``numpy.percentile``; no scale factor is applied.

A copy of the finite values is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

Examples
--------
>>> ts.iqr_skipna_np(np.array([1.0, 2.0, np.nan, 3.0, 4.0, np.inf]))
1.5
>>> ts.iqr_skipna_np(np.array([1.0, np.nan]))
nan
)doc"),
    };
    // The array converts to std::span with its length taken from the array type, so adding or
    // removing a row<...> needs no count kept anywhere else. The span refers to the function-local
    // static, which outlives every call, so callers may keep it; every call returns the same
    // storage, and concurrent first calls wait for its single initialisation as the language
    // requires. The elements are const, so no caller can edit a row through the span.
    return table;
}

}  // namespace tarnel::rows
