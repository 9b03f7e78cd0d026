"""Whole-array moments: values, NaN policies, the summation order and the axis means."""
import math

import numpy as np
import pytest
import scipy.stats
from hypothesis import given, settings, strategies as st
from hypothesis.extra.numpy import arrays

import tarnel_stats_rs as ts

nan = math.nan


def seq_sum(values, start=0.0):
    """Sequential sum in index order, as the library defines every sum."""
    acc = start
    for v in values:
        acc += float(v)
    return acc


def ref_mean(v):
    return seq_sum(v) / len(v) if len(v) else nan


def ref_var(v):
    if len(v) < 2:
        return nan
    m = ref_mean(v)
    return seq_sum((x - m) * (x - m) for x in v) / (len(v) - 1)


finite = st.floats(-1e6, 1e6, allow_nan=False, allow_infinity=False)


@settings(max_examples=200, deadline=None)
@given(arrays(np.float64, st.integers(0, 60), elements=finite))
def test_sums_are_sequential_to_the_last_bit(a):
    """A pairwise or multi-lane sum would differ in the last bits on some inputs."""
    assert ts.mean_np(a) == ref_mean(a) or (len(a) == 0 and math.isnan(ts.mean_np(a)))
    var = ts.var_np(a)
    if len(a) >= 2 and ref_var(a) * (len(a) - 1) < 2.0 ** -900:
        return  # squares below the normal range are summed again at a power-of-two scale
    assert var == ref_var(a) or (len(a) < 2 and math.isnan(var))
    assert ts.std_np(a) == math.sqrt(var) or len(a) < 2


MOMENTS = [ts.std_np, ts.var_np, ts.skew_np, ts.kurtosis_np]


@pytest.mark.parametrize("e", [-1000, -800, -560, -530, -500, 260, 400, 515, 600, 1000])
def test_power_of_two_scales_where_powers_leave_the_range(e):
    # Squares (cubes, fourth powers) that would overflow or turn subnormal are
    # summed again at a scale near 1: the results are those of the data in
    # range, scaled exactly.
    rng = np.random.default_rng(21)
    x = rng.standard_normal(40) + 0.3
    x2 = x * 2.0 ** e
    f = 2.0 ** e
    assert ts.std_np(x2) == ts.std_np(x) * f
    assert ts.skew_np(x2) == ts.skew_np(x)
    assert ts.kurtosis_np(x2) == ts.kurtosis_np(x)
    var = ts.var_np(x) * f * f  # inf or 0.0 where the variance itself cannot be represented
    assert ts.var_np(x2) == var or abs(ts.var_np(x2) - var) <= 5e-324


@pytest.mark.parametrize("scale", [1e-300, 1e-170, 1e-160, 1e155, 1e300])
def test_moments_agree_with_scipy_at_the_edges_of_the_range(scale):
    rng = np.random.default_rng(22)
    x0 = rng.standard_normal(50) + 1.0
    x = x0 * scale
    assert ts.std_np(x) == pytest.approx(np.std(x0, ddof=1) * scale, rel=1e-13)
    assert ts.skew_np(x) == pytest.approx(scipy.stats.skew(x0), rel=1e-12)
    assert ts.kurtosis_np(x) == pytest.approx(scipy.stats.kurtosis(x0), rel=1e-12)
    var = float(np.var(x0, ddof=1)) * scale * scale
    if var > 1e300:           # beyond the doubles: inf, as the variance itself
        assert ts.var_np(x) == math.inf
    else:                     # a subnormal or zero variance to its last unit
        assert ts.var_np(x) == pytest.approx(var, rel=1e-13, abs=2e-323)


def test_order_matters_and_is_index_order():
    a = np.array([1e16, 1.0, -1e16, 1.0])
    assert ts.mean_np(a) == seq_sum(a) / 4 == 0.25   # 1e16 + 1 rounds away the 1.0


@pytest.mark.parametrize("fn, values, expected", [
    (ts.mean_np, [], nan),
    (ts.var_np, [3.0], nan),
    (ts.std_np, [3.0], nan),
    (ts.var_np, [1, 2, 3, 4], 5 / 3),
    (ts.std_np, [1, 2, 3, 4], math.sqrt(5 / 3)),
    (ts.skew_np, [1, 2], nan),
    (ts.kurtosis_np, [1, 2, 3], nan),
    (ts.skew_np, [5, 5, 5, 5], nan),
    (ts.kurtosis_np, [5, 5, 5, 5], nan),
    (ts.mean_np, [1, nan, 3], nan),
    (ts.mean_skipna_np, [1, nan, 3], 2.0),
    (ts.mean_nan_np, [1, nan, 3], 2.0),
    (ts.mean_skipna_np, [math.inf, 1], math.inf),
    (ts.mean_skipna_np, [nan, nan], nan),
    (ts.var_skipna_np, [1, nan, 2, 3, 4], 5 / 3),
    (ts.var_nan_np, [nan, 1, 2, 3, 4, nan], 5 / 3),
    (ts.std_skipna_np, [nan, 7.0], nan),
    (ts.std_nan_np, [1, nan, 2, 3, 4], math.sqrt(5 / 3)),
    (ts.var_skipna_np, [1, math.inf], nan),       # infinities stay in
])
def test_scalar_cases(fn, values, expected):
    np.testing.assert_equal(fn(np.array(values, dtype=float)), expected)


def test_against_scipy(rng):
    a = rng.standard_normal(1001) * 3 + 10
    np.testing.assert_allclose(ts.var_np(a), np.var(a, ddof=1), rtol=1e-13)
    np.testing.assert_allclose(ts.skew_np(a), scipy.stats.skew(a), rtol=1e-12)
    np.testing.assert_allclose(ts.kurtosis_np(a), scipy.stats.kurtosis(a), rtol=1e-12)
    np.testing.assert_allclose(ts.zscore_np(a), scipy.stats.zscore(a, ddof=1), rtol=1e-12, atol=1e-14)
    assert ts.skew_np(np.array([1.0, 2.0, 10.0])) == pytest.approx(scipy.stats.skew([1.0, 2.0, 10.0]))
    assert ts.kurtosis_np(np.array([1.0, 2.0, 3.0, 10.0])) == pytest.approx(
        scipy.stats.kurtosis([1.0, 2.0, 3.0, 10.0]))
    assert abs(ts.kurtosis_np(rng.standard_normal(200_000))) < 0.05


def test_skewness_uses_pow_not_sqrt():
    a = np.array([0.3, 1.7, 2.2, 9.1, -4.4, 0.01])
    m = ref_mean(a)
    d = a - m
    s2 = seq_sum(x * x for x in d)
    s3 = seq_sum(x * (x * x) for x in d)
    m2, m3 = s2 / len(a), s3 / len(a)
    assert ts.skew_np(a) == m3 / math.pow(m2, 1.5)
    s4 = seq_sum((x * x) * (x * x) for x in d)
    assert ts.kurtosis_np(a) == (s4 / len(a)) / (m2 * m2) - 3.0


class TestZscores:
    @pytest.mark.parametrize("values", [[5, 5, 5], [1, nan, 3], [4.0], [1, math.inf, 3]])
    def test_propagate_degenerate_gives_all_nan(self, values):
        out = ts.zscore_np(np.array(values, dtype=float))
        assert out.shape == (len(values),) and np.isnan(out).all()

    def test_skip_flavour(self):
        out = ts.zscore_skipna_np(np.array([1, nan, 3.0]))
        np.testing.assert_array_equal(out, [-1 / math.sqrt(2), nan, 1 / math.sqrt(2)])
        assert np.isnan(ts.zscore_skipna_np(np.array([nan, 2.0, nan]))).all()
        assert ts.zscore_skipna_np(np.array([])).shape == (0,)
        assert ts.zscore_np(np.array([])).shape == (0,)

    def test_skip_flavour_infinite_spread(self):
        # The variance overflows to +inf: it is > 0, so the scores are x / inf
        # (signed zeros), while the propagate flavour needs a finite sd.
        x = np.array([1e308, -1e308, nan])
        out = ts.zscore_skipna_np(x)
        assert [math.copysign(1.0, v) for v in out[:2]] == [1.0, -1.0] and (out[:2] == 0).all()
        assert np.isnan(out[2])
        assert np.isnan(ts.zscore_np(x[:2])).all()

    def test_exact_expression(self, rng):
        a = rng.standard_normal(50)
        m, sd = ref_mean(a), math.sqrt(ref_var(a))
        np.testing.assert_array_equal(ts.zscore_np(a), [(x - m) / sd for x in a])


class TestMeanAxis:
    def test_shapes_and_policies(self):
        m = np.array([[1.0, nan, 3.0], [4.0, 5.0, nan]])
        np.testing.assert_array_equal(ts.mean_axis_np(m, 0), [2.5, nan, nan])
        np.testing.assert_array_equal(ts.mean_axis_np(m, 0, True), [2.5, 5.0, 3.0])
        np.testing.assert_array_equal(ts.mean_axis_np(m, 1, skipna=True), [2.0, 4.5])
        assert ts.mean_axis_np(np.ones((2, 3)), 1).shape == (2,)
        np.testing.assert_array_equal(ts.mean_axis_np(np.arange(4.0), 0), [1.5])
        assert np.isnan(ts.mean_axis_np(np.zeros((0, 3)), 0)).all()
        assert ts.mean_axis_np(np.zeros((0, 3)), 1).shape == (0,)

    def test_any_2d_layout_and_lane_order(self, rng):
        a = rng.standard_normal((37, 23))
        for view in (a, np.asfortranarray(a), a[::-1, ::2], a.T):
            for axis in (0, 1):
                lanes = view.T if axis == 0 else view
                assert ts.mean_axis_np(view, axis).tolist() == [ref_mean(l) for l in lanes]

    @pytest.mark.parametrize("x, axis, message", [
        (np.arange(4.0), 1, "mean_axis_np: for 1D input, axis must be 0"),
        (np.arange(4.0)[::2], 0, "mean_axis_np: 1D input must be contiguous"),
        (np.arange(4.0)[::-1], 0, "mean_axis_np: 1D input must be contiguous"),
        (np.arange(4.0)[::2], 1, "mean_axis_np: for 1D input, axis must be 0"),   # axis checked first
        (np.ones((2, 2)), 2, "mean_axis_np: for 2D input, axis must be 0 or 1"),
        (np.ones((2, 2)), -1, "mean_axis_np: for 2D input, axis must be 0 or 1"),
        (np.ones((2, 2, 2)), 0, "mean_axis_np currently supports only 1D or 2D arrays"),
        (np.array(1.0), 0, "mean_axis_np currently supports only 1D or 2D arrays"),
    ])
    def test_errors_in_order(self, x, axis, message):
        with pytest.raises(ValueError) as info:
            ts.mean_axis_np(x, axis)
        assert str(info.value) == message

    def test_short_strided_1d_is_accepted(self):
        np.testing.assert_array_equal(ts.mean_axis_np(np.arange(4.0)[::4], 0), [0.0])


class TestMeanOverLastAxis:
    def test_layouts_give_c_order_lanes(self, rng):
        a = rng.standard_normal((3, 4, 5))
        expected = [seq_sum(l, -0.0) / 5 for l in a.reshape(12, 5)]
        assert ts.mean_over_last_axis_dyn_np(a).tolist() == expected
        assert ts.mean_over_last_axis_dyn_np(np.asfortranarray(a)).tolist() == expected
        p = np.transpose(a, (1, 0, 2))
        assert ts.mean_over_last_axis_dyn_np(p).tolist() == ts.mean_over_last_axis_dyn_np(p.copy()).tolist()
        r = a[0, 0][::-1]
        assert ts.mean_over_last_axis_dyn_np(r).tolist() == ts.mean_over_last_axis_dyn_np(r.copy()).tolist()

    def test_shapes_and_signed_zero(self):
        assert ts.mean_over_last_axis_dyn_np(np.ones((2, 3, 4))).shape == (6,)
        assert np.isnan(ts.mean_over_last_axis_dyn_np(np.ones((2, 0)))).all()
        assert ts.mean_over_last_axis_dyn_np(np.ones((0, 3))).shape == (0,)
        np.testing.assert_array_equal(ts.mean_over_last_axis_dyn_np(np.array(7.0)), [7.0])
        out = ts.mean_over_last_axis_dyn_np(np.full((1, 3), -0.0))
        assert math.copysign(1.0, out[0]) == -1.0
        assert math.copysign(1.0, ts.mean_np(np.full(3, -0.0))) == 1.0
