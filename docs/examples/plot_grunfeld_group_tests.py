"""
Group tests with effect sizes
=============================

Grunfeld's data follow the yearly gross investment of large US firms from 1935 to 1954. Do firms differ
in how much they invest relative to their market value, and by how much? A test says whether a
difference is detectable; an effect size says whether it matters.
"""

import matplotlib.pyplot as plt
import numpy as np
from statsmodels.datasets import grunfeld

import tarnel_stats_rs as ts

data = grunfeld.load_pandas().data
firms = [
    "General Motors",
    "US Steel",
    "General Electric",
    "Chrysler",
    "Westinghouse",
    "Goodyear",
]
rate = {
    f: np.ascontiguousarray(
        (data.loc[data["firm"] == f, "invest"] / data.loc[data["firm"] == f, "value"]).to_numpy(
            dtype=float
        )
        * 100
    )
    for f in firms
}
groups = [rate[f] for f in firms]

# %%
# One-way ANOVA, its effect sizes, and two tests of equal variances (the four group tests take one
# list of arrays).
anova = ts.f_test_oneway_np(groups)
effect = ts.anova_effect_sizes_np(groups)
levene, bartlett = ts.levene_test_np(groups), ts.bartlett_test_np(groups)


def p_text(p):
    # a p-value below double precision's resolution near 1 prints as a bound, not as zero
    return f"= {p:.2g}" if p >= 1e-15 else "< 1e-15"


print(
    f"ANOVA F = {anova['statistic']:.2f} on ({anova['df_between']:.0f}, {anova['df_within']:.0f}) df, "
    f"p {p_text(anova['pvalue'])}; "
    f"eta² = {effect['eta_squared']:.2f}, omega² = {effect['omega_squared']:.2f}"
)
print(
    f"Levene W = {levene['statistic']:.2f} (p = {levene['pvalue']:.3f}), "
    f"Bartlett = {bartlett['statistic']:.2f} (p {p_text(bartlett['pvalue'])})"
)

# %%
# Two firms in detail: Welch's t-test, the rank-based Mann-Whitney test, and effect sizes on both
# scales (standardized mean difference, and the probability-based Cliff's delta).
x, y = rate["Chrysler"], rate["General Electric"]
welch = ts.t_test_2samp_np(x, y, False)
mw = ts.mann_whitney_u_np(x, y)
cliff = ts.cliffs_delta_np(x, y)
print(
    f"Chrysler vs General Electric: Welch t = {welch['statistic']:.2f} (p = {welch['pvalue']:.2g}), "
    f"Mann-Whitney U = {mw['statistic']:.0f} (p = {mw['pvalue']:.2g})"
)
print(
    f"Cohen's d = {ts.cohens_d_2samp_np(x, y, True):.2f}, "
    f"Hedges' g = {ts.hedges_g_2samp_np2(x, y, True):.2f}, "
    f"Cliff's delta = {cliff['delta']:.2f} ({cliff['magnitude']})"
)
lo, hi = ts.mean_diff_ci_np(x, y, 0.05, False)
print(
    f"difference of means {ts.mean_np(x) - ts.mean_np(y):.2f} points, 95% interval {lo:.2f} to {hi:.2f}"
)

fig, ax = plt.subplots(figsize=(9, 4), layout="constrained")
ax.boxplot(groups, tick_labels=[f.replace(" ", "\n") for f in firms], showmeans=True)
for k, g in enumerate(groups, start=1):
    ax.scatter(
        np.full(len(g), k) + np.linspace(-0.15, 0.15, len(g)), g, s=8, color="C0", alpha=0.5
    )
ax.set(
    ylabel="investment / market value (%)",
    title=f"Investment rate by firm, 1935-1954 (ANOVA p {p_text(anova['pvalue'])}, "
    f"eta² = {effect['eta_squared']:.2f})",
)
plt.show()
