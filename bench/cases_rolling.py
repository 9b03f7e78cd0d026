import bottleneck as bn
import numpy as np
import pandas as pd

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    big = rng.standard_normal(1_000_000)
    series = pd.Series(big)
    gappy = big.copy()
    gappy[rng.random(big.size) < 0.05] = np.nan
    gappy_series = pd.Series(gappy)
    w = 20
    return [
        Case("rolling_mean_np n=1e6 w=20", lambda: ts.rolling_mean_np(big, w), "pandas rolling(20).mean",
             lambda: series.rolling(w).mean(), 10),
        Case("rolling_mean_np n=1e6 w=20 (vs bottleneck)", lambda: ts.rolling_mean_np(big, w), "bottleneck.move_mean",
             lambda: bn.move_mean(big, w), 0.3),
        Case("rolling_std_np n=1e6 w=20", lambda: ts.rolling_std_np(big, w), "pandas rolling(20).std",
             lambda: series.rolling(w).std(), 10),
        Case("rolling_std_np n=1e6 w=20 (vs bottleneck)", lambda: ts.rolling_std_np(big, w),
             "bottleneck.move_std(ddof=1)", lambda: bn.move_std(big, w, ddof=1), 0.3),
        Case("rolling_var_np n=1e6 w=20", lambda: ts.rolling_var_np(big, w), "pandas rolling(20).var",
             lambda: series.rolling(w).var()),
        Case("rolling_mean_std_np n=1e6 w=20", lambda: ts.rolling_mean_std_np(big, w), "pandas mean + std",
             lambda: (series.rolling(w).mean(), series.rolling(w).std())),
        Case("rolling_zscore_np n=1e6 w=20", lambda: ts.rolling_zscore_np(big, w), "bottleneck move_mean/std",
             lambda: (big[: big.size - w + 1] - bn.move_mean(big, w)[w - 1:]) / bn.move_std(big, w, ddof=1)[w - 1:]),
        Case("rolling_mean_np n=1e6 w=1000", lambda: ts.rolling_mean_np(big, 1000), "pandas rolling(1000).mean",
             lambda: series.rolling(1000).mean()),
        Case("rolling_mean_nan_np n=1e6 w=20 5% NaN", lambda: ts.rolling_mean_nan_np(gappy, w),
             "pandas rolling(20, min_periods=1).mean", lambda: gappy_series.rolling(w, min_periods=1).mean()),
        Case("rolling_std_nan_np n=1e6 w=20 5% NaN", lambda: ts.rolling_std_nan_np(gappy, w),
             "pandas rolling(20, min_periods=2).std", lambda: gappy_series.rolling(w, min_periods=2).std()),
        Case("rolling_zscore_nan_np n=1e6 w=20 5% NaN", lambda: ts.rolling_zscore_nan_np(gappy, w),
             "pandas (x - mean) / std",
             lambda: (gappy_series - gappy_series.rolling(w, min_periods=2).mean())
             / gappy_series.rolling(w, min_periods=2).std()),
        Case("ewma_np n=1e6", lambda: ts.ewma_np(big, 0.1), "pandas ewm(adjust=False).mean",
             lambda: series.ewm(alpha=0.1, adjust=False).mean()),
    ]
