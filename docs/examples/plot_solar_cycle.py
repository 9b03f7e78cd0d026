"""
The solar cycle through rolling windows and the periodogram
===========================================================

Yearly sunspot numbers since 1700 rise and fall with the Sun's magnetic cycle. A rolling mean and
standard deviation over about one cycle show the slow changes in the level and the swing of the
series; the periodogram finds the length of the cycle itself.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import sunspots

import tarnel_stats_rs as ts

data = sunspots.load_pandas().data
years = data["YEAR"].to_numpy(dtype=int)
spots = data["SUNACTIVITY"].to_numpy(dtype=float)
print(
    f"{len(spots)} years, {years[0]}-{years[-1]}; mean {ts.mean_np(spots):.1f}, std {ts.std_np(spots):.1f}"
)

# %%
# Rolling windows
# ---------------
# ``rolling_mean_std_np`` returns the mean and standard deviation of every full window in one pass;
# entry *i* describes ``spots[i : i + w]``, so it is plotted at the window's centre.
w = 11
means, stds = ts.rolling_mean_std_np(spots, w)
centre = years[w // 2 : len(years) - w // 2]
smooth = ts.ewma_np(spots, 0.2)

fig, ax = plt.subplots(figsize=(9, 4), layout="constrained")
ax.plot(years, spots, color="0.65", lw=0.8, label="yearly count")
ax.plot(centre, means, color="C0", lw=2, label=f"{w}-year rolling mean")
ax.fill_between(centre, means - stds, means + stds, color="C0", alpha=0.2, label="mean ± 1 std")
ax.plot(years, smooth, color="C3", lw=0.8, ls="--", alpha=0.7, label="EWMA, alpha 0.2")
ax.set(xlabel="year", ylabel="sunspot number", title="Sunspots with an 11-year rolling window")
ax.legend(loc="upper left", ncols=2, fontsize=8)

# %%
# The periodogram
# ---------------
# ``periodogram`` returns the one-sided power at frequencies ``j / n`` (cycles per year); its power sums
# to the mean square of the input, so the mean is removed first to keep the zero frequency from
# dominating. ``dominant_frequency`` is the frequency of the largest bin, and ``welch_psd`` averages
# Hann-windowed segments for a smoother, lower-resolution estimate.
anomalies = spots - ts.mean_np(spots)
freqs, power = ts.periodogram(anomalies)
f_peak = ts.dominant_frequency(anomalies)
wf, wpsd = ts.welch_psd(anomalies, 128)
peak_f, peak_p = ts.spectral_peaks(anomalies, 3)
print(
    f"dominant period {1 / f_peak:.1f} years; other peaks at "
    + ", ".join(f"{1 / f:.1f}" for f in peak_f[1:])
    + " years"
)
print(
    f"periods of 9.5-12.5 years carry "
    f"{ts.band_power(anomalies, 1 / 12.5, 1 / 9.5) / ts.band_power(anomalies):.0%}"
    " of the variance"
)

fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(9, 3.6), layout="constrained")
ax1.plot(freqs[1:], power[1:], color="C0")
ax1.axvline(f_peak, color="C3", ls="--", lw=1)
ax1.annotate(
    f"{1 / f_peak:.1f} years",
    (f_peak, power.max()),
    xytext=(8, -12),
    textcoords="offset points",
    color="C3",
)
ax1.set(xlabel="frequency (cycles per year)", ylabel="power", title="raw periodogram")
ax2.semilogy(wf[1:], wpsd[1:], color="C2")
ax2.axvline(f_peak, color="C3", ls="--", lw=1)
ax2.set(
    xlabel="frequency (cycles per year)",
    ylabel="power density",
    title="Welch, 128-year segments",
)
plt.show()
