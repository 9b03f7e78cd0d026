"""Pairwise covariance and correlation, and the one-pass mean and variance."""
import inspect
import math

import numpy as np
import pandas as pd
import pytest
import scipy.stats

from numpy.testing import assert_allclose

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf

PROPAGATING = [ts.cov_np, ts.corr_np]
DELETING = [ts.cov_nan_np, ts.corr_nan_np, ts.cov_skipna, ts.corr_skipna]
COVS = [ts.cov_np, ts.cov_nan_np, ts.cov_skipna]
CORRS = [ts.corr_np, ts.corr_nan_np, ts.corr_skipna]
ALL = PROPAGATING + DELETING
LENGTH_MESSAGE = {f: "x and y must have the same length" for f in PROPAGATING} | {f: "length mismatch" for f in DELETING}


def arr(*values):
    return np.array(values, dtype=np.float64)


def same(a, b):
    """Bit-for-bit equality of two floats, NaN equal to NaN."""
    return (math.isnan(a) and math.isnan(b)) or (a == b and math.copysign(1, a) == math.copysign(1, b))


# ---------------------------------------------------------------------------
# An independent rendering of the arithmetic: shift by the first finite value
# of the whole series, add left to right from +0.0 (cumsum accumulates in
# index order), then the closed forms.  Agreement to the last bit pins the
# shift, the summation order and every finishing formula.

def first_finite(a):
    f = a[np.isfinite(a)]
    return float(f[0]) if f.size else 0.0


def sequential(v):
    return float(np.cumsum(np.concatenate(([0.0], v)))[-1])


def reference_sums(x, y, drop_nan):
    cx, cy = first_finite(x), first_finite(y)
    if drop_nan:
        keep = ~(np.isnan(x) | np.isnan(y))
        x, y = x[keep], y[keep]
    dx, dy = x - cx, y - cy
    return len(dx), sequential(dx), sequential(dy), sequential(dx * dx), sequential(dy * dy), sequential(dy * dx)


def reference_moments(x, y, drop_nan):
    k, sx, sy, sxx, syy, sxy = reference_sums(x, y, drop_nan)
    cov = (sxy - sx * sy / k) / (k - 1)
    vx = (sxx - sx * sx / k) / (k - 1)
    vy = (syy - sy * sy / k) / (k - 1)
    return cov, vx, vy


def reference_cov(x, y, drop_nan):
    if not drop_nan and (len(x) < 2 or np.isnan(x).any() or np.isnan(y).any()):
        return nan
    if drop_nan and (~(np.isnan(x) | np.isnan(y))).sum() < 2:
        return nan
    return reference_moments(x, y, drop_nan)[0]


def reference_corr(x, y, drop_nan):
    if math.isnan(reference_cov(x, y, drop_nan)):
        return nan
    cov, vx, vy = reference_moments(x, y, drop_nan)
    if not (0 < vx < inf and 0 < vy < inf and math.isfinite(cov)):
        return nan
    p = vx * vy
    normal = math.isfinite(p) and p >= 2.2250738585072014e-308
    r = cov / math.sqrt(p) if normal else cov / (math.sqrt(vx) * math.sqrt(vy))
    return max(-1.0, min(1.0, r)) if not math.isnan(r) else r


REFERENCE = {
    ts.cov_np: lambda x, y: reference_cov(x, y, False),
    ts.corr_np: lambda x, y: reference_corr(x, y, False),
    ts.cov_nan_np: lambda x, y: reference_cov(x, y, True),
    ts.cov_skipna: lambda x, y: reference_cov(x, y, True),
    ts.corr_nan_np: lambda x, y: reference_corr(x, y, True),
    ts.corr_skipna: lambda x, y: reference_corr(x, y, True),
}


def offset_series(rng, n, holes):
    # Far from zero, so that any other shift (or none) changes the last bits.
    x = 1e6 + rng.standard_normal(n)
    y = -3e4 + 0.7 * (x - 1e6) + 0.5 * rng.standard_normal(n)
    if holes:
        x[rng.random(n) < 0.1] = nan
        y[rng.random(n) < 0.1] = nan
    return x, y


@pytest.mark.parametrize("fn", ALL, ids=lambda f: f.__name__)
@pytest.mark.parametrize("n", [2, 3, 7, 64, 1001, 100_003])
def test_last_bit_agrees_with_the_shifted_sums(fn, n, rng):
    x, y = offset_series(rng, n, holes=fn in DELETING and n > 7)
    assert same(fn(x, y), REFERENCE[fn](x, y))


@pytest.mark.parametrize("fn", DELETING, ids=lambda f: f.__name__)
def test_shift_comes_from_the_whole_series_not_the_pairs_used(fn, rng):
    x, y = offset_series(rng, 500, holes=False)
    # Position 0 is dropped (y is NaN) yet x[0] is still the shift of x; the
    # first finite value of y is at position 1.  A shift taken from the first
    # usable pair would change the last bits.
    x[0], y[0] = 5e6, nan
    assert same(fn(x, y), REFERENCE[fn](x, y))
    # An infinity is skipped when looking for the shift; shifting by it would
    # give NaN although the pair holding it is dropped.
    x[0] = inf
    got = fn(x, y)
    assert math.isfinite(got) and same(got, REFERENCE[fn](x, y))


# ---------------------------------------------------------------------------
# Agreement with the usual libraries

def test_propagating_forms_match_numpy_and_scipy(rng):
    x = rng.standard_normal(5000)
    y = 0.3 * x + rng.standard_normal(5000)
    assert ts.cov_np(x, y) == pytest.approx(np.cov(x, y)[0, 1], rel=1e-12)
    assert ts.corr_np(x, y) == pytest.approx(np.corrcoef(x, y)[0, 1], rel=1e-12)
    assert ts.corr_np(x, y) == pytest.approx(scipy.stats.pearsonr(x, y).statistic, rel=1e-12)


@pytest.mark.parametrize("fn, method", [(ts.cov_nan_np, "cov"), (ts.cov_skipna, "cov"),
                                        (ts.corr_nan_np, "corr"), (ts.corr_skipna, "corr")],
                         ids=lambda v: getattr(v, "__name__", v))
def test_pairwise_deletion_matches_pandas(fn, method, rng):
    x, y = offset_series(rng, 3000, holes=True)
    expected = getattr(pd.Series(x), method)(pd.Series(y))
    assert fn(x, y) == pytest.approx(expected, rel=1e-9)


# ---------------------------------------------------------------------------
# Edge cases

CASES = [
    # x, y, cov_np, corr_np, cov_nan_np, corr_nan_np
    ((), (), nan, nan, nan, nan),
    ((1.0,), (2.0,), nan, nan, nan, nan),
    ((1.0, 2.0, 3.0), (1.0, 2.0, 3.0), 1.0, 1.0, 1.0, 1.0),
    ((1.0, 2.0, 3.0), (3.0, 2.0, 1.0), -1.0, -1.0, -1.0, -1.0),
    ((4.0, 4.0, 4.0), (1.0, 2.0, 3.0), 0.0, nan, 0.0, nan),
    ((1.0, nan, 3.0, 4.0), (1.0, 2.0, nan, 5.0), nan, nan, 6.0, 1.0),
    ((nan, 1.0, 2.0, 3.0), (1.0, 2.0, 3.0, 4.0), nan, nan, 1.0, 1.0),
    ((1.0, 2.0, 3.0, 4.0), (1.0, 2.0, 3.0, nan), nan, nan, 1.0, 1.0),
    ((1.0, nan, 3.0), (nan, 2.0, 5.0), nan, nan, nan, nan),   # one complete pair
    ((nan, nan), (nan, nan), nan, nan, nan, nan),
    # infinities are values, not gaps: they reach the arithmetic
    ((1.0, inf, 3.0), (1.0, 2.0, 4.0), nan, nan, nan, nan),
]


@pytest.mark.parametrize("x, y, cov, corr, cov_nan, corr_nan", CASES)
def test_edge_cases(x, y, cov, corr, cov_nan, corr_nan):
    x, y = arr(*x), arr(*y)
    expected = {ts.cov_np: cov, ts.corr_np: corr, ts.cov_nan_np: cov_nan, ts.cov_skipna: cov_nan,
                ts.corr_nan_np: corr_nan, ts.corr_skipna: corr_nan}
    for fn, want in expected.items():
        got = fn(x, y)
        assert isinstance(got, float)
        assert same(got, want) or (got == want), fn.__name__


@pytest.mark.parametrize("fn", PROPAGATING, ids=lambda f: f.__name__)
@pytest.mark.parametrize("where", [0, 1, 77_777, 99_999])
@pytest.mark.parametrize("in_y", [False, True])
def test_one_nan_anywhere_in_a_long_series_gives_nan(fn, where, in_y, rng):
    x, y = offset_series(rng, 100_000, holes=False)
    (y if in_y else x)[where] = nan
    assert math.isnan(fn(x, y))


@pytest.mark.parametrize("fn", PROPAGATING, ids=lambda f: f.__name__)
def test_infinities_without_nan_give_nan(fn):
    # inf − inf inside the sums, no NaN in the data
    assert math.isnan(fn(arr(1.0, inf, -inf, 2.0), arr(1.0, 2.0, 3.0, 4.0)))


def test_same_array_for_both_arguments(rng):
    x = rng.standard_normal(100)
    assert ts.cov_np(x, x) == pytest.approx(np.var(x, ddof=1), rel=1e-12)
    assert ts.corr_np(x, x) == 1.0


@pytest.mark.parametrize("sign", [1.0, -1.0])
def test_correlation_is_clamped_to_unit_interval(sign):
    # Exactly linear data: the rounding of cov, vx and vy pushes the quotient
    # past ±1 for a good share of draws; the result must stop at ±1.
    rng = np.random.default_rng(5)
    found = 0
    for _ in range(200):
        x = rng.standard_normal(int(rng.integers(3, 30)))
        y = sign * 3.0 * x + 1.0
        cov, vx, vy = reference_moments(x, y, False)
        if abs(cov / math.sqrt(vx * vy)) > 1.0:
            found += 1
            for fn in CORRS:
                assert fn(x, y) == sign
    assert found > 0


# ---------------------------------------------------------------------------
# Correlation of data beyond the square-root range of double precision

def test_huge_values_no_longer_give_zero():
    x = arr(0.0, 1e100, 2e100)
    for fn in CORRS:
        assert fn(x, 3.0 * x) == pytest.approx(1.0, abs=1e-15)
        assert fn(x, -3.0 * x) == pytest.approx(-1.0, abs=1e-15)
    y = arr(0.0, 2.0, 1.0) * 1e100
    for fn in CORRS:
        assert fn(x, y) == pytest.approx(np.corrcoef(x, y)[0, 1], rel=1e-14)


@pytest.mark.parametrize("fn", CORRS, ids=lambda f: f.__name__)
@pytest.mark.parametrize("seed", range(20))
def test_power_of_two_scale_leaves_correlation_unchanged(fn, seed):
    rng = np.random.default_rng(seed)
    x = rng.standard_normal(25)
    y = 0.4 * x + rng.standard_normal(25)
    if fn is not ts.corr_np:
        x[3], y[9] = nan, nan
    unscaled = fn(x, y)
    # In range the reference formula holds to the last bit ...
    assert same(unscaled, REFERENCE[fn](x, y))
    # ... and at any power-of-two scale, whether the sums stay in range
    # (2^200), their product leaves it (2^+-300, 2^450) or the squares
    # themselves overflow or turn subnormal (2^+-520, 2^1000, 2^-1000 on x):
    # sums out of range are taken again at a scale near 1.
    for ex, ey in [(200, 200), (300, 300), (-300, -300), (450, 450), (520, 520), (-520, -520),
                   (-500, -500), (1000, 0), (0, 1000), (-1000, 500), (520, -520)]:
        assert same(fn(x * 2.0 ** ex, y * 2.0 ** ey), unscaled), (ex, ey)


@pytest.mark.parametrize("fn", CORRS, ids=lambda f: f.__name__)
def test_subnormal_variance_counts_as_valid(fn):
    x = arr(0.0, 1.0, 3.0, 2.0) * 1e-155
    y = arr(0.0, 2.0, 1.0, 3.0) * 1e-155
    cov, vx, vy = reference_moments(x, y, False)
    assert 0.0 < vx < 2.2250738585072014e-308  # positive subnormal
    assert fn(x, y) == pytest.approx(0.4, rel=1e-14)


# Every correlation of the module over the same pairs, r first.
def all_correlations(x, y):
    test = ts.pearson_corr_test_np(x, y)
    return {
        "corr_np": ts.corr_np(x, y),
        "corr_nan_np": ts.corr_nan_np(x, y),
        "corr_skipna": ts.corr_skipna(x, y),
        "corr_matrix_np": ts.corr_matrix_np(np.c_[x, y])[0, 1],
        "corr_matrix_skipna_np": ts.corr_matrix_skipna_np(np.c_[x, y])[0, 1],
        "corr_distance_np": 1.0 - ts.corr_distance_np(np.c_[x, y])[0, 1],
        "pearson_corr_test_np": test["correlation"],
        "corr_ci_np": ts.corr_ci_np(x, y)["correlation"],
        "permutation_corr_test": ts.permutation_corr_test(x, y, 20, "two-sided", 1)[0],
    }, test


@pytest.mark.parametrize("ex", [-300, -200, -170, -160, -155, -77, 77, 155, 156, 160, 200, 300])
@pytest.mark.parametrize("both", [False, True], ids=["x scaled", "both scaled"])
def test_correlations_agree_with_scipy_at_any_scale(ex, both):
    rng = np.random.default_rng(7)
    x0 = rng.standard_normal(40)
    y0 = 0.6 * x0 + rng.standard_normal(40)
    x, y = x0 * 10.0 ** ex, y0 * (10.0 ** -ex if both else 1.0)
    ref = scipy.stats.pearsonr(x, y)
    rs, test = all_correlations(x, y)
    for name, r in rs.items():
        assert abs(r - ref.statistic) <= 1e-13, name
    assert test["pvalue"] == pytest.approx(ref.pvalue, rel=1e-12)
    # the resampled interval holds the same draws as on the unscaled data
    assert_allclose(ts.bootstrap_corr(x, y, 50, 0.9, 3), ts.bootstrap_corr(x0, y0, 50, 0.9, 3), rtol=1e-13)


def test_far_beyond_the_square_root_range():
    # 1e160 squared overflows: r = 0.8, p = 0.2, not r = 0 with p = 1.
    x, y = 1e160 * arr(1, 2, 3, 4), arr(1, 2, 4, 3)
    ref = scipy.stats.pearsonr(x, y)
    test = ts.pearson_corr_test_np(x, y)
    assert test["correlation"] == pytest.approx(0.8, abs=1e-15)
    assert test["pvalue"] == pytest.approx(ref.pvalue, rel=1e-13)
    rs, _ = all_correlations(x, y)
    assert all(r == pytest.approx(0.8, abs=1e-15) for r in rs.values()), rs
    # Values of the largest exponent, whose differences overflow: still the
    # correlation of the data, not zero.  (The matrices centre or shift their
    # columns in place first; a column whose centring overflows gives NaN.)
    x = arr(1.5e308, -1.5e308, 1.5e308, -1.2e308, 1e307)
    y = arr(1.0, -1.0, 2.0, -1.0, 0.0)
    ref = scipy.stats.pearsonr(x / 2**1000, y).statistic
    rs, _ = all_correlations(x, y)
    for name in ("corr_np", "corr_nan_np", "corr_skipna", "pearson_corr_test_np", "corr_ci_np",
                 "permutation_corr_test"):
        assert rs[name] == pytest.approx(ref, abs=1e-13), name
    assert math.isnan(rs["corr_matrix_skipna_np"])


# ---------------------------------------------------------------------------
# welford_np

def welford_reference(a):
    count, mean, m2 = 0, 0.0, 0.0
    for v in a:
        if math.isnan(v):
            continue
        delta = v - mean
        count += 1
        mean += delta / count
        m2 += (v - mean) * delta
    return mean, m2, count


@pytest.mark.parametrize("n", [2, 3, 50, 2000])
def test_welford_follows_the_one_pass_update(n, rng):
    a = 250.0 + rng.standard_normal(n)
    a[rng.random(n) < 0.2] = nan
    a[1] = 1.0
    mean, m2, count = welford_reference(a.tolist())
    got = ts.welford_np(a)
    assert isinstance(got, tuple) and type(got[2]) is int
    assert same(got[0], mean) and same(got[1], m2 / (count - 1)) and got[2] == count
    assert got[0] == pytest.approx(np.nanmean(a), rel=1e-13)
    assert got[1] == pytest.approx(np.nanvar(a, ddof=1), rel=1e-9)


@pytest.mark.parametrize("a, expected", [
    ((), (nan, nan, 0)),
    ((nan, nan), (nan, nan, 0)),
    ((2.5,), (2.5, nan, 1)),
    ((nan, -7.0, nan), (-7.0, nan, 1)),
    ((1.0, 3.0), (2.0, 2.0, 2)),
    ((1.0, inf), (inf, nan, 2)),  # an infinity is a value, not skipped
])
def test_welford_degenerate_inputs(a, expected):
    got = ts.welford_np(arr(*a))
    assert got[2] == expected[2]
    assert all(same(g, e) for g, e in zip(got[:2], expected[:2]))


# ---------------------------------------------------------------------------
# Validation and its order

@pytest.mark.parametrize("fn", ALL, ids=lambda f: f.__name__)
def test_length_check(fn):
    message = LENGTH_MESSAGE[fn]
    for x, y in [(arr(1.0, 2.0, 3.0), arr(1.0, 2.0)), (arr(), arr(1.0)), (arr(1.0), arr())]:
        with pytest.raises(ValueError) as err:
            fn(x, y)
        assert str(err.value) == message


@pytest.mark.parametrize("fn", ALL, ids=lambda f: f.__name__)
def test_order_of_checks(fn):
    strided = np.arange(10.0)[::2]
    short = arr(1.0)
    # conversion of x, then of y, comes before any layout check ...
    with pytest.raises(TypeError, match=r"^argument 'x': "):
        fn([1.0, 2.0], strided)
    with pytest.raises(TypeError, match=r"^argument 'y': "):
        fn(strided, [1.0, 2.0])
    with pytest.raises(TypeError, match=r"^argument 'y': "):
        fn(short, np.arange(3, dtype=np.float32))
    # ... and contiguity comes before the length check
    for x, y in [(strided, short), (short, strided)]:
        with pytest.raises(TypeError) as err:
            fn(x, y)
        assert str(err.value) == "The given array is not contiguous"


def test_welford_requires_a_contiguous_array():
    with pytest.raises(TypeError) as err:
        ts.welford_np(np.arange(10.0)[::2])
    assert str(err.value) == "The given array is not contiguous"
    assert ts.welford_np(np.arange(10.0)[2:5]) == (3.0, 1.0, 3)


@pytest.mark.parametrize("fn", ALL + [ts.welford_np], ids=lambda f: f.__name__)
def test_signature(fn):
    expected = ["a"] if fn is ts.welford_np else ["x", "y"]
    assert list(inspect.signature(fn).parameters) == expected
    assert fn.__name__ in ts.__all__
