"""Autocorrelation functions, serial-correlation diagnostics and spectral analysis."""
import math

import numpy as np
import pytest
import scipy.signal
import statsmodels.tsa.stattools as st
from statsmodels.regression.linear_model import OLS
from statsmodels.sandbox.stats.runs import runstest_1samp
from statsmodels.stats.diagnostic import acorr_breusch_godfrey, acorr_ljungbox
from statsmodels.stats.stattools import durbin_watson as sm_durbin_watson

import tarnel_stats_rs as ts

nan = math.nan


def arr(*values):
    return np.array(values, dtype=np.float64)


def ar1(rng, n, phi):
    e = rng.standard_normal(n)
    x = np.empty(n)
    x[0] = e[0]
    for t in range(1, n):
        x[t] = phi * x[t - 1] + e[t]
    return x


def seq(values):
    """Left-to-right sum from 0.0 in Python floats."""
    s = 0.0
    for v in values:
        s += v
    return s


def close(ours, theirs, rtol):
    """Relative agreement measured against the largest magnitude: lags and bins
    near zero carry the rounding of the large ones."""
    ours, theirs = np.asarray(ours, float), np.asarray(theirs, float)
    assert ours.shape == theirs.shape
    scale = np.max(np.abs(theirs)) if theirs.size else 1.0
    np.testing.assert_allclose(ours, theirs, rtol=0, atol=rtol * scale)


@pytest.fixture
def series(rng):
    return ar1(rng, 1000, 0.6)


ONE_SERIES_LAGGED = [ts.acf, ts.acovf, ts.pacf, ts.pacf_yw, ts.pacf_innovations, ts.pacf_burg]


# ---------------------------------------------------------------------------
# Autocorrelation functions

class TestAutocorrelation:
    # The references use other summation orders (and statsmodels solves the
    # Yule-Walker system with its own LU); 1e-10 of the largest value leaves
    # room for that rounding and nothing else.
    @pytest.mark.parametrize("ours, reference", [
        (ts.acf, lambda x, k: st.acf(x, nlags=k, fft=False)),
        (ts.acovf, lambda x, k: st.acovf(x, fft=False)[: k + 1]),
        (ts.pacf, lambda x, k: st.pacf(x, nlags=k, method="ldb")),
        (ts.pacf_yw, lambda x, k: st.pacf(x, nlags=k, method="ywm")),
        (ts.pacf_burg, lambda x, k: st.pacf_burg(x, nlags=k)[0]),
    ])
    @pytest.mark.parametrize("nlags", [1, 7, 40])
    def test_matches_statsmodels(self, series, ours, reference, nlags):
        close(ours(series, nlags), reference(series, nlags), 1e-10)

    def test_innovations_coefficient_matches_statsmodels(self, series):
        theta, _ = st.innovations_algo(st.acf(series, nlags=20, fft=False), nobs=21)
        out = ts.pacf_innovations(series, 20)
        assert out[0] == 1.0
        close(out[1:], theta[1:, 0], 1e-10)
        assert out[1] == ts.acf(series, 1)[1]

    def test_acf_follows_the_stated_arithmetic_bit_for_bit(self, rng):
        x = rng.standard_normal(200) * 3.0 + 1.0
        n = len(x)
        m = seq(x) / n
        d = [v - m for v in x]
        ss = seq(v * v for v in d)
        expected = [1.0] + [seq(d[t] * d[t + k] for t in range(n - k)) / ((ss / n) * n) for k in range(1, 41)]
        # lag sums are blocked differently for every number of lags
        for nlags in [1, 2, 5, 15, 16, 17, 31, 33, 40]:
            assert ts.acf(x, nlags).tolist() == expected[: nlags + 1]
        assert ts.acovf(x, 40).tolist() == [seq(d[t] * d[t + k] for t in range(n - k)) / n for k in range(41)]

    def test_lag_clipping_and_count_arguments(self):
        x = arr(1, 2, 3, 4, 5)
        r = ts.acf(x, nlags=10)
        assert len(r) == 5 and r[0] == 1.0
        for f in ONE_SERIES_LAGGED:
            assert len(f(x, 2**63)) == 5
            assert f(x, 0).tolist() == ([ts.acovf(x, 0)[0]] if f is ts.acovf else [1.0])
            with pytest.raises(OverflowError):
                f(x, -1)
            with pytest.raises(OverflowError):
                f(x, 2**64)
        assert len(ts.ccf(x, x, 2**63)) == 9

    @pytest.mark.parametrize("f", ONE_SERIES_LAGGED + [ts.acf_with_ci, ts.ccf, ts.acf_zero_crossing])
    def test_empty_and_strided_input(self, f):
        args = (np.array([]),) * (2 if f is ts.ccf else 1)
        out = f(*args)
        if f is ts.acf_with_ci:
            assert [len(a) for a in out] == [0, 0, 0]
        elif f is ts.acf_zero_crossing:
            assert out is None
        else:
            assert isinstance(out, np.ndarray) and out.dtype == np.float64 and len(out) == 0
        strided = (np.arange(20.0)[::2],) * len(args)
        with pytest.raises(TypeError, match="The given array is not contiguous"):
            f(*strided)

    def test_constant_series(self):
        x = np.full(30, 3.0)
        for f in [ts.acf, ts.pacf, ts.pacf_yw, ts.pacf_innovations, ts.pacf_burg]:
            out = f(x, 5)
            assert out[0] == 1.0 and np.isnan(out[1:]).all(), f.__name__
        for a in ts.acf_with_ci(x, 5):
            assert a[0] == 1.0 and np.isnan(a[1:]).all()
        assert ts.acovf(x, 5).tolist() == [0.0] * 6
        assert np.isnan(ts.ccf(x, np.arange(30.0), 3)).all()
        assert ts.acf_zero_crossing(x) is None

    def test_nan_series_gives_nan_lags(self):
        x = np.arange(20.0)
        x[7] = nan
        for f in [ts.acf, ts.pacf, ts.pacf_yw, ts.pacf_innovations]:
            out = f(x, 4)
            assert out[0] == 1.0 and np.isnan(out[1:]).all(), f.__name__
        assert ts.acf_zero_crossing(x) is None

    @pytest.mark.parametrize("alpha, z", [(0.001, 2.576), (0.01, 2.576), (0.05, 1.96), (0.02, 1.96),
                                          (0.1, 1.645), (nan, 1.645)])
    def test_acf_with_ci_bartlett_bands(self, series, alpha, z):
        r, lower, upper = ts.acf_with_ci(series, 6, alpha)
        n = len(series)
        assert r.tolist() == ts.acf(series, 6).tolist()
        assert lower[0] == upper[0] == 1.0
        assert lower[1] == r[1] - math.sqrt(1.0 / n) * z and upper[1] == r[1] + math.sqrt(1.0 / n) * z
        h = 1.0
        for k in range(2, 7):
            h += 2.0 * (r[k - 1] * r[k - 1])
            assert upper[k] == r[k] + math.sqrt(h / n) * z

    def test_ccf_orientation_and_normalisation(self, rng):
        x = rng.standard_normal(300)
        y = np.roll(x, 3) + 0.1 * rng.standard_normal(300)  # y[t] follows x[t - 3]
        out = ts.ccf(x, y, 5)
        assert len(out) == 11
        n, mx, my = len(x), seq(x) / len(x), seq(y) / len(y)
        dx, dy = x - mx, y - my
        norm = (math.sqrt(seq(dx * dx) / n) * n) * math.sqrt(seq(dy * dy) / n)
        for h in range(-5, 6):
            s = seq(dx[s + h] * dy[s] for s in range(n) if 0 <= s + h < n)
            assert out[5 + h] == s / norm
        # x taken 3 steps behind y lines the two up: the peak is at lag -3
        assert int(np.argmax(out)) == 5 - 3
        # statsmodels' ccf(a, b)[k] correlates a[t + k] with b[t]
        close(out[5:], st.ccf(x, y, adjusted=False, fft=False)[:6], 1e-10)
        close(out[5::-1], st.ccf(y, x, adjusted=False, fft=False)[:6], 1e-10)

    def test_ccf_degenerate(self):
        assert len(ts.ccf(arr(1, 2, 3), arr(1, 2), 2)) == 0
        assert np.isnan(ts.ccf(arr(2.0), arr(5.0))).tolist() == [True]

    def test_ar1_partial_autocorrelations(self, rng):
        x = ar1(rng, 20000, 0.9)
        for f in [ts.pacf, ts.pacf_burg, ts.pacf_yw]:
            out = f(x, 6)
            assert abs(out[1] - 0.9) < 0.02 and np.all(np.abs(out[2:]) < 0.05), f.__name__

    def test_burg_stops_when_the_errors_vanish(self):
        # kappa = -1 predicts an alternating series exactly: every error is
        # then 0, the next denominator is 0 and the remaining lags are NaN
        out = ts.pacf_burg(arr(1, -1, 1, -1), 3)
        assert out[:2].tolist() == [1.0, -1.0] and np.isnan(out[2:]).all()

    def test_impossible_tables_are_refused(self, rng):
        # all lags of a long series would need tables of tens of GiB (and as
        # many hours); the request is refused before anything is allocated
        x = rng.standard_normal(23_200)
        with pytest.raises(ValueError, match="^nlags too large: the innovations recursion over 23199 lags"):
            ts.pacf_innovations(x, 2**63)
        with pytest.raises(ValueError, match="^nlags too large: the Yule-Walker system of order 23199 "):
            ts.pacf_yw(x, 2**63)
        # degenerate series need no table at all
        assert np.isnan(ts.pacf_innovations(np.full(23_200, 1.0), 2**63)[1:]).all()
        assert np.isnan(ts.pacf_yw(np.full(23_200, 1.0), 2**63)[1:]).all()

    def test_acf_zero_crossing(self, rng):
        assert ts.acf_zero_crossing(np.array([1.0, -1.0] * 10)) == 1
        assert ts.acf_zero_crossing(np.arange(50.0), max_lag=5) is None
        assert ts.acf_zero_crossing(np.arange(50.0), max_lag=0) is None
        assert ts.acf_zero_crossing(arr(4.0)) is None
        x = ar1(rng, 500, 0.95)
        r = ts.acf(x, 499)
        first = next(k for k in range(1, 500) if r[k - 1] > 0 and r[k] <= 0)
        assert ts.acf_zero_crossing(x, max_lag=2**63) == first
        assert ts.acf_zero_crossing(x, max_lag=first - 1) is None


# ---------------------------------------------------------------------------
# Serial-correlation diagnostics

class TestDiagnostics:
    @pytest.mark.parametrize("lags", [1, 5, 20])
    def test_portmanteau_matches_statsmodels(self, series, lags):
        # The p-value is the chi-square upper tail evaluated as a complement,
        # so it keeps its relative accuracy far into the tail (here ~1e-100).
        ref = acorr_ljungbox(series, lags=[lags], boxpierce=True)
        lb, bp = ts.ljung_box(series, lags), ts.box_pierce(series, lags)
        np.testing.assert_allclose(lb, (ref["lb_stat"].iloc[0], ref["lb_pvalue"].iloc[0]), rtol=1e-10)
        np.testing.assert_allclose(bp, (ref["bp_stat"].iloc[0], ref["bp_pvalue"].iloc[0]), rtol=1e-10)

    def test_portmanteau_stated_arithmetic(self, rng):
        x = rng.standard_normal(60)
        n, m = len(x), seq(x) / len(x)
        d = [v - m for v in x]
        ss = seq(v * v for v in d)
        r = [seq(d[t] * d[t - k] for t in range(k, n)) / ss for k in range(1, 11)]
        assert ts.ljung_box(x, 10)[0] == (n + 2) * n * seq(r[k - 1] * r[k - 1] / (n - k) for k in range(1, 11))
        assert ts.box_pierce(x, 10)[0] == n * seq(v * v for v in r)

    def test_portmanteau_degenerate(self):
        for f in [ts.ljung_box, ts.box_pierce]:
            for x, lags in [(np.full(10, 2.0), 5), (np.arange(10.0), 0), (np.array([]), 3), (arr(1.0), 3)]:
                assert all(math.isnan(v) for v in f(x, lags)), (f.__name__, x, lags)
            # five values: four lags, four degrees of freedom
            x = arr(1, 3, 2, 5, 4)
            ref = acorr_ljungbox(x, lags=[4], boxpierce=True)
            assert f(x)[1] == pytest.approx(ref["lb_pvalue" if f is ts.ljung_box else "bp_pvalue"].iloc[0],
                                            rel=1e-12)

    def test_durbin_watson(self, series):
        assert ts.durbin_watson(series) == pytest.approx(sm_durbin_watson(series), rel=1e-12)
        assert ts.durbin_watson(arr(1, -1, 1, -1)) == 3.0
        assert math.isnan(ts.durbin_watson(arr(2.0)))
        assert math.isnan(ts.durbin_watson(np.zeros(5)))

    @pytest.mark.parametrize("nlags", [1, 3, 5])
    def test_bg_test_matches_statsmodels(self, rng, nlags):
        # statsmodels adds no constant when the model has one, so a model on
        # [1, z] gives the same auxiliary design as exog = [1, z] here; the two
        # fits use different solvers, hence 1e-10.
        n = 200
        z = rng.standard_normal(n)
        y = 1.0 + 0.5 * z + ar1(rng, n, 0.4)
        exog = np.column_stack([np.ones(n), z])
        res = OLS(y, exog).fit()
        lm, lmp, _, _ = acorr_breusch_godfrey(res, nlags=nlags, result_object=False)
        np.testing.assert_allclose(ts.bg_test(np.asarray(res.resid), nlags, exog), (lm, lmp), rtol=1e-10)
        # without exog the auxiliary regression has an intercept of its own
        res0 = OLS(y, np.ones(n)).fit()
        lm0, lmp0, _, _ = acorr_breusch_godfrey(res0, nlags=nlags, result_object=False)
        np.testing.assert_allclose(ts.bg_test(np.asarray(res0.resid), nlags), (lm0, lmp0), rtol=1e-10)
        # exog is read through its strides
        assert ts.bg_test(np.asarray(res.resid), nlags, np.asfortranarray(exog)) == \
            ts.bg_test(np.asarray(res.resid), nlags, exog)

    def test_bg_test_degenerate_and_errors(self, rng):
        e = rng.standard_normal(7)
        for resid, lag in [(e[:6], 5), (e, 0), (np.array([]), 5), (e, 2**63)]:
            assert all(math.isnan(v) for v in ts.bg_test(resid, lag, np.ones((3, 2))))
        with pytest.raises(ValueError, match="^exog has 6 rows but resid has 7 observations$"):
            ts.bg_test(e, 5, np.ones((6, 2)))
        # singular normal equations
        assert all(math.isnan(v) for v in ts.bg_test(np.zeros(30), 2))
        assert ts.bg_test(np.full(30, 2.0), 2) == (0.0, 1.0)

    def test_bg_test_refuses_an_impossible_regression(self, rng):
        with pytest.raises(ValueError, match="^max_lag too large: the auxiliary regression on 16400 regressors"):
            ts.bg_test(rng.standard_normal(17_000), 16_399)

    @pytest.mark.parametrize("where", [0, 5, 29])
    def test_bg_test_nan_residual_gives_nan(self, rng, where):
        # a NaN residual used to reach the solver and the p-value comparison
        e = rng.standard_normal(30)
        e[where] = nan
        for exog in [None, np.column_stack([np.ones(30), rng.standard_normal(30)])]:
            assert all(math.isnan(v) for v in ts.bg_test(e, 3, exog))

    def test_bg_test_rank_deficient_exog_gives_nan(self, rng):
        z = rng.standard_normal(40)
        assert all(math.isnan(v) for v in ts.bg_test(rng.standard_normal(40), 2, np.column_stack([z, z])))

    def test_runs_test_cases(self):
        assert ts.runs_test(arr(1, 2))[0] == 2 and all(math.isnan(v) for v in ts.runs_test(arr(1, 2))[1:])
        r = ts.runs_test(np.full(5, 4.0))
        assert r[0] == 1 and isinstance(r[0], int) and math.isnan(r[1]) and math.isnan(r[2])
        assert ts.runs_test(arr(1, 3, 1, 5, 5))[0] == 2
        assert ts.runs_test(arr(7.0)) == (0, pytest.approx(nan, nan_ok=True), pytest.approx(nan, nan_ok=True))
        assert ts.runs_test(np.array([]))[0] == 0

    def test_runs_test_formula_and_statsmodels(self, rng):
        for n in [20, 30, 40]:
            x = rng.standard_normal(n)
            med = float(np.median(x))
            signs = [1 if v > med else -1 for v in x if v != med]
            runs = 1 + sum(a != b for a, b in zip(signs, signs[1:]))
            npos, nneg = signs.count(1), signs.count(-1)
            big_n = npos + nneg
            mu = 2.0 * nneg * npos / big_n + 1.0
            sigma = math.sqrt(2.0 * nneg * npos * (2.0 * nneg * npos - big_n) / (big_n * big_n * (big_n - 1.0)))
            z = (runs - mu - 0.5) / sigma if runs > mu else (runs - mu + 0.5) / sigma
            p = 2.0 * (1.0 - 0.5 * math.erfc(-abs(z) / math.sqrt(2.0)))
            got = ts.runs_test(x)
            assert got[0] == runs
            assert got[1] == pytest.approx(z, rel=1e-15) and got[2] == pytest.approx(p, rel=1e-13)
            if abs(runs - mu) > 0.5:  # statsmodels corrects differently inside (-0.5, 0.5]
                np.testing.assert_allclose(got[1:], runstest_1samp(x, cutoff="median", correction=True),
                                           rtol=1e-12)


# ---------------------------------------------------------------------------
# Spectral analysis

def direct_dft_power(x):
    """|X_j|^2 / n^2 from the definition, for the comparison of transform round-off."""
    n = len(x)
    k = np.arange(n)
    j = np.arange(n // 2 + 1)
    angles = -2.0 * np.pi * ((np.outer(j, k) % n) / n)
    X = (np.cos(angles) @ x) + 1j * (np.sin(angles) @ x)
    p = (X.real**2 + X.imag**2) / float(n) ** 2
    p[1:] *= 2.0
    if n % 2 == 0:
        p[-1] /= 2.0
    return p


def reference_power(x):
    return scipy.signal.periodogram(x, detrend=False, window="boxcar", scaling="spectrum")


SPECTRAL_SCALARS = [ts.dominant_frequency, ts.spectral_entropy, ts.spectral_flatness, ts.band_power,
                    ts.spectral_centroid, ts.spectral_rolloff]
SPECTRAL_PAIRS = [ts.periodogram, ts.welch_psd, ts.bartlett_psd, ts.cumulative_periodogram, ts.spectral_peaks]


class TestSpectral:
    @pytest.mark.parametrize("n", [2, 3, 63, 64, 65, 100, 101, 127, 128, 1000, 1009, 2 * 1009, 3 * 5 * 7 * 11 * 2,
                                   4096, 59 * 61])
    def test_periodogram_matches_scipy_and_the_direct_sum(self, rng, n):
        x = rng.standard_normal(n) + 0.3
        f, p = ts.periodogram(x)
        rf, rp = reference_power(x)
        np.testing.assert_allclose(f, rf, rtol=1e-15, atol=0)
        close(p, rp, 1e-12)
        close(p, direct_dft_power(x), 1e-12)

    @pytest.mark.parametrize("n", [2**17, 100003])
    def test_long_periodograms(self, rng, n):
        # a prime length goes through the chirp convolution
        x = rng.standard_normal(n)
        close(ts.periodogram(x)[1], reference_power(x)[1], 1e-12)

    def test_short_series_follow_the_direct_sum_bit_for_bit(self, rng):
        for n in [1, 2, 5, 31, 63]:
            x = rng.standard_normal(n)
            m = n // 2
            expected = []
            for j in range(m + 1):
                step = j * -6.283185307179586
                re = im = 0.0
                for k in range(n):
                    a = (k * step) / n
                    re += x[k] * math.cos(a)
                    im += x[k] * math.sin(a)
                expected.append((re * re + im * im) / (n * n))
            for j in range(1, m + 1):
                if j < m or n % 2 == 1:
                    expected[j] *= 2.0
            f, p = ts.periodogram(x)
            assert p.tolist() == expected
            assert f.tolist() == [j / n for j in range(m + 1)]

    def test_periodogram_cases(self):
        f, p = ts.periodogram(np.array([]))
        assert len(f) == len(p) == 0 and f.dtype == p.dtype == np.float64
        assert [a.tolist() for a in ts.periodogram(arr(3.0))] == [[0.0], [9.0]]
        f, p = ts.periodogram(np.full(100, 2.0))
        assert p[0] == pytest.approx(4.0, rel=1e-15) and np.all(np.abs(p[1:]) < 1e-28)
        n, a = 256, 1.7
        f, p = ts.periodogram(a * np.cos(2 * np.pi * 10 * np.arange(n) / n))
        assert p[10] == pytest.approx(a * a / 2, rel=1e-12) and f[10] == 10 / n

    @pytest.mark.parametrize("n, nperseg, noverlap", [(10000, 256, None), (10000, 255, None), (5000, 1000, 300),
                                                      (5000, 97, 10), (3000, 101, 100), (700, 700, None),
                                                      (2000, 64, 0), (1000, 1, 0), (1000, 2, 1)])
    def test_welch_matches_scipy(self, rng, n, nperseg, noverlap):
        x = rng.standard_normal(n) * 2.0 + 5.0
        f, p = ts.welch_psd(x, nperseg, noverlap)
        rf, rp = scipy.signal.welch(x, nperseg=nperseg, noverlap=noverlap, window="hann")
        np.testing.assert_allclose(f, rf, rtol=1e-15, atol=0)
        if nperseg == 1:  # a one-point Hann window is zero: 0/0 power
            assert np.isnan(p).all()
        else:
            close(p, rp, 1e-12)

    def test_welch_falls_back_to_the_periodogram(self, rng):
        x = rng.standard_normal(100)
        raw = [a.tolist() for a in ts.periodogram(x)]
        for args in [(), (256,), (50, 50), (50, 2**63), (2**63,), (0,)]:
            assert [a.tolist() for a in ts.welch_psd(x, *args)] == raw
        assert [a.tolist() for a in ts.bartlett_psd(x)] == raw
        assert [a.tolist() for a in ts.bartlett_psd(x, 0)] == raw

    def test_bartlett_is_welch_without_overlap(self, rng):
        x = rng.standard_normal(512)
        f, p = ts.bartlett_psd(x, 256)
        assert f.tolist() == [j / 256 for j in range(129)]
        assert [a.tolist() for a in ts.welch_psd(x, 256, 0)] == [f.tolist(), p.tolist()]
        close(p, scipy.signal.welch(x, nperseg=256, noverlap=0, window="hann")[1], 1e-12)

    def test_cumulative_periodogram(self, rng):
        x = rng.standard_normal(301)
        f, c = ts.cumulative_periodogram(x)
        p = ts.periodogram(x)[1]
        running = np.array([seq(p[: j + 1]) for j in range(len(p))])
        assert c.tolist() == (running / running[-1]).tolist()
        assert ts.cumulative_periodogram(np.zeros(8))[1].tolist() == [0.0] * 5
        assert [len(a) for a in ts.cumulative_periodogram(np.array([]))] == [0, 0]

    def test_descriptors_follow_their_definitions(self, rng):
        x = rng.standard_normal(500) + np.sin(np.arange(500) * 0.7)
        f, p = ts.periodogram(x)
        total = seq(p)
        best = 1
        for j in range(2, len(p)):
            if p[j] >= p[best]:
                best = j
        assert ts.dominant_frequency(x) == f[best]
        assert ts.spectral_entropy(x) == -seq((v / total) * math.log(v / total) for v in p if v > 0)
        keep = [v for v in p if v > 1e-10]
        assert ts.spectral_flatness(x) == math.exp(seq(math.log(v) for v in keep) / len(keep)) / (seq(keep) / len(keep))
        assert ts.band_power(x, 0.1, 0.2) == seq(p[j] for j in range(len(p)) if 0.1 <= f[j] <= 0.2)
        assert ts.band_power(x) == total
        assert ts.spectral_centroid(x) == seq(f[j] * p[j] for j in range(len(p))) / total
        for q in [0.0, 0.5, 0.85, 1.0]:
            running, expected = 0.0, f[-1]
            for j in range(len(p)):
                running += p[j]
                if q * total <= running:
                    expected = f[j]
                    break
            assert ts.spectral_rolloff(x, q) == expected
        assert ts.spectral_rolloff(x, 0.0) == 0.0

    def test_spectral_peaks(self, rng):
        x = rng.standard_normal(400)
        f, p = ts.periodogram(x)
        peaks = [j for j in range(2, len(p) - 1) if p[j] > p[j - 1] and p[j] > p[j + 1] and p[j] >= 0.01]
        peaks.sort(key=lambda j: -p[j])
        for k in [0, 3, 10**6, 2**63]:
            pf, pp = ts.spectral_peaks(x, k, 0.01)
            assert pf.tolist() == [f[j] for j in peaks[:k]] and pp.tolist() == [p[j] for j in peaks[:k]]
        assert np.all(np.diff(ts.spectral_peaks(x, 50)[1]) <= 0)
        # bin 1 is never a peak, nor the last bin; plateaus are not peaks
        n = 64
        t = np.arange(n)
        assert 1 / n not in ts.spectral_peaks(np.cos(2 * np.pi * t / n), 5)[0].tolist()
        assert [len(a) for a in ts.spectral_peaks(arr(1.0, 2.0, 3.0), 5)] == [0, 0]

    def test_spectral_degenerate_inputs(self):
        zeros = np.zeros(16)
        for f in [ts.spectral_entropy, ts.spectral_centroid, ts.spectral_rolloff]:
            assert math.isnan(f(zeros)) and math.isnan(f(np.array([])))
        assert math.isnan(ts.spectral_flatness(zeros))
        assert math.isnan(ts.band_power(np.array([])))
        assert ts.band_power(np.arange(8.0), 0.6, 0.9) == 0.0
        assert math.isnan(ts.dominant_frequency(arr(1.0)))
        assert ts.dominant_frequency(arr(1.0, 3.0)) == 0.5
        # two equal largest bins: the higher frequency wins
        t = np.arange(64)
        tie = np.cos(2 * np.pi * 5 * t / 64) + np.cos(2 * np.pi * 9 * t / 64)
        p = ts.periodogram(tie)[1]
        assert p[5] == p[9] or abs(p[5] - p[9]) < 1e-15
        if p[5] == p[9]:
            assert ts.dominant_frequency(tie) == 9 / 64

    def test_non_finite_values_flow_through(self):
        x = np.arange(100.0)
        x[3] = nan
        assert np.isnan(ts.periodogram(x)[1]).all()
        assert np.isnan(ts.welch_psd(x, 32)[1]).all()
        assert math.isnan(ts.spectral_centroid(x))


# ---------------------------------------------------------------------------
# Hostile inputs: a result or an argument error, never the fault exception

HOSTILE_ARRAYS = {
    "empty": np.array([]),
    "one": arr(1.5),
    "two": arr(1.0, -1.0),
    "all_nan": np.full(70, nan),
    "infinities": np.array([math.inf, -math.inf, 1.0] * 25),
    "huge": np.full(70, 1e308),
    "huge_alternating": np.array([1e308, -1e308] * 40),
    "subnormal": np.full(65, 5e-324),
    "subnormal_noise": np.random.default_rng(3).random(90) * 1e-310,
}
HOSTILE_COUNTS = [0, 1, 3, 2**63 - 1, 2**63]


@pytest.mark.parametrize("name", list(HOSTILE_ARRAYS))
def test_hostile_inputs_never_fault(name):
    x = HOSTILE_ARRAYS[name]
    calls = [(f, (x,)) for f in SPECTRAL_SCALARS + SPECTRAL_PAIRS + [ts.durbin_watson, ts.runs_test]]
    for c in HOSTILE_COUNTS:
        calls += [(f, (x, c)) for f in ONE_SERIES_LAGGED + [ts.acf_zero_crossing, ts.ljung_box, ts.box_pierce,
                                                             ts.bg_test, ts.welch_psd, ts.bartlett_psd,
                                                             ts.spectral_peaks]]
        calls += [(ts.ccf, (x, x, c)), (ts.acf_with_ci, (x, c, nan)), (ts.welch_psd, (x, 4, c)),
                  (ts.bg_test, (x, c, np.ones((len(x), 2))))]
    calls += [(ts.band_power, (x, nan, math.inf)), (ts.spectral_rolloff, (x, nan)),
              (ts.spectral_peaks, (x, 3, nan)), (ts.spectral_peaks, (x, 3, -math.inf))]
    for f, args in calls:
        try:
            f(*args)
        except (ValueError, TypeError, OverflowError):
            pass
        except BaseException as e:  # noqa: BLE001 - the fault exception derives from BaseException
            pytest.fail(f"{f.__name__}{tuple(getattr(a, 'shape', a) for a in args)} raised {e!r}")
    for f in [ts.acf, ts.welch_psd, ts.spectral_peaks, ts.ljung_box]:
        with pytest.raises(OverflowError):
            f(x, -1)
        with pytest.raises(OverflowError):
            f(x, 2**64)


# ---------------------------------------------------------------------------
# Exact ties at the stated comparisons

def test_spectral_rolloff_threshold_met_exactly():
    # [2, 0, 2, 0]: P0 = 1 and P2 = 1 exactly (P1 ~ 7e-33), S = 2; at 0.5 the
    # running sum meets 0.5 S at the first bin, which therefore counts.
    x = np.array([2.0, 0.0, 2.0, 0.0])
    _, p = ts.periodogram(x)
    assert p[0] == 1.0 and p[2] == 1.0 and p[0] + p[1] + p[2] == 2.0
    assert ts.spectral_rolloff(x, 0.5) == 0.0
    assert ts.spectral_rolloff(x, 0.5000000000000001) == 0.5
    assert ts.spectral_rolloff(x, 1.0) == 0.5


@pytest.mark.parametrize("x, max_lag, lag", [
    ([1.0, 0.0, -1.0, 0.0], 100, 1),   # rho(1) is exactly 0: a crossing
    ([1.0, 0.0, -1.0, 0.0], 1, 1),
    ([1.0, 1.0, 0.0, -1.0, -1.0, 0.0], 100, 2),  # rho(1) > 0, rho(2) < 0
    ([1.0, 1.0, 0.0, -1.0, -1.0, 0.0], 1, None),
])
def test_acf_zero_crossing_at_an_exact_zero(x, max_lag, lag):
    assert ts.acf_zero_crossing(np.array(x), max_lag) == lag
