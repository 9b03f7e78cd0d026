import numpy as np
import pandas as pd

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    n = 1_000_000
    x = rng.standard_normal(n)
    y = 0.5 * x + rng.standard_normal(n)
    holes_x = x.copy()
    holes_y = y.copy()
    holes_x[rng.random(n) < 0.01] = np.nan
    holes_y[rng.random(n) < 0.01] = np.nan
    sx, sy = pd.Series(holes_x), pd.Series(holes_y)
    return [
        Case("cov_np n=1e6", lambda: ts.cov_np(x, y), "numpy.cov(x, y)", lambda: np.cov(x, y), 3),
        Case("corr_np n=1e6", lambda: ts.corr_np(x, y), "numpy.corrcoef(x, y)", lambda: np.corrcoef(x, y), 3),
        Case("cov_nan_np n=1e6 (1% NaN)", lambda: ts.cov_nan_np(holes_x, holes_y), "pandas Series.cov",
             lambda: sx.cov(sy)),
        Case("corr_nan_np n=1e6 (1% NaN)", lambda: ts.corr_nan_np(holes_x, holes_y), "pandas Series.corr",
             lambda: sx.corr(sy)),
        Case("welford_np n=1e6 (1% NaN)", lambda: ts.welford_np(holes_x), "numpy nanmean + nanvar(ddof=1)",
             lambda: (np.nanmean(holes_x), np.nanvar(holes_x, ddof=1))),
    ]
