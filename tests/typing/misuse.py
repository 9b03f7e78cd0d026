"""Calls the stubs must refuse: `mypy --strict` reports each marked line."""
import numpy as np

import tarnel_stats_rs as ts

x = np.ones(4)
label: str = ts.mean_np(x)  # E: a float is not a str
ts.rolling_mean_np(x, 2.5)  # E: a window is an int
ts.norm_cdf(x, mu="0")  # E: mu is a float
ts.iqr_np(x, 1.0)  # E: too many arguments
