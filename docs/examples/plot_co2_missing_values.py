"""
Missing values in a long record: NaN policies at work
=====================================================

The weekly CO₂ concentration at Mauna Loa (1958-2001) has 59 missing weeks. Each function states what it
does with NaN: plain moments propagate it, the ``*_skipna_np`` forms drop it, and the rolling functions
confine it to the windows that hold it. The fused rolling engine takes the policy as an argument.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import co2

import tarnel_stats_rs as ts

data = co2.load_pandas().data
weeks = data.index.to_numpy()
ppm = data["co2"].to_numpy(dtype=float)
print(f"{len(ppm)} weeks, {int(np.isnan(ppm).sum())} missing")
print(
    f"mean_np: {ts.mean_np(ppm)}   mean_skipna_np: {ts.mean_skipna_np(ppm):.2f} ppm   "
    f"median_np: {ts.median_np(ppm)}   median_skipna_np: {ts.median_skipna_np(ppm):.2f} ppm"
)

# %%
# A 52-week centred rolling mean. With ``nan_policy="propagate"`` every window that holds a missing
# week is NaN, so gaps grow by a year; with ``"ignore"`` and ``min_periods=40`` a window needs 40 observed
# weeks.
w = 52
(prop,) = ts.rolling_multi_np(ppm, w, alignment="centered", nan_policy="propagate")
mean, std, count = ts.rolling_multi_np(
    ppm, w, 40, "centered", "ignore", ["mean", "std", "count"]
)
print(
    f"windows with a value: propagate {int(np.isfinite(prop).sum())}, ignore {int(np.isfinite(mean).sum())} "
    f"of {len(mean)}"
)

fig, ax1 = plt.subplots(figsize=(9, 3.6), layout="constrained")
ax1.plot(weeks, ppm, color="0.6", lw=0.6, label="weekly")
ax1.plot(weeks, mean, color="C0", lw=1.5, label="52-week mean, NaN ignored")
ax1.plot(weeks, prop + 5, color="C3", lw=1, label="52-week mean, NaN propagated (+5 ppm)")
ax1.set(ylabel="CO₂ (ppm)", title="Mauna Loa CO₂")
ax1.set(xlabel="year")
ax1.legend(fontsize=8)

# %%
# The seasonal cycle: the detrended weekly values and their 52-week standard deviation, together with
# how many weeks each window actually used.
fig, ax2 = plt.subplots(figsize=(9, 3.2), layout="constrained")
ax2.plot(weeks, ppm - mean, color="C2", lw=0.6, label="weekly minus 52-week mean")
ax2.plot(weeks, std, color="C1", lw=1.2, label="52-week std")
ax2b = ax2.twinx()
ax2b.plot(weeks, count, color="0.5", lw=0.8, ls=":")
ax2b.set_ylabel("observed weeks per window", color="0.4")
ax2.set(xlabel="year", ylabel="ppm")
ax2.legend(fontsize=8, loc="lower left")
anomaly = ppm - mean
ok = np.isfinite(anomaly)
print(
    f"seasonal amplitude (mean of the 52-week std): {ts.mean_skipna_np(std):.2f} ppm; "
    f"dominant period of the detrended record "
    f"{1 / ts.dominant_frequency(np.ascontiguousarray(anomaly[ok])):.1f} weeks"
)
plt.show()
