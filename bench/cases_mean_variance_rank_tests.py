import numpy as np
import scipy.stats

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    x = rng.standard_normal(1000)
    y = rng.normal(0.1, 1.3, 1000)
    groups = [rng.normal(0.05 * g, 1.0, 1000) for g in range(5)]
    ks_x = rng.standard_normal(10_000)
    ks_far = rng.normal(0.1, 1.0, 10_000)  # n d^2 well above 6: twice the one-sided value
    return [
        Case("t_test_1samp_np n=1e3", lambda: ts.t_test_1samp_np(x, 0.0), "scipy.stats.ttest_1samp",
             lambda: scipy.stats.ttest_1samp(x, 0.0), 10),
        Case("t_test_2samp_np Welch n=1e3+1e3", lambda: ts.t_test_2samp_np(x, y, False),
             "scipy.stats.ttest_ind(equal_var=False)", lambda: scipy.stats.ttest_ind(x, y, equal_var=False), 10),
        Case("f_test_oneway_np 5 groups of 1e3", lambda: ts.f_test_oneway_np(groups), "scipy.stats.f_oneway",
             lambda: scipy.stats.f_oneway(*groups), 10),
        Case("levene_test_np 5 groups of 1e3", lambda: ts.levene_test_np(groups), "scipy.stats.levene",
             lambda: scipy.stats.levene(*groups)),
        Case("bartlett_test_np 5 groups of 1e3", lambda: ts.bartlett_test_np(groups), "scipy.stats.bartlett",
             lambda: scipy.stats.bartlett(*groups)),
        Case("mann_whitney_u_np n=1e3+1e3", lambda: ts.mann_whitney_u_np(x, y),
             "scipy.stats.mannwhitneyu(asymptotic)",
             lambda: scipy.stats.mannwhitneyu(x, y, method="asymptotic"), 20),
        # The exact two-sided p-value: a matrix of order 2 n D + 1 (~170 here)
        # raised to the n-th power, where SciPy switches to an asymptotic
        # expansion.
        Case("ks_1samp_np n=1e4 norm (exact matrix method)", lambda: ts.ks_1samp_np(ks_x, "norm", [0.0, 1.0]),
             "scipy.stats.kstest(x, 'norm')", lambda: scipy.stats.kstest(ks_x, "norm"), 5),
        Case("ks_1samp_np n=1e4 norm, large D", lambda: ts.ks_1samp_np(ks_far, "norm", [0.0, 1.0]),
             "scipy.stats.kstest(x, 'norm')", lambda: scipy.stats.kstest(ks_far, "norm")),
        Case("ks_1samp_np n=1e4 norm, one-sided", lambda: ts.ks_1samp_np(ks_x, "norm", [0.0, 1.0], "greater"),
             "scipy.stats.kstest(x, 'norm', 'greater')",
             lambda: scipy.stats.kstest(ks_x, "norm", alternative="greater")),
    ]
