"""
Robust against classical estimates on data with an outlier
==========================================================

Murder rates per 100 000 inhabitants in the 50 US states and the District of Columbia (2009). The
District, a city rather than a state, has a rate twice that of any state. One value is enough to pull
the mean and inflate the standard deviation; the median, MAD, Qn and the Huber estimate barely move.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import statecrime

import tarnel_stats_rs as ts

data = statecrime.load_pandas().data
murder = data["murder"].to_numpy(dtype=float)
states = data.index.to_numpy()
without = np.ascontiguousarray(murder[states != "District of Columbia"])

# %%
# Location and scale, with and without the District.
rows = [
    ("mean / std", ts.mean_np, ts.std_np),
    ("median / MAD·1.4826", ts.median_np, ts.mad_std_np),
    (
        "20% trimmed mean / trimmed std",
        lambda x: ts.trimmed_mean_np(x, 0.2),
        lambda x: ts.trimmed_std_np(x, 0.2),
    ),
    ("Huber / Qn", ts.huber_location_np, ts.qn_scale_np),
]
print(f"{'estimator':32s} {'all 51':>15s} {'50 states':>15s}")
for name, loc, scale in rows:
    print(
        f"{name:32s} {loc(murder):6.2f} / {scale(murder):5.2f}  {loc(without):6.2f} / {scale(without):5.2f}"
    )

# %%
# Classical z-scores use the mean and standard deviation that the outlier itself distorts, so it hides
# its own extremity (the masking effect). ``RobustStats`` scores with a robust location and scale.
z = ts.zscore_np(murder)
robust = ts.RobustStats(location="huber", scale="qn")
rz = robust.score(murder)
print(robust)
for k in np.argsort(rz)[-3:][::-1]:
    print(
        f"{states[k]:22s} rate {murder[k]:5.1f}: classical z {z[k]:5.2f}, robust z {rz[k]:5.2f}"
    )
print("flagged by the 1.5 IQR fences:", ", ".join(states[ts.iqr_outliers_np(murder)]))

fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(10, 4), layout="constrained")
order = np.argsort(murder)
ax1.scatter(murder[order], np.arange(len(murder)), s=12, color="C0")
for (name, loc, _), color in zip(rows, ["C3", "C2", "C1", "C4"]):
    ax1.axvline(loc(murder), color=color, lw=1.2, label=name.split(" / ")[0])
ax1.set(xlabel="murders per 100 000", yticks=[], title="locations with the District included")
ax1.legend(fontsize=8, loc="lower right")
ax2.scatter(z, rz, s=14, color="C0")
ax2.axhline(3, color="C3", ls="--", lw=1)
ax2.axvline(3, color="C3", ls="--", lw=1)
k = int(np.argmax(murder))
ax2.annotate(
    states[k], (z[k], rz[k]), xytext=(-110, -8), textcoords="offset points", fontsize=8
)
ax2.set(
    xlabel="classical z-score",
    ylabel="robust z-score (Huber / Qn)",
    title="masking: z against robust z",
)
plt.show()
