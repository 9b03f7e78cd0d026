import bottleneck as bn
import numpy as np
import pandas as pd

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    big = rng.standard_normal(1_000_000)
    other = 0.5 * big + rng.standard_normal(big.size)
    series = pd.Series(big)
    other_series = pd.Series(other)
    wide = rng.standard_normal((100_000, 20))
    frame = pd.DataFrame(wide)
    return [
        Case("rolling_min n=1e6 w=100", lambda: ts.rolling_min(big, 100), "bottleneck.move_min",
             lambda: bn.move_min(big, 100), 1),
        Case("rolling_max n=1e6 w=100", lambda: ts.rolling_max(big, 100), "bottleneck.move_max",
             lambda: bn.move_max(big, 100), 1),
        Case("rolling_range n=1e6 w=100", lambda: ts.rolling_range(big, 100), "bottleneck max - min",
             lambda: bn.move_max(big, 100) - bn.move_min(big, 100)),
        Case("rolling_multi_np mean,std,min,max n=1e6 w=20",
             lambda: ts.rolling_multi_np(big, 20, stats=["mean", "std", "min", "max"]),
             'pandas rolling(20).agg(["mean", "std", "min", "max"])',
             lambda: series.rolling(20).agg(["mean", "std", "min", "max"]), 5),
        Case("rolling_multi_np centered ignore n=1e6 w=21",
             lambda: ts.rolling_multi_np(big, 21, alignment="centered", nan_policy="ignore", stats=["mean", "std"]),
             "pandas rolling(21, center=True, min_periods=1) mean, std",
             lambda: (series.rolling(21, center=True, min_periods=1).mean(),
                      series.rolling(21, center=True, min_periods=1).std())),
        Case("rolling_multi_axis0_np mean 1e5x20 w=20", lambda: ts.rolling_multi_axis0_np(wide, 20),
             "pandas DataFrame.rolling(20).mean", lambda: frame.rolling(20).mean()),
        Case("rolling_multi_axis0_np mean,std,min,max 1e5x20 w=20",
             lambda: ts.rolling_multi_axis0_np(wide, 20, stats=["mean", "std", "min", "max"]),
             'pandas DataFrame.rolling(20).agg(["mean", "std", "min", "max"])',
             lambda: frame.rolling(20).agg(["mean", "std", "min", "max"]), 2),
        Case("rolling_mean_axis0_np 1e5x20 w=20", lambda: ts.rolling_mean_axis0_np(wide, 20),
             "pandas DataFrame.rolling(20).mean", lambda: frame.rolling(20).mean(), 5),
        Case("rolling_std_axis0_np 1e5x20 w=20", lambda: ts.rolling_std_axis0_np(wide, 20),
             "pandas DataFrame.rolling(20).std", lambda: frame.rolling(20).std()),
        Case("rolling_mean_std_axis0_np 1e5x20 w=20", lambda: ts.rolling_mean_std_axis0_np(wide, 20),
             "pandas DataFrame.rolling(20) mean, std", lambda: (frame.rolling(20).mean(), frame.rolling(20).std())),
        Case("rolling_cv n=1e6 w=20", lambda: ts.rolling_cv(big, 20), "pandas rolling(20) std / |mean|",
             lambda: series.rolling(20).std() / series.rolling(20).mean().abs()),
        Case("rolling_count_above n=1e6 w=20", lambda: ts.rolling_count_above(big, 0.5, 20),
             "pandas (s > t).rolling(20).sum()", lambda: (series > 0.5).rolling(20).sum(), 5),
        Case("rolling_pct_above n=1e6 w=20", lambda: ts.rolling_pct_above(big, 0.5, 20),
             "pandas (s > t).rolling(20).mean()", lambda: (series > 0.5).rolling(20).mean()),
        Case("rolling_cov_np n=1e6 w=20", lambda: ts.rolling_cov_np(big, other, 20), "pandas rolling(20).cov",
             lambda: series.rolling(20).cov(other_series)),
        Case("rolling_corr_np n=1e6 w=20", lambda: ts.rolling_corr_np(big, other, 20), "pandas rolling(20).corr",
             lambda: series.rolling(20).corr(other_series), 5),
        Case("rolling_corr_nan_np n=1e6 w=20", lambda: ts.rolling_corr_nan_np(big, other, 20),
             "pandas rolling(20).corr", lambda: series.rolling(20).corr(other_series)),
        Case("rolling_beta_skipna n=1e6 w=20", lambda: ts.rolling_beta_skipna(big, other, 20),
             "pandas rolling cov / var", lambda: series.rolling(20).cov(other_series) / series.rolling(20).var()),
        Case("rolling_linreg_skipna n=1e6 w=20", lambda: ts.rolling_linreg_skipna(big, other, 20),
             "pandas rolling cov / var, means",
             lambda: (series.rolling(20).cov(other_series) / series.rolling(20).var(),
                      other_series.rolling(20).mean(), series.rolling(20).mean())),
        Case("rolling_correlation n=1e6 w=50", lambda: ts.rolling_correlation(big, other, 50),
             "pandas rolling(50).corr", lambda: series.rolling(50).corr(other_series), 1),
        Case("rolling_autocorr n=1e6 w=50 lag=1", lambda: ts.rolling_autocorr(big, 1, 50),
             "pandas rolling(50).corr(shift(1)) (windowed means)",
             lambda: series.rolling(50).corr(series.shift(1))),
        Case("rolling_autocorr_multi n=1e5 w=50 lags=1..5", lambda: ts.rolling_autocorr_multi(big[:100_000], [1, 2, 3, 4, 5], 50),
             "pandas rolling(50).corr(shift(k)) x5",
             lambda: [series[:100_000].rolling(50).corr(series[:100_000].shift(k)) for k in range(1, 6)]),
    ]
