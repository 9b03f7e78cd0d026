"""Rolling moments: full-window engine functions, NaN-skipping trailing-window
functions and the exponentially weighted moving average."""
import inspect
import math

import bottleneck as bn
import numpy as np
import pandas as pd
import pytest
from hypothesis import given, settings
from hypothesis import strategies as st

import reanchor_rule as rule
import tarnel_stats_rs as ts

NAN = math.nan
INF = math.inf

ENGINE = ["rolling_mean_np", "rolling_var_np", "rolling_std_np", "rolling_mean_std_np", "rolling_zscore_np"]
SKIPNA = ["rolling_mean_nan_np", "rolling_std_nan_np", "rolling_zscore_nan_np"]
WINDOWED = ENGINE + SKIPNA


# ---------------------------------------------------------------------------
# Reference arithmetic, written out in plain Python floats (IEEE doubles), one
# operation at a time in the order the functions are defined to use.


def _kahan(total, comp, v):
    y = v - comp
    t = total + y
    return t, (t - total) - y


def _sequential_mean(values):
    # Plain left-to-right sum: the IEEE result of a window's own values.
    s = 0.0
    for v in values:
        s += v
    return s / len(values)


def ref_engine(x, w):
    """Means and standard deviations of every full window.  The raw sum (mean)
    and the shifted sums (spread) are each re-anchored on their own."""
    x = [float(v) for v in x]
    n = len(x)
    if w == 1:
        return (list(x), [NAN] * n) if w <= n else ([], [])
    if w > n:
        return [], []
    count, divisor = float(w), float(w - 1)
    means, sds = [], []
    # raw: [S, cS, mass, peak]; spread: [A, cA, B, cB, peak, shift]
    raw = spread = None
    shift = x[0] if math.isfinite(x[0]) else 0.0
    raw_budget, spread_budget = rule.Budget(w), rule.Budget(w)

    def build_raw(j):
        r = [0.0, 0.0, 0.0, 0.0]
        for v in x[j:j + w]:
            r[0], r[1] = _kahan(r[0], r[1], v)
            r[2] += abs(v)
            r[3] = rule.fmax(r[3], abs(v))
        return r

    def build_spread(j, c):
        s = [0.0, 0.0, 0.0, 0.0, 0.0, c]
        for v in x[j:j + w]:
            d = v - c
            s[0], s[1] = _kahan(s[0], s[1], d)
            s[2], s[3] = _kahan(s[2], s[3], d * d)
            s[4] = rule.fmax(s[4], d * d)
        return s

    def finite():
        return all(math.isfinite(v) for v in (raw[0], spread[0], spread[2]))

    stale = True
    for j in range(n - w + 1):
        win = x[j:j + w]
        if not all(math.isfinite(v) for v in win):
            means.append(_sequential_mean(win))
            sds.append(NAN)
            stale = True
            continue
        if not stale:
            xi, xo = x[j + w - 1], x[j - 1]
            raw[0], raw[1] = _kahan(raw[0], raw[1], xi)
            raw[0], raw[1] = _kahan(raw[0], raw[1], -xo)
            raw[2] = raw[2] + (abs(xi) - abs(xo))
            raw[3] = rule.fmax(raw[3], abs(xi))
            c = spread[5]
            di, do = xi - c, xo - c
            spread[0], spread[1] = _kahan(spread[0], spread[1], di)
            spread[0], spread[1] = _kahan(spread[0], spread[1], -do)
            spread[2], spread[3] = _kahan(spread[2], spread[3], di * di)
            spread[2], spread[3] = _kahan(spread[2], spread[3], -(do * do))
            spread[4] = rule.fmax(spread[4], di * di)
            stale = not finite()
        if stale:
            raw, spread = build_raw(j), build_spread(j, shift if spread is None else spread[5])
            stale = not finite()
        if not stale and rule.loose_sum(raw[3], raw[2], count) and raw_budget.take(j):
            raw = build_raw(j)
            stale = not finite()
        if not stale:
            a, b = spread[0], spread[2]
            if rule.loose(b, spread[4], b - (a * a) / count, spread[5] + a / count, divisor) \
                    and spread_budget.take(j):
                spread = build_spread(j, x[j + w - 1])
                stale = not finite()
        s, a, b = raw[0], spread[0], spread[2]
        means.append(s / count)
        var = (b - (a * a) / count) / divisor
        sds.append(math.sqrt(max(var, 0.0)) if math.isfinite(var) else NAN)
    return means, sds


def ref_zscore(x, w):
    means, sds = ref_engine(x, w)
    out = []
    for i, (m, s) in enumerate(zip(means, sds)):
        if not math.isfinite(s):
            out.append(NAN)
        elif s > 0.0:
            out.append((float(x[i]) - m) / s)
        else:
            out.append(0.0)
    return out


def ref_skipna(x, w, stat):
    """Trailing-window mean, std or z-score of the non-NaN values."""
    x = [float(v) for v in x]
    n = len(x)
    shift = next((v for v in x if math.isfinite(v)), 0.0)
    out = [NAN] * n
    budget = rule.Budget(w)
    # [s1, s2, count, peak, mass]: s2 unused by the mean, mass by the others
    sums = None

    def add(s, v, sign):
        if math.isnan(v):
            return
        d = v if stat == "mean" else v - shift
        if sign > 0:
            s[0] += d
            if stat == "mean":
                s[4] += abs(d)
                s[3] = rule.fmax(s[3], abs(d))
            else:
                s[1] += d * d
                s[3] = rule.fmax(s[3], d * d)
            s[2] += 1
        else:
            s[0] -= d
            if stat == "mean":
                s[4] -= abs(d)
            else:
                s[1] -= d * d
            s[2] -= 1

    def build(lo, hi):
        s = [0.0, 0.0, 0, 0.0, 0.0]
        for v in x[lo:hi]:
            add(s, v, +1)
        return s

    def finite(s):
        return math.isfinite(s[0]) and (stat == "mean" or math.isfinite(s[1]))

    def loose(s):
        k = float(s[2])
        if stat == "mean":
            return s[2] >= 1 and rule.loose_sum(s[3], s[4], k)
        return s[2] >= 2 and rule.loose(s[1], s[3], s[1] - s[0] * s[0] / k, shift + s[0] / k, k - 1.0)

    stale = True
    for i in range(n):
        lo = max(0, i - w + 1)
        win = x[lo:i + 1]
        if any(math.isinf(v) for v in win):
            if stat == "mean":
                out[i] = _sequential_mean([v for v in win if not math.isnan(v)])
            stale = True
            continue
        if not stale:
            add(sums, x[i], +1)
            if i >= w:
                add(sums, x[i - w], -1)
            stale = not finite(sums)
        if stale:
            sums = build(lo, i + 1)
            stale = not finite(sums)
        if not stale and loose(sums) and budget.take(i):
            if stat != "mean":
                shift = next(v for v in reversed(win) if not math.isnan(v))
            sums = build(lo, i + 1)
            stale = not finite(sums)
        if stat == "mean":
            if sums[2] > 0:
                out[i] = sums[0] / sums[2]
        else:
            s1, s2, k = sums[0], sums[1], sums[2]
            if k >= 2:
                var = (s2 - s1 * s1 / k) / (k - 1)
                if stat == "std":
                    if math.isfinite(var):
                        out[i] = math.sqrt(max(var, 0.0))
                elif not math.isnan(x[i]) and math.isfinite(var) and var > 0.0:
                    out[i] = ((x[i] - shift) - s1 / k) / math.sqrt(var)
    return out


def ref_ewma(x, alpha):
    out = []
    keep = 1.0 - alpha
    for i, v in enumerate(map(float, x)):
        out.append(v if i == 0 else out[-1] * keep + v * alpha)
    return out


def engine_call(name, x, w):
    """Every output array of an engine function, as a tuple of arrays."""
    r = getattr(ts, name)(x, w)
    return r if isinstance(r, tuple) else (r,)


def engine_expected(name, x, w):
    means, sds = ref_engine(x, w)
    return {
        "rolling_mean_np": (means,),
        "rolling_std_np": (sds,),
        "rolling_var_np": ([s * s for s in sds],),
        "rolling_mean_std_np": (means, sds),
        "rolling_zscore_np": (ref_zscore(x, w),),
    }[name]


def skipna_expected(name, x, w):
    stat = {"rolling_mean_nan_np": "mean", "rolling_std_nan_np": "std", "rolling_zscore_nan_np": "z"}[name]
    return ref_skipna(x, w, stat)


def same_bits(actual, expected):
    """Bitwise equality, NaN equal to NaN."""
    actual = np.asarray(actual, dtype=np.float64)
    expected = np.asarray(expected, dtype=np.float64)
    assert actual.shape == expected.shape
    a, e = actual.view(np.uint64), expected.view(np.uint64)
    both_nan = np.isnan(actual) & np.isnan(expected)
    bad = np.flatnonzero((a != e) & ~both_nan)
    assert bad.size == 0, f"first difference at {bad[0]}: {actual[bad[0]]!r} != {expected[bad[0]]!r}"


@pytest.fixture
def walk(rng):
    # A random walk far from zero: shifted sums and compensation both matter.
    return 1000.0 + np.cumsum(rng.standard_normal(400))


# ---------------------------------------------------------------------------
# Registration, signatures and results


def test_functions_are_registered_in_order_with_their_signatures():
    expected = [
        ("rolling_mean_np", "(a, window)"),
        ("rolling_var_np", "(a, window)"),
        ("rolling_std_np", "(a, window)"),
        ("rolling_mean_std_np", "(a, window)"),
        ("rolling_zscore_np", "(a, window)"),
        ("rolling_mean_nan_np", "(a, window)"),
        ("rolling_std_nan_np", "(a, window)"),
        ("rolling_zscore_nan_np", "(a, window)"),
        ("ewma_np", "(a, alpha)"),
    ]
    names = [n for n, _ in expected]
    assert [n for n in ts.__all__ if n in names] == names
    for name, sig in expected:
        fn = getattr(ts, name)
        assert str(inspect.signature(fn)) == sig
        assert fn.__text_signature__ == sig and fn.__doc__


@pytest.mark.parametrize("name", WINDOWED + ["ewma_np"])
def test_results_are_new_float64_arrays(name, walk):
    arg = 0.5 if name == "ewma_np" else 5
    result = getattr(ts, name)(walk, arg)
    arrays = result if isinstance(result, tuple) else (result,)
    assert len(arrays) == (2 if name == "rolling_mean_std_np" else 1)
    for r in arrays:
        assert type(r) is np.ndarray and r.dtype == np.float64 and r.ndim == 1
        assert r.flags.c_contiguous and r.flags.writeable and r.flags.aligned
        assert not np.shares_memory(r, walk)


def test_keywords_and_read_only_input(walk):
    walk.setflags(write=False)
    same_bits(ts.rolling_mean_np(a=walk, window=4), ts.rolling_mean_np(walk, 4))
    same_bits(ts.ewma_np(alpha=0.3, a=walk), ts.ewma_np(walk, 0.3))


# ---------------------------------------------------------------------------
# Failures and the order of checks


@pytest.mark.parametrize("name", WINDOWED)
def test_window_zero_is_refused_before_the_layout(name):
    with pytest.raises(ValueError, match=r"^window must be >= 1$"):
        getattr(ts, name)(np.arange(10.0)[::2], 0)
    with pytest.raises(ValueError, match=r"^window must be >= 1$"):
        getattr(ts, name)(np.array([]), 0)


@pytest.mark.parametrize("name", WINDOWED)
def test_argument_errors(name):
    fn = getattr(ts, name)
    x = np.arange(10.0)
    with pytest.raises(TypeError, match=r"^The given array is not contiguous$"):
        fn(x[::2], 2)
    # Conversion of both arguments comes before any check of the window.
    with pytest.raises(TypeError, match=r"^argument 'a': "):
        fn(np.ones((2, 3)), 0)
    with pytest.raises(TypeError, match=r"^argument 'window': "):
        fn(x, 3.0)
    with pytest.raises(OverflowError) as err:
        fn(x, -1)
    assert not str(err.value).startswith("argument")
    with pytest.raises(TypeError, match=r"missing 1 required positional argument: 'window'"):
        fn(x)


@pytest.mark.parametrize("alpha", [0.0, -0.0, -0.5, 1.0 + 2**-52, 2.0, NAN, INF, -INF])
def test_ewma_alpha_out_of_range(alpha):
    with pytest.raises(ValueError, match=r"^alpha must satisfy 0 < alpha <= 1$"):
        ts.ewma_np(np.arange(4.0), alpha)
    # The alpha check comes before the layout check.
    with pytest.raises(ValueError, match=r"^alpha must satisfy 0 < alpha <= 1$"):
        ts.ewma_np(np.arange(8.0)[::2], alpha)


def test_ewma_argument_errors():
    with pytest.raises(TypeError, match=r"^The given array is not contiguous$"):
        ts.ewma_np(np.arange(8.0)[::2], 0.5)
    with pytest.raises(TypeError, match=r"^argument 'alpha': "):
        ts.ewma_np(np.arange(4.0), "0.5")


# ---------------------------------------------------------------------------
# Engine: the stated arithmetic, bit for bit, and agreement with references


@pytest.mark.parametrize("name", ENGINE)
@pytest.mark.parametrize("w", [1, 2, 3, 7, 50, 399, 400, 401])
def test_engine_matches_stated_arithmetic(name, w, walk):
    for got, want in zip(engine_call(name, walk, w), engine_expected(name, walk, w)):
        same_bits(got, want)


@pytest.mark.parametrize("name", ENGINE)
def test_engine_matches_stated_arithmetic_on_awkward_data(name, rng):
    # Mixed scales, exact zeros, repeated values and a non-finite-free tail
    # exercise rounding in every sum and the clamp of the variance.
    x = rng.standard_normal(300) * 10.0 ** rng.integers(-6, 7, 300)
    x[::17] = 0.0
    x[100:130] = 3.25
    for w in (2, 5, 31):
        for got, want in zip(engine_call(name, x, w), engine_expected(name, x, w)):
            same_bits(got, want)


@pytest.mark.parametrize("name", WINDOWED)
def test_long_series_with_gaps_matches_stated_arithmetic(name, rng):
    # Long enough to be processed in several pieces, with non-finite values
    # straddling the piece boundaries and windows wider than the gaps.
    x = 1000.0 + np.cumsum(rng.standard_normal(1600))
    x[rng.random(x.size) < 0.03] = NAN
    x[[510, 511, 1023]] = [NAN, INF, -INF]
    x[1030] = INF
    for w in (3, 40):
        want = engine_expected(name, x, w) if name in ENGINE else (skipna_expected(name, x, w),)
        got = engine_call(name, x, w)
        for g, e in zip(got, want):
            same_bits(g, e)


def test_engine_agrees_with_pandas_and_bottleneck(rng):
    x = 50.0 + rng.standard_normal(5000) * 3.0
    s = pd.Series(x)
    # Spreads are compared on the data's scale: two close values in a short
    # window have a spread whose relative error any sum-based method inflates.
    spread = dict(rtol=1e-9, atol=1e-9)
    for w in (2, 20, 333):
        mean, sd = ts.rolling_mean_std_np(x, w)
        pd_mean = s.rolling(w).mean().to_numpy()[w - 1:]
        pd_sd = s.rolling(w).std().to_numpy()[w - 1:]
        np.testing.assert_allclose(mean, pd_mean, rtol=1e-13)
        np.testing.assert_allclose(sd, pd_sd, **spread)
        np.testing.assert_allclose(ts.rolling_var_np(x, w), s.rolling(w).var().to_numpy()[w - 1:], **spread)
        np.testing.assert_allclose(mean, bn.move_mean(x, w)[w - 1:], rtol=1e-12)
        np.testing.assert_allclose(sd, bn.move_std(x, w, ddof=1)[w - 1:], rtol=1e-8, atol=1e-8)
        z = (x[: len(mean)] - pd_mean) / pd_sd
        np.testing.assert_allclose(ts.rolling_zscore_np(x, w), z, rtol=1e-6, atol=1e-9)


def test_engine_functions_agree_with_each_other(walk):
    mean, sd = ts.rolling_mean_std_np(walk, 9)
    same_bits(ts.rolling_mean_np(walk, 9), mean)
    same_bits(ts.rolling_std_np(walk, 9), sd)
    same_bits(ts.rolling_var_np(walk, 9), sd * sd)


def test_engine_long_series_stays_accurate(rng):
    # Far more windows than one internal block, with a large offset: the
    # compensated sums must not drift.
    x = 1e6 + rng.standard_normal(200_000)
    w = 50
    mean, sd = ts.rolling_mean_std_np(x, w)
    windows = np.lib.stride_tricks.sliding_window_view(x, w)[-1000:]
    np.testing.assert_allclose(mean[-1000:], windows.mean(axis=1), rtol=1e-15)
    np.testing.assert_allclose(sd[-1000:], windows.std(axis=1, ddof=1), rtol=1e-9)


@pytest.mark.parametrize(
    "name, x, w, expected",
    [
        ("rolling_mean_np", [1.0, 2.0, 3.0], 2, [[1.5, 2.5]]),
        ("rolling_std_np", [1.0, 2.0, 3.0], 2, [[math.sqrt(0.5)] * 2]),
        ("rolling_var_np", [1.0, 2.0, 3.0], 2, [[0.5, 0.5]]),
        ("rolling_mean_std_np", [1.0, 2.0, 3.0], 3, [[2.0], [1.0]]),
        ("rolling_mean_np", [1.0, 2.0, 3.0], 3, [[2.0]]),
        ("rolling_mean_np", [1.0, 2.0, 3.0], 4, [[]]),
        ("rolling_mean_std_np", [1.0, 2.0, 3.0], 4, [[], []]),
        ("rolling_zscore_np", [1.0, 2.0, 3.0], 4, [[]]),
        ("rolling_mean_np", [], 1, [[]]),
        ("rolling_std_np", [4.0] * 6, 3, [[0.0] * 4]),
        ("rolling_var_np", [4.0] * 6, 3, [[0.0] * 4]),
        ("rolling_zscore_np", [4.0] * 6, 3, [[0.0] * 4]),
        # The oldest value of each window is the one scored.
        ("rolling_zscore_np", [1.0, 2.0, 3.0, 10.0], 2,
         [[-math.sqrt(0.5), -math.sqrt(0.5), (3.0 - 6.5) / math.sqrt(24.5)]]),
    ],
)
def test_engine_edge_cases(name, x, w, expected):
    got = engine_call(name, np.array(x, dtype=np.float64), w)
    assert len(got) == len(expected)
    for g, e in zip(got, expected):
        np.testing.assert_allclose(g, e, rtol=1e-15)
        assert g.shape == (len(e),)


# ---------------------------------------------------------------------------
# Engine: values that are not finite stay in the windows that hold them


@pytest.mark.parametrize("bad", [NAN, INF, -INF])
@pytest.mark.parametrize("name", ENGINE)
def test_engine_confines_a_non_finite_value_to_its_windows(name, bad, walk):
    w, k = 10, 150
    x = walk.copy()
    x[k] = bad
    got = engine_call(name, x, w)
    for g, e in zip(got, engine_expected(name, x, w)):
        same_bits(g, e)
    clean = engine_call(name, walk, w)
    holding = slice(k - w + 1, k + 1)
    for g, c in zip(got, clean):
        # Untouched before, exact to their own values after.
        same_bits(g[: k - w + 1], c[: k - w + 1])
        np.testing.assert_allclose(g[k + 1:], c[k + 1:], rtol=1e-12, atol=1e-12)
        assert np.isfinite(g[k + 1:]).all()
    if name in ("rolling_mean_np", "rolling_mean_std_np"):
        same_bits(got[0][holding], np.full(w, bad))
    if name != "rolling_mean_np":
        assert np.isnan(got[-1][holding]).all()


@pytest.mark.parametrize(
    "values, mean",
    [
        ([INF, 1.0, 2.0], INF),
        ([1.0, -INF, 2.0], -INF),
        ([INF, 1.0, INF], INF),
        ([INF, -INF, 2.0], NAN),
        ([NAN, INF, 2.0], NAN),
        ([1.0, 2.0, NAN], NAN),
    ],
)
def test_engine_window_holding_non_finite_values(values, mean):
    x = np.array([5.0, 6.0] + values + [7.0, 8.0, 9.0])
    m, sd = ts.rolling_mean_std_np(x, 3)
    # Window 2 is exactly `values`; every window from 5 on is clean again.
    same_bits(m[2], mean)
    assert np.isnan(sd[2]) and np.isnan(ts.rolling_var_np(x, 3)[2]) and np.isnan(ts.rolling_zscore_np(x, 3)[2])
    np.testing.assert_allclose(m[5:], [8.0], rtol=0)
    np.testing.assert_allclose(sd[5:], [1.0], rtol=0)


def test_engine_infinity_closing_the_first_window(walk):
    x = walk.copy()
    x[4] = INF
    m, sd = ts.rolling_mean_std_np(x, 5)
    assert m[0] == INF and np.isnan(sd[0])
    np.testing.assert_allclose(m[5:], ts.rolling_mean_np(walk, 5)[5:], rtol=1e-13)


def test_engine_recovers_after_overflowing_sums(walk):
    # Finite values whose squares overflow poison the carried sums; windows
    # without them must still be exact.
    x = walk.copy()
    x[200] = 1e200
    w = 8
    mean, sd = ts.rolling_mean_std_np(x, w)
    clean_mean, clean_sd = ts.rolling_mean_std_np(walk, w)
    np.testing.assert_allclose(mean[201:], clean_mean[201:], rtol=1e-12)
    np.testing.assert_allclose(sd[201:], clean_sd[201:], rtol=1e-9)
    same_bits(mean[: 200 - w + 1], clean_mean[: 200 - w + 1])
    for got, want in zip((mean, sd), ref_engine(x, w)):
        same_bits(got, want)


def test_engine_overflowed_variance_is_nan_not_zero():
    # Window 1 holds four finite values near 5e153 (true std about 8e151): the
    # squared shifted sum overflows, and that must not read as no spread.  The
    # sums are re-anchored on the window's newest value, which brings the
    # window's spread back in range; a spread beyond the range stays NaN.
    x = np.array([0.0, 5e153, 5.1e153, 4.9e153, 5e153, 1.0, 2.0, 3.0, 4.0])
    w = 4
    mean, sd = ts.rolling_mean_std_np(x, w)
    want = [np.std(x[i:i + w] / 1e150, ddof=1) * 1e150 for i in range(2)]
    np.testing.assert_allclose(sd[:2], want, rtol=1e-13)
    assert np.isnan(ts.rolling_std_np(np.array([0.0, 1e155, -1e155, 1e155]), 3)).all()
    np.testing.assert_allclose(mean[1], 5e153, rtol=1e-15)
    np.testing.assert_allclose(sd[3], np.std([4.9e153, 5e153, 1.0, 2.0], ddof=1), rtol=1e-12)
    for got, want in zip((mean, sd), ref_engine(x, w)):
        same_bits(got, want)


def test_engine_nan_first_value_shifts_by_zero(walk):
    x = walk.copy()
    x[0] = NAN
    for name in ENGINE:
        for g, e in zip(engine_call(name, x, 6), engine_expected(name, x, 6)):
            same_bits(g, e)
        assert np.isnan(engine_call(name, x, 6)[-1][0])


@given(
    st.lists(
        st.one_of(
            st.floats(-1e6, 1e6, allow_nan=False),
            st.sampled_from([NAN, INF, -INF, 0.0, 1e300, -1e300]),
        ),
        min_size=1,
        max_size=60,
    ),
    st.integers(1, 12),
)
@settings(max_examples=300, deadline=None, derandomize=True)
def test_engine_property_matches_reference(values, w):
    x = np.array(values)
    means, sds = ts.rolling_mean_std_np(x, w)
    ref_means, ref_sds = ref_engine(values, w)
    same_bits(means, ref_means)
    same_bits(sds, ref_sds)
    same_bits(ts.rolling_zscore_np(x, w), ref_zscore(values, w))


# ---------------------------------------------------------------------------
# Engine: a window of one value


def test_engine_window_one():
    x = np.array([3.0, -1.5, NAN, INF, 2.0, 2.0 + 2**-40, 1e300])
    same_bits(ts.rolling_mean_np(x, 1), x)
    for name in ("rolling_std_np", "rolling_var_np", "rolling_zscore_np"):
        got = getattr(ts, name)(x, 1)
        assert got.shape == x.shape and np.isnan(got).all()
    m, sd = ts.rolling_mean_std_np(x, 1)
    same_bits(m, x)
    assert np.isnan(sd).all()


# ---------------------------------------------------------------------------
# NaN-skipping trailing windows


@pytest.fixture
def gappy(walk, rng):
    x = walk.copy()
    x[rng.random(x.size) < 0.2] = NAN
    x[40:55] = NAN  # longer than the windows below: some windows are all NaN
    return x


@pytest.mark.parametrize("name", SKIPNA)
@pytest.mark.parametrize("w", [1, 2, 3, 10, 399, 400, 1000])
def test_skipna_matches_stated_arithmetic(name, w, gappy):
    same_bits(getattr(ts, name)(gappy, w), skipna_expected(name, gappy, w))


@pytest.mark.parametrize("w", [1, 2, 5, 30])
def test_skipna_agrees_with_pandas(w, gappy):
    s = pd.Series(gappy)
    mean = s.rolling(w, min_periods=1).mean().to_numpy()
    sd = s.rolling(w, min_periods=min(w, 2)).std().to_numpy()
    np.testing.assert_allclose(ts.rolling_mean_nan_np(gappy, w), mean, rtol=1e-12)
    np.testing.assert_allclose(ts.rolling_std_nan_np(gappy, w), sd, rtol=1e-8, atol=1e-9)
    z = np.where(sd > 0, (gappy - mean) / sd, NAN)
    np.testing.assert_allclose(ts.rolling_zscore_nan_np(gappy, w), z, rtol=1e-6, atol=1e-9)


@pytest.mark.parametrize(
    "name, x, w, expected",
    [
        ("rolling_mean_nan_np", [NAN, 1.0, NAN, 3.0], 2, [NAN, 1.0, 1.0, 3.0]),
        ("rolling_mean_nan_np", [1.0, NAN, NAN, 4.0], 2, [1.0, 1.0, NAN, 4.0]),
        ("rolling_mean_nan_np", [], 3, []),
        ("rolling_mean_nan_np", [1.0, 2.0], 5, [1.0, 1.5]),
        ("rolling_std_nan_np", [1.0, 2.0, 3.0], 3, [NAN, math.sqrt(0.5), 1.0]),
        ("rolling_std_nan_np", [1.0, NAN, 3.0, NAN, NAN], 3, [NAN, NAN, math.sqrt(2.0), NAN, NAN]),
        ("rolling_std_nan_np", [2.0, 2.0, 2.0], 2, [NAN, 0.0, 0.0]),
        ("rolling_std_nan_np", [], 1, []),
        ("rolling_zscore_nan_np", [1.0, 2.0, NAN, 4.0], 4,
         [NAN, math.sqrt(0.5), NAN, (4.0 - 7.0 / 3.0) / math.sqrt(7.0 / 3.0)]),
        # Constant windows have no spread to score against.
        ("rolling_zscore_nan_np", [2.0, 2.0, 2.0, 5.0], 2, [NAN, NAN, NAN, math.sqrt(0.5)]),
        ("rolling_zscore_nan_np", [], 2, []),
    ],
)
def test_skipna_edge_cases(name, x, w, expected):
    got = getattr(ts, name)(np.array(x, dtype=np.float64), w)
    assert got.shape == (len(expected),)
    np.testing.assert_allclose(got, expected, rtol=1e-15)


@pytest.mark.parametrize("name", SKIPNA)
@pytest.mark.parametrize("bad", [INF, -INF])
def test_skipna_infinity_stays_in_its_windows(name, bad, gappy):
    w, k = 12, 200
    x = gappy.copy()
    x[k] = bad
    got = getattr(ts, name)(x, w)
    same_bits(got, skipna_expected(name, x, w))
    clean = getattr(ts, name)(gappy, w)
    same_bits(got[:k], clean[:k])
    np.testing.assert_allclose(got[k + w:], clean[k + w:], rtol=1e-9, atol=1e-10)
    holding = got[k:k + w]
    if name == "rolling_mean_nan_np":
        assert (holding == bad).all()
    else:
        assert np.isnan(holding).all()


@pytest.mark.parametrize(
    "values, mean",
    [([1.0, INF, NAN], INF), ([NAN, -INF, 2.0], -INF), ([INF, NAN, -INF], NAN)],
)
def test_skipna_window_holding_infinities(values, mean):
    x = np.array([1.0, 2.0] + values + [3.0, 5.0, 7.0, 9.0])
    w = 3
    holding = [i for i in range(x.size) if np.isinf(x[max(0, i - w + 1):i + 1]).any()]
    # Window 4 is exactly `values`.
    same_bits(ts.rolling_mean_nan_np(x, w)[4], mean)
    # Undefined spread is NaN, never 0.0.
    assert np.isnan(ts.rolling_std_nan_np(x, w)[holding]).all()
    assert np.isnan(ts.rolling_zscore_nan_np(x, w)[holding]).all()
    # Windows 7 and 8 are [3, 5, 7] and [5, 7, 9], exact once the infinity left.
    np.testing.assert_allclose(ts.rolling_mean_nan_np(x, w)[7:], [5.0, 7.0], rtol=0)
    np.testing.assert_allclose(ts.rolling_std_nan_np(x, w)[7:], [2.0, 2.0], rtol=0)
    np.testing.assert_allclose(ts.rolling_zscore_nan_np(x, w)[7:], [1.0, 1.0], rtol=1e-15)


def test_skipna_overflowed_variance_is_nan_and_does_not_linger():
    x = np.array([1.0, 1e200, 2.0, 3.0, 4.0, 5.0])
    sd = ts.rolling_std_nan_np(x, 2)
    z = ts.rolling_zscore_nan_np(x, 2)
    assert np.isnan(sd[1:3]).all() and np.isnan(z[1:3]).all()
    np.testing.assert_allclose(sd[3:], [math.sqrt(0.5)] * 3, rtol=1e-15)
    np.testing.assert_allclose(z[3:], [math.sqrt(0.5)] * 3, rtol=1e-15)
    # An overflowed running sum is rebuilt rather than carried as inf - x = inf;
    # what follows is the plain running sum again (cancellation included).
    x = np.array([1e308, 1e308, 1.0, 2.0, 3.0])
    m = ts.rolling_mean_nan_np(x, 2)
    assert m[1] == INF and m[2] == 5e307
    assert np.isfinite(m[2:]).all()
    same_bits(m, ref_skipna(x, 2, "mean"))


@given(
    st.lists(
        st.one_of(
            st.floats(-1e6, 1e6, allow_nan=False),
            st.sampled_from([NAN, NAN, INF, -INF, 0.0, 1e300]),
        ),
        max_size=60,
    ),
    st.integers(1, 12),
)
@settings(max_examples=300, deadline=None, derandomize=True)
def test_skipna_property_matches_reference(values, w):
    x = np.array(values, dtype=np.float64)
    for name in SKIPNA:
        same_bits(getattr(ts, name)(x, w), skipna_expected(name, values, w))


# ---------------------------------------------------------------------------
# Exponentially weighted moving average


@pytest.mark.parametrize("alpha", [1.0, 0.5, 0.1, 1e-3, 5e-324])
def test_ewma_matches_stated_arithmetic(alpha, walk):
    same_bits(ts.ewma_np(walk, alpha), ref_ewma(walk, alpha))


def test_ewma_agrees_with_pandas(walk):
    for alpha in (0.9, 0.2, 0.01):
        want = pd.Series(walk).ewm(alpha=alpha, adjust=False).mean().to_numpy()
        np.testing.assert_allclose(ts.ewma_np(walk, alpha), want, rtol=1e-13)


def test_ewma_edge_cases(walk):
    same_bits(ts.ewma_np(walk, 1.0), walk)
    assert ts.ewma_np(np.array([]), 0.5).shape == (0,)
    same_bits(ts.ewma_np(np.array([7.0]), 0.5), [7.0])
    got = ts.ewma_np(np.array([1.0, NAN, 2.0, 3.0]), 0.5)
    same_bits(got, [1.0, NAN, NAN, NAN])
