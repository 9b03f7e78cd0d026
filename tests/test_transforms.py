"""Element-wise transforms: masks, scalings, clipping, differences, running sums, ecdf, bins, signs."""
import math

import numpy as np
import pytest

import tarnel_stats_rs as ts

nan, inf = np.nan, np.inf
A = lambda *v: np.array(v, dtype=np.float64)  # noqa: E731


def bits(a):
    return np.asarray(a, dtype=np.float64).view(np.int64)


def same(got, expected):
    """Equal values, NaN where NaN, and the same sign of zero."""
    got, expected = np.asarray(got), np.asarray(expected)
    assert got.shape == expected.shape
    if got.dtype == np.float64:
        np.testing.assert_array_equal(got, expected)
        np.testing.assert_array_equal(np.signbit(got[got == 0]), np.signbit(expected[got == 0]))
    else:
        np.testing.assert_array_equal(got, expected)


# ---------------------------------------------------------------------------
# The stated examples


@pytest.mark.parametrize("call, expected", [
    (lambda: ts.iqr_outliers_np(A(1, 2, 3, 4, 100)), [False, False, False, False, True]),
    (lambda: ts.iqr_outliers_np(A(1, 2, nan, 4, 100)), [False] * 5),
    (lambda: ts.iqr_outliers_np(A(1, 2, 3, 4, 100), k=0.0), [True, False, False, False, True]),
    (lambda: ts.zscore_outliers_np(A(1, 1, 1)), [False] * 3),
    (lambda: ts.zscore_outliers_np(A(1, 2, 3), 0.0), [True, False, True]),
    (lambda: ts.zscore_outliers_np(A(7)), [False]),
    (lambda: ts.winsorize_np(A(1, 2, 3, 4, 100), 0.0, 0.75), A(1, 2, 3, 4, 4)),
    (lambda: ts.winsorize_np(A(1, nan, 3), 0.1, 0.9), A(1, nan, 3)),
    (lambda: ts.winsorize_np(A(5), 0.1, 0.9), A(5)),
    (lambda: ts.winsorize_clip_np(A(0, 5, 10), 8, 2), A(2, 5, 8)),
    (lambda: ts.winsorize_clip_np(A(0, nan, 10), 2, 8), A(2, nan, 8)),
    (lambda: ts.diff_np(A(1, 4, 9), 0), A(0, 0, 0)),
    (lambda: ts.diff_np(A(nan, inf, 9), 0), A(0, 0, 0)),
    (lambda: ts.diff_np(A(1, 4, 9)), A(nan, 3, 5)),
    (lambda: ts.diff_np(A(1, 4, 9), -1), A(-3, -5, nan)),
    (lambda: ts.diff_np(A(1, 4, 9), 3), A(nan, nan, nan)),
    (lambda: ts.diff_np(A(1, 4, 9, 16), 2), A(nan, nan, 8, 12)),
    (lambda: ts.pct_change_np(A(0, 2, 3), 1), A(nan, nan, 0.5)),
    (lambda: ts.pct_change_np(A(1, 2), 0), A(nan, nan)),
    (lambda: ts.pct_change_np(A(4, -0.0, 2, 1), -1), A(nan, -1, 1, nan)),   # a -0.0 base is zero too
    (lambda: ts.cumsum_np(A(1, 2, nan, 4)), A(1, 3, nan, nan)),
    (lambda: ts.cummean_np(A(1, 2, 3, 6)), A(1, 1.5, 2, 3)),
    (lambda: ts.quantile_bins_np(A(10, 30, 20, 40), 2), [0, 1, 0, 1]),
    (lambda: ts.quantile_bins_np(A(5, 5, 5, 5), 2), [0, 0, 1, 1]),
    (lambda: ts.quantile_bins_np(A(1, 2, 3), 10), [3, 6, 9]),
    (lambda: ts.sign_mask_np(A(-2, 0, nan, 3, -0.0, -inf)), [-1, 0, 0, 1, 0, -1]),
    (lambda: ts.pad_nan_np(3), A(nan, nan, nan)),
    (lambda: ts.pad_nan_np(0), A()),
])
def test_stated_values(call, expected):
    same(call(), np.asarray(expected))


@pytest.mark.parametrize("call, expected", [
    (lambda: ts.minmax_scale_np(A(2, 2, 2)), (A(0, 0, 0), 2.0, 2.0)),
    (lambda: ts.minmax_scale_np(A(1, nan, 3)), (A(0, nan, 1), 1.0, 3.0)),
    (lambda: ts.minmax_scale_np(A(nan, 1, 3)), (A(nan, nan, nan), nan, nan)),
    (lambda: ts.minmax_scale_np(A()), (A(), nan, nan)),
    (lambda: ts.robust_scale_np(A(1, 1, 1), 1.4826), (A(0, 0, 0), 1.0, 0.0)),
    (lambda: ts.robust_scale_np(A(1, nan), 1.0), (A(nan, nan), nan, nan)),
    (lambda: ts.robust_scale_np(A(), 1.0), (A(), nan, nan)),
    (lambda: ts.robust_scale_np(A(1, 2, 3, 4, 100), 2.0), ((A(1, 2, 3, 4, 100) - 3) / 2.0, 3.0, 1.0)),
    (lambda: ts.ecdf_np(A(3, 1, 2)), (A(1, 2, 3), A(1, 2, 3) / 3)),
    (lambda: ts.demean_with_signs_np(A(1, 2, 6)), (A(-2, -1, 3), np.array([-1, -1, 1], dtype=np.int8))),
    (lambda: ts.demean_with_signs_np(A()), (A(), np.array([], dtype=np.int8))),
])
def test_stated_tuples(call, expected):
    got = call()
    assert isinstance(got, tuple) and len(got) == len(expected)
    for g, e in zip(got, expected):
        same(g, e)


def test_result_dtypes_and_ownership():
    x = np.arange(6.0)
    for mask in (ts.iqr_outliers_np(x), ts.zscore_outliers_np(x)):
        assert mask.dtype == np.bool_ and mask.shape == (6,)
    assert ts.sign_mask_np(x).dtype == np.int8
    assert ts.demean_with_signs_np(x)[1].dtype == np.int8
    bins = ts.quantile_bins_np(x, 3)
    assert bins.dtype == np.int64 and bins.flags.c_contiguous and bins.flags.writeable
    for out in (ts.diff_np(x), ts.cumsum_np(x), ts.ecdf_np(x)[0], ts.minmax_scale_np(x)[0]):
        assert out.dtype == np.float64 and out.flags.writeable and not np.shares_memory(out, x)
    np.testing.assert_array_equal(x, np.arange(6.0))  # inputs are never written


# ---------------------------------------------------------------------------
# Validation and its order


@pytest.mark.parametrize("lower_q, upper_q", [(0.5, 0.5), (-0.1, 0.5), (0.2, 1.1), (nan, 0.5), (0.6, 0.4)])
def test_winsorize_validates_before_layout(lower_q, upper_q):
    with pytest.raises(ValueError, match=r"^winsorize quantiles must satisfy 0 <= lower_q < upper_q <= 1$"):
        ts.winsorize_np(np.arange(10.0)[::2], lower_q, upper_q)


def test_quantile_bins_validates_before_layout():
    with pytest.raises(ValueError, match="^n_bins must be >= 1$"):
        ts.quantile_bins_np(np.arange(10.0)[::2], 0)
    with pytest.raises(TypeError, match="^The given array is not contiguous$"):
        ts.quantile_bins_np(np.arange(10.0)[::2], 1)


@pytest.mark.parametrize("call", [
    lambda s: ts.iqr_outliers_np(s), lambda s: ts.zscore_outliers_np(s), lambda s: ts.minmax_scale_np(s),
    lambda s: ts.robust_scale_np(s, 1.0), lambda s: ts.winsorize_np(s, 0.1, 0.9),
    lambda s: ts.winsorize_clip_np(s, 0, 1), lambda s: ts.diff_np(s), lambda s: ts.pct_change_np(s, 1),
    lambda s: ts.cumsum_np(s), lambda s: ts.cummean_np(s), lambda s: ts.ecdf_np(s),
    lambda s: ts.sign_mask_np(s), lambda s: ts.demean_with_signs_np(s),
])
def test_strided_input_is_refused(call):
    with pytest.raises(TypeError, match="^The given array is not contiguous$"):
        call(np.arange(10.0)[::2])


def test_parameter_kinds():
    x = np.arange(5.0)
    with pytest.raises(TypeError, match="^argument 'k': "):
        ts.iqr_outliers_np(x, k=None)                   # k is not optional
    with pytest.raises(OverflowError):
        ts.pad_nan_np(-1)
    with pytest.raises(OverflowError):
        ts.diff_np(x, 2**63)                            # beyond the signed kind
    with pytest.raises(TypeError, match="^argument 'periods': "):
        ts.diff_np(x, 1.0)
    with pytest.raises(TypeError, match="^pct_change_np\\(\\) missing 1 required positional argument: 'periods'$"):
        ts.pct_change_np(x)


# ---------------------------------------------------------------------------
# Mended rules


def test_minmax_without_spread_keeps_missing_values():
    scaled, lo, hi = ts.minmax_scale_np(A(2, nan, 2, nan))
    same(scaled, A(0, nan, 0, nan))
    assert (lo, hi) == (2.0, 2.0)
    scaled, lo, hi = ts.minmax_scale_np(A(inf, nan, inf))
    same(scaled, A(0, nan, 0))


@pytest.mark.parametrize("periods", [-2**63, 2**63 - 1, -(2**63 - 1), 4, -4])
def test_extreme_periods_give_all_nan(periods):
    x = np.arange(4.0)
    for f in (ts.diff_np, ts.pct_change_np):
        out = f(x, periods)
        assert out.shape == (4,) and np.isnan(out).all()


@pytest.mark.parametrize("n_bins", [2**63, 2**63 - 1, 2**40, 10**12 + 7])
def test_huge_bin_counts_are_computed_directly(n_bins):
    x = A(3, 1, 2, 1)
    got = ts.quantile_bins_np(x, n_bins)
    # stable order: positions 1, 3, 2, 0; sorted position p has the largest
    # bin k with floor(n k / n_bins) <= p
    n = 4
    expected = np.empty(4, dtype=np.int64)
    for p, i in enumerate([1, 3, 2, 0]):
        expected[i] = ((p + 1) * n_bins - 1) // n
    np.testing.assert_array_equal(got, expected)
    assert got[0] == n_bins - 1


def test_bin_numbers_beyond_int64_are_refused():
    for n_bins in (2**63 + 1, 2**64 - 1):
        with pytest.raises(ValueError, match="^n_bins must be <= 9223372036854775808$"):
            ts.quantile_bins_np(A(1, 2), n_bins)


def test_pad_nan_refuses_sizes_no_array_can_have():
    with pytest.raises(ValueError):
        ts.pad_nan_np(2**63)
    with pytest.raises(OverflowError):
        ts.pad_nan_np(2**64)


# ---------------------------------------------------------------------------
# Against references


def bins_reference(x, n_bins):
    """The bin loop as stated, over a stable total-order sort."""
    n = len(x)
    order = sorted(range(n), key=lambda i: (x[i], math.copysign(1.0, x[i])))
    out = np.empty(n, dtype=np.int64)
    for k in range(n_bins):
        start, end = n * k // n_bins, (n if k == n_bins - 1 else n * (k + 1) // n_bins)
        for p in range(start, end):
            out[order[p]] = k
    return out


@pytest.mark.parametrize("n", [1, 2, 7, 13, 600])
def test_quantile_bins_against_the_stated_loop(rng, n):
    x = np.round(rng.standard_normal(n), 1)            # ties keep their index order
    x[rng.random(n) < 0.2] = -0.0
    for n_bins in (1, 2, 3, 7, n, n + 1, 3 * n + 2):
        np.testing.assert_array_equal(ts.quantile_bins_np(x, n_bins), bins_reference(x, n_bins))


def test_quantile_bins_large_input_counts(rng):
    x = rng.standard_normal(100_003)
    bins = ts.quantile_bins_np(x, 10)
    counts = np.bincount(bins)
    assert counts.tolist() == [len(range(100_003 * k // 10, 100_003 * (k + 1) // 10)) for k in range(10)]
    order = np.argsort(x, kind="stable")
    assert (np.diff(bins[order]) >= 0).all()


def test_ecdf_total_order(rng):
    neg_nan = -np.float64(nan)
    x = np.r_[A(nan, 1, -0.0, 0.0, -inf, inf, -0.0), [neg_nan]]
    values, fractions = ts.ecdf_np(x)
    assert np.signbit(values[0]) and np.isnan(values[0])            # NaN with the sign bit first
    same(values[1:7], A(-inf, -0.0, -0.0, 0.0, 1, inf))
    assert np.isnan(values[7]) and not np.signbit(values[7])
    np.testing.assert_array_equal(fractions, np.arange(1, 9) / 8)
    big = rng.standard_normal(5000)
    big[::50] = nan
    values, _ = ts.ecdf_np(big)
    np.testing.assert_array_equal(values, np.sort(big))             # NumPy also puts NaN last


def test_masks_and_scalings_against_numpy(rng):
    x = rng.standard_normal(2001) * 3 + 1
    x[::97] = 40.0
    q1, q3 = np.percentile(x, [25, 75])
    iqr = q3 - q1
    # NumPy's linear interpolation differs from f*v[hi] + (1-f)*v[lo] in the
    # last bit at most, which no element sits close enough to a fence to feel
    np.testing.assert_array_equal(ts.iqr_outliers_np(x), (x < q1 - 1.5 * iqr) | (x > q3 + 1.5 * iqr))
    z = (x - x.mean()) / x.std(ddof=1)
    np.testing.assert_array_equal(ts.zscore_outliers_np(x, 2.5), np.abs(z) > 2.5)
    scaled, lo, hi = ts.minmax_scale_np(x)
    assert (lo, hi) == (x.min(), x.max())
    np.testing.assert_array_equal(scaled, (x - x.min()) / (x.max() - x.min()))
    med = np.median(x)
    mad = np.median(np.abs(x - med))
    scaled, m, d = ts.robust_scale_np(x, 1.4826)
    assert (m, d) == (med, mad)
    np.testing.assert_array_equal(scaled, (x - med) / (1.4826 * mad))


def test_winsorize_uses_the_percentile_rule(rng):
    x = rng.standard_normal(1001)
    for lower_q, upper_q in ((0.07, 0.93), (0.0, 1.0), (0.05, 0.051), (0.33, 0.34)):
        lo, hi = ts.percentile_np(x, lower_q * 100), ts.percentile_np(x, upper_q * 100)
        np.testing.assert_array_equal(ts.winsorize_np(x, lower_q, upper_q), np.clip(x, lo, hi))


def test_running_sums_are_sequential(rng):
    x = rng.standard_normal(10_000) * 1e3
    # NumPy's cumsum adds in index order with one accumulator too
    np.testing.assert_array_equal(ts.cumsum_np(x), np.cumsum(x))
    np.testing.assert_array_equal(ts.cummean_np(x), np.cumsum(x) / np.arange(1, 10_001))
    np.testing.assert_array_equal(ts.diff_np(x, 3)[3:], x[3:] - x[:-3])


def test_signed_zero_extremes_follow_the_scan():
    # a later equal value never replaces the current extreme
    for x in (A(5, 0.0, -0.0, 3), A(0.0, *([-0.0] * 20), 1), A(-0.0, *([0.0] * 20), -1)):
        _, lo, hi = ts.minmax_scale_np(x)
        first_zero = x[x == 0][0]
        for v in (lo, hi):
            if v == 0:
                assert math.copysign(1, v) == math.copysign(1, first_zero)


# ---------------------------------------------------------------------------
# Hostile inputs: a result or a plain error, never a fault


HOSTILE = [A(), A(7), A(nan, nan, nan), A(inf, -inf, inf), A(1e308, -1e308, 1e308),
           A(5e-324, -5e-324, 0.0), np.r_[np.full(3000, inf), A(nan, 1)]]
CALLS = [
    lambda a: ts.iqr_outliers_np(a, 1e308), lambda a: ts.zscore_outliers_np(a, nan),
    lambda a: ts.minmax_scale_np(a), lambda a: ts.robust_scale_np(a, inf),
    lambda a: ts.winsorize_np(a, 0.0, 1.0), lambda a: ts.winsorize_clip_np(a, nan, inf),
    lambda a: ts.diff_np(a, -2**63), lambda a: ts.pct_change_np(a, 2**63 - 1),
    lambda a: ts.cumsum_np(a), lambda a: ts.cummean_np(a), lambda a: ts.ecdf_np(a),
    lambda a: ts.quantile_bins_np(a, 2**63), lambda a: ts.quantile_bins_np(a, 1),
    lambda a: ts.sign_mask_np(a), lambda a: ts.demean_with_signs_np(a),
    lambda a: ts.robust_fit(a, location="huber", c=5e-324, max_iter=2**63, tol=0.0),
    lambda a: ts.robust_score(a, scale="qn"), lambda a: ts.rolling_median(a, 2**63),
    lambda a: ts.rolling_median(a, 2),
]


@pytest.mark.parametrize("call", CALLS)
def test_hostile_inputs(call):
    for a in HOSTILE:
        call(a)


def total_order_keys(x):
    """Signed integers whose order is the IEEE total order of the doubles."""
    bits = x.view(np.int64)
    return bits ^ ((bits >> 63) & np.int64(0x7FFFFFFFFFFFFFFF))


def hard_to_sort(rng, n, kind):
    if kind == "ties":                      # a few distinct values, both zeros among them
        x = rng.choice(A(-2.5, -0.0, 0.0, 1.0, 3.0), n)
    elif kind == "last bits":               # equal but for the last bits: keys that agree in their high bits
        x = 1.0 + rng.integers(0, 1 << 12, n) * np.finfo(float).eps
    elif kind == "nan":                     # NaN of both signs and payloads, infinities
        x = rng.standard_normal(n)
        x[rng.random(n) < 0.1] = nan
        x[rng.random(n) < 0.1] = -np.float64(nan)
        x[rng.random(n) < 0.05] = np.float64(-inf)
        x[rng.random(n) < 0.05] = -0.0
        x[: min(n, 3)] = np.array([0x7FF8000000000123, -0x7FF8FFFFFFFFFFFF, 0x7FF0000000000001],
                                  dtype=np.int64)[: min(n, 3)].view(np.float64)
    else:                                   # wide range of magnitudes
        x = rng.standard_normal(n) * 10.0 ** rng.integers(-300, 300, n)
    return x


@pytest.mark.parametrize("n", [2, 127, 128, 129, 4097, 70_001])
@pytest.mark.parametrize("kind", ["ties", "last bits", "nan", "magnitudes"])
def test_sorts_follow_the_total_order_bit_for_bit(rng, n, kind):
    # Sizes on both sides of where the sorts switch between a comparison sort
    # and the vectorised one; the order of equal values shows in the bins.
    x = hard_to_sort(rng, n, kind)
    order = np.argsort(total_order_keys(x), kind="stable")
    values, _ = ts.ecdf_np(x)
    np.testing.assert_array_equal(bits(values), bits(x[order]))
    for n_bins in (3, 10):
        expected = np.empty(n, dtype=np.int64)
        expected[order] = ((np.arange(n) + 1) * n_bins - 1) // n   # the bin that holds sorted position p
        np.testing.assert_array_equal(ts.quantile_bins_np(x, n_bins), expected)


def with_infinities(rng, n, share, bounds):
    """Normal values with a share of them replaced by +-inf (and by the finite bounds +-DBL_MAX)."""
    x = rng.standard_normal(n)
    k = round(share * n)
    pool = A(inf, -inf, *((np.finfo(float).max, -np.finfo(float).max) if bounds else ()))
    x[rng.choice(n, k, replace=False)] = rng.choice(pool, k)
    return x


@pytest.mark.parametrize("n", [127, 128, 129, 200, 4097, 70_001])
@pytest.mark.parametrize("share", [1 / 3, 1 / 2, 0.99], ids=["third", "half", "nearly all"])
@pytest.mark.parametrize("bounds", [False, True], ids=["inf", "inf and DBL_MAX"])
def test_sorts_keep_infinities(rng, n, share, bounds):
    # The vectorised sort (from 128 values) takes the finite bounds for the
    # largest and smallest values there are; an infinity must still come back
    # as itself and in its place, on every call.
    x = with_infinities(rng, n, share, bounds)
    expected = np.sort(x)
    order = np.argsort(total_order_keys(x), kind="stable")
    bins = np.empty(n, dtype=np.int64)
    bins[order] = ((np.arange(n) + 1) * 10 - 1) // n
    for _ in range(3):
        values, _ = ts.ecdf_np(x)
        np.testing.assert_array_equal(bits(values), bits(expected))
        np.testing.assert_array_equal(ts.quantile_bins_np(x, 10), bins)


# ---------------------------------------------------------------------------
# Worked examples at the stated comparisons and divisors: random data never
# meets a fence or a threshold exactly, and large samples hide n against n - 1.

@pytest.mark.parametrize("a, threshold, mask", [
    # mean 0, sample variance 4/4 = 1: the z-scores are exactly -1, -1, 1, 1, 0
    ([-1.0, -1.0, 1.0, 1.0, 0.0], 1.0, [False] * 5),                      # on the threshold: not flagged
    ([-1.0, -1.0, 1.0, 1.0, 0.0], 0.9999999999999999, [True] * 4 + [False]),
    # z of the last value is 0.8/sqrt(0.2) = 1.789 with divisor n - 1 (2.0 with n)
    ([0.0, 0.0, 0.0, 0.0, 1.0], 1.75, [False] * 4 + [True]),
    ([0.0, 0.0, 0.0, 0.0, 1.0], 1.8, [False] * 5),
    ([0.0, 0.0, 0.0, 0.0, 1.0], 2.0, [False] * 5),
])
def test_zscore_outliers_small_samples(a, threshold, mask):
    assert ts.zscore_outliers_np(np.array(a), threshold).tolist() == mask


@pytest.mark.parametrize("k, mask", [
    (0.5, [False] * 5),                          # fences 0 and 4 hold the end values exactly
    (0.49, [True, False, False, False, True]),
    (0.0, [True, False, False, False, True]),    # fences at q1 = 1 and q3 = 3: 1 and 3 stay in
])
def test_iqr_outliers_values_on_a_fence(k, mask):
    assert ts.iqr_outliers_np(np.array([0.0, 1.0, 2.0, 3.0, 4.0]), k).tolist() == mask
