// Covariance, correlation, Gram and distance matrices, and the Gaussian kernel density estimate.
#include "kernels/matrix/corr.hpp"
#include "kernels/matrix/cov.hpp"
#include "kernels/density/kde.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace m = matrix;

// Returns a read-only view of the matrix and density rows, backed by the function-local static
// array below, so every call hands back a view of the same storage and nothing is allocated per
// call. Each entry comes from row<signature, kernel>(number, doc). The Python-style signature
// string is a template argument, and a string literal can only be one through a C++20 class-type
// non-type template parameter. The m:: kernels resolve through the alias m for matrix declared
// above, while kde::gaussian is written out without an alias.
std::span<const FunctionRow> matrices() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls skip it. The array's length, 15 rows here, is
    // deduced from the initialiser list, so adding or removing a row needs no other edit in this
    // function. In each row the short summary literal and the R"doc(...)doc" raw literal are
    // adjacent, so the compiler joins them into one string. The raw text opens with a newline and
    // then a blank line, so the summary ends up separated from the Parameters section by an empty
    // line. The kde_gaussian_np row puts extra summary paragraphs, written with explicit \n
    // escapes, before its raw part.
    static const FunctionRow table[] = {
        row<"cov_matrix_np(x)", m::cov_matrix>(
            66, "Sample covariance matrix (ddof=1) of the columns of a 2-D array; NaN propagates."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    cov[i, j] = sum((x[:, i] - m_i) (x[:, j] - m_j)) / (R - 1); all NaN when R < 2 (an empty
    0 x 0 array when C = 0).

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
cov_matrix_bias_np : Divisor R.
cov_matrix_skipna_np : Pairwise-complete covariance ignoring NaN and +-inf.
corr_matrix_np : Correlation matrix.
numpy.cov : The NumPy counterpart.
pandas.DataFrame.cov : The pandas counterpart.

Notes
-----
NaN propagates: a NaN in a column makes that column's row and column of the result NaN. Two
passes (column means, then centred products); the same values as ``np.cov(x, rowvar=False)`` up
to rounding. The output rows are computed in parallel on the thread pool (only the upper
triangle, then mirrored); each entry is one sequential sum in row order, so results are
identical on any number of threads. Cost: O(R C^2) time, O(R C + C^2) memory.

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> np.round(ts.cov_matrix_np(X), 4)
array([[ 1.6667,  3.4   , -0.2   ],
       [ 3.4   ,  6.95  , -0.4267],
       [-0.2   , -0.4267,  0.0567]])
)doc"),
        row<"cov_matrix_bias_np(x)", m::cov_matrix_bias>(
            67, "Covariance matrix with divisor n (ddof=0) of the columns of a 2-D array."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    The covariance with divisor R (ddof=0); zeros when R = 0 (and for a single row).

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
cov_matrix_np : Divisor R - 1.

Notes
-----
NaN propagates. Equals ``np.cov(x, rowvar=False, bias=True)`` up to rounding. The output rows
are computed in parallel on the thread pool (only the upper triangle, then mirrored); each
entry is one sequential sum in row order, so results are identical on any number of threads.
Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> np.round(ts.cov_matrix_bias_np(X), 4)
array([[ 1.25  ,  2.55  , -0.15  ],
       [ 2.55  ,  5.2125, -0.32  ],
       [-0.15  , -0.32  ,  0.0425]])
)doc"),
        row<"cov_matrix_centered_np(x_centered)", m::cov_matrix_centered>(
            68, "X^T X / (n - 1) of data whose columns are already centred."
            R"doc(

Parameters
----------
x_centered : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C), already centred by the caller (each
    column with mean 0). Any memory layout is accepted (copied once into a row-major buffer).

Returns
-------
ndarray of float64, shape (C, C)
    X^T X / (R - 1); no means are subtracted. Zeros when R < 2.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
cov_matrix_np : Centres the columns itself.
xtx_matrix_np : X^T X without the divisor.

Notes
-----
NaN propagates. Useful when the centred data are already at hand; on uncentred data the result
is not a covariance. The output rows are computed in parallel on the thread pool (only the
upper triangle, then mirrored); each entry is one sequential sum in row order, so results are
identical on any number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> Xc = X - X.mean(axis=0)
>>> np.allclose(ts.cov_matrix_centered_np(Xc), ts.cov_matrix_np(X))
True
)doc"),
        row<"cov_matrix_skipna_np(x)", m::cov_matrix_skipna>(
            69, "Sample covariance matrix over the rows where both values of a pair are finite."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    Entry (i, j) is the sample covariance (divisor k - 1) of columns i and j over the k rows
    where both values are finite; NaN where k < 2. Zeros when R < 2.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
cov_matrix_np : NaN propagates.
corr_matrix_skipna_np : The matching correlation.
pandas.DataFrame.cov : The pandas counterpart.

Notes
-----
Both NaN and +-inf are skipped, pair by pair (pairwise-complete observations, as pandas'
``DataFrame.cov``, which however keeps infinities). Each column is shifted by its first finite
value before the one-pass sums, which keeps the cancellation error small for data far from 0.
The output rows are computed in parallel on the thread pool (only the upper triangle, then
mirrored); each entry is one sequential sum in row order, so results are identical on any
number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> X[1, 2] = np.nan
>>> np.round(ts.cov_matrix_skipna_np(X), 4)
array([[ 1.6667,  3.4   , -0.35  ],
       [ 3.4   ,  6.95  , -0.735 ],
       [-0.35  , -0.735 ,  0.07  ]])
)doc"),
        row<"xtx_matrix_np(x)", m::xtx_matrix>(70, "The Gram matrix X^T X of the columns."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    The Gram matrix of the columns, X^T X; zeros when R or C is 0.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
xxt_matrix_np : Gram matrix of the rows.
cov_matrix_centered_np : X^T X / (R - 1).

Notes
-----
NaN propagates. Each entry is a plain sum in row order (no blocked BLAS kernel), so results can
differ from ``X.T @ X`` in the last bits. The output rows are computed in parallel on the
thread pool (only the upper triangle, then mirrored); each entry is one sequential sum in row
order, so results are identical on any number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> ts.xtx_matrix_np(X[:, :2])
array([[ 30.  ,  60.7 ],
       [ 60.7 , 122.86]])
)doc"),
        row<"xxt_matrix_np(x)", m::xxt_matrix>(71, "The Gram matrix X X^T of the rows."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (R, R)
    The Gram matrix of the rows, X X^T; zeros when R or C is 0.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
xtx_matrix_np : Gram matrix of the columns.

Notes
-----
NaN propagates. Each entry is a plain sum over the columns in order. The output rows are
computed in parallel on the thread pool (upper triangle, then mirrored), so results are
identical on any number of threads. Cost: O(R^2 C) time, O(R^2) memory.

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> ts.xxt_matrix_np(X[:2])
array([[ 5.25, 10.25],
       [10.25, 20.82]])
)doc"),
        row<"pairwise_euclidean_cols_np(x)", m::pairwise_euclidean_cols>(
            72, "Euclidean distances between the columns of a 2-D array."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    Entry (i, j) = sqrt(sum((x[:, i] - x[:, j])^2)); 0 on the diagonal (all zeros when
    R = 0).

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
pairwise_cosine_cols_np : Cosine distances.
corr_distance_np : 1 - correlation.
scipy.spatial.distance.cdist : The SciPy counterpart.

Notes
-----
Distances between columns (variables), not rows: the same as
``scipy.spatial.distance.cdist(x.T, x.T)``. NaN propagates (the diagonal stays 0).
The output rows are computed in parallel on the thread pool (only the upper triangle, then
mirrored); each entry is one sequential sum in row order, so results are identical on any
number of threads. Cost: O(R C^2).

Examples
--------
>>> A = np.array([[1.0, 2.0], [2.0, 4.0], [3.0, 6.0]])
>>> ts.pairwise_euclidean_cols_np(A)
array([[0.        , 3.74165739],
       [3.74165739, 0.        ]])
)doc"),
        row<"pairwise_cosine_cols_np(x)", m::pairwise_cosine_cols>(
            73, "Cosine distances (1 - cosine similarity) between the columns of a 2-D array."
            R"doc(

Parameters
----------
x : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    Entry (i, j) = 1 - x_i . x_j / (|x_i| |x_j|) for the columns x_i, x_j. A column of zeros
    has NaN distances, including its own diagonal entry; other diagonal entries are 0.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
pairwise_euclidean_cols_np : Euclidean distances.
corr_distance_np : 1 - correlation (cosine distance of centred columns).
scipy.spatial.distance.cdist : The SciPy counterpart.

Notes
-----
NaN propagates. The columns are not centred. With R = 0 every entry is NaN.
The output rows are computed in parallel on the thread pool (only the upper triangle, then
mirrored); each entry is one sequential sum in row order, so results are identical on any
number of threads. Cost: O(R C^2).

Examples
--------
>>> A = np.array([[1.0, 0.0, 1.0], [0.0, 0.0, 1.0]])
>>> np.round(ts.pairwise_cosine_cols_np(A), 4)
array([[0.    ,    nan, 0.2929],
       [   nan,    nan,    nan],
       [0.2929,    nan, 0.    ]])
)doc"),
        row<"corr_matrix_np(a)", m::corr_matrix>(74, "Pearson correlation matrix of the columns of a 2-D array."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    Pearson correlations cov(i, j) / (sd_i sd_j), clamped to [-1, 1], with 1.0 on the
    diagonal. A constant column (or one with a NaN) gives NaN in its row, its column and its
    diagonal entry. All zeros (not NaN) when R < 2.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
corr_matrix_skipna_np : Ignoring NaN and +-inf.
corr_distance_np : 1 - correlation.
cov_matrix_np : The covariance it is built from.
numpy.corrcoef : The NumPy counterpart.
pandas.DataFrame.corr : The pandas counterpart.

Notes
-----
NaN propagates. Equals ``np.corrcoef(a, rowvar=False)`` up to rounding, except that fewer than
two rows give zeros and values are clamped to [-1, 1]. The output rows are computed in parallel
on the thread pool (only the upper triangle, then mirrored); each entry is one sequential sum
in row order, so results are identical on any number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> np.round(ts.corr_matrix_np(X), 4)
array([[ 1.    ,  0.999 , -0.6508],
       [ 0.999 ,  1.    , -0.6799],
       [-0.6508, -0.6799,  1.    ]])
)doc"),
        row<"corr_matrix_skipna_np(a)", m::corr_matrix_skipna>(
            75, "Pearson correlation matrix over the rows where both values of a pair are finite."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    cov_skipna(i, j) / (sd_i sd_j), clamped to [-1, 1], 1.0 on the diagonal; NaN for a
    column without positive finite variance. All zeros when R < 2.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
cov_matrix_skipna_np : The covariance it is built from.
corr_matrix_np : NaN propagates.
pandas.DataFrame.corr : The pandas counterpart.

Notes
-----
NaN and +-inf are skipped. The covariance of each pair uses the rows where both values are
finite, but each standard deviation sd_i uses all finite values of column i (the diagonal of
``cov_matrix_skipna_np``). pandas' ``DataFrame.corr`` instead takes the standard deviations
over the same pairwise-complete rows, so the two differ when values are missing, and the clamp
to [-1, 1] can be reached here (see the example). The output rows are computed in parallel on
the thread pool (only the upper triangle, then mirrored); each entry is one sequential sum in
row order, so results are identical on any number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> X[1, 2] = np.nan
>>> np.round(ts.corr_matrix_skipna_np(X), 4)
array([[ 1.   ,  0.999, -1.   ],
       [ 0.999,  1.   , -1.   ],
       [-1.   , -1.   ,  1.   ]])
)doc"),
        row<"corr_distance_np(a)", m::corr_distance>(76, "Correlation distance matrix 1 - corr of the columns."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D
    Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
    array is copied once into a row-major float64 buffer (float32 widened exactly).

Returns
-------
ndarray of float64, shape (C, C)
    1 - corr(i, j), in [0, 2], with exactly 0.0 on the diagonal; NaN where the correlation
    is NaN (including the diagonal entry of a constant column). All zeros when R < 2.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".

See Also
--------
corr_matrix_np : The correlation matrix.
pairwise_cosine_cols_np : Cosine distance of uncentred columns.

Notes
-----
NaN propagates. The correlation is that of ``corr_matrix_np`` (clamped to [-1, 1]).
The output rows are computed in parallel on the thread pool (only the upper triangle, then
mirrored); each entry is one sequential sum in row order, so results are identical on any
number of threads. Cost: O(R C^2).

Examples
--------
>>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
>>> np.round(ts.corr_distance_np(X[:, [0, 2]]), 4)
array([[0.    , 1.6508],
       [1.6508, 0.    ]])
)doc"),
        row<"diag_np(a)", m::diag>(77, "The diagonal of a square 2-D array."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D, square
    Any memory layout (copied once into a row-major float64 buffer).

Returns
-------
ndarray of float64
    [a[0, 0], a[1, 1], ...]; empty for a 0 x 0 array.

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".
ValueError
    "diag_np expects a square 2D array".

See Also
--------
trace_np : Sum of the diagonal.
numpy.diag : The NumPy counterpart.

Notes
-----
Unlike ``np.diag``, a non-square array is an error and the result is a new float64 array,
never a view. NaN is copied. Cost: O(R C) for the copy.

Examples
--------
>>> ts.diag_np(np.array([[2.0, 1.0], [1.0, 3.0]]))
array([2., 3.])
)doc"),
        row<"trace_np(a)", m::trace>(78, "The sum of the diagonal of a square 2-D array."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D, square
    Any memory layout (copied once into a row-major float64 buffer).

Returns
-------
float
    The sum of the diagonal, added in order from 0.0 (0.0 for a 0 x 0 array).

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64".
ValueError
    "trace_np expects a square 2D array".

See Also
--------
diag_np : The diagonal itself.
numpy.trace : The NumPy counterpart.

Notes
-----
Unlike ``np.trace``, a non-square array is an error. NaN propagates. Cost: O(R C) for the
copy.

Examples
--------
>>> ts.trace_np(np.array([[2.0, 1.0], [1.0, 3.0]]))
5.0
)doc"),
        row<"is_symmetric_np(a, tol)", m::is_symmetric>(
            79, "Whether a 2-D array is square and symmetric within an absolute tolerance."
            R"doc(

Parameters
----------
a : ndarray of float64 or float32, 2-D
    Any memory layout (copied once into a row-major float64 buffer).
tol : float
    Absolute tolerance: the test fails when |a[i, j] - a[j, i]| > tol for some pair.

Returns
-------
bool
    True when `a` is square and symmetric within `tol`; False for a non-square array (not an
    error).

Raises
------
TypeError
    "expected a 2D NumPy array of dtype float32 or float64"; a `tol` that is not a number
    (reported before the array is read).

See Also
--------
diag_np, trace_np

Notes
-----
A NaN difference never fails the test, and a NaN `tol` makes every square array symmetric.
Stops at the first failing pair. Cost: O(R C).

Examples
--------
>>> ts.is_symmetric_np(np.array([[2.0, 1.0], [1.0, 3.0]]), 0.0)
True
>>> ts.is_symmetric_np(np.array([[1.0, 2.0], [2.1, 1.0]]), 0.05)
False
>>> ts.is_symmetric_np(np.ones((2, 3)), 1.0)
False
)doc"),
        row<"kde_gaussian_np(x, points=200, bandwidth=None)", kde::gaussian>(
            93,
            "Gaussian kernel density estimate evaluated on a regular grid.\n"
            "\n"
            "The bandwidth defaults to Scott's rule, h = n^(-1/5) * std(x, ddof=1), and the grid\n"
            "spans [min - 3h, max + 3h] with `points` samples.\n"
            "\n"
            "Python signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)"
            R"doc(

Parameters
----------
x : ndarray of float64, 1-D, contiguous
    The sample, at least one value, all finite.
points : int, default 200
    Number of grid points P, >= 1.
bandwidth : float or None, default None
    Kernel standard deviation h, positive and finite. None selects Scott's rule, which needs
    at least two distinct values.

Returns
-------
grid : ndarray of float64, shape (P,)
    Evenly spaced points from min(x) - 3h to max(x) + 3h (the single midpoint when P = 1).
density : ndarray of float64, shape (P,)
    The density estimate sum(phi((g - x_i) / h)) / (n h) at each grid point.

Raises
------
ValueError
    "points must be >= 1"; "x must have at least 1 element"; "x contains NaN or Inf";
    "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly";
    "bandwidth must be a positive finite number".
TypeError
    "The given array is not contiguous".

See Also
--------
ecdf_np : The empirical distribution function.
scipy.stats.gaussian_kde : The SciPy counterpart.

Notes
-----
NaN and +-inf are rejected with ValueError, also when a bandwidth is given. The bandwidth
here is the kernel's standard deviation itself (not a factor multiplying the data's standard
deviation as SciPy's ``gaussian_kde(bw_method=...)`` takes it); Scott's rule gives the same
density as ``gaussian_kde(x)``. The kernel sum is evaluated directly, without binning or
truncation: O(n P) exponentials, on the calling thread. Deterministic.

References
----------
.. [1] Rosenblatt, M., "Remarks on some nonparametric estimates of a density function", Annals of
   Mathematical Statistics 27(3), 832-837, 1956.
.. [2] Parzen, E., "On estimation of a probability density function and mode", Annals of
   Mathematical Statistics 33(3), 1065-1076, 1962.
.. [3] Scott, D. W., *Multivariate Density Estimation: Theory, Practice, and Visualization*, Wiley,
   1992.

Examples
--------
>>> grid, dens = ts.kde_gaussian_np(np.array([0.0, 1.0]), points=3, bandwidth=1.0)
>>> grid
array([-3. ,  0.5,  4. ])
>>> np.round(dens, 6)
array([0.002283, 0.352065, 0.002283])
>>> x = np.array([1.2, 1.9, 2.1, 2.4, 3.0, 3.3, 4.8])
>>> grid, dens = ts.kde_gaussian_np(x, points=5)
>>> np.round(grid, 4)
array([-1.1756,  0.9122,  3.    ,  5.0878,  7.1756])
>>> np.round(dens, 4)
array([0.0009, 0.1391, 0.269 , 0.0755, 0.0008])
)doc"),
    };
    // The array converts implicitly to a std::span of its 15 rows. The array has static storage
    // duration, so the span never dangles and callers may keep it for the life of the program. Its
    // elements are const, so the view cannot be used to edit the table. Each doc's Examples print
    // concrete values, such as the rounded covariance matrices or the KDE grid from min - 3h to
    // max + 3h. A change to what a bound kernel returns therefore needs the matching doc text here
    // edited as well.
    return table;
}

}  // namespace tarnel::rows
