import bottleneck as bn
import numpy as np

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    big = rng.standard_normal(1_000_000)
    estimator = ts.RobustStats()
    return [
        Case("rolling_median n=1e6 w=101", lambda: ts.rolling_median(big, 101), "bottleneck.move_median",
             lambda: bn.move_median(big, 101), 1),
        Case("rolling_median n=1e6 w=11", lambda: ts.rolling_median(big, 11), "bottleneck.move_median",
             lambda: bn.move_median(big, 11), 1),
        # the figure to meet: fitting median and MAD within 1.5x the median
        # alone, that is a ratio of at least 1/1.5
        Case("robust_fit median/MAD n=1e6", lambda: ts.robust_fit(big), "tarnel median_np alone",
             lambda: ts.median_np(big), 1 / 1.5),
        Case("RobustStats().fit median/MAD n=1e6", lambda: estimator.fit(big), "tarnel median_np alone",
             lambda: ts.median_np(big), 1 / 1.5),
        Case("robust_score median/MAD n=1e6", lambda: ts.robust_score(big), "numpy median/MAD expression",
             lambda: (big - np.median(big)) / (1.482602218505602 * np.median(np.abs(big - np.median(big))))),
        Case("robust_fit huber/MAD n=1e6", lambda: ts.robust_fit(big, location="huber"), "tarnel median_np alone",
             lambda: ts.median_np(big)),
    ]
