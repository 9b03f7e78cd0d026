"""
A correlation-matrix heatmap of macroeconomic growth rates
==========================================================

How do quarterly growth rates of US output, consumption, investment, government spending, income and
money move together? ``corr_matrix_np`` takes the variables as the columns of a 2-D array and computes
every pair on the thread pool; the result does not depend on the number of threads.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import macrodata

import tarnel_stats_rs as ts

data = macrodata.load_pandas().data
names = ["realgdp", "realcons", "realinv", "realgovt", "realdpi", "m1", "cpi", "unemp"]
levels = data[names].to_numpy(dtype=float)
growth = np.diff(np.log(levels[:, :-1]), axis=0) * 100  # quarterly growth, percent
growth = np.column_stack([growth, np.diff(levels[:, -1])])  # unemployment: change in points
labels = [
    "GDP",
    "consumption",
    "investment",
    "government",
    "income",
    "M1",
    "CPI",
    "Δ unemployment",
]

corr = ts.corr_matrix_np(growth)
print("symmetric:", ts.is_symmetric_np(corr, 1e-12), " trace:", round(ts.trace_np(corr), 6))

# %%
# Okun's law shows as the negative correlation between GDP growth and the change in unemployment.
fig, ax = plt.subplots(figsize=(7, 6), layout="constrained")
im = ax.imshow(corr, cmap="RdBu_r", vmin=-1, vmax=1)
ax.set_xticks(range(len(labels)), labels, rotation=40, ha="right")
ax.set_yticks(range(len(labels)), labels)
for i in range(len(labels)):
    for j in range(len(labels)):
        ax.text(
            j,
            i,
            f"{corr[i, j]:.2f}",
            ha="center",
            va="center",
            fontsize=8,
            color="white" if abs(corr[i, j]) > 0.6 else "black",
        )
fig.colorbar(im, ax=ax, shrink=0.8, label="Pearson correlation")
ax.set_title("Correlation of quarterly growth rates, 1959-2009")

# %%
# Correlation distance (1 − r) orders the series by how similar they are to GDP.
dist = ts.corr_distance_np(growth)
order = np.argsort(dist[0])
print(
    "closest to GDP growth: " + ", ".join(f"{labels[k]} ({dist[0, k]:.2f})" for k in order[1:4])
)
gdp, unemp = np.ascontiguousarray(growth[:, 0]), np.ascontiguousarray(
    growth[:, -1]
)  # columns are strided views
r = ts.pearson_corr_test_np(gdp, unemp)
print(
    f"GDP growth vs change in unemployment: r = {r['correlation']:.2f}, p = {r['pvalue']:.1e}"
)
plt.show()
