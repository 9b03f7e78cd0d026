import warnings

import numpy as np
import scipy.stats
from statsmodels.stats.multitest import multipletests

import tarnel_stats_rs as ts
from bench import Case


def numpy_cliffs(x, y):
    ys = np.sort(y)
    greater = np.searchsorted(ys, x, side="left").sum()
    less = (len(ys) - np.searchsorted(ys, x, side="right")).sum()
    return (greater - less) / (len(x) * len(y))


def scipy_anderson(x):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return scipy.stats.anderson(x)


def cases():
    rng = np.random.default_rng(0)
    x3 = rng.standard_normal(1_000)
    y3 = 0.5 * x3 + rng.standard_normal(1_000)
    x4 = rng.standard_normal(10_000)
    y4 = 0.5 * x4 + rng.standard_normal(10_000)
    cx = rng.standard_normal(10_000)
    cy = rng.standard_normal(10_000) + 0.2
    p = rng.random(10_000)
    table = rng.integers(5, 60, (5, 5)).astype(float)
    x5 = rng.standard_normal(100_000)
    return [
        Case("pearson_corr_test_np n=1e3", lambda: ts.pearson_corr_test_np(x3, y3), "scipy.stats.pearsonr",
             lambda: scipy.stats.pearsonr(x3, y3), 10),
        Case("spearman_corr_test_np n=1e4", lambda: ts.spearman_corr_test_np(x4, y4), "scipy.stats.spearmanr",
             lambda: scipy.stats.spearmanr(x4, y4), 10),
        Case("p_adjust_np n=1e4 bonferroni", lambda: ts.p_adjust_np(p, "bonferroni"), "statsmodels multipletests",
             lambda: multipletests(p, method="bonferroni"), 10),
        Case("p_adjust_np n=1e4 holm", lambda: ts.p_adjust_np(p, "holm"), "statsmodels multipletests",
             lambda: multipletests(p, method="holm"), 10),
        Case("p_adjust_np n=1e4 bh", lambda: ts.p_adjust_np(p, "bh"), "statsmodels multipletests",
             lambda: multipletests(p, method="fdr_bh"), 10),
        # The figure to meet is absolute: under 5 ms.  The reference counts the
        # same pairs with a sort and two binary searches per value.
        Case("cliffs_delta_np 1e4+1e4 (< 5 ms)", lambda: ts.cliffs_delta_np(cx, cy), "numpy sort+searchsorted",
             lambda: numpy_cliffs(cx, cy)),
        Case("chi2_independence_np 5x5", lambda: ts.chi2_independence_np(table),
             "scipy chi2_contingency(correction=False)",
             lambda: scipy.stats.chi2_contingency(table, correction=False), 10),
        Case("jarque_bera_np n=1e5", lambda: ts.jarque_bera_np(x5), "scipy.stats.jarque_bera",
             lambda: scipy.stats.jarque_bera(x5), 5),
        Case("anderson_darling_np n=1e4", lambda: ts.anderson_darling_np(x4), "scipy.stats.anderson",
             lambda: scipy_anderson(x4), 5),
    ]
