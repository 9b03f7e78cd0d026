"""
A kernel density estimate against a histogram
=============================================

Engel's 1857 data: household income and food expenditure of 235 Belgian working-class households.
Incomes are skewed to the right; the Gaussian kernel density estimate shows the shape that a histogram
only hints at, and its bandwidth sets how much detail survives.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import engel

import tarnel_stats_rs as ts

data = engel.load_pandas().data
income = data["income"].to_numpy(dtype=float)
share = data["foodexp"].to_numpy(dtype=float) / income

print(
    f"income: mean {ts.mean_np(income):.0f}, median {ts.median_np(income):.0f}, "
    f"skewness {ts.skew_np(income):.2f}, excess kurtosis {ts.kurtosis_np(income):.2f}"
)

# %%
# ``kde_gaussian_np(x, points, bandwidth)`` returns a regular grid over [min − 3h, max + 3h] and the
# density on it. Without ``bandwidth`` it uses Scott's rule, h = n^(-1/5) · std(x).
fig, ax = plt.subplots(figsize=(8, 3.8), layout="constrained")
ax.hist(income, bins=30, density=True, color="0.85", edgecolor="white", label="histogram")
scott = ts.std_np(income) * len(income) ** -0.2
for h, style in [(None, "-"), (scott / 3, ":"), (scott * 3, "--")]:
    grid, density = ts.kde_gaussian_np(income, 400, h)
    label = "Scott's rule" if h is None else f"h = {h:.0f}"
    ax.plot(grid, density, style, lw=1.6, label=label)
ax.set(xlabel="yearly income (Belgian francs)", ylabel="density", title="household income")
ax.legend(fontsize=8)

# %%
# The share of income spent on food falls as income rises (Engel's law); its distribution is closer
# to symmetric.
grid, density = ts.kde_gaussian_np(share, 300)
fig, ax = plt.subplots(figsize=(8, 3.4), layout="constrained")
ax.hist(share, bins=25, density=True, color="0.85", edgecolor="white")
ax.plot(grid, density, color="C2", lw=1.6)
ax.axvline(
    ts.median_np(share), color="C3", ls="--", lw=1, label=f"median {ts.median_np(share):.2f}"
)
ax.set(xlabel="food expenditure / income", title="budget share of food")
ax.legend(fontsize=8)
low, high = share[income < ts.median_np(income)], share[income >= ts.median_np(income)]
print(
    f"food share below / above the median income: {ts.mean_np(low):.3f} / {ts.mean_np(high):.3f}"
)
plt.show()
