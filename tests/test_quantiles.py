"""Quantiles and robust estimators.

Where NumPy, SciPy or statsmodels compute the same quantity the results are
compared with them; where the arithmetic order of a rule fixes the last bits
(the interpolation form, summation in sorted order, the Huber step), a
pure-Python replay of the rule in IEEE doubles pins the exact value.
"""
import math

import numpy as np
import pytest
import scipy.stats
import statsmodels.robust.norms as sm_norms
import statsmodels.robust.scale as sm_scale
from hypothesis import given, settings
from hypothesis import strategies as st
from numpy.testing import assert_allclose

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
NOT_CONTIGUOUS = "The given array is not contiguous"
Q_MESSAGE = "q must be in the range [0, 100] (numpy.percentile semantics)"
CUT_MESSAGE = "proportion_to_cut must be in the range [0, 0.5)"


def arr(*values):
    return np.array(values, dtype=np.float64)


def strided(values):
    """A non-contiguous view holding `values` (at least two of them)."""
    view = np.zeros(2 * len(values))[::2]
    view[:] = values
    return view


def same(x, y):
    """Equal as doubles, including the sign of zero; NaN equals NaN."""
    if math.isnan(x) or math.isnan(y):
        return math.isnan(x) and math.isnan(y)
    return x == y and math.copysign(1.0, x) == math.copysign(1.0, y)


# --- pure-Python statements of the rules --------------------------------------

def total_sorted(values):
    return sorted(values, key=lambda v: (v, math.copysign(1.0, v)))


def to_index(h, rounding):
    """Position to index: rounded, then saturating (NaN and negatives give 0)."""
    if not h > 0:
        return 0
    return 2**64 - 1 if math.isinf(h) else int(rounding(h))


def linear_quantile(sorted_values, q):
    n = len(sorted_values)
    h = q * (n - 1)
    lo, hi = to_index(h, math.floor), to_index(h, math.ceil)
    if lo == hi or hi >= n:
        return sorted_values[min(lo, n - 1)]
    f = h - lo
    return f * sorted_values[hi] + (1 - f) * sorted_values[lo]


def sequential_sum(values):
    total = 0.0
    for v in values:
        total += v
    return total


def median_rule(sorted_values):
    n = len(sorted_values)
    if n % 2:
        return sorted_values[(n - 1) // 2]
    return (sorted_values[n // 2 - 1] + sorted_values[n // 2]) * 0.5


def qn_by_definition(a):
    """Every pairwise difference listed, then the rank-floor(P/4) one."""
    n = len(a)
    if n < 2 or np.isnan(a).any():
        return nan
    i, j = np.triu_indices(n, 1)
    with np.errstate(invalid="ignore", over="ignore"):
        if n == 2:
            return float(abs(a[0] - a[1])) * 0.8224
        d = np.sort(np.abs(a[i] - a[j]))  # NaN (inf - inf) sorts last, as in the total order
    return float(d[len(d) // 4]) * 2.2219


# Values drawn from a small pool give ties, duplicates and both signed zeros.
pool = st.sampled_from([-0.0, 0.0, 1.0, -1.0, 2.5, -3.25, 1e300, -1e300, 7.0, 0.1])
finite_doubles = st.floats(allow_nan=False, allow_infinity=False, width=64)
tied_or_any = st.one_of(pool, finite_doubles)


# --- registration --------------------------------------------------------------

FAMILY = [
    ("percentile_np", "percentile_np(a, q)"),
    ("iqr_np", "iqr_np(a)"),
    ("iqr_width_np", "iqr_width_np(a)"),
    ("mad_np", "mad_np(a)"),
    ("trimmed_mean_np", "trimmed_mean_np(a, proportion_to_cut)"),
    ("median_np", "median_np(a)"),
    ("iqr_robust_np", "iqr_robust_np(a)"),
    ("winsorized_mean_np", "winsorized_mean_np(a, lower_percentile, upper_percentile)"),
    ("trimmed_std_np", "trimmed_std_np(a, proportion_to_cut)"),
    ("mad_std_np", "mad_std_np(a)"),
    ("biweight_midvariance_np", "biweight_midvariance_np(a, c=None)"),
    ("qn_scale_np", "qn_scale_np(a)"),
    ("huber_location_np", "huber_location_np(a, k=None, max_iter=None)"),
    ("median_skipna_np", "median_skipna_np(a)"),
    ("mad_skipna_np", "mad_skipna_np(a)"),
    ("trimmed_mean_skipna_np", "trimmed_mean_skipna_np(a, proportion_to_cut)"),
    ("iqr_skipna_np", "iqr_skipna_np(a)"),
]


def test_registered_in_order_with_signatures():
    assert ts.__all__[13:30] == [name for name, _ in FAMILY]
    for name, signature in FAMILY:
        assert name + getattr(ts, name).__text_signature__ == signature


# --- documented values -----------------------------------------------------------

FIVE = (1.0, 2.0, 3.0, 4.0, 100.0)

EXAMPLES = [
    ("percentile_np", (arr(1, 2, 3, 4), 50), 2.5),
    ("percentile_np", (arr(1, 2, 3, 4), 25), 1.75),
    ("percentile_np", (arr(1, nan, 3), 50), nan),
    ("percentile_np", (arr(), 50), nan),
    ("percentile_np", (arr(-0.0), 30), -0.0),
    ("iqr_width_np", (arr(7),), 0.0),
    ("iqr_robust_np", (arr(7),), nan),
    ("iqr_robust_np", (arr(1, 2, 3, 4),), 1.5),
    ("iqr_skipna_np", (arr(1, nan, 2, inf, 3, 4, -inf),), 1.5),
    ("iqr_skipna_np", (arr(1, nan, inf),), nan),
    ("median_np", (arr(3, 1, 2, 4),), 2.5),
    ("median_np", (arr(1, inf, 2),), 2.0),
    ("median_np", (arr(1, nan, 2),), nan),
    ("median_np", (arr(),), nan),
    ("median_skipna_np", (arr(1, inf, nan, 3),), 2.0),
    ("median_skipna_np", (arr(nan, inf),), nan),
    ("mad_np", (arr(*FIVE),), 1.0),
    ("mad_np", (arr(1, 2, nan),), nan),
    ("mad_np", (arr(),), nan),
    ("mad_skipna_np", (arr(1, 2, 3, 4, 100, nan, inf),), 1.0),
    ("mad_skipna_np", (arr(nan, -inf),), nan),
    ("mad_std_np", (arr(*FIVE),), 1.482602218505602),
    ("trimmed_mean_np", (arr(*FIVE), 0.2), 3.0),
    ("trimmed_mean_np", (arr(1, nan, 3), 0.1), nan),
    ("trimmed_mean_np", (arr(), 0.1), nan),
    ("trimmed_mean_np", (arr(1, 2), 0.49), 1.5),
    ("trimmed_mean_skipna_np", (arr(nan, 1, 2, 3, 4, 100, inf), 0.2), 3.0),
    ("trimmed_mean_skipna_np", (arr(nan, inf), 0.2), nan),
    ("trimmed_std_np", (arr(1, 2, 3), 0.5), nan),
    ("trimmed_std_np", (arr(1, 2, 3), -0.1), nan),
    ("trimmed_std_np", (arr(1, 2, 3), nan), nan),
    ("trimmed_std_np", (arr(1, 2, 3), 0.34), nan),  # one value kept
    ("trimmed_std_np", (arr(), 0.1), nan),
    ("trimmed_std_np", (arr(1, 2, nan), 0.1), nan),
    ("trimmed_std_np", (arr(1, 2, 3, 4, 100), 0.2), 1.0),
    ("winsorized_mean_np", (arr(*FIVE), 0, 75), 2.8),
    ("winsorized_mean_np", (arr(), 0, 100), nan),
    ("winsorized_mean_np", (arr(1, nan), 0, 100), nan),
    ("winsorized_mean_np", (arr(*FIVE), 50, 50), nan),
    ("winsorized_mean_np", (arr(*FIVE), 60, 40), nan),
    ("winsorized_mean_np", (arr(*FIVE), -50, 75), 2.8),  # a negative percentile acts as 0
    ("winsorized_mean_np", (arr(*FIVE), 25, 150), 22.2),  # past 100 clips at the largest value
    ("winsorized_mean_np", (arr(*FIVE), 25, 100), 22.2),
    ("qn_scale_np", (arr(1, 3),), 2 * 0.8224),
    ("qn_scale_np", (arr(5, 5, 5, 5),), 0.0),
    ("qn_scale_np", (arr(0.0, -0.0, 0.0),), 0.0),  # |(-0) - (+0)| is +0
    ("qn_scale_np", (arr(1),), nan),
    ("qn_scale_np", (arr(1, 2, nan),), nan),
    ("qn_scale_np", (arr(1, inf),), inf),
    # inf - inf is NaN, which ranks after +inf: rank 1 of [inf x3, NaN x3], rank 2 of [inf x4, NaN x6]
    ("qn_scale_np", (arr(inf, inf, inf, 0),), inf),
    ("qn_scale_np", (arr(inf, inf, inf, inf, 0),), inf),
    ("qn_scale_np", (arr(-inf, -inf, inf, inf),), inf),
    ("qn_scale_np", (arr(inf, inf, inf),), nan),
    ("huber_location_np", (arr(4, 4, 4),), 4.0),
    ("huber_location_np", (arr(),), nan),
    ("huber_location_np", (arr(1, nan, 3),), nan),
    ("biweight_midvariance_np", (arr(2, 2, 2, 2),), nan),
    ("biweight_midvariance_np", (arr(2),), nan),
    ("biweight_midvariance_np", (arr(1, 2, nan),), nan),
]


@pytest.mark.parametrize("name, args, expected", EXAMPLES)
def test_documented_values(name, args, expected):
    assert same(getattr(ts, name)(*args), expected)


def test_iqr_tuple_and_single_value():
    assert ts.iqr_np(arr(1, 2, 3, 4)) == (1.75, 3.25, 1.5)
    assert ts.iqr_np(arr(7)) == (7.0, 7.0, 0.0)
    assert all(math.isnan(v) for v in ts.iqr_np(arr()))
    assert all(math.isnan(v) for v in ts.iqr_np(arr(1, nan, 3)))


def test_defaults_equal_explicit_values(rng):
    x = rng.standard_normal(101)
    x[::10] *= 20  # outliers that the tuning constants act on
    assert ts.biweight_midvariance_np(x) == ts.biweight_midvariance_np(x, c=9.0)
    assert ts.biweight_midvariance_np(x, None) == ts.biweight_midvariance_np(x, 9.0)
    assert ts.huber_location_np(x) == ts.huber_location_np(x, k=1.345, max_iter=30)
    assert ts.huber_location_np(x, None, None) == ts.huber_location_np(x, 1.345, 30)
    assert ts.huber_location_np(x, max_iter=0) == ts.median_np(x)


# --- validation and its order ------------------------------------------------------

@pytest.mark.parametrize("q", [-1e-300, 100.0000001, 101, nan, inf, -inf])
def test_percentile_q_checked_before_layout(q):
    for a in (arr(1, 2, 3), strided([1.0, 2.0, 3.0])):
        with pytest.raises(ValueError, match=r"^q must be in the range \[0, 100\] \(numpy\.percentile semantics\)$"):
            ts.percentile_np(a, q)


@pytest.mark.parametrize("name", ["trimmed_mean_np", "trimmed_mean_skipna_np"])
@pytest.mark.parametrize("p", [0.5, 0.7, -1e-300, nan, inf, -inf])
def test_proportion_checked_before_layout(name, p):
    for a in (arr(1, 2, 3), strided([1.0, 2.0, 3.0]), arr()):
        with pytest.raises(ValueError) as raised:
            getattr(ts, name)(a, p)
        assert str(raised.value) == CUT_MESSAGE


def test_negative_zero_proportion_is_valid():
    assert ts.trimmed_mean_np(arr(1, 2, 6), -0.0) == 3.0
    assert ts.trimmed_mean_skipna_np(arr(1, 2, 6), -0.0) == 3.0
    assert ts.trimmed_std_np(arr(1, 2, 3), -0.0) == 1.0


CALLS = {
    "percentile_np": (50,),
    "iqr_np": (),
    "iqr_width_np": (),
    "mad_np": (),
    "trimmed_mean_np": (0.1,),
    "median_np": (),
    "iqr_robust_np": (),
    "winsorized_mean_np": (50, 50),  # crossed percentiles are NaN, but layout comes first
    "trimmed_std_np": (0.9,),  # an invalid proportion is NaN, but layout comes first
    "mad_std_np": (),
    "biweight_midvariance_np": (),
    "qn_scale_np": (),
    "huber_location_np": (),
    "median_skipna_np": (),
    "mad_skipna_np": (),
    "trimmed_mean_skipna_np": (0.1,),
    "iqr_skipna_np": (),
}


@pytest.mark.parametrize("name", sorted(CALLS))
def test_not_contiguous(name):
    a = strided([3.0, 1.0, 2.0, 5.0])
    with pytest.raises(TypeError, match=f"^{NOT_CONTIGUOUS}$"):
        getattr(ts, name)(a, *CALLS[name])
    # the same values contiguous are accepted, and reversed strides are not contiguous either
    getattr(ts, name)(np.ascontiguousarray(a), *CALLS[name])
    with pytest.raises(TypeError, match=NOT_CONTIGUOUS):
        getattr(ts, name)(arr(1, 2, 3, 4)[::-1], *CALLS[name])


# --- the linear rule and the total order -------------------------------------------------

@settings(max_examples=300, deadline=None)
@given(st.lists(tied_or_any, min_size=1, max_size=40), st.floats(0, 100))
def test_percentile_is_the_linear_rule_in_its_exact_form(values, q):
    expected = linear_quantile(total_sorted(values), q / 100)
    assert same(ts.percentile_np(arr(*values), q), expected)


@settings(max_examples=200, deadline=None)
@given(st.lists(tied_or_any, min_size=1, max_size=40))
def test_quartiles_and_median_follow_the_rules(values):
    s = total_sorted(values)
    q1, q3 = linear_quantile(s, 0.25), linear_quantile(s, 0.75)
    got = ts.iqr_np(arr(*values))
    assert same(got[0], q1) and same(got[1], q3) and same(got[2], q3 - q1)
    assert same(ts.median_np(arr(*values)), median_rule(s))


def test_signed_zeros_rank_by_total_order(rng):
    assert same(ts.median_np(arr(0.0, -0.0, 0.0)), 0.0)
    assert same(ts.median_np(arr(0.0, -0.0, -0.0)), -0.0)
    assert same(ts.percentile_np(arr(0.0, -0.0), 0), -0.0)
    assert same(ts.percentile_np(arr(0.0, -0.0), 100), 0.0)
    # large enough for the sampling selection and the radix sort
    n_neg, n_pos = 3001, 2999
    z = np.concatenate([np.full(n_neg, -0.0), np.zeros(n_pos), rng.standard_normal(2000)])
    rng.shuffle(z)
    s = total_sorted(z.tolist())
    for q in (0, 12.5, 25, 37.5, 40, 50, 60, 75, 100):
        assert same(ts.percentile_np(z, q), linear_quantile(s, q / 100))
    assert same(ts.median_np(z), median_rule(s))
    g = math.floor(0.3 * len(s))
    kept = s[g:len(s) - g]
    assert same(ts.trimmed_mean_np(z, 0.3), sequential_sum(kept) / len(kept))


@pytest.mark.parametrize("n", [1, 2, 3, 10, 601, 1024, 4097, 100_000])
def test_agrees_with_numpy(rng, n):
    x = rng.standard_normal(n)
    x[: n // 3] = np.round(x[: n // 3])  # ties
    x = rng.permutation(x)
    # the median is (a + b) * 0.5 on both sides: bit for bit equal
    assert ts.median_np(x) == np.median(x)
    s = np.sort(x)
    for q in (0, 1, 5, 25, 33.3, 50, 66.6, 75, 95, 99.9, 100):
        # NumPy interpolates as a + (b - a) * t, so the last bit may differ
        assert_allclose(ts.percentile_np(x, q), np.percentile(x, q), rtol=0, atol=4 * np.spacing(np.abs(x).max()))
        assert ts.percentile_np(x, q) == linear_quantile(s.tolist(), q / 100)
    q1, q3, width = ts.iqr_np(x)
    assert_allclose([q1, q3], np.percentile(x, [25, 75]), rtol=0, atol=4 * np.spacing(np.abs(x).max()))
    assert_allclose(width, scipy.stats.iqr(x), rtol=0, atol=8 * np.spacing(np.abs(x).max()))


@pytest.mark.parametrize("n", [127, 128, 129, 200, 4097, 70_001])
@pytest.mark.parametrize("share", [1 / 3, 1 / 2, 0.99], ids=["third", "half", "nearly all"])
def test_infinities_keep_their_place(rng, n, share):
    # +-inf and the finite bounds +-DBL_MAX mixed into ordinary values: every
    # order statistic is the one of the exact sort, on every call.
    x = rng.standard_normal(n)
    k = round(share * n)
    big = np.finfo(float).max
    x[rng.choice(n, k, replace=False)] = rng.choice(arr(inf, -inf, big, -big), k)
    s = total_sorted(x.tolist())
    qs = (0, 10, 25, 37, 50, 75, 90, 99.9, 100)
    expected = [linear_quantile(s, q / 100) for q in qs] + [median_rule(s)]
    for _ in range(3):
        got = [ts.percentile_np(x, q) for q in qs] + [ts.median_np(x)]
        assert all(same(g, e) for g, e in zip(got, expected))


@pytest.mark.parametrize("data", ["sorted", "reversed", "constant", "two_values", "organ_pipe"])
def test_selection_on_adversarial_layouts(data):
    n = 200_001
    x = {
        "sorted": np.arange(n, dtype=float),
        "reversed": np.arange(n, 0, -1, dtype=float),
        "constant": np.full(n, 2.5),
        "two_values": np.tile([1.0, -1.0], n // 2 + 1)[:n],
        "organ_pipe": np.concatenate([np.arange(n // 2 + 1), np.arange(n // 2, 0, -1)]).astype(float),
    }[data]
    assert ts.median_np(x) == np.median(x)
    assert ts.percentile_np(x, 10) == np.percentile(x, 10)
    assert ts.mad_np(x) == np.median(np.abs(x - np.median(x)))


# --- MAD ------------------------------------------------------------------------------------

@pytest.mark.parametrize("n", [1, 2, 7, 10, 5000])
def test_mad_agrees_with_scipy_and_statsmodels(rng, n):
    x = rng.standard_t(2, size=n)
    # the same arithmetic on both sides: |x - median| and a median of those
    assert ts.mad_np(x) == scipy.stats.median_abs_deviation(x)
    assert ts.mad_np(x) == sm_scale.mad(x, c=1.0)
    # 1.482602218505602 against division by Phi^-1(3/4): one rounding apart
    assert_allclose(ts.mad_std_np(x), scipy.stats.median_abs_deviation(x, scale="normal"), rtol=4e-16)


def test_mad_with_infinities():
    assert ts.mad_np(arr(1, 2, 3, inf, -inf)) == 1.0
    # a median of +inf leaves inf - inf among the deviations
    assert math.isnan(ts.mad_np(arr(1, inf, inf)))


@settings(max_examples=100, deadline=None)
@given(st.lists(st.one_of(tied_or_any, st.sampled_from([nan, inf, -inf])), max_size=30))
def test_skip_flavours_filter_to_finite(values):
    a = arr(*values)
    f = a[np.isfinite(a)]
    assert same(ts.median_skipna_np(a), ts.median_np(f))
    assert same(ts.mad_skipna_np(a), ts.mad_np(f))
    assert same(ts.iqr_skipna_np(a), ts.iqr_robust_np(f))
    assert same(ts.trimmed_mean_skipna_np(a, 0.2), ts.trimmed_mean_np(f, 0.2))


# --- trimmed, winsorized --------------------------------------------------------------------

def test_trimmed_mean_sums_in_sorted_order():
    x = arr(1e16, 1.0, -1e16, 1.0)
    assert ts.mean_np(x) == 0.25  # index order keeps both ones
    assert ts.trimmed_mean_np(x, 0.0) == 0.0  # -1e16 absorbs them first


@settings(max_examples=200, deadline=None)
@given(st.lists(tied_or_any, min_size=1, max_size=40), st.floats(0, 0.4999))
def test_trimmed_mean_and_std_follow_the_rules(values, p):
    s = total_sorted(values)
    n = len(s)
    g = math.floor(p * n)
    kept = s[g:n - g]
    expected = sequential_sum(kept) / len(kept) if kept else nan
    assert same(ts.trimmed_mean_np(arr(*values), p), expected)
    if len(kept) >= 2 and all(math.isfinite(v) for v in kept) and max(map(abs, kept)) < 1e150:
        m = sequential_sum(kept) / len(kept)
        ss = sequential_sum([(v - m) * (v - m) for v in kept])
        assert same(ts.trimmed_std_np(arr(*values), p), math.sqrt(ss / (len(kept) - 1)))


@pytest.mark.parametrize("n, p", [(10, 0.1), (57, 0.25), (1000, 0.0), (1001, 0.05), (4096, 0.3)])
def test_trimmed_against_scipy(rng, n, p):
    x = rng.standard_normal(n) * 10
    # SciPy sums the kept values pairwise, we sequentially: a few units in the last place
    assert_allclose(ts.trimmed_mean_np(x, p), scipy.stats.trim_mean(x, p), rtol=1e-13, atol=1e-14)
    expected_std = scipy.stats.mstats.trimmed_std(x, limits=(p, p), inclusive=(1, 1), relative=True, ddof=1)
    assert_allclose(ts.trimmed_std_np(x, p), expected_std, rtol=1e-12)


@pytest.mark.parametrize("lo, hi", [(0, 100), (5, 95), (10, 90), (0, 75), (12.5, 87.5), (49, 51)])
def test_winsorized_mean_against_numpy_clip(rng, lo, hi):
    x = rng.standard_t(3, size=999)
    s = np.sort(x)
    expected = np.mean(np.clip(s, np.percentile(x, lo), np.percentile(x, hi)))
    assert_allclose(ts.winsorized_mean_np(x, lo, hi), expected, rtol=1e-13)
    lo_val, hi_val = linear_quantile(s.tolist(), lo / 100), linear_quantile(s.tolist(), hi / 100)
    clipped = [lo_val if lo_val > v else (hi_val if hi_val < v else v) for v in s.tolist()]
    assert ts.winsorized_mean_np(x, lo, hi) == sequential_sum(clipped) / len(clipped)


# --- biweight --------------------------------------------------------------------------------

def biweight_reference(x, c=9.0):
    m = np.median(x)
    d = x - m
    u = d / (c * np.median(np.abs(d)))
    keep = np.abs(u) < 1
    w = 1 - u[keep] ** 2
    num = np.sum(w**4 * d[keep] ** 2)
    den = np.sum(w * (1 - 5 * u[keep] ** 2))
    return len(x) * num / den**2


@pytest.mark.parametrize("c", [9.0, 6.0, 3.0, 1.5])
def test_biweight_midvariance(rng, c):
    x = rng.standard_normal(500)
    x[:25] = rng.uniform(-100, 100, 25)  # far outliers drop out of both sums but still count in n
    assert_allclose(ts.biweight_midvariance_np(x, c), biweight_reference(x, c), rtol=1e-12)


def test_biweight_degenerate_sums():
    # with a vanishing c no value is inside the window (none sits on the median), so the
    # denominator sum is 0
    assert math.isnan(ts.biweight_midvariance_np(arr(0, 1, 3, 10), 1e-300))


# --- Qn --------------------------------------------------------------------------------------

@settings(max_examples=300, deadline=None)
@given(st.lists(st.one_of(tied_or_any, st.sampled_from([inf, -inf, 1.7e308, -1.7e308])), min_size=2, max_size=120))
def test_qn_equals_the_quadratic_definition(values):
    a = arr(*values)
    assert same(ts.qn_scale_np(a), qn_by_definition(a))


@pytest.mark.parametrize("n", [3, 4, 65, 200, 2001])
@pytest.mark.parametrize("kind", ["normal", "ties", "heavy"])
def test_qn_larger_inputs(rng, n, kind):
    x = {"normal": rng.standard_normal(n),
         "ties": rng.integers(-5, 6, n).astype(float),
         "heavy": rng.standard_cauchy(n)}[kind]
    assert ts.qn_scale_np(x) == qn_by_definition(x)


# Half-integers in [0, 1.5] where the sought difference is the first of its
# tied run and equals a trial value of the search: the search must stop there
# rather than discard everything at or above the trial value.
QN_TIED_AT_TRIAL = np.array([int(c) for c in (
    "01312102111222011220331312012220000102111003331021011032321221232013"
    "332010020003222012132313221330032123200221200111030010131")]) * 0.5


# Tenths whose sought difference is the last of its tied run and equals a
# trial value: the search must stop there rather than discard everything at or
# below the trial value.
QN_LAST_OF_RUN_AT_TRIAL = np.array([
    -2, 23, 0, -10, -19, 3, 8, -8, 8, 10, 14, 6, -3, -8, 9, -14, 15, 6, -3, -19, -9, -16, -11, 4,
    22, -11, -9, 20, 0, 3, -8, 15, 0, 7, 8, 15, 3, -6, 5, -1, -18, -7, -16, -2, -5, -4, -17, 5, 1,
    10, -13, -6, -8, 4, -8, 5, -12, 3, 1, -1, -3, -2, 9, 9, 8, 0, -6, -7, -3, -2, -7, -13, -11, 7,
    -8, -1, -5, 2, -4, 10, 1, -12, -1, -12, -5, 8, -15, 4, -2, 9, -1, 8, 0, 10, 1, -9, 1, -1, 16
]) / 10


@pytest.mark.parametrize("x", [QN_TIED_AT_TRIAL, QN_LAST_OF_RUN_AT_TRIAL])
def test_qn_answer_equal_to_a_trial_value(x):
    assert ts.qn_scale_np(x) == qn_by_definition(x)


@pytest.mark.parametrize("n", [3, 5, 7, 9])
def test_qn_against_statsmodels_where_ranks_coincide(rng, n):
    # statsmodels selects rank C(n//2 + 1, 2); it equals floor(P/4) + 1 for these n only
    h = n // 2 + 1
    assert h * (h - 1) // 2 == n * (n - 1) // 2 // 4 + 1
    for _ in range(20):
        x = rng.standard_normal(n)
        assert ts.qn_scale_np(x) == sm_scale.qn_scale(x, c=2.2219)


def test_qn_is_consistent_for_normal_data(rng):
    x = rng.standard_normal(100_000)
    assert abs(ts.qn_scale_np(x) - 1.0) < 0.02
    assert_allclose(ts.qn_scale_np(x * 3 + 7), 3 * ts.qn_scale_np(x), rtol=1e-12)


# --- Huber -----------------------------------------------------------------------------------

def huber_replay(x, k=1.345, max_iter=30):
    s_all = sorted(x)
    mu = median_rule(s_all)
    s = median_rule(sorted(abs(v - mu) for v in x)) * 1.4826
    for _ in range(max_iter):
        psi = w = 0.0
        for v in x:
            u = (v - mu) / s
            if k >= abs(u):
                psi += u
                w += 1.0
            else:
                psi += math.copysign(1.0, u) * k
                w += k / abs(u)
        step = psi * s / w
        mu = mu + step
        if abs(step) < 1e-6 * s:
            break
    return mu


@pytest.mark.parametrize("k, max_iter", [(1.345, 1), (1.345, 2), (1.345, 30), (0.5, 30), (3.0, 5)])
def test_huber_steps_exactly(rng, k, max_iter):
    x = rng.standard_normal(51)
    x[:6] += 15
    assert ts.huber_location_np(x, k, max_iter) == huber_replay(x.tolist(), k, max_iter)


@pytest.mark.parametrize("k", [1e-300, 0.05])
def test_huber_huge_max_iter_ends_with_the_value_of_the_full_run(rng, k):
    # A vanishing k may never meet the stopping rule; the iteration's cycle is
    # recognised instead of running 2**63 steps.  An even count keeps every u
    # off zero, which the Python replay cannot divide by.
    x = rng.standard_normal(42)
    x[:4] += 15
    for max_iter in (200, 201):
        np.testing.assert_equal(ts.huber_location_np(x, k, max_iter), huber_replay(x.tolist(), k, max_iter))
    np.testing.assert_equal(ts.huber_location_np(x, k, 2**63), huber_replay(x.tolist(), k, 1000))


@pytest.mark.parametrize("k", [1.345, 0.8, 2.0])
def test_huber_against_statsmodels(rng, k):
    x = rng.standard_normal(400) + 3
    x[:40] = rng.uniform(10, 50, 40)
    s = ts.mad_np(x) * 1.4826
    expected = sm_norms.estimate_location(x, s, norm=sm_norms.HuberT(t=k), maxiter=1000, tol=1e-13)
    # both iterate to the root of sum(psi) = 0; we stop once a step is below 1e-6 * s
    assert_allclose(ts.huber_location_np(x, k, 1000), expected, rtol=0, atol=1e-6 * s)
    assert ts.huber_location_np(x, k, 1000) != ts.median_np(x)


def test_huber_ignores_infinite_values_weight():
    # an infinite value gets weight k/inf = 0 and psi = k
    x = arr(1, 2, 3, 4, 5, 6, inf)
    assert math.isfinite(ts.huber_location_np(x))
    assert ts.huber_location_np(x) == huber_replay([1.0, 2, 3, 4, 5, 6, inf])


# ---------------------------------------------------------------------------
# Scale: a power-of-two factor scales every location and scale estimate
# exactly (no rounding changes), so an absolute tolerance or constant hidden
# in an iteration shows up as a changed bit.

SCALE_ESTIMATORS = {
    "median_np": (ts.median_np, 1), "mad_np": (ts.mad_np, 1), "mad_std_np": (ts.mad_std_np, 1),
    "iqr_np": (lambda a: ts.iqr_np(a)[2], 1), "trimmed_mean_np": (lambda a: ts.trimmed_mean_np(a, 0.1), 1),
    "trimmed_std_np": (lambda a: ts.trimmed_std_np(a, 0.1), 1),
    "winsorized_mean_np": (lambda a: ts.winsorized_mean_np(a, 0.1, 0.9), 1),
    "biweight_midvariance_np": (ts.biweight_midvariance_np, 2), "qn_scale_np": (ts.qn_scale_np, 1),
    "huber_location_np": (ts.huber_location_np, 1),
}


@pytest.mark.parametrize("factor", [2.0 ** 30, 2.0 ** -30])
@pytest.mark.parametrize("name", SCALE_ESTIMATORS)
def test_estimators_are_scale_equivariant_bit_for_bit(rng, name, factor):
    f, power = SCALE_ESTIMATORS[name]
    x = rng.standard_normal(101) * 3.0 + 1.0
    x[:5] += 40.0  # outliers that the robust weights must down-weight
    assert f(x * factor) == f(x) * factor ** power


@pytest.mark.parametrize("factor", [2.0 ** 30, 2.0 ** -30])
@pytest.mark.parametrize("location", ["median", "trimmed_mean", "huber"])
@pytest.mark.parametrize("scale", ["mad", "iqr", "qn"])
def test_robust_fit_is_scale_equivariant_bit_for_bit(rng, location, scale, factor):
    x = rng.standard_normal(64) * 2.0 - 3.0
    x[:3] = 30.0
    loc, spread = ts.robust_fit(x, location=location, scale=scale)
    assert ts.robust_fit(x * factor, location=location, scale=scale) == (loc * factor, spread * factor)
