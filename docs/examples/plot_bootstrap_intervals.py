"""
Bootstrap distributions: percentile, BCa and Bayesian intervals
===============================================================

After 1898 the Nile's yearly flow at Aswan dropped. How precisely do 72 years of data pin down the new
mean and median flow? The bootstrap answers without a distributional assumption; the three intervals
differ in how they read the bootstrap distribution.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import nile

import tarnel_stats_rs as ts

data = nile.load_pandas().data
after = np.ascontiguousarray(data.loc[data["year"] > 1898, "volume"].to_numpy(dtype=float))
print(
    f"{len(after)} years after 1898: mean {ts.mean_np(after):.1f}, median {ts.median_np(after):.1f}"
)

# %%
# Every resampling function takes ``random_state``: the same seed gives the same draws on any machine
# and any number of threads. ``bootstrap_ci_with_draws`` returns the percentile interval together with
# the bootstrap draws themselves.
B, seed = 4000, 2024
fig, axes = plt.subplots(1, 2, figsize=(10, 3.8), layout="constrained")
for ax, stat in zip(axes, ["mean", "median"]):
    est, lo, hi, draws = ts.bootstrap_ci_with_draws(after, stat, B, 0.95, seed)
    _, bca_lo, bca_hi = ts.bootstrap_bca_ci(after, stat, B, 0.95, seed)
    _, bay_lo, bay_hi = ts.bayesian_bootstrap_ci(after, stat, B, 0.95, seed)
    counts, _, _ = ax.hist(draws, bins=50, color="0.8", edgecolor="white")
    # the interval bars sit above the histogram's peak, under the legend
    peak = counts.max()
    for k, (name, (a, b)) in enumerate(
        [("percentile", (lo, hi)), ("BCa", (bca_lo, bca_hi)), ("Bayesian", (bay_lo, bay_hi))]
    ):
        y = peak * (1.1 + 0.1 * k)
        ax.plot([a, b], [y, y], color=f"C{k}", lw=3, label=name)
        print(f"{stat:6s} {name:10s} 95% interval {a:7.1f} to {b:7.1f}")
    ax.set_ylim(0, peak * 1.6)
    ax.set(title=f"bootstrap {stat} ({B} resamples)", xlabel="10⁸ m³", ylabel="resamples per bin")
    ax.legend(fontsize=8, loc="upper center", ncols=3, frameon=False)

# %%
# For the mean, the studentized interval and the jackknife standard error give a check;
# ``bootstrap_se`` is the standard deviation of the bootstrap draws.
_, t_lo, t_hi = ts.bootstrap_t_ci_mean(after, B, 0.95, seed)
_, _, jack_se = ts.jackknife_mean(after)
print(
    f"studentized interval {t_lo:.1f} to {t_hi:.1f}; "
    f"bootstrap SE {ts.bootstrap_se(after, 'mean', B, seed):.2f}, "
    f"jackknife SE {jack_se:.2f}"
)
plt.show()
