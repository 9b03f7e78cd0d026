"""
Unit roots and stationarity in US macroeconomic series
======================================================

Is a series stationary, or does it wander like a random walk? The augmented Dickey-Fuller and
Phillips-Perron tests take a unit root as the null hypothesis; the KPSS test takes stationarity as the
null. Used together on quarterly US data (1959-2009), they say which series need differencing.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import macrodata

import tarnel_stats_rs as ts

data = macrodata.load_pandas().data
t = data["year"].to_numpy() + (data["quarter"].to_numpy() - 1) / 4
series = {
    "log real GDP": np.log(data["realgdp"].to_numpy(dtype=float)),
    "inflation": data["infl"].to_numpy(dtype=float),
    "unemployment": data["unemp"].to_numpy(dtype=float),
}


# %%
# The three tests on the levels and on the first differences. ``adf_test(x, regression, max_lag)``
# and ``pp_test`` return ``(statistic, pvalue)``; ``kpss_test`` returns ``(statistic, pvalue)`` with the
# p-value read from a table and clipped to [0.01, 0.1]. A trending series is tested with a trend
# (``"ct"``).
def verdicts(x, regression):
    adf_t, adf_p = ts.adf_test(x, regression, 4)
    pp_z, pp_p = ts.pp_test(x, regression)
    kpss_s, kpss_p = ts.kpss_test(x, regression)
    return adf_p, pp_p, kpss_p


print(f"{'series':28s} {'ADF p':>7s} {'PP p':>7s} {'KPSS p':>7s}  reading")
for name, x in series.items():
    regression = "ct" if name == "log real GDP" else "c"
    for label, y in [(name, x), (f"  diff of {name}", np.ascontiguousarray(ts.diff_np(x)[1:]))]:
        adf_p, pp_p, kpss_p = verdicts(y, regression if y is x else "c")
        unit_root = adf_p > 0.05 and pp_p > 0.05
        stationary = kpss_p > 0.05
        reading = (
            "stationary"
            if stationary and not unit_root
            else "unit root" if unit_root and not stationary else "mixed evidence"
        )
        print(f"{label:28s} {adf_p:7.3f} {pp_p:7.3f} {kpss_p:7.3f}  {reading}")

# %%
# The levels and their differences. Real GDP trends upwards and its growth rate fluctuates around a
# constant; inflation and unemployment are persistent, which is where the tests disagree.
fig, axes = plt.subplots(2, 3, figsize=(10, 5), layout="constrained", sharex=True)
for j, (name, x) in enumerate(series.items()):
    axes[0, j].plot(t, x, color=f"C{j}")
    axes[0, j].set_title(name, fontsize=10)
    axes[1, j].plot(t[1:], ts.diff_np(x)[1:], color=f"C{j}", lw=0.8)
    axes[1, j].axhline(0, color="0.4", lw=0.6)
    axes[1, j].set_title("first difference", fontsize=9)
    axes[1, j].set_xlabel("year")
plt.show()
