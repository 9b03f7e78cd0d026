"""Covariance, correlation, Gram and distance matrices, and the Gaussian KDE."""
import inspect
import math
import os
import subprocess
import sys
import textwrap

import numpy as np
import pandas as pd
import pytest
import scipy.stats
from scipy.spatial.distance import cdist

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
TYPE_MESSAGE = "expected a 2D NumPy array of dtype float32 or float64"

# Functions of one data matrix that return a product matrix, with the side
# of the result (columns, or rows for XXᵀ).
PRODUCTS = {
    ts.cov_matrix_np: "cols",
    ts.cov_matrix_bias_np: "cols",
    ts.cov_matrix_centered_np: "cols",
    ts.cov_matrix_skipna_np: "cols",
    ts.xtx_matrix_np: "cols",
    ts.xxt_matrix_np: "rows",
    ts.pairwise_euclidean_cols_np: "cols",
    ts.pairwise_cosine_cols_np: "cols",
    ts.corr_matrix_np: "cols",
    ts.corr_matrix_skipna_np: "cols",
    ts.corr_distance_np: "cols",
}
ALL_MATRIX = list(PRODUCTS) + [ts.diag_np, ts.trace_np, lambda a: ts.is_symmetric_np(a, 0.0)]


def bits_equal(a, b):
    a, b = np.asarray(a, dtype=np.float64), np.asarray(b, dtype=np.float64)
    return a.shape == b.shape and np.array_equal(a.view(np.int64), b.view(np.int64))


# ---------------------------------------------------------------------------
# An independent rendering of the arithmetic: every entry (i, j) is a sum
# that starts at +0.0 and adds its row-r term for r = 0, 1, ... in order.
# Adding whole outer products row by row does exactly that for every entry at
# once.  Agreement to the last bit pins the order of every sum, the means
# (column sum times the reciprocal of R), the divisors and the finishing rules.

def row_sums(a, term):
    n = a.shape[1]
    acc = np.zeros((n, n))
    for row in a:
        if term == "product":
            acc += row[:, None] * row[None, :]
        else:
            acc += (row[:, None] - row[None, :]) ** 2
    return acc


def column_sums(a):
    s = np.zeros(a.shape[1])
    for row in a:
        s += row
    return s


def ref_cov(x, divisor):
    d = x - column_sums(x) * (1.0 / x.shape[0])
    return row_sums(d, "product") / divisor


def ref_skipna_cov(x):
    r, c = x.shape
    finite = np.isfinite(x)
    shift = np.array([x[finite[:, k], k][0] if finite[:, k].any() else 0.0 for k in range(c)])
    out = np.empty((c, c))
    for i in range(c):
        for j in range(i, c):
            use = finite[:, i] & finite[:, j]
            di, dj = x[use, i] - shift[i], x[use, j] - shift[j]
            k = int(use.sum())
            si, sj, sp = 0.0, 0.0, 0.0
            for a, b in zip(di, dj):
                si += a
                sj += b
                sp += a * b
            out[i, j] = out[j, i] = nan if k < 2 else (sp - sj * si / k) / (k - 1)
    return out


def ref_corr_from_cov(c):
    n = c.shape[0]
    v = np.diag(c)
    with np.errstate(invalid="ignore"):
        sd = np.where((v > 0) & np.isfinite(v), np.sqrt(np.where(v > 0, v, 0.0)), nan)
    out = np.empty_like(c)
    for i in range(n):
        for j in range(i, n):
            t = sd[j] * sd[i]
            r = nan
            if t != 0 and not math.isnan(t):
                r = min(max(c[i, j] / t, -1.0), 1.0) if not math.isnan(c[i, j] / t) else nan
            out[i, j] = out[j, i] = r
        out[i, i] = 1.0 if not math.isnan(sd[i]) and sd[i] != 0 else nan
    return out


SHAPES = [(2, 1), (3, 7), (9, 8), (17, 13), (50, 26), (5, 33), (120, 300)]


@pytest.mark.parametrize("shape", SHAPES)
def test_products_match_the_row_order_sums_bit_for_bit(rng, shape):
    # 120 x 300 spans several row chunks; the odd widths leave every kind of
    # partial column run.
    x = rng.standard_normal(shape) * 3.0 + 1.5
    r, c = shape
    assert bits_equal(ts.cov_matrix_np(x), ref_cov(x, r - 1))
    assert bits_equal(ts.cov_matrix_bias_np(x), ref_cov(x, r))
    assert bits_equal(ts.cov_matrix_centered_np(x), row_sums(x, "product") / (r - 1))
    assert bits_equal(ts.xtx_matrix_np(x), row_sums(x, "product"))
    assert bits_equal(ts.xxt_matrix_np(x), row_sums(np.ascontiguousarray(x.T), "product"))
    euclid = np.sqrt(row_sums(x, "squared_difference"))
    np.fill_diagonal(euclid, 0.0)
    assert bits_equal(ts.pairwise_euclidean_cols_np(x), euclid)
    g = row_sums(x, "product")
    norm = np.sqrt(np.diag(g))
    cosine = 1.0 - g / (norm[None, :] * norm[:, None])
    np.fill_diagonal(cosine, 0.0)
    assert bits_equal(ts.pairwise_cosine_cols_np(x), cosine)
    corr = ref_corr_from_cov(ref_cov(x, r - 1))
    assert bits_equal(ts.corr_matrix_np(x), corr)
    dist = 1.0 - corr
    np.fill_diagonal(dist, 0.0)
    assert bits_equal(ts.corr_distance_np(x), dist)


@pytest.mark.parametrize("shape", [(3, 2), (40, 9), (300, 17)])
def test_skipna_matches_the_shifted_pair_sums_bit_for_bit(rng, shape):
    x = rng.standard_normal(shape) * 2.0 + 100.0
    holes = rng.random(shape)
    x[holes < 0.1] = nan
    x[holes > 0.95] = inf
    x[0, 0] = -inf  # the shift of column 0 is its first finite value
    cov = ref_skipna_cov(x)
    assert bits_equal(ts.cov_matrix_skipna_np(x), cov)
    assert bits_equal(ts.corr_matrix_skipna_np(x), ref_corr_from_cov(cov))


def test_results_are_symmetric_c_ordered_new_arrays(rng):
    x = rng.standard_normal((30, 11))
    before = x.copy()
    for f, side in PRODUCTS.items():
        out = f(x)
        n = x.shape[0] if side == "rows" else x.shape[1]
        assert out.shape == (n, n) and out.dtype == np.float64
        assert out.flags.c_contiguous and out.flags.writeable and out.flags.owndata is False
        assert bits_equal(out, out.T)
    assert bits_equal(x, before)


# ---------------------------------------------------------------------------
# Against NumPy, SciPy and pandas: they sum in other orders (BLAS blocks,
# pairwise sums), so agreement is to rounding; 1e-12 relative to the scale of
# the entries allows a few hundred ulps of accumulated difference.

def test_against_numpy_scipy_and_pandas(rng):
    x = rng.standard_normal((500, 40)) @ rng.standard_normal((40, 40))
    scale = np.abs(np.cov(x, rowvar=False)).max()
    np.testing.assert_allclose(ts.cov_matrix_np(x), np.cov(x, rowvar=False), rtol=0, atol=1e-12 * scale)
    np.testing.assert_allclose(ts.cov_matrix_bias_np(x), np.cov(x, rowvar=False, bias=True), rtol=0,
                               atol=1e-12 * scale)
    np.testing.assert_allclose(ts.corr_matrix_np(x), np.corrcoef(x, rowvar=False), rtol=0, atol=1e-12)
    np.testing.assert_allclose(ts.corr_distance_np(x), 1 - np.corrcoef(x, rowvar=False), rtol=0, atol=1e-12)
    np.testing.assert_allclose(ts.xtx_matrix_np(x), x.T @ x, rtol=1e-12, atol=1e-12 * np.abs(x.T @ x).max())
    np.testing.assert_allclose(ts.xxt_matrix_np(x), x @ x.T, rtol=1e-12, atol=1e-12 * np.abs(x @ x.T).max())
    np.testing.assert_allclose(ts.pairwise_euclidean_cols_np(x), cdist(x.T, x.T), rtol=1e-12, atol=1e-12)
    np.testing.assert_allclose(ts.pairwise_cosine_cols_np(x), cdist(x.T, x.T, "cosine"), rtol=0, atol=1e-12)
    holed = x.copy()
    holed[rng.random(x.shape) < 0.05] = nan
    df = pd.DataFrame(holed)
    np.testing.assert_allclose(ts.cov_matrix_skipna_np(holed), df.cov().to_numpy(), rtol=1e-10, atol=1e-10 * scale)
    # pandas' corr takes each pair's deviations from the pair's own rows; here
    # every standard deviation comes from all finite values of its column.
    pc = df.cov().to_numpy()
    sd = np.sqrt(np.diag(pc))
    np.testing.assert_allclose(ts.corr_matrix_skipna_np(holed), pc / np.outer(sd, sd), rtol=0, atol=1e-10)


# ---------------------------------------------------------------------------
# The worked example and the degenerate sizes

def test_two_proportional_columns():
    x = np.array([[1.0, 2.0], [2.0, 4.0], [3.0, 6.0]])
    np.testing.assert_array_equal(ts.cov_matrix_np(x), [[1.0, 2.0], [2.0, 4.0]])
    np.testing.assert_array_equal(ts.corr_matrix_np(x), np.ones((2, 2)))
    np.testing.assert_array_equal(ts.corr_distance_np(x), np.zeros((2, 2)))
    np.testing.assert_array_equal(ts.pairwise_euclidean_cols_np(x), [[0, math.sqrt(14)], [math.sqrt(14), 0]])
    np.testing.assert_allclose(ts.pairwise_cosine_cols_np(x), np.zeros((2, 2)), atol=1e-15)
    np.testing.assert_array_equal(ts.xtx_matrix_np(x), [[14.0, 28.0], [28.0, 56.0]])
    np.testing.assert_array_equal(ts.cov_matrix_centered_np(x), [[7.0, 14.0], [14.0, 28.0]])


NAN_ON_FEW_ROWS = {ts.cov_matrix_np}
ZERO_ON_FEW_ROWS = {ts.cov_matrix_centered_np, ts.cov_matrix_skipna_np, ts.corr_matrix_np,
                    ts.corr_matrix_skipna_np, ts.corr_distance_np}


@pytest.mark.parametrize("rows", [0, 1])
def test_too_few_rows(rows):
    x = np.full((rows, 3), 2.5)
    for f in NAN_ON_FEW_ROWS:
        out = f(x)
        assert out.shape == (3, 3) and np.isnan(out).all()
    for f in ZERO_ON_FEW_ROWS:
        assert bits_equal(f(x), np.zeros((3, 3)))
    # A divisor of R: one row gives zeros, none gives zeros too.
    assert bits_equal(ts.cov_matrix_bias_np(x), np.zeros((3, 3)))
    assert bits_equal(ts.xxt_matrix_np(x), (x @ x.T))
    if rows == 0:
        assert bits_equal(ts.xtx_matrix_np(x), np.zeros((3, 3)))
        assert bits_equal(ts.pairwise_euclidean_cols_np(x), np.zeros((3, 3)))
        assert np.isnan(ts.pairwise_cosine_cols_np(x)).all()


@pytest.mark.parametrize("shape", [(0, 0), (4, 0), (0, 4)])
def test_empty_matrices(shape):
    x = np.zeros(shape)
    for f, side in PRODUCTS.items():
        n = shape[0] if side == "rows" else shape[1]
        out = f(x)
        assert out.shape == (n, n) and out.dtype == np.float64
    assert ts.xxt_matrix_np(np.zeros((4, 0))).tolist() == np.zeros((4, 4)).tolist()
    assert ts.diag_np(np.zeros((0, 0))).shape == (0,)
    assert ts.trace_np(np.zeros((0, 0))) == 0.0
    assert ts.is_symmetric_np(np.zeros((0, 0)), 0.0) is True


def test_constant_and_zero_columns():
    x = np.array([[1.0, 5.0, 0.0], [2.0, 5.0, 0.0], [4.0, 5.0, 0.0]])
    c = ts.corr_matrix_np(x)
    assert c[0, 0] == 1.0
    assert np.isnan(c[1, :]).all() and np.isnan(c[:, 1]).all()
    d = ts.corr_distance_np(x)
    assert d[0, 0] == 0.0 and np.isnan(d[1, 1]) and np.isnan(d[0, 1])
    cos = ts.pairwise_cosine_cols_np(x)
    assert np.isnan(cos[2, :]).all() and np.isnan(cos[:, 2]).all()
    assert cos[0, 0] == 0.0 and cos[1, 1] == 0.0


def test_nan_and_infinity():
    x = np.array([[1.0, 2.0, 0.5], [2.0, nan, 1.5], [3.0, 7.0, 2.0], [5.0, 1.0, inf]])
    cov = ts.cov_matrix_np(x)
    assert np.isnan(cov[1, :]).all() and np.isnan(cov[:, 1]).all()
    assert not np.isnan(cov[0, 0])
    skip = ts.cov_matrix_skipna_np(x)
    # Each pair drops only its own rows: (0, 1) without row 1, (0, 2) without
    # row 3, (1, 2) without rows 1 and 3, (0, 0) with every row.
    assert skip[0, 0] == np.var([1, 2, 3, 5], ddof=1)
    assert skip[0, 1] == pytest.approx(np.cov([1, 3, 5], [2, 7, 1])[0, 1], rel=1e-15)
    assert skip[0, 2] == pytest.approx(np.cov([1, 2, 3], [0.5, 1.5, 2.0])[0, 1], rel=1e-15)
    assert skip[1, 2] == pytest.approx(np.cov([2, 7], [0.5, 2.0])[0, 1], rel=1e-15)
    # A pair with fewer than two usable rows gives NaN.
    y = np.array([[1.0, nan], [2.0, 3.0], [nan, 4.0]])
    s = ts.cov_matrix_skipna_np(y)
    assert np.isnan(s[0, 1]) and s[0, 0] == 0.5 and s[1, 1] == 0.5
    assert np.isnan(ts.corr_matrix_skipna_np(y)[0, 1])


def test_extreme_values_stay_finite_where_they_can():
    # Shifted sums keep the digits of data far from zero.
    big = np.array([[1e9 + 1, 3.0], [1e9 + 2, 1.0], [1e9 + 4, 2.0]])
    assert ts.cov_matrix_skipna_np(big)[0, 0] == pytest.approx(np.var([1, 2, 4], ddof=1), rel=1e-15)
    # Subnormal data: tiny but positive variances.
    tiny = np.array([[1e-310, 0.0], [3e-310, 1.0], [2e-310, 5.0]])
    c = ts.cov_matrix_np(tiny)
    assert np.isfinite(c).all()
    huge = np.array([[1e308, 1.0], [-1e308, 2.0]])
    out = ts.cov_matrix_np(huge)
    assert out[1, 1] == 0.5 and np.isinf(out[0, 0])
    # the variance overflows, the correlation does not
    np.testing.assert_allclose(ts.corr_matrix_np(huge), [[1.0, -1.0], [-1.0, 1.0]], rtol=0, atol=1e-15)


# ---------------------------------------------------------------------------
# The matrix argument

@pytest.mark.parametrize("bad", [
    [[1.0, 2.0], [3.0, 4.0]],
    np.arange(4.0),
    np.zeros((2, 2, 2)),
    np.zeros((2, 2), dtype=np.int64),
    np.zeros((2, 2), dtype=bool),
    np.zeros((2, 2), dtype=object),
    np.zeros((2, 2), dtype=np.float16),
    np.zeros((2, 2), dtype=np.complex128),
    np.zeros((2, 2), dtype=">f8"),
    np.float64(1.0),
    None,
])
def test_anything_else_is_the_matrix_type_error(bad):
    for f in ALL_MATRIX:
        with pytest.raises(TypeError) as info:
            f(bad)
        assert str(info.value) == TYPE_MESSAGE  # no argument prefix


def test_float32_and_any_layout_read_the_same_values(rng):
    x = rng.standard_normal((23, 11))
    x32 = x.astype(np.float32)
    for f in PRODUCTS:
        assert bits_equal(f(x32), f(x32.astype(np.float64)))
        assert bits_equal(f(np.asfortranarray(x)), f(x))
        base = np.zeros((46, 33))
        base[::2, ::3] = x
        view = base[::2, ::3]
        assert not view.flags.c_contiguous
        assert bits_equal(f(view), f(x))
        assert bits_equal(f(x[::-1, ::-1]), f(np.ascontiguousarray(x[::-1, ::-1])))
    ro = x.copy()
    ro.flags.writeable = False
    assert bits_equal(ts.cov_matrix_np(ro), ts.cov_matrix_np(x))


def test_argument_binding():
    x = np.eye(2)
    assert bits_equal(ts.cov_matrix_centered_np(x_centered=x), ts.cov_matrix_centered_np(x))
    assert bits_equal(ts.corr_matrix_np(a=x), ts.corr_matrix_np(x))
    with pytest.raises(TypeError, match=r"^cov_matrix_np\(\) missing 1 required positional argument: 'x'$"):
        ts.cov_matrix_np()
    with pytest.raises(TypeError, match=r"^is_symmetric_np\(\) missing 1 required positional argument: 'tol'$"):
        ts.is_symmetric_np(x)


def test_results_too_large_for_memory_are_refused():
    # One row of a million columns asks for a 10^12-entry result.
    wide = np.zeros((1, 1_000_000))
    for f in [ts.cov_matrix_np, ts.xtx_matrix_np, ts.corr_matrix_np, ts.cov_matrix_skipna_np,
              ts.pairwise_cosine_cols_np]:
        with pytest.raises(ValueError, match=r"^\w+: a 1000000 x 1000000 result does not fit in memory$"):
            f(wide)
    with pytest.raises(ValueError, match=r"^xxt_matrix_np: a 1000000 x 1000000 result does not fit in memory$"):
        ts.xxt_matrix_np(wide.T)


# ---------------------------------------------------------------------------
# diag, trace, symmetry

def test_diag_and_trace():
    a = np.arange(9.0).reshape(3, 3)
    np.testing.assert_array_equal(ts.diag_np(a), [0.0, 4.0, 8.0])
    assert ts.trace_np(a) == 12.0
    assert ts.trace_np(np.asfortranarray(a.astype(np.float32))) == 12.0
    for f, name in [(ts.diag_np, "diag_np"), (ts.trace_np, "trace_np")]:
        with pytest.raises(ValueError, match=f"^{name} expects a square 2D array$"):
            f(np.zeros((2, 3)))
    assert math.isnan(ts.trace_np(np.array([[1.0, 0.0], [0.0, nan]])))


def test_is_symmetric():
    a = np.array([[1.0, 2.0], [2.0 + 1e-9, 3.0]])
    assert ts.is_symmetric_np(a, 1e-8) is True
    assert ts.is_symmetric_np(a, 1e-10) is False
    assert ts.is_symmetric_np(np.array([[1.0, 2.0], [2.0, 1.0]]), 0.0) is True
    assert ts.is_symmetric_np(np.array([[7.0]]), 0) is True
    assert ts.is_symmetric_np(np.zeros((2, 3)), 1.0) is False
    # A NaN difference never fails the test; a NaN tolerance passes everything square.
    assert ts.is_symmetric_np(np.array([[1.0, nan], [5.0, 1.0]]), 0.0) is True
    assert ts.is_symmetric_np(np.array([[1.0, 2.0], [5.0, 1.0]]), nan) is True
    assert ts.is_symmetric_np(np.array([[1.0, inf], [inf, 1.0]]), 0.0) is True


def test_is_symmetric_converts_tol_before_reading_the_array():
    with pytest.raises(TypeError, match=r"^argument 'tol': must be real number, not str$"):
        ts.is_symmetric_np([1, 2], "x")
    with pytest.raises(TypeError, match=f"^{TYPE_MESSAGE}$"):
        ts.is_symmetric_np([1, 2], 0.5)


# ---------------------------------------------------------------------------
# The pool: one worker gives the same bits, and really is one worker.

def test_one_worker_gives_identical_bits(tmp_path):
    code = textwrap.dedent("""
        import os, sys
        if sys.argv[1] == "one":
            os.sched_setaffinity(0, {sorted(os.sched_getaffinity(0))[0]})
        import numpy as np
        import tarnel_stats_rs as ts
        before = len(os.listdir("/proc/self/task"))
        rng = np.random.default_rng(7)
        x = rng.standard_normal((700, 90)) * 5 + 3
        h = x.copy()
        h[rng.random(h.shape) < 0.05] = np.nan
        out = [ts.corr_matrix_np(x), ts.cov_matrix_np(x), ts.cov_matrix_skipna_np(h),
               ts.pairwise_euclidean_cols_np(x), ts.xxt_matrix_np(x[:200])]
        np.savez(sys.argv[2], *out)
        print(len(os.listdir("/proc/self/task")) - before)
    """)
    threads = {}
    for mode in ("one", "all"):
        run = subprocess.run([sys.executable, "-c", code, mode, str(tmp_path / mode)], capture_output=True,
                             text=True)
        assert run.returncode == 0, run.stderr
        threads[mode] = int(run.stdout.strip().splitlines()[-1])
    one, every = np.load(tmp_path / "one.npz"), np.load(tmp_path / "all.npz")
    for key in one.files:
        assert bits_equal(one[key], every[key])
    # Pinned to one processor, the pool starts no worker thread; otherwise the
    # calls above start at least one.
    assert threads["one"] == 0
    assert threads["all"] >= 1 or len(os.sched_getaffinity(0)) == 1


# ---------------------------------------------------------------------------
# The Gaussian kernel density estimate

def phi(u):
    return math.exp(-0.5 * u * u) / math.sqrt(2 * math.pi)


def test_kde_worked_example():
    grid, density = ts.kde_gaussian_np(np.array([0.0, 1.0]), 3, 1.0)
    np.testing.assert_array_equal(grid, [-3.0, 0.5, 4.0])
    np.testing.assert_allclose(density, [(phi(3) + phi(4)) / 2, phi(0.5), (phi(3) + phi(4)) / 2], rtol=1e-15)
    grid, density = ts.kde_gaussian_np(np.array([2.0]), points=1, bandwidth=0.5)
    np.testing.assert_array_equal(grid, [2.0])
    np.testing.assert_allclose(density, [phi(0.0) / 0.5], rtol=1e-15)


def test_kde_against_scipy(rng):
    # scipy's default is Scott's factor n^(-1/5) times the sample standard
    # deviation: the same bandwidth.  Each density is a sum of positive terms
    # whose exponentials agree to about an ulp, so 1e-12 relative holds.
    x = rng.standard_normal(2000) * 3 + 1
    grid, density = ts.kde_gaussian_np(x)
    assert grid.shape == density.shape == (200,)
    h = len(x) ** -0.2 * np.std(x, ddof=1)
    assert grid[0] == x.min() - 3 * h and grid[-1] == pytest.approx(x.max() + 3 * h, rel=1e-15)
    np.testing.assert_allclose(density, scipy.stats.gaussian_kde(x).evaluate(grid), rtol=1e-12)
    grid, density = ts.kde_gaussian_np(x, 57, 0.3)
    kde = scipy.stats.gaussian_kde(x, bw_method=0.3 / np.std(x, ddof=1))
    np.testing.assert_allclose(density, kde.evaluate(grid), rtol=1e-12)


def test_kde_grid_arithmetic(rng):
    x = rng.standard_normal(37)
    grid, _ = ts.kde_gaussian_np(x, 11, 0.25)
    lo, hi = x.min() - 3.0 * 0.25, 3.0 * 0.25 + x.max()
    step = (hi - lo) / 10
    assert bits_equal(grid, np.arange(11) * step + lo)
    n = len(x)
    m = math.fsum([]) + sum(x.tolist()) / n  # sequential sum, then the division
    s = 0.0
    for v in x:
        s += v
    var = 0.0
    for v in x:
        var += (v - s / n) ** 2
    h = n ** -0.2 * math.sqrt(var / (n - 1))
    assert m == s / n
    grid, _ = ts.kde_gaussian_np(x, 2)
    assert grid[0] == x.min() - 3.0 * h


@pytest.mark.parametrize("args, message", [
    ((np.array([1.0, 2.0]), 0), "points must be >= 1"),
    ((np.array([]), 0), "points must be >= 1"),
    ((np.array([]), 5), "x must have at least 1 element"),
    ((np.array([1.0, nan]), 5, 1.0), "x contains NaN or Inf"),
    ((np.array([1.0, -inf]), 5, 0.0), "x contains NaN or Inf"),
    ((np.array([1.0]), 5), "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly"),
    ((np.array([3.0, 3.0, 3.0]), 5, None),
     "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly"),
    ((np.array([1e308, -1e308, 1e308]), 5),
     "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly"),
    ((np.array([1.0, 2.0]), 5, 0.0), "bandwidth must be a positive finite number"),
    ((np.array([1.0, 2.0]), 5, -1.0), "bandwidth must be a positive finite number"),
    ((np.array([1.0, 2.0]), 5, nan), "bandwidth must be a positive finite number"),
    ((np.array([1.0, 2.0]), 5, inf), "bandwidth must be a positive finite number"),
])
def test_kde_errors_in_order(args, message):
    with pytest.raises(ValueError) as info:
        ts.kde_gaussian_np(*args)
    assert str(info.value) == message


def test_kde_arguments():
    x = np.array([0.0, 1.0, 3.0])
    grid, density = ts.kde_gaussian_np(x, bandwidth=5e-324)  # a positive subnormal is accepted
    assert grid.shape == (200,)
    with pytest.raises(TypeError, match="^The given array is not contiguous$"):
        ts.kde_gaussian_np(np.arange(10.0)[::2], 0)
    with pytest.raises(TypeError, match="^argument 'bandwidth': "):
        ts.kde_gaussian_np(x, 5, "wide")
    with pytest.raises(TypeError, match="^argument 'points': "):
        ts.kde_gaussian_np(x, 5.0)
    with pytest.raises(OverflowError):
        ts.kde_gaussian_np(x, -1)
    with pytest.raises(OverflowError):
        ts.kde_gaussian_np(x, 2**64)
    # A grid that could never be held is refused before it is allocated.
    with pytest.raises(ValueError, match="^points is too large for the memory$"):
        ts.kde_gaussian_np(x, 2**64 - 1)
    with pytest.raises(ValueError, match="^points is too large for the memory$"):
        ts.kde_gaussian_np(x, 2**62)


def test_kde_docstring():
    doc = ts.kde_gaussian_np.__doc__
    assert doc.startswith("Gaussian kernel density estimate evaluated on a regular grid.\n\n")
    assert "Scott's rule, h = n^(-1/5) * std(x, ddof=1)" in doc
    assert "[min - 3h, max + 3h]" in doc and "`points`" in doc
    # The opening paragraphs stay as written; the numpydoc sections follow them.
    assert "\n\nPython signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)\n\nParameters\n" in doc
    assert str(inspect.signature(ts.kde_gaussian_np)) == "(x, points=200, bandwidth=None)"


@pytest.mark.parametrize("name", ["corr_matrix_np", "corr_matrix_skipna_np"])
def test_exact_linear_images_are_clamped_to_plus_minus_one(name, rng):
    # Columns that are power-of-two multiples of one another correlate
    # exactly +-1; rounding may carry the quotient past 1, never the result.
    x = rng.standard_normal(97) * 3.0 + 7.0
    m = np.column_stack([x, 2.0 * x, -4.0 * x, 0.5 * x, -x])
    r = getattr(ts, name)(m)
    sign = np.array([1.0, 1.0, -1.0, 1.0, -1.0])
    np.testing.assert_array_equal(r, np.outer(sign, sign))


@pytest.mark.parametrize("fn", [ts.corr_matrix_np, ts.corr_matrix_skipna_np, ts.corr_distance_np],
                         ids=lambda f: f.__name__)
@pytest.mark.parametrize("e", [-1000, -600, -520, 520, 600, 1000])
def test_correlation_matrix_at_any_power_of_two_scale(fn, e):
    # A column whose variance overflows or turns subnormal is summed again at
    # a scale near 1: every entry is that of the unscaled data, bit for bit.
    rng = np.random.default_rng(11)
    a = rng.standard_normal((60, 3))
    a[:, 1] += 0.5 * a[:, 0]
    if fn is ts.corr_matrix_skipna_np:
        a[4, 0], a[7, 2] = np.nan, np.inf
    expected = fn(a)
    scaled = a.copy()
    scaled[:, 0] *= 2.0 ** e
    scaled[:, 2] *= 2.0 ** (-e // 2)
    np.testing.assert_array_equal(fn(scaled), expected)


def test_correlation_matrix_columns_far_apart_agree_with_scipy():
    rng = np.random.default_rng(12)
    a = rng.standard_normal((50, 3))
    a[:, 1] += 0.5 * a[:, 0]
    wide = a * np.array([1e300, 1e-300, 1.0])
    ref = np.array([[scipy.stats.pearsonr(wide[:, i], wide[:, j]).statistic for j in range(3)] for i in range(3)])
    for fn in (ts.corr_matrix_np, ts.corr_matrix_skipna_np):
        np.testing.assert_allclose(fn(wide), ref, rtol=0, atol=1e-13)
