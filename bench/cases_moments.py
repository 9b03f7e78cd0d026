import numpy as np
import scipy.stats

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    small = rng.standard_normal(10)
    big = rng.standard_normal(1_000_000)
    return [
        Case("mean_np n=10 (call overhead)", lambda: ts.mean_np(small), "numpy.mean", lambda: np.mean(small), 10),
        Case("mean_np n=1e6", lambda: ts.mean_np(big), "numpy.mean", lambda: np.mean(big), 0.3),
        Case("var_np n=1e6", lambda: ts.var_np(big), "numpy.var(ddof=1)", lambda: np.var(big, ddof=1), 0.9),
        Case("std_np n=1e6", lambda: ts.std_np(big), "numpy.std(ddof=1)", lambda: np.std(big, ddof=1), 0.9),
        Case("zscore_np n=1e6", lambda: ts.zscore_np(big), "scipy.stats.zscore(ddof=1)",
             lambda: scipy.stats.zscore(big, ddof=1), 1),
        Case("skew_np n=1e6", lambda: ts.skew_np(big), "scipy.stats.skew", lambda: scipy.stats.skew(big)),
        Case("kurtosis_np n=1e6", lambda: ts.kurtosis_np(big), "scipy.stats.kurtosis",
             lambda: scipy.stats.kurtosis(big)),
        Case("mean_skipna_np n=1e6", lambda: ts.mean_skipna_np(big), "numpy.nanmean", lambda: np.nanmean(big)),
    ]
