import numpy as np
import scipy.signal
import statsmodels.tsa.stattools as st
from statsmodels.stats.diagnostic import acorr_ljungbox

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    x = rng.standard_normal(1000)
    pow2 = rng.standard_normal(2**17)
    prime = rng.standard_normal(100_003)
    long = rng.standard_normal(1_000_000)
    # the raw periodogram removes no mean and applies no window
    raw = dict(detrend=False, window="boxcar", scaling="spectrum")

    def ours_pow2():
        return ts.periodogram(pow2)

    return [
        Case("acf nlags=40 n=1e3", lambda: ts.acf(x, 40), "statsmodels acf(fft=False)",
             lambda: st.acf(x, nlags=40, fft=False), 10),
        Case("pacf nlags=40 n=1e3", lambda: ts.pacf(x, 40), "statsmodels pacf(method='ldb')",
             lambda: st.pacf(x, nlags=40, method="ldb"), 10),
        Case("ljung_box lags=20 n=1e3", lambda: ts.ljung_box(x, 20), "statsmodels acorr_ljungbox",
             lambda: acorr_ljungbox(x, lags=[20]), 20),
        Case("periodogram n=2^17", ours_pow2, "scipy.signal.periodogram",
             lambda: scipy.signal.periodogram(pow2, **raw), 1),
        Case("periodogram n=100003 (prime)", lambda: ts.periodogram(prime), "scipy.signal.periodogram",
             lambda: scipy.signal.periodogram(prime, **raw), 1),
        # the prime length against the power of two, both ours: the ratio is
        # (time at 2^17) / (time at 100003) and must stay above 1/5
        Case("periodogram 100003 vs 2^17 (ours)", lambda: ts.periodogram(prime), "ts.periodogram n=2^17",
             ours_pow2, 0.2),
        Case("welch_psd nperseg=256 n=1e6", lambda: ts.welch_psd(long, 256), "scipy.signal.welch (hann, 128)",
             lambda: scipy.signal.welch(long, nperseg=256, noverlap=128, window="hann"), 1),
    ]
