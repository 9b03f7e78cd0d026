import numpy as np
import scipy.stats
import statsmodels.robust.scale as sm_scale

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    big = rng.standard_normal(1_000_000)
    tied = rng.integers(0, 1000, 1_000_000).astype(float)
    mid = rng.standard_normal(100_000)
    ten_k = rng.standard_normal(10_000)
    small = rng.standard_normal(10)
    return [
        Case("median_np n=10 (call overhead)", lambda: ts.median_np(small), "numpy.median",
             lambda: np.median(small), 5),
        Case("median_np n=1e6", lambda: ts.median_np(big), "numpy.median", lambda: np.median(big), 1),
        Case("median_np n=1e6 (1000 distinct values)", lambda: ts.median_np(tied), "numpy.median",
             lambda: np.median(tied), 1),
        Case("percentile_np n=1e6 q=37", lambda: ts.percentile_np(big, 37.0), "numpy.percentile",
             lambda: np.percentile(big, 37.0), 1),
        Case("percentile_np n=1e6 q=99.9", lambda: ts.percentile_np(big, 99.9), "numpy.percentile",
             lambda: np.percentile(big, 99.9), 1),
        Case("iqr_np n=1e6", lambda: ts.iqr_np(big), "numpy.percentile([25, 75])",
             lambda: np.percentile(big, [25, 75])),
        Case("mad_np n=1e6", lambda: ts.mad_np(big), "scipy.stats.median_abs_deviation",
             lambda: scipy.stats.median_abs_deviation(big)),
        Case("trimmed_mean_np n=1e6 p=0.1", lambda: ts.trimmed_mean_np(big, 0.1), "scipy.stats.trim_mean",
             lambda: scipy.stats.trim_mean(big, 0.1)),
        # statsmodels selects a different rank, so it is timed for scale only;
        # it raises OverflowError at n=1e5, so the larger rows are set against
        # one sort of the same data.  The n=1e5 figure to meet is absolute:
        # under 1 s.
        Case("qn_scale_np n=1e4", lambda: ts.qn_scale_np(ten_k), "statsmodels qn_scale",
             lambda: sm_scale.qn_scale(ten_k), 1),
        Case("qn_scale_np n=1e5", lambda: ts.qn_scale_np(mid), "numpy.sort (one sort)", lambda: np.sort(mid)),
        Case("qn_scale_np n=1e6", lambda: ts.qn_scale_np(big), "numpy.sort (one sort)", lambda: np.sort(big)),
        Case("huber_location_np n=1e6", lambda: ts.huber_location_np(big), "numpy.median",
             lambda: np.median(big)),
    ]
