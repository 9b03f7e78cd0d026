// Distributions: density, log-density, distribution, survival, log-survival,
// cumulative-hazard and quantile functions of the normal, exponential and
// uniform distributions, element-wise over one float64 vector.
//
// Each description is the summary line followed by its numpydoc sections; the
// examples run as doctests with `np` and `ts` (this module) as globals.
#include "kernels/distributions/exponential.hpp"
#include "kernels/distributions/normal.hpp"
#include "kernels/distributions/uniform.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace d = dist;

// Returns the table of 21 element-wise distribution entries: normal, exponential and uniform,
// seven each, always in the order pdf, logpdf, cdf, sf, logsf, cumhazard, ppf. Each entry comes
// from row with two compile-time template arguments: the Python-style signature string and the
// kernel from the dist headers, reached through the alias d. It also takes two runtime arguments:
// an integer and the docstring. The integers run 185 through 205 in table order. Each docstring is
// the one-line summary followed directly by a raw string literal. Adjacent literals concatenate,
// and the raw string opens with two newlines, so the summary is followed by a blank line and then
// the Parameters heading.
std::span<const FunctionRow> distributions() {
    // The function-local static array is built once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls reuse the same rows. The const array's length is
    // deduced from the initialiser list, so adding or removing a row changes the size of the
    // returned span with no other edit here. Each docstring lists its defaults, error messages and
    // doctest outputs by hand, and each must stay in step with its kernel. For example, norm_cdf
    // at -30 must still print 4.90671393e-198. unif_cumhazard's signature string has no defaults
    // for a and b, unlike the other uniform rows.
    static const FunctionRow table[] = {
        row<"norm_pdf(x, mu=0.0, sigma=1.0)", d::norm_pdf>(185, "Normal PDF: 1D x -> 1D pdf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    exp(-z**2 / 2) / (sigma * sqrt(2 pi)) with z = (x - mu) / sigma, element by element;
    NaN where x is NaN, 0.0 at +-inf.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_logpdf : The log-density.
norm_cdf : The distribution function.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_pdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([0.241971, 0.398942, 0.241971,      nan])
>>> np.round(ts.norm_pdf(np.array([10.0]), mu=10.0, sigma=2.0), 6)
array([0.199471])
)doc"),
        row<"norm_logpdf(x, mu=0.0, sigma=1.0)", d::norm_logpdf>(186, "Normal log-PDF: 1D x -> 1D logpdf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    -ln(sigma * sqrt(2 pi)) - z**2 / 2 with z = (x - mu) / sigma, element by element;
    NaN where x is NaN.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_pdf : The density.
norm_logsf : The log-survival function.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
The logarithm is formed directly, so it stays finite where ``norm_pdf`` underflows to 0.

The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_logpdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([-1.418939, -0.918939, -1.418939,       nan])
)doc"),
        row<"norm_cdf(x, mu=0.0, sigma=1.0)", d::norm_cdf>(187, "Normal CDF: 1D x -> 1D cdf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    P(X <= x) = erfc(-(x - mu) / (sigma * sqrt(2))) / 2, element by element; NaN where x
    is NaN, 0.0 at -inf and 1.0 at +inf.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_sf : The survival function 1 - cdf, accurate in the upper tail.
norm_ppf : The inverse.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_cdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([0.158655, 0.5     , 0.841345,      nan])
>>> ts.norm_cdf(np.array([-30.0]))
array([4.90671393e-198])
)doc"),
        row<"norm_sf(x, mu=0.0, sigma=1.0)", d::norm_sf>(188, "Normal SF (survival function): 1D x -> 1D sf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    P(X > x) = erfc((x - mu) / (sigma * sqrt(2))) / 2, element by element; NaN where x
    is NaN.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_cdf : The distribution function.
norm_logsf, norm_cumhazard : Its logarithm and minus its logarithm.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
Computed directly, not as 1 - cdf, so small upper-tail probabilities keep their precision.

The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_sf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([0.841345, 0.5     , 0.158655,      nan])
>>> ts.norm_sf(np.array([30.0]))
array([4.90671393e-198])
)doc"),
        row<"norm_logsf(x, mu=0.0, sigma=1.0)", d::norm_logsf>(189, "Normal log-SF: 1D x -> 1D log(sf(x))"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    ln P(X > x), element by element; finite for every finite x whose square does not
    overflow (-inf only beyond about 1.9e154 standard deviations, and at +inf); NaN where x
    is NaN.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_sf : The survival function.
norm_cumhazard : Minus this.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
Above the mean the logarithm is taken from the tail's own exponent, -z^2/2 - ln z - ..., not
from the survival value, so it stays finite and accurate long after that value underflows
(``norm_logsf`` at 40 is about -804.6); below the mean it is log1p(-P(X < x)), so values
near 0 keep their digits (about -7.6e-24 at -10). Relative error within a few units in the
last place over the whole double range.

The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_logsf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([-0.172754, -0.693147, -1.841022,       nan])
>>> ts.norm_logsf(np.array([30.0, 40.0]))
array([-454.32124396, -804.60844201])
)doc"),
        row<"norm_cumhazard(x, mu=0.0, sigma=1.0)", d::norm_cumhazard>(
            190, "Normal cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x))"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    H(x) = -ln P(X > x), element by element, exactly minus ``norm_logsf``: finite for every
    finite x whose square does not overflow (+inf beyond about 1.9e154 standard deviations,
    and at +inf); NaN where x is NaN.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_logsf : Minus this.
norm_sf : The survival function.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
The normal functions are built on the C library's complementary error function (accurate to
about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> np.round(ts.norm_cumhazard(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
array([0.172754, 0.693147, 1.841022,      nan])
>>> ts.norm_cumhazard(np.array([40.0]))
array([804.60844201])
)doc"),
        row<"norm_ppf(q, mu=0.0, sigma=1.0)", d::norm_ppf>(191, "Normal PPF (inverse CDF): 1D q -> 1D ppf(q)"
R"doc(

Parameters
----------
q : ndarray of float64, 1-D
    The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
mu : float, default 0.0
    The mean.
sigma : float, default 1.0
    The standard deviation, > 0.

Returns
-------
ndarray of float64, 1-D
    The quantiles mu - sigma * sqrt(2) * erfcinv(2 q), element by element: -inf at q = 0, +inf
    at q = 1, NaN where q is NaN.

Raises
------
ValueError
    "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `q`); "q values
    must be in [0, 1]" when any element of `q` is outside [0, 1] (nothing is computed); then
    "Invalid normal params: Bad distribution parameters" when `mu` or `sigma` is NaN.
TypeError
    If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `mu` or `sigma` is not a real number.

See Also
--------
norm_cdf : The distribution function it inverts.
scipy.stats.norm : The SciPy counterpart.

Notes
-----
Unlike the other normal functions, a NaN `mu` or `sigma` raises here. Out-of-range
probabilities raise instead of giving NaN as ``scipy.stats.norm.ppf`` does.

The inverse complementary error function is accurate to about double precision. Element i
depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical results from
run to run. An empty `q` gives an empty array.

Examples
--------
>>> q = np.array([0.0, 0.025, 0.5, 1.0, np.nan])
>>> np.round(ts.norm_ppf(q, mu=10.0, sigma=2.0), 6)
array([     -inf,  6.080072, 10.      ,       inf,       nan])
)doc"),
        row<"exp_pdf(x, lam=1.0)", d::exp_pdf>(192, "Exponential PDF: pdf(x) = lam*exp(-lam*x) for x>=0, else 0"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    lam * exp(-lam * x) for x >= 0 and 0.0 for x < 0, element by element; NaN where x is
    NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_logpdf : The log-density.
exp_cdf : The distribution function.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> ts.exp_pdf(x, lam=2.0)
array([0.        , 2.        , 0.73575888,        nan])
)doc"),
        row<"exp_logpdf(x, lam=1.0)", d::exp_logpdf>(
            193, "Exponential log-PDF: logpdf(x) = log(lam) - lam*x for x>=0, else -inf"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    ln(lam) - lam * x for x >= 0 and -inf for x < 0, element by element; NaN where x is
    NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_pdf : The density.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> ts.exp_logpdf(x, lam=2.0)
array([       -inf,  0.69314718, -0.30685282,         nan])
)doc"),
        row<"exp_cdf(x, lam=1.0)", d::exp_cdf>(194, "Exponential CDF: cdf(x) = 1 - exp(-lam*x) for x>=0, else 0"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    1 - exp(-lam * x) for x >= 0 and 0.0 for x < 0, element by element; NaN where x is NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_sf : The survival function.
exp_ppf : The inverse.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
Computed as ``-expm1(-lam * x)``, so small probabilities near 0 keep their precision.

The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> np.round(ts.exp_cdf(x, lam=2.0), 6)
array([0.      , 0.      , 0.632121,      nan])
)doc"),
        row<"exp_sf(x, lam=1.0)", d::exp_sf>(195, "Exponential SF (survival function): sf(x) = exp(-lam*x) for x>=0, else 1"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    exp(-lam * x) for x >= 0 and 1.0 for x < 0, element by element; NaN where x is NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_cdf : The distribution function.
exp_logsf, exp_cumhazard : Its logarithm and minus its logarithm.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> np.round(ts.exp_sf(x, lam=2.0), 6)
array([1.      , 1.      , 0.367879,      nan])
)doc"),
        row<"exp_logsf(x, lam=1.0)", d::exp_logsf>(196, "Exponential log-SF: log(sf(x)) = -lam*x for x>=0, else 0"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    -lam * x for x >= 0 (-0.0 at x = 0) and 0.0 for x < 0, element by element; NaN where x
    is NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_sf : The survival function.
exp_cumhazard : Minus this.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> ts.exp_logsf(x, lam=2.0)
array([ 0., -0., -1., nan])
)doc"),
        row<"exp_cumhazard(x, lam=1.0)", d::exp_cumhazard>(
            197, "Exponential cumulative hazard: H(x) = lam*x for x>=0, else 0"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    H(x) = lam * x for x >= 0 and 0.0 for x < 0, element by element; NaN where x is NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_logsf : Minus this.
exp_sf : The survival function.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
The hazard rate of the exponential distribution is the constant lam.

The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
(for x >= 0).

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, np.nan])
>>> ts.exp_cumhazard(x, lam=2.0)
array([ 0.,  0.,  1., nan])
)doc"),
        row<"exp_ppf(q, lam=1.0)", d::exp_ppf>(198, "Exponential PPF (inverse CDF): ppf(q) = -log(1-q)/lam"
R"doc(

Parameters
----------
q : ndarray of float64, 1-D
    The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
lam : float, default 1.0
    The rate lambda, > 0 and finite (the mean is 1 / lam).

Returns
-------
ndarray of float64, 1-D
    The quantiles -log1p(-q) / lam, element by element: 0.0 at q = 0, +inf at q = 1, NaN where
    q is NaN.

Raises
------
ValueError
    "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
    checked before the layout of `q`); "q values must be in [0, 1]" when any element of `q` is
    outside [0, 1] (nothing is computed).
TypeError
    If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `lam` is not a real number.

See Also
--------
exp_cdf : The distribution function it inverts.
scipy.stats.expon : The SciPy counterpart.

Notes
-----
Out-of-range probabilities raise instead of giving NaN as ``scipy.stats.expon.ppf`` does.

The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN
entries.

Element i depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `q` gives an empty array.

Examples
--------
>>> np.round(ts.exp_ppf(np.array([0.0, 0.5, 1.0, np.nan]), lam=2.0), 6)
array([0.      , 0.346574,      inf,      nan])
)doc"),
        row<"unif_pdf(x, a=0.0, b=1.0)", d::unif_pdf>(199, "Uniform PDF: 1D x -> 1D pdf(x) = 1/(b-a) on [a, b], else 0"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support.
b : float, default 1.0
    The upper bound of the support, > a.

Returns
-------
ndarray of float64, 1-D
    1 / (b - a) for a <= x <= b and 0.0 outside, element by element; NaN where x is NaN.

Raises
------
ValueError
    "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_logpdf : The log-density.
unif_cdf : The distribution function.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
NaN entries where the comparisons cannot decide.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_pdf(x, a=0.0, b=2.0)
array([0. , 0.5, 0.5, 0.5, 0. , nan])
)doc"),
        row<"unif_logpdf(x, a=0.0, b=1.0)", d::unif_logpdf>(200, "Uniform log-PDF: 1D x -> 1D logpdf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support.
b : float, default 1.0
    The upper bound of the support, > a.

Returns
-------
ndarray of float64, 1-D
    -ln(b - a) for a <= x <= b and -inf outside, element by element; NaN where x is NaN.

Raises
------
ValueError
    "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_pdf : The density.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
NaN entries where the comparisons cannot decide.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_logpdf(x, a=0.0, b=2.0)
array([       -inf, -0.69314718, -0.69314718, -0.69314718,        -inf,
               nan])
)doc"),
        row<"unif_cdf(x, a=0.0, b=1.0)", d::unif_cdf>(201, "Uniform CDF: 1D x -> 1D cdf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support.
b : float, default 1.0
    The upper bound of the support, > a.

Returns
-------
ndarray of float64, 1-D
    0.0 for x <= a, (x - a) / (b - a) inside, 1.0 for x >= b, element by element; NaN where
    x is NaN.

Raises
------
ValueError
    "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_sf : The survival function.
unif_ppf : The inverse.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
NaN entries where the comparisons cannot decide.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_cdf(x, a=0.0, b=2.0)
array([0.  , 0.  , 0.25, 1.  , 1.  ,  nan])
)doc"),
        row<"unif_sf(x, a=0.0, b=1.0)", d::unif_sf>(202, "Uniform SF (survival function): 1D x -> 1D sf(x)"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support.
b : float, default 1.0
    The upper bound of the support, > a.

Returns
-------
ndarray of float64, 1-D
    1.0 for x <= a, (b - x) / (b - a) inside, 0.0 for x >= b, element by element; NaN where
    x is NaN.

Raises
------
ValueError
    "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_cdf : The distribution function.
unif_logsf, unif_cumhazard : Its logarithm and minus its logarithm.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
NaN entries where the comparisons cannot decide.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_sf(x, a=0.0, b=2.0)
array([1.  , 1.  , 0.75, 0.  , 0.  ,  nan])
)doc"),
        row<"unif_logsf(x, a=0.0, b=1.0)", d::unif_logsf>(203, "Uniform log-SF: 1D x -> 1D log(sf(x))"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support, finite.
b : float, default 1.0
    The upper bound of the support, finite and > a.

Returns
-------
ndarray of float64, 1-D
    0.0 for x <= a, ln((b - x) / (b - a)) inside, -inf for x >= b, element by element; NaN
    where x is NaN. In the lower half of the support the value is log1p(-(x - a) / (b - a)),
    so points just above a keep their digits.

Raises
------
ValueError
    "a and b must be finite" when `a` or `b` is infinite or NaN (tested first), then "b must be
    greater than a" when ``b <= a``; both before the layout of `x`.
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_sf : The survival function.
unif_cumhazard : The cumulative hazard.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
Unlike the other uniform functions, infinite or NaN bounds are refused here.

The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_logsf(x, a=0.0, b=2.0)
array([ 0.        ,  0.        , -0.28768207,        -inf,        -inf,
               nan])
)doc"),
        row<"unif_cumhazard(x, a, b)", d::unif_cumhazard>(
            204, "Uniform cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x)); +inf from b on"
R"doc(

Parameters
----------
x : ndarray of float64, 1-D
    The points, C- or F-contiguous.
a : float
    The lower bound of the support, finite (required).
b : float
    The upper bound of the support, finite and > a (required).

Returns
-------
ndarray of float64, 1-D
    H(x) = -ln((b - x) / (b - a)): 0.0 for x < a (-0.0 at x = a), finite inside, +inf for
    x >= b; NaN where x is NaN.

Raises
------
ValueError
    "Uniform parameters require finite a,b with b > a" unless `a` and `b` are finite and
    ``a < b`` (checked before the layout of `x`).
TypeError
    If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_logsf : The log-survival function.
unif_sf : The survival function.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
Unlike the other uniform functions, `a` and `b` have no defaults and must be finite.

The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``.

Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `x` gives an empty array.

Examples
--------
>>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
>>> ts.unif_cumhazard(x, 0.0, 2.0)
array([ 0.        , -0.        ,  0.28768207,         inf,         inf,
               nan])
)doc"),
        row<"unif_ppf(q, a=0.0, b=1.0)", d::unif_ppf>(205, "Uniform PPF (inverse CDF): ppf(q) = a + q*(b-a)"
R"doc(

Parameters
----------
q : ndarray of float64, 1-D
    The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
a : float, default 0.0
    The lower bound of the support.
b : float, default 1.0
    The upper bound of the support, > a.

Returns
-------
ndarray of float64, 1-D
    The quantiles a + q * (b - a), element by element; NaN where q is NaN.

Raises
------
ValueError
    "b must be greater than a" when ``b <= a`` (checked before the layout of `q`); "q values
    must be in [0, 1]" when any element of `q` is outside [0, 1] (nothing is computed).
TypeError
    If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
    'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
    `a` or `b` is not a real number.

See Also
--------
unif_cdf : The distribution function it inverts.
scipy.stats.uniform : The SciPy counterpart.

Notes
-----
Out-of-range probabilities raise instead of giving NaN as ``scipy.stats.uniform.ppf`` does.

The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
NaN entries where the comparisons cannot decide.

Element i depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical
results from run to run. An empty `q` gives an empty array.

Examples
--------
>>> ts.unif_ppf(np.array([0.0, 0.25, 1.0, np.nan]), a=0.0, b=2.0)
array([0. , 0.5, 2. , nan])
)doc"),
    };
    // The array converts implicitly to a std::span of its 21 elements. The span points into static
    // storage, so callers may keep it for the rest of the program without copying. Nothing is
    // allocated on this path after the first call.
    return table;
}

}  // namespace tarnel::rows
