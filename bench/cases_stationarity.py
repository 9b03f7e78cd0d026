import numpy as np
from scipy.signal import lfilter
from statsmodels.tsa.stattools import adfuller, kpss, zivot_andrews

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    walk2k = np.cumsum(rng.standard_normal(2000))
    walk1k = np.cumsum(rng.standard_normal(1000))
    walk10k = np.cumsum(rng.standard_normal(10_000))
    # AR(1) with coefficient 0.97: both KPSS statistics fall inside the
    # critical-value table, so statsmodels times its computation, not a warning
    ar = lfilter([1.0], [1.0, -0.97], np.random.default_rng(3).standard_normal(2000))
    return [
        Case("adf_test n=2e3 c lag 0", lambda: ts.adf_test(walk2k, "c", 0), "statsmodels adfuller(autolag=None)",
             lambda: adfuller(walk2k, maxlag=0, autolag=None, regression="c", result_object=False), 20),
        Case("adf_test n=2e3 c lag 4", lambda: ts.adf_test(walk2k, "c", 4), "statsmodels adfuller(autolag=None)",
             lambda: adfuller(walk2k, maxlag=4, autolag=None, regression="c", result_object=False), 20),
        Case("kpss_test n=2e3 c lags 10", lambda: ts.kpss_test(ar, "c", 10), "statsmodels kpss(nlags=10)",
             lambda: kpss(ar, regression="c", nlags=10, result_object=False), 10),
        Case("kpss_test n=2e3 ct auto lags", lambda: ts.kpss_test(ar, "ct"), "statsmodels kpss(nlags='auto')",
             lambda: kpss(ar, regression="ct", nlags="auto", result_object=False), 10),
        Case("zivot_andrews_test n=1e3 lag 5", lambda: ts.zivot_andrews_test(walk1k, 5),
             "statsmodels zivot_andrews(ct, autolag=None)",
             lambda: zivot_andrews(walk1k, maxlag=5, regression="ct", autolag=None), 10),
        Case("zivot_andrews_test n=1e4 lag 12", lambda: ts.zivot_andrews_test(walk10k, 12),
             "statsmodels zivot_andrews(ct, autolag=None)",
             lambda: zivot_andrews(walk10k, maxlag=12, regression="ct", autolag=None)),
    ]
