"""
Autocorrelation, partial autocorrelation and the Ljung-Box verdict
==================================================================

The yearly flow of the Nile at Aswan (1871-1970) is a classic series for serial dependence. The sample
autocorrelation with its confidence band shows how far the memory reaches; the partial autocorrelation
shows which lags carry it directly; the Ljung-Box test turns the first lags into one verdict.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import nile

import tarnel_stats_rs as ts

data = nile.load_pandas().data
years = data["year"].to_numpy(dtype=int)
flow = data["volume"].to_numpy(dtype=float)

# %%
# ``acf_with_ci`` returns the autocorrelations with the lower and upper bounds of a 95 % band
# (Bartlett's formula, so the band widens with the lag). ``pacf`` uses the Durbin-Levinson recursion;
# its approximate band is ±1.96/√n.
nlags = 20
r, lower, upper = ts.acf_with_ci(flow, nlags, 0.05)
p = ts.pacf(flow, nlags)
lags = np.arange(nlags + 1)
band = 1.96 / np.sqrt(len(flow))

fig, axes = plt.subplots(3, 1, figsize=(9, 7.5), layout="constrained")
axes[0].plot(years, flow, color="C0")
axes[0].set(xlabel="year", ylabel="10⁸ m³", title="Nile flow at Aswan")
axes[1].vlines(lags, 0, r, color="C0")
axes[1].fill_between(lags, lower - r, upper - r, color="C0", alpha=0.15, label="95 % band")
axes[1].axhline(0, color="0.3", lw=0.8)
axes[1].set(ylabel="ACF", title="autocorrelation")
axes[2].vlines(lags[1:], 0, p[1:], color="C1")
axes[2].axhspan(-band, band, color="C1", alpha=0.15)
axes[2].axhline(0, color="0.3", lw=0.8)
axes[2].set(xlabel="lag (years)", ylabel="PACF", title="partial autocorrelation")

# %%
# The Ljung-Box and Box-Pierce statistics over the first 10 lags, and the same for the year-on-year
# changes: differencing removes most of the persistence, but leaves a negative lag-1 correlation.
for name, series in [("flow", flow), ("first difference", ts.diff_np(flow)[1:])]:
    q, pvalue = ts.ljung_box(series, 10)
    qb, pb = ts.box_pierce(series, 10)
    verdict = "serially correlated" if pvalue < 0.05 else "no evidence of serial correlation"
    print(
        f"{name:17s} Ljung-Box Q = {q:6.1f} (p = {pvalue:.2g}), Box-Pierce {qb:6.1f} (p = {pb:.2g}): {verdict}"
    )
    print(
        f"{'':17s} lag-1 autocorrelation {ts.acf(series, 1)[1]:+.2f}, "
        f"Durbin-Watson {ts.durbin_watson(series - ts.mean_np(series)):.2f}"
    )
plt.show()
