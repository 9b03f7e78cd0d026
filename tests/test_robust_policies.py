"""RobustStats, robust_fit / robust_score and rolling_median."""
import inspect
import math

import bottleneck as bn
import numpy as np
import pytest

import tarnel_stats_rs as ts

R = ts.RobustStats
X5 = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
SIGNATURE = '(location="median", scale="mad", c=1.345, trim=0.1, max_iter=50, tol=1e-6, mad_consistent=True)'
METHOD_NOTE = "\n\nZero string operations - uses pre-built enum config."


def bits(a):
    return np.asarray(a, dtype=np.float64).view(np.int64)


# ---------------------------------------------------------------------------
# The class as a type object


class TestClassObject:
    def test_registered_between_iqr_skipna_and_robust_fit(self):
        assert ts.__all__[29:32] == ["iqr_skipna_np", "RobustStats", "robust_fit"]
        assert ts.RobustStats is R and isinstance(R, type)

    def test_names_doc_and_signature(self):
        assert R.__name__ == "RobustStats" and R.__qualname__ == "RobustStats"
        assert R.__module__ == "tarnel_stats"
        assert R.__doc__.startswith("RobustStats" + SIGNATURE + "\n--\n\n")
        assert "Robust statistics estimator with configurable policies - OPTIMIZED" in R.__doc__
        assert R.__text_signature__ == SIGNATURE
        assert list(inspect.signature(R).parameters) == [
            "location", "scale", "c", "trim", "max_iter", "tol", "mad_consistent"]

    def test_methods(self):
        assert R.fit.__text_signature__ == "($self, x)"
        # the descriptions open the docstrings; the numpydoc sections follow after a blank line
        assert R.fit.__doc__.startswith("Fit robust location and scale - OPTIMIZED" + METHOD_NOTE + "\n\n")
        assert R.score.__doc__.startswith("Compute robust z-scores - OPTIMIZED" + METHOD_NOTE + "\n\n")
        assert list(inspect.signature(R().fit).parameters) == ["x"]

    def test_instances_expose_no_attributes(self):
        r = R()
        with pytest.raises(AttributeError):
            r.location = "huber"
        with pytest.raises(TypeError):
            class Sub(R):  # noqa: F841 - the type is final
                pass

    @pytest.mark.parametrize("kwargs, text", [
        ({}, "RobustStats(location='median', scale='mad', c=1.345, trim=0.100, mad_consistent=true)"),
        ({"c": 2}, "RobustStats(location='median', scale='mad', c=2.000, trim=0.100, mad_consistent=true)"),
        ({"location": "huber", "scale": "qn", "trim": 0.25, "mad_consistent": False},
         "RobustStats(location='huber', scale='qn', c=1.345, trim=0.250, mad_consistent=false)"),
        ({"c": -0.0004, "trim": 1e3}, "RobustStats(location='median', scale='mad', c=-0.000, trim=1000.000, "
                                       "mad_consistent=true)"),
    ])
    def test_repr(self, kwargs, text):
        assert repr(R(**kwargs)) == text

    def test_positional_construction_and_flag_kinds(self):
        r = R("trimmed_mean", "iqr", 1.0, 0.2, 5, 1e-3, np.False_)
        assert repr(r) == "RobustStats(location='trimmed_mean', scale='iqr', c=1.000, trim=0.200, " \
                          "mad_consistent=false)"
        with pytest.raises(TypeError, match=r"^argument 'mad_consistent': 'int' object cannot be converted"):
            R(mad_consistent=1)
        with pytest.raises(OverflowError):
            R(max_iter=-1)

    @pytest.mark.parametrize("call, error, message", [
        (lambda: R(location="Median"), ValueError,
         "Invalid location: Median. Must be 'median', 'trimmed_mean', or 'huber'"),
        (lambda: R(scale="std"), ValueError, "Invalid scale: std. Must be 'mad', 'iqr', or 'qn'"),
        (lambda: R(location="bad", scale="bad"), ValueError,
         "Invalid location: bad. Must be 'median', 'trimmed_mean', or 'huber'"),
        (lambda: R(location="huber", scale=""), ValueError, "Invalid scale: . Must be 'mad', 'iqr', or 'qn'"),
        (lambda: R(location="median\0"), ValueError,
         "Invalid location: median\0. Must be 'median', 'trimmed_mean', or 'huber'"),
        (lambda: R(1, 2), TypeError, "argument 'location': 'int' object cannot be converted to 'str'"),
        (lambda: R(*range(8)), TypeError, "RobustStats.__new__() takes from 0 to 7 positional arguments but 8 were given"),
        (lambda: R(loc="median"), TypeError, "RobustStats.__new__() got an unexpected keyword argument 'loc'"),
        (lambda: R("median", location="median"), TypeError,
         "RobustStats.__new__() got multiple values for argument 'location'"),
        (lambda: R().fit(), TypeError, "RobustStats.fit() missing 1 required positional argument: 'x'"),
        (lambda: R().score(X5, X5), TypeError, "RobustStats.score() takes 1 positional arguments but 2 were given"),
        (lambda: R().fit(y=X5), TypeError, "RobustStats.fit() got an unexpected keyword argument 'y'"),
        (lambda: R().fit([1.0]), TypeError, "argument 'x': 'list' object cannot be converted to 'ndarray[float64, 1-D]'"),
        (lambda: R().fit(X5[::2]), TypeError, "The given array is not contiguous"),
        (lambda: R().score(X5[::-1]), TypeError, "The given array is not contiguous"),
    ])
    def test_errors(self, call, error, message):
        with pytest.raises(error) as info:
            call()
        assert str(info.value) == message

    def test_methods_refuse_other_receivers(self):
        with pytest.raises(TypeError):
            R.fit(3, X5)
        with pytest.raises(TypeError):
            R.score(None, X5)

    def test_instances_are_freed(self):
        import gc
        gc.collect()
        before = sum(1 for o in gc.get_objects() if type(o) is R)
        for _ in range(1000):
            R(location="huber")
        gc.collect()
        assert sum(1 for o in gc.get_objects() if type(o) is R) == before


# ---------------------------------------------------------------------------
# Fitting and scoring


def huber_reference(x, c, max_iter, tol, s):
    """The iteration as stated: mu from the median, fixed scale s."""
    mu = float(np.median(x))
    if max_iter == 0 or not (0 < s < math.inf):
        return mu
    for _ in range(max_iter):
        psi = weight = 0.0
        for v in x:
            u = (v - mu) / s
            if c >= abs(u):
                psi += u
                weight += 1.0
            else:
                sign = 1.0 if u > 0 else (-1.0 if u < 0 else 0.0)
                psi += sign * c
                weight += c / abs(u)
        if weight == 0.0:
            break
        step = psi * s / weight
        mu = mu + step
        if abs(step) < tol * s:
            break
    return mu


class TestFit:
    @pytest.mark.parametrize("kwargs, expected", [
        ({}, (3.0, 1.482602218505602)),
        ({"mad_consistent": False}, (3.0, 1.0)),
        ({"scale": "iqr"}, (3.0, 2.0)),
        ({"scale": "qn"}, (3.0, ts.qn_scale_np(X5))),
        ({"location": "trimmed_mean", "trim": 0.2}, (3.0, 1.482602218505602)),
        ({"location": "trimmed_mean", "trim": 0.6}, (np.nan, 1.482602218505602)),
        ({"location": "trimmed_mean", "trim": np.nan}, (np.nan, 1.482602218505602)),
        ({"location": "huber", "max_iter": 0}, (3.0, 1.482602218505602)),
    ])
    def test_values(self, kwargs, expected):
        np.testing.assert_equal(R(**kwargs).fit(X5), expected)
        np.testing.assert_equal(ts.robust_fit(X5, **kwargs), expected)

    @pytest.mark.parametrize("x", [np.array([]), np.array([np.nan]), np.array([1.0, np.nan, 3.0])])
    @pytest.mark.parametrize("location", ["median", "trimmed_mean", "huber"])
    @pytest.mark.parametrize("scale", ["mad", "iqr", "qn"])
    def test_empty_and_nan_give_nan(self, x, location, scale):
        loc, sc = ts.robust_fit(x, location=location, scale=scale)
        assert math.isnan(loc) and math.isnan(sc)

    def test_estimates_match_the_single_estimators(self, rng):
        for n in (1, 2, 3, 10, 101, 10_000, 10_001, 100_000):
            x = rng.standard_normal(n)
            assert ts.robust_fit(x) == (ts.median_np(x), ts.mad_std_np(x))
            assert ts.robust_fit(x, mad_consistent=False)[1] == ts.mad_np(x)
            np.testing.assert_equal(ts.robust_fit(x, scale="iqr")[1], ts.iqr_robust_np(x))
            assert ts.robust_fit(x, location="trimmed_mean", trim=0.1)[0] == ts.trimmed_mean_np(x, 0.1)

    @pytest.mark.parametrize("make", [
        lambda r, n: r.integers(0, 5, n).astype(float),                 # heavy ties
        lambda r, n: np.sort(r.standard_normal(n)),                     # sorted
        lambda r, n: np.tile([0.0, 1.0, 2.0, 50.0], n // 4 + 1)[:n],    # periodic with the sample stride
        lambda r, n: np.where(r.random(n) < 0.6, np.inf, r.standard_normal(n)),   # infinite median
        lambda r, n: np.full(n, 1e308),                                 # the median of a pair overflows
        lambda r, n: np.r_[np.full(n // 2, -0.0), np.full(n - n // 2, 0.0)],
        lambda r, n: r.standard_normal(n) * 1e-310,                     # subnormal
    ])
    @pytest.mark.parametrize("n", [9_999, 50_000, 50_001])
    def test_median_and_mad_on_awkward_data(self, rng, make, n):
        # the one-pass bracketing must give what a full selection gives
        x = make(rng, n)
        loc, scale = ts.robust_fit(x, mad_consistent=False)
        np.testing.assert_equal(bits(loc), bits(ts.median_np(x)))
        np.testing.assert_equal(bits(scale), bits(ts.mad_np(x)))

    @pytest.mark.parametrize("scale, s_of", [
        ("mad", lambda x: ts.mad_std_np(x)),
        ("iqr", lambda x: ts.iqr_robust_np(x)),
        ("qn", lambda x: ts.qn_scale_np(x)),
    ])
    @pytest.mark.parametrize("c, max_iter, tol", [
        (1.345, 50, 1e-6), (0.5, 3, 0.0), (2.0, 200, 1e-12), (1e-300, 10, 1e-6), (np.inf, 7, 1e-6), (0.1, 5, np.inf),
    ])
    def test_huber_matches_the_stated_iteration(self, rng, scale, s_of, c, max_iter, tol):
        x = np.r_[rng.standard_normal(60), rng.standard_normal(8) * 20 + 15]
        got = ts.robust_fit(x, location="huber", scale=scale, c=c, max_iter=max_iter, tol=tol)[0]
        expected = huber_reference(x, c, max_iter, tol, s_of(x))
        np.testing.assert_equal(got, expected)

    @pytest.mark.parametrize("c, tol", [(1.345, 0.0), (1e-300, 0.0), (np.inf, 0.0), (0.1, 0.0)])
    def test_huge_max_iter_ends_with_the_value_of_the_full_run(self, rng, c, tol):
        # The iteration reaches a fixed point or a cycle; the result after
        # 2**63 - 1 updates is read off it instead of running them all.
        x = np.r_[rng.standard_normal(40), [30.0, 45.0]]
        s = ts.mad_std_np(x)
        for max_iter in (300, 301):
            np.testing.assert_equal(ts.robust_fit(x, location="huber", c=c, max_iter=max_iter, tol=tol)[0],
                                    huber_reference(x, c, max_iter, tol, s))
        loc = ts.robust_fit(x, location="huber", c=c, max_iter=2**64 - 1, tol=tol)[0]
        assert math.isnan(loc) or abs(loc) < 10

    def test_huber_resists_outliers(self, rng):
        x = np.r_[rng.standard_normal(1000), np.full(50, 1e6)]
        loc = ts.robust_fit(x, location="huber")[0]
        assert abs(loc) < 0.2 and abs(ts.mean_np(x)) > 1e4

    def test_free_functions_check_layout_before_options(self):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.robust_fit(X5[::2], location="bad")
        with pytest.raises(ValueError, match="^Invalid scale: x. Must be 'mad', 'iqr', or 'qn'$"):
            ts.robust_score(X5, scale="x")
        with pytest.raises(TypeError, match="^argument 'tol': "):
            ts.robust_fit(X5, tol=None)


class TestScore:
    def test_scores(self, rng):
        x = rng.standard_normal(1001)
        for kwargs in ({}, {"location": "huber", "scale": "qn"}, {"location": "trimmed_mean", "scale": "iqr"}):
            loc, scale = ts.robust_fit(x, **kwargs)
            np.testing.assert_array_equal(ts.robust_score(x, **kwargs), (x - loc) / scale)
            np.testing.assert_array_equal(R(**kwargs).score(x), (x - loc) / scale)

    @pytest.mark.parametrize("x, expected_len", [
        (np.array([]), 1), (np.ones(4), 4), (np.array([1.0, np.nan]), 2), (np.array([5.0]), 1),
        (np.array([1.0, np.inf, np.inf]), 3),
    ])
    def test_undefined_scale_gives_nan(self, x, expected_len):
        for z in (R().score(x), ts.robust_score(x)):
            assert z.dtype == np.float64 and z.shape == (expected_len,) and np.isnan(z).all()


# ---------------------------------------------------------------------------
# Rolling median


def total_order(v):
    return (v, math.copysign(1.0, v))


def median_reference(x, w):
    out = np.full(len(x), np.nan)
    if w == 0 or w > len(x):
        return out
    for i in range(w - 1, len(x)):
        win = x[i - w + 1:i + 1]
        if np.isnan(win).any():
            continue
        s = sorted(win.tolist(), key=total_order)
        out[i] = s[(w - 1) // 2] if w % 2 else (s[w // 2 - 1] + s[w // 2]) * 0.5
    return out


class TestRollingMedian:
    @pytest.mark.parametrize("w", [127, 128, 129, 300])
    def test_first_window_sorted_with_many_ties(self, w):
        # The first window is sorted once; long windows of few distinct values
        # (both zeros among them) must keep every value, whichever way the
        # sort orders equal ones.
        rng = np.random.default_rng(w)
        x = rng.choice(np.array([-1.0, -0.0, 0.0, 2.0]), 2 * w + 40)
        got = ts.rolling_median(x, w)
        want = median_reference(x, w)
        np.testing.assert_array_equal(got.view(np.int64)[w - 1:], want.view(np.int64)[w - 1:])

    def test_stated_values(self):
        np.testing.assert_array_equal(ts.rolling_median(np.array([1.0, 3.0, 2.0, 5.0]), 2), [np.nan, 2.0, 2.5, 3.5])
        x = np.arange(5.0)
        for w in (0, 6, 2**63, 2**64 - 1):
            out = ts.rolling_median(x, w)
            assert out.shape == (5,) and np.isnan(out).all()
        assert ts.rolling_median(np.array([]), 3).shape == (0,)
        np.testing.assert_array_equal(ts.rolling_median(x, 1), x)
        with pytest.raises(OverflowError):
            ts.rolling_median(x, -1)

    @pytest.mark.parametrize("w", [1, 2, 3, 4, 11, 64, 65, 100, 200])
    def test_against_per_window_median(self, rng, w):
        x = rng.standard_normal(400)
        x[rng.random(400) < 0.02] = np.nan
        x[::37] = np.inf
        x[5::41] = -np.inf
        ties = np.round(rng.standard_normal(400))        # many equal values and signed zeros
        ties[rng.random(400) < 0.3] = -0.0
        for data in (x, ties):
            np.testing.assert_array_equal(bits(ts.rolling_median(data, w)), bits(median_reference(data, w)))

    def test_against_bottleneck(self, rng):
        # move_median also reports NaN for a window holding a NaN
        x = rng.standard_normal(20_000)
        x[rng.random(20_000) < 0.001] = np.nan
        for w in (7, 101, 1000):
            np.testing.assert_array_equal(ts.rolling_median(x, w), bn.move_median(x, w))

    def test_layout(self):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.rolling_median(np.arange(10.0)[::2], 2)
        x = np.arange(6.0)
        ts.rolling_median(x, 3)
        np.testing.assert_array_equal(x, np.arange(6.0))   # the input is not touched
