"""The translation tables of the user guide, as data.

Each row names the usual call (``theirs``), ours, and a note, as the page shows
them, plus the checks that back the row: pairs of Python expressions, one for the
reference library and one for this module, evaluated on the fixed samples of
``samples()``.  A check either says the two agree (within ``rtol``/``atol``) or
states how far apart they are (``Differ``: the largest difference lies in
``(low, high]``), so a row whose note stops being true fails
``tests/test_translation_table.py``.  ``docs/_ext/translation_page.py`` writes
the page's tables from the same rows, with the checked tolerance in a column.

The expressions see ``np``, ``pd``, ``bn``, ``stats`` (scipy.stats), ``signal``
(scipy.signal), ``mstats``, ``smt`` (statsmodels.tsa.stattools), ``sms``
(statsmodels.stats), ``rscale`` (statsmodels.robust.scale), ``sm``
(statsmodels.api), ``ts``, the helpers ``pick``, ``sp``, ``ci`` below and the
samples.
"""
from __future__ import annotations

from dataclasses import dataclass, field

import numpy as np


@dataclass(frozen=True)
class Same:
    """``theirs`` and ``ours`` agree: numpy.testing.assert_allclose(ours, theirs, rtol, atol)."""
    theirs: str
    ours: str
    rtol: float = 1e-12
    atol: float = 0.0


@dataclass(frozen=True)
class Differ:
    """The largest difference between ``theirs`` and ``ours`` lies in (low, high].

    ``measure`` is "abs" (largest |ours - theirs| where both are finite), "rel" (the
    same divided by |theirs|) or "nan" (the number of positions where exactly one
    side is NaN).
    """
    theirs: str
    ours: str
    low: float
    high: float
    measure: str = "abs"


@dataclass(frozen=True)
class Row:
    theirs: str
    ours: str
    note: str = ""
    checks: tuple = field(default_factory=tuple)


@dataclass(frozen=True)
class Section:
    title: str
    library: str  # the module whose absence skips the section's checks
    rows: tuple


def pick(result, *keys):
    """The named entries of a result dict, as an array."""
    return np.array([result[k] for k in keys], dtype=float)


def sp(result):
    """(statistic, pvalue) of a SciPy or statsmodels result object, as an array."""
    return np.array([result.statistic, result.pvalue], dtype=float)


def ci(result):
    """(low, high) of a scipy.stats.bootstrap result."""
    return np.array([result.confidence_interval.low, result.confidence_interval.high])


def namespace() -> dict:
    """The libraries and helpers the expressions use, and the samples.

    A reference library that is not installed is left out; the rows of its section
    cannot be evaluated then (the test skips them).
    """
    import importlib

    import tarnel_stats_rs as ts
    ns = {"np": np, "ts": ts, "pick": pick, "sp": sp, "ci": ci, **samples()}
    names = {"pd": "pandas", "bn": "bottleneck", "stats": "scipy.stats", "signal": "scipy.signal",
             "mstats": "scipy.stats.mstats", "sm": "statsmodels.api", "sms": "statsmodels.stats",
             "smt": "statsmodels.tsa.stattools", "rscale": "statsmodels.robust.scale"}
    for name, module in names.items():
        try:
            ns[name] = importlib.import_module(module)
        except ImportError:
            pass
    if "sms" in ns:
        # submodules the expressions reach through sms
        for sub in ("diagnostic", "multitest", "proportion", "stattools"):
            importlib.import_module(f"statsmodels.stats.{sub}")
        from statsmodels.sandbox.stats.runs import runstest_1samp
        ns["runstest_1samp"] = runstest_1samp
    return ns


def measure(check: Differ, theirs, ours) -> float:
    """The difference a Differ check bounds."""
    a, b = np.broadcast_arrays(np.asarray(theirs, dtype=float), np.asarray(ours, dtype=float))
    if check.measure == "nan":
        return float(np.count_nonzero(np.isnan(a) != np.isnan(b)))
    both = np.isfinite(a) & np.isfinite(b)
    d = np.abs(b[both] - a[both])
    if check.measure == "rel":
        d = d / np.abs(a[both])
    return float(d.max()) if d.size else 0.0


def samples() -> dict:
    """The fixed samples every expression sees."""
    rng = np.random.default_rng(20261214)
    n = 200
    x = rng.standard_normal(n) + 1.5
    y = 0.6 * x + rng.standard_normal(n)
    xn = x.copy()
    xn[rng.choice(n, 20, replace=False)] = np.nan
    yn = y.copy()
    yn[rng.choice(n, 20, replace=False)] = np.nan
    xi = xn.copy()
    xi[[3, 50]] = np.inf
    m = rng.standard_normal((300, 5))
    m[:, 1] += m[:, 0]
    m[:, 3] -= 0.5 * m[:, 2]
    mn = m.copy()
    mn[rng.random(m.shape) < 0.1] = np.nan
    walk = np.cumsum(rng.standard_normal(150))
    walk[75:] += 5.0
    return {
        "n": n, "x": x, "y": y, "xn": xn, "yn": yn, "xi": xi, "m": m, "mn": mn,
        "a3": rng.standard_normal((4, 3, 50)),
        "xr": np.round(x * 2) / 2,  # ties, for the rank tests
        "yr": np.round((y + 0.3) * 2) / 2,
        "x40": x[:40],  # even n: no value equals the median
        "groups": [x[:60], y[60:130] * 1.3, x[130:] + 0.2],
        "obs": np.array([18.0, 22.0, 27.0, 16.0, 17.0]),
        "table": np.array([[12.0, 7.0, 9.0], [5.0, 14.0, 8.0], [6.0, 9.0, 15.0]]),
        "pv": np.sort(rng.random(40) ** 3),
        "walk": walk,
        "ma": np.convolve(rng.standard_normal(n + 2), [1.0, 0.6, 0.3], "valid"),
        "grid": np.linspace(-3.0, 6.0, 37),
        "q": np.linspace(0.0, 1.0, 41),
    }


SECTIONS = (
    Section("NumPy", "numpy", (
        Row("``np.mean(x)``, ``np.nanmean(x)``", ":func:`mean_np`, :func:`mean_skipna_np`",
            "the skip form keeps infinities, as ``nanmean`` does",
            (Same("np.mean(x)", "ts.mean_np(x)"), Same("np.nanmean(xn)", "ts.mean_skipna_np(xn)"),
             Same("np.nanmean(xi)", "ts.mean_skipna_np(xi)"))),
        Row("``np.var(x, ddof=1)``, ``np.std(x, ddof=1)``", ":func:`var_np`, :func:`std_np`", "ddof is always 1",
            (Same("np.var(x, ddof=1)", "ts.var_np(x)"), Same("np.std(x, ddof=1)", "ts.std_np(x)"))),
        Row("``np.percentile(x, q)``, ``np.median(x)``", ":func:`percentile_np`, :func:`median_np`",
            "linear rule (NumPy's default); NaN in the data gives NaN",
            (Same("np.percentile(x, 37.5)", "ts.percentile_np(x, 37.5)"), Same("np.median(x)", "ts.median_np(x)"),
             Same("np.percentile(xn, 37.5)", "ts.percentile_np(xn, 37.5)"))),
        Row("``np.mean(a, axis=k)``", ":func:`mean_axis_np`, :func:`mean_over_last_axis_dyn_np`",
            "``mean_over_last_axis_dyn_np`` returns the means flattened (``np.mean(a, axis=-1).ravel()``)",
            (Same("np.mean(m, axis=0)", "ts.mean_axis_np(m, 0)"), Same("np.mean(m, axis=1)", "ts.mean_axis_np(m, 1)"),
             Same("np.mean(a3, axis=-1).ravel()", "ts.mean_over_last_axis_dyn_np(a3)"))),
        Row("``np.cov(x, rowvar=False)``, ``np.corrcoef(x, rowvar=False)``",
            ":func:`cov_matrix_np`, :func:`corr_matrix_np`", "columns are the variables",
            (Same("np.cov(m, rowvar=False)", "ts.cov_matrix_np(m)"),
             Same("np.corrcoef(m, rowvar=False)", "ts.corr_matrix_np(m)"))),
        Row("``x[k:] - x[:-k]``, ``np.cumsum(x)``", ":func:`diff_np`, :func:`cumsum_np`",
            "``diff_np(x, k)`` is the lag-k difference (not ``np.diff``'s k-th order difference), "
            "the same length as ``x`` with k leading NaN, like pandas' ``s.diff(k)``",
            (Same("np.r_[np.full(3, np.nan), x[3:] - x[:-3]]", "ts.diff_np(x, 3)"),
             Same("np.cumsum(x)", "ts.cumsum_np(x)"))),
        Row("``np.digitize(x, np.quantile(x, edges))``", ":func:`quantile_bins_np`",
            "bins of equal count by rank: sorted positions ⌊nk/b⌋ … ⌊n(k + 1)/b⌋ − 1 form bin k; "
            "``digitize`` at the linear-rule quantiles can put a value next to an edge in the neighbouring "
            "bin",
            (Same("np.searchsorted(np.arange(1, 7) * n // 7, np.argsort(np.argsort(x, kind='stable')), "
                  "side='right')", "ts.quantile_bins_np(x, 7)"),
             Differ("np.digitize(x, np.quantile(x, np.arange(1, 7) / 7))", "ts.quantile_bins_np(x, 7)", 0, 1))),
    )),
    Section("SciPy", "scipy", (
        Row("``scipy.stats.skew(x)``, ``kurtosis(x)``", ":func:`skew_np`, :func:`kurtosis_np`",
            "biased g1 and **excess** kurtosis g2, as SciPy's defaults (pandas' ``kurt`` is the unbiased G2)",
            (Same("stats.skew(x)", "ts.skew_np(x)"), Same("stats.kurtosis(x)", "ts.kurtosis_np(x)"))),
        Row("``scipy.stats.zscore(x, ddof=1)``", ":func:`zscore_np`", "",
            (Same("stats.zscore(x, ddof=1)", "ts.zscore_np(x)"),)),
        Row("``scipy.stats.iqr(x)``, ``median_abs_deviation(x)``", ":func:`iqr_width_np`, :func:`mad_np`",
            ":func:`iqr_np` returns ``(q1, q3, iqr)``; :func:`mad_std_np` is ``scale=\"normal\"``",
            (Same("stats.iqr(x)", "ts.iqr_width_np(x)"), Same("stats.median_abs_deviation(x)", "ts.mad_np(x)"),
             Same("stats.median_abs_deviation(x, scale='normal')", "ts.mad_std_np(x)"))),
        Row("``scipy.stats.trim_mean(x, p)``", ":func:`trimmed_mean_np`", "",
            (Same("stats.trim_mean(x, 0.1)", "ts.trimmed_mean_np(x, 0.1)"),)),
        Row("``scipy.stats.mstats.winsorize(x, limits=(lo, 1 - hi))``", ":func:`winsorize_np` ``(x, lo, hi)``",
            "**clips at the linear-rule quantiles**, ``np.clip(x, np.quantile(x, lo), np.quantile(x, hi))``; "
            "``mstats.winsorize`` replaces the extreme values by an order statistic, so the clipped values "
            "differ by up to the gap between neighbouring order statistics",
            (Same("np.clip(x, np.quantile(x, 0.05), np.quantile(x, 0.95))", "ts.winsorize_np(x, 0.05, 0.95)"),
             Differ("np.asarray(mstats.winsorize(x, limits=(0.05, 0.05)))", "ts.winsorize_np(x, 0.05, 0.95)",
                    1e-4, 0.2))),
        Row("``scipy.stats.ttest_1samp``, ``ttest_ind``, ``ttest_rel``",
            ":func:`t_test_1samp_np`, :func:`t_test_2samp_np`, :func:`t_test_paired_np`",
            "results are dicts (``statistic``, ``pvalue``, ``df``, …); ``equal_var`` has no default",
            (Same("sp(stats.ttest_1samp(x, 1.4))", "pick(ts.t_test_1samp_np(x, 1.4), 'statistic', 'pvalue')",
                  rtol=1e-10),
             Same("sp(stats.ttest_ind(x, y, equal_var=False))",
                  "pick(ts.t_test_2samp_np(x, y, False), 'statistic', 'pvalue')", rtol=1e-10),
             Same("sp(stats.ttest_ind(x, y))", "pick(ts.t_test_2samp_np(x, y, True), 'statistic', 'pvalue')",
                  rtol=1e-10),
             Same("sp(stats.ttest_rel(x, y))", "pick(ts.t_test_paired_np(x, y), 'statistic', 'pvalue')",
                  rtol=1e-10))),
        Row("``scipy.stats.f_oneway``, ``levene``, ``bartlett``",
            ":func:`f_test_oneway_np`, :func:`levene_test_np`, :func:`bartlett_test_np`",
            "groups are given as one list of arrays",
            (Same("sp(stats.f_oneway(*groups))", "pick(ts.f_test_oneway_np(groups), 'statistic', 'pvalue')",
                  rtol=1e-10),
             Same("sp(stats.levene(*groups))", "pick(ts.levene_test_np(groups), 'statistic', 'pvalue')",
                  rtol=1e-10),
             Same("sp(stats.bartlett(*groups))", "pick(ts.bartlett_test_np(groups), 'statistic', 'pvalue')",
                  rtol=1e-10))),
        Row("``scipy.stats.mannwhitneyu(x, y, method=\"asymptotic\")``", ":func:`mann_whitney_u_np`",
            "normal approximation with tie and continuity correction; the two-sided statistic is "
            "**min(U₁, U₂)** (SciPy reports U₁); one-sided statistics are U₁",
            (Same("stats.mannwhitneyu(xr, yr, method='asymptotic').pvalue",
                  "ts.mann_whitney_u_np(xr, yr)['pvalue']", rtol=1e-10),
             Same("min(stats.mannwhitneyu(xr, yr).statistic, len(xr) * len(yr) - stats.mannwhitneyu(xr, yr)"
                  ".statistic)", "ts.mann_whitney_u_np(xr, yr)['statistic']"),
             Same("sp(stats.mannwhitneyu(xr, yr, alternative='less', method='asymptotic'))",
                  "pick(ts.mann_whitney_u_np(xr, yr, 'less'), 'statistic', 'pvalue')", rtol=1e-10))),
        Row("``scipy.stats.kstest(x, \"norm\", args)``", ":func:`ks_1samp_np` ``(x, \"norm\", [mu, sigma])``",
            "``\"norm\"``, ``\"uniform\"``, ``\"expon\"`` (``params`` is SciPy's ``args``, [loc, scale], for "
            "all three); the two-sided p-value is computed exactly, within 1e-5 of SciPy's ``method=\"exact\"``",
            # the frozen distributions' cdf stands for "norm" with args: SciPy 1.18 hands the
            # args of a named distribution to its bare ufunc
            (Same("stats.kstest(x, stats.norm(1.5, 1.0).cdf).statistic",
                  "ts.ks_1samp_np(x, 'norm', [1.5, 1.0])['statistic']"),
             Same("stats.kstest(x, stats.norm(1.5, 1.0).cdf, method='exact').pvalue",
                  "ts.ks_1samp_np(x, 'norm', [1.5, 1.0])['pvalue']", rtol=1e-5),
             Same("stats.kstest(x, stats.expon(-1.0, 2.0).cdf).statistic",
                  "ts.ks_1samp_np(x, 'expon', [-1.0, 2.0])['statistic']"))),
        Row("``scipy.stats.pearsonr``, ``spearmanr``", ":func:`pearson_corr_test_np`, :func:`spearman_corr_test_np`",
            "",
            (Same("sp(stats.pearsonr(x, y))", "pick(ts.pearson_corr_test_np(x, y), 'correlation', 'pvalue')",
                  rtol=1e-10),
             Same("sp(stats.spearmanr(xr, yr))", "pick(ts.spearman_corr_test_np(xr, yr), 'correlation', 'pvalue')",
                  rtol=1e-10))),
        Row("``scipy.stats.jarque_bera``", ":func:`jarque_bera_np`", "",
            (Same("sp(stats.jarque_bera(x))", "pick(ts.jarque_bera_np(x), 'statistic', 'pvalue')", rtol=1e-10),)),
        Row("``scipy.stats.anderson(x)``", ":func:`anderson_darling_np`",
            "returns A² times the small-sample factor **(1 + 4/n − 25/n²)**; SciPy's statistic is the unadjusted "
            "A², and statsmodels' ``normal_ad`` uses the factor (1 + 0.75/n + 2.25/n²) for its p-value",
            (Same("stats.anderson(x).statistic * (1 + 4 / n - 25 / n**2)",
                  "ts.anderson_darling_np(x)['statistic']", rtol=1e-10),)),
        Row("``scipy.stats.chisquare``, ``chi2_contingency(correction=False)``",
            ":func:`chi2_gof_np`, :func:`chi2_independence_np`", "",
            (Same("sp(stats.chisquare(obs))", "pick(ts.chi2_gof_np(obs), 'statistic', 'pvalue')", rtol=1e-10),
             Same("stats.chi2_contingency(table, correction=False)[:2]",
                  "pick(ts.chi2_independence_np(table), 'statistic', 'pvalue')", rtol=1e-10))),
        Row("``scipy.stats.bootstrap(method=\"percentile\" | \"BCa\")``", ":func:`bootstrap_ci`, :func:`bootstrap_bca_ci`",
            "seeded with ``random_state``, on other resamples than SciPy's, so the bounds agree to Monte "
            "Carlo error; ``stat`` is ``\"mean\"``, ``\"median\"`` or ``\"std\"``. **\"std\" differs between "
            "the two**: ``bootstrap_ci`` (and ``bootstrap_ci_with_draws``) use divisor n, ``bootstrap_bca_ci`` "
            "and ``bootstrap_se`` n − 1. The estimate of ``bootstrap_ci`` is the mean of the draws, that of "
            "``bootstrap_bca_ci`` the statistic of ``x``",
            (Same("ci(stats.bootstrap((x,), np.mean, method='percentile', n_resamples=4000, random_state=1))",
                  "np.array(ts.bootstrap_ci(x, 'mean', 4000, 0.95, 1)[1:])", rtol=0, atol=0.02),
             Same("ci(stats.bootstrap((x,), np.mean, method='BCa', n_resamples=4000, random_state=1))",
                  "np.array(ts.bootstrap_bca_ci(x, 'mean', 4000, 0.95, 1)[1:])", rtol=0, atol=0.02),
             Same("ci(stats.bootstrap((x,), np.std, method='percentile', n_resamples=4000, random_state=1))",
                  "np.array(ts.bootstrap_ci(x, 'std', 4000, 0.95, 1)[1:])", rtol=0, atol=0.02),
             Same("np.std(x, ddof=1)", "ts.bootstrap_bca_ci(x, 'std', 200, 0.95, 1)[0]"),
             Same("np.mean(ts.bootstrap_ci_with_draws(x, 'mean', 200, 0.95, 1)[3])",
                  "ts.bootstrap_ci(x, 'mean', 200, 0.95, 1)[0]"))),
        Row("``scipy.stats.permutation_test``", ":func:`permutation_mean_diff_test`, :func:`permutation_corr_test`",
            "randomized tests, agreeing with SciPy's to Monte Carlo error; p-values are (count + 1)/(P + 1)",
            (Same("stats.permutation_test((x[:40], x[40:80] + 0.25), lambda a, b: np.mean(a) - np.mean(b), "
                  "n_resamples=4000, random_state=1).pvalue",
                  "ts.permutation_mean_diff_test(x[:40], x[40:80] + 0.25, 4000, random_state=1)[1]",
                  rtol=0, atol=0.04),
             Same("stats.permutation_test((x[:40], y[100:140]), lambda a, b: stats.pearsonr(a, b).statistic, "
                  "permutation_type='pairings', n_resamples=4000, random_state=1).pvalue",
                  "ts.permutation_corr_test(x[:40], y[100:140], 4000, random_state=1)[1]", rtol=0, atol=0.04))),
        Row("``scipy.stats.gaussian_kde``", ":func:`kde_gaussian_np`",
            "Scott's bandwidth by default; evaluated on the grid it returns",
            (Same("stats.gaussian_kde(x)(ts.kde_gaussian_np(x, 50)[0])", "ts.kde_gaussian_np(x, 50)[1]",
                  rtol=1e-10),)),
        Row("``scipy.signal.periodogram(x, scaling=\"spectrum\", detrend=False)``", ":func:`periodogram`",
            "**power, not density**: :math:`P_j = |X_j|^2 / n^2`, one-sided doubled, frequencies in cycles per "
            "sample, no mean removal (SciPy's default is a density with the mean removed)",
            (Same("np.concatenate(signal.periodogram(x, scaling='spectrum', detrend=False))",
                  "np.concatenate(ts.periodogram(x))", rtol=1e-10, atol=1e-15),)),
        Row("``scipy.signal.welch(x, nperseg=L)``", ":func:`welch_psd` ``(x, L)``, :func:`bartlett_psd`",
            "periodic Hann window, segment means removed, density scaling with fs = 1; ``bartlett_psd`` is "
            "``welch(x, nperseg=L, noverlap=0)``, Hann-windowed too",
            (Same("np.concatenate(signal.welch(x, nperseg=64))", "np.concatenate(ts.welch_psd(x, 64))",
                  rtol=1e-10, atol=1e-15),
             Same("np.concatenate(signal.welch(x, nperseg=50, noverlap=0))",
                  "np.concatenate(ts.bartlett_psd(x, 50))", rtol=1e-10, atol=1e-15))),
        Row("``scipy.stats.norm.pdf(x, mu, sigma)`` … ``ppf``", ":func:`norm_pdf` … :func:`norm_ppf`",
            "also ``logpdf``, ``sf``, ``logsf``, ``cumhazard`` (that is ``-logsf``)",
            (Same("stats.norm.pdf(grid, 1.0, 2.0)", "ts.norm_pdf(grid, 1.0, 2.0)"),
             Same("stats.norm.cdf(grid, 1.0, 2.0)", "ts.norm_cdf(grid, 1.0, 2.0)", rtol=1e-14),
             Same("stats.norm.logsf(grid, 1.0, 2.0)", "ts.norm_logsf(grid, 1.0, 2.0)", rtol=1e-14),
             Same("-stats.norm.logsf(grid, 1.0, 2.0)", "ts.norm_cumhazard(grid, 1.0, 2.0)", rtol=1e-14),
             Same("stats.norm.ppf(q, 1.0, 2.0)", "ts.norm_ppf(q, 1.0, 2.0)", rtol=1e-14))),
        Row("``scipy.stats.expon.cdf(x, scale=1/lam)``", ":func:`exp_cdf` ``(x, lam)``", "**rate**, not scale",
            (Same("stats.expon.cdf(grid, scale=1 / 2.5)", "ts.exp_cdf(grid, 2.5)", rtol=1e-14),)),
        Row("``scipy.stats.uniform.cdf(x, a, b - a)``", ":func:`unif_cdf` ``(x, a, b)``",
            "**bounds**, not loc and width",
            (Same("stats.uniform.cdf(grid, -1.0, 4.0)", "ts.unif_cdf(grid, -1.0, 3.0)", rtol=1e-14),)),
    )),
    Section("statsmodels", "statsmodels", (
        Row("``tsa.stattools.acf(x, nlags, fft=False)``, ``acovf``", ":func:`acf`, :func:`acovf`",
            ":func:`acf_with_ci` adds Bartlett bands, as ``acf(x, nlags, alpha=0.05)``, with z rounded to 1.96 "
            "(2.576, 1.645 for the other levels)",
            (Same("smt.acf(x, nlags=10, fft=False)", "ts.acf(x, 10)"),
             Same("smt.acovf(x, nlag=10)", "ts.acovf(x, 10)"),
             Same("(smt.acf(x, nlags=10, alpha=0.05, fft=False)[1][:, 1] - smt.acf(x, nlags=10, fft=False)) "
                  "* 1.96 / stats.norm.ppf(0.975)", "ts.acf_with_ci(x, 10)[2] - ts.acf(x, 10)", rtol=1e-10))),
        Row("``tsa.stattools.ccf(x, y, adjusted=False)``", ":func:`ccf`",
            "lags −L … L in one array; entries L … 2L are ``ccf(x, y, adjusted=False)[:L + 1]``. statsmodels' "
            "default ``adjusted=True`` divides lag k by n − k instead of n",
            (Same("smt.ccf(x, y, adjusted=False)[:11]", "ts.ccf(x, y, 10)[10:]"),
             Same("smt.ccf(y, x, adjusted=False)[:11]", "ts.ccf(x, y, 10)[10::-1]"),
             Differ("smt.ccf(x, y)[:11]", "ts.ccf(x, y, 10)[10:]", 1e-4, 0.05))),
        Row("``pacf(x, nlags, method=\"ldb\")``, ``\"ywm\"``, ``\"burg\"``",
            ":func:`pacf`, :func:`pacf_yw`, :func:`pacf_burg`",
            ":func:`pacf_yw` matches ``method=\"ywm\"`` (no small-sample adjustment)",
            (Same("smt.pacf(ma, nlags=8, method='ldb')", "ts.pacf(ma, 8)", rtol=1e-10),
             Same("smt.pacf(ma, nlags=8, method='ywm')", "ts.pacf_yw(ma, 8)", rtol=1e-10),
             Same("smt.pacf(ma, nlags=8, method='burg')", "ts.pacf_burg(ma, 8)", rtol=1e-10))),
        Row("``stats.diagnostic.acorr_ljungbox(x, lags=[k])``", ":func:`ljung_box` ``(x, k)``, :func:`box_pierce`",
            "one lag, returns ``(statistic, pvalue)``",
            (Same("sms.diagnostic.acorr_ljungbox(ma, lags=[6]).to_numpy().ravel()", "np.array(ts.ljung_box(ma, 6))",
                  rtol=1e-10),
             Same("sms.diagnostic.acorr_ljungbox(ma, lags=[6], boxpierce=True).to_numpy().ravel()[2:]",
                  "np.array(ts.box_pierce(ma, 6))", rtol=1e-10))),
        Row("``stats.stattools.durbin_watson``, ``acorr_breusch_godfrey``", ":func:`durbin_watson`, :func:`bg_test`",
            "``bg_test(resid, p, exog)`` takes the residuals and the regressors rather than a fitted model",
            (Same("sms.stattools.durbin_watson(ma)", "ts.durbin_watson(ma)"),
             Same("sms.diagnostic.acorr_breusch_godfrey(sm.OLS(y, sm.add_constant(x)).fit(), nlags=3)[:2]",
                  "np.array(ts.bg_test(sm.OLS(y, sm.add_constant(x)).fit().resid, 3, sm.add_constant(x)))",
                  rtol=1e-8))),
        Row("``sandbox.stats.runs.runstest_1samp(x, cutoff=\"median\", correction=True)``", ":func:`runs_test`",
            "values **equal to the median are skipped**; the continuity correction is always applied, while "
            "statsmodels applies it only below 50 values",
            (Same("np.array(runstest_1samp(x40, cutoff='median', correction=True))",
                  "np.array(ts.runs_test(x40)[1:])", rtol=1e-10),
             Differ("np.array(runstest_1samp(x, cutoff='median', correction=True))",
                    "np.array(ts.runs_test(x)[1:])", 1e-3, 0.5))),
        Row("``tsa.stattools.adfuller(x, maxlag=k, autolag=None, regression=r)``", ":func:`adf_test` ``(x, r, k)``",
            "regressions ``\"c\"``, ``\"ct\"``, ``\"n\"``; MacKinnon p-values",
            (Same("smt.adfuller(walk, maxlag=3, autolag=None, regression='c')[:2]",
                  "np.array(ts.adf_test(walk, 'c', 3))", rtol=1e-8),
             Same("smt.adfuller(walk, maxlag=2, autolag=None, regression='ct')[:2]",
                  "np.array(ts.adf_test(walk, 'ct', 2))", rtol=1e-8),
             Same("smt.adfuller(walk, maxlag=2, autolag=None, regression='n')[:2]",
                  "np.array(ts.adf_test(walk, 'n', 2))", rtol=1e-8))),
        Row("``tsa.stattools.kpss(x, regression, nlags=k)``", ":func:`kpss_test` ``(x, regression, k)``",
            "the statistic agrees; statsmodels interpolates its p-value in a table and stops at 0.01 and 0.1",
            (Same("smt.kpss(ma, 'c', nlags=5)[0]", "ts.kpss_test(ma, 'c', 5)[0]", rtol=1e-10),
             Same("smt.kpss(walk, 'ct', nlags=4)[0]", "ts.kpss_test(walk, 'ct', 4)[0]", rtol=1e-10))),
        Row("``tsa.stattools.zivot_andrews(x, maxlag=d, regression=\"ct\", autolag=None)``",
            ":func:`zivot_andrews_test` ``(x, d)``",
            "statistic and break agree only with these arguments (the break in intercept and trend, a fixed lag "
            "count); **the p-value is a step function**: 0.01, 0.05, 0.10 or 0.15 by the critical values "
            "−5.57, −5.08, −4.82, where statsmodels interpolates",
            (Same("np.array(smt.zivot_andrews(walk, maxlag=2, regression='ct', autolag=None))[[0, 4]]",
                  "np.array(ts.zivot_andrews_test(walk, 2))[[0, 1]]", rtol=1e-10),
             Differ("smt.zivot_andrews(walk, maxlag=2, regression='ct', autolag=None)[1]",
                    "ts.zivot_andrews_test(walk, 2)[2]", 1e-3, 1.0))),
        Row("``robust.scale.mad``, ``iqr``", ":func:`mad_std_np`, :func:`iqr_width_np`",
            "statsmodels' ``iqr`` is normalised (divided by 1.349); ``iqr_width_np`` is the plain width",
            (Same("rscale.mad(x)", "ts.mad_std_np(x)"),
             Same("rscale.iqr(x)", "ts.iqr_width_np(x) / (stats.norm.ppf(0.75) - stats.norm.ppf(0.25))"))),
        Row("``robust.scale.qn_scale``", ":func:`qn_scale_np`",
            "**a different order statistic**: ours is the first quartile (0-based rank ⌊P/4⌋) of all P = "
            "n(n − 1)/2 pairwise distances times 2.2219; statsmodels takes rank h(h − 1)/2, h = ⌊n/2⌋ + 1, "
            "times 2.2191 with a small-sample correction. Over 50 normal samples ours was lower by 4–55 % "
            "(23 % on average) at n = 10, 4–8 % at n = 50 and about 0.5 % at n = 500",
            (Same("2.2219 * np.sort(np.abs(np.subtract.outer(x, x))[np.triu_indices(n, 1)])[n * (n - 1) // 8]",
                  "ts.qn_scale_np(x)"),
             Differ("rscale.qn_scale(x[:10])", "ts.qn_scale_np(x[:10])", 0.04, 0.55, "rel"),
             Differ("rscale.qn_scale(x[:50])", "ts.qn_scale_np(x[:50])", 0.02, 0.1, "rel"),
             Differ("rscale.qn_scale(np.r_[x, y, x + y])", "ts.qn_scale_np(np.r_[x, y, x + y])", 1e-3, 0.01,
                    "rel"))),
        Row("``robust.scale.Huber()(x)[0]``", ":func:`huber_location_np`",
            "**the scale is held fixed** at 1.4826 × MAD, where statsmodels estimates location and scale "
            "jointly; over 40 normal samples the locations differed by up to 0.05 scale units at n = 20 and "
            "0.006 at n = 1000. "
            ":class:`RobustStats` combines a location and a scale as a reusable policy",
            (Differ("rscale.Huber(maxiter=200)(x)[0]", "ts.huber_location_np(x)", 1e-5, 0.05),)),
        Row("``stats.multitest.multipletests(p, method=\"bonferroni\" | \"holm\" | \"fdr_bh\")``",
            ":func:`p_adjust_np` ``(p, \"bonferroni\" | \"holm\" | \"bh\")``", "``\"fdr_bh\"`` is accepted for ``\"bh\"``",
            (Same("sms.multitest.multipletests(pv, method='bonferroni')[1]", "ts.p_adjust_np(pv, 'bonferroni')"),
             Same("sms.multitest.multipletests(pv, method='holm')[1]", "ts.p_adjust_np(pv, 'holm')"),
             Same("sms.multitest.multipletests(pv, method='fdr_bh')[1]", "ts.p_adjust_np(pv, 'fdr_bh')"))),
        Row("``stats.proportion.proportions_ztest(count, nobs, value, prop_var=value)``",
            ":func:`proportion_ztest_np` ``(count, nobs, value)``",
            "the standard error uses the null proportion: statsmodels' default (``prop_var=False``) uses the "
            "sample's, so 62 of 100 against 0.5 gives z = 2.47 there and 2.40 here",
            (Same("np.array(sms.proportion.proportions_ztest(62, 100, 0.5, prop_var=0.5))",
                  "pick(ts.proportion_ztest_np(62, 100, 0.5), 'statistic', 'pvalue')", rtol=1e-10),
             Differ("np.array(sms.proportion.proportions_ztest(62, 100, 0.5))[0]",
                    "ts.proportion_ztest_np(62, 100, 0.5)['statistic']", 0.05, 0.1))),
        Row("``stats.proportion.proportions_ztest([c1, c2], [n1, n2])``",
            ":func:`two_proportions_ztest_np` ``(c1, n1, c2, n2)``", "pooled proportion, as statsmodels' default",
            (Same("np.array(sms.proportion.proportions_ztest([62, 50], [100, 110]))",
                  "pick(ts.two_proportions_ztest_np(62, 100, 50, 110), 'statistic', 'pvalue')", rtol=1e-10),)),
    )),
    Section("pandas", "pandas", (
        Row("``s.rolling(w).mean()``, ``.std()``, ``.var()``",
            ":func:`rolling_mean_np`, :func:`rolling_std_np`, :func:`rolling_var_np`",
            "ours return only the full windows (n − w + 1 values), without pandas' leading NaN",
            (Same("pd.Series(x).rolling(9).mean().to_numpy()[8:]", "ts.rolling_mean_np(x, 9)", rtol=1e-12),
             Same("pd.Series(x).rolling(9).std().to_numpy()[8:]", "ts.rolling_std_np(x, 9)", rtol=1e-10),
             Same("pd.Series(x).rolling(9).var().to_numpy()[8:]", "ts.rolling_var_np(x, 9)", rtol=1e-10))),
        Row("``s.rolling(w, min_periods=m, center=True).agg([...])``",
            ":func:`rolling_multi_np` ``(x, w, m, \"centered\", stats=[...])``",
            "one pass for several statistics; ``nan_policy`` chooses NaN handling. **An even window spans "
            "w + 1 values** (w/2 on each side), as pandas' ``rolling(w + 1, center=True)``; pandas' own even "
            "window is w values, one more before the centre than after. Odd windows agree",
            (Same("pd.Series(x).rolling(5, min_periods=1, center=True).mean().to_numpy()",
                  "ts.rolling_multi_np(x, 5, 1, 'centered', stats=['mean'])[0]", rtol=1e-12),
             Same("pd.Series(x).rolling(7, min_periods=2, center=True).std().to_numpy()",
                  "ts.rolling_multi_np(x, 6, 2, 'centered', stats=['std'])[0]", rtol=1e-10),
             Same("pd.Series(x).rolling(7, min_periods=1, center=True).count().to_numpy()",
                  "ts.rolling_multi_np(x, 6, 1, 'centered', stats=['count'])[0]"),
             Differ("pd.Series(x).rolling(20, min_periods=1, center=True).mean().to_numpy()",
                    "ts.rolling_multi_np(x, 20, 1, 'centered', stats=['mean'])[0]", 0.01, 0.5))),
        Row("``df.rolling(w).mean()`` on columns", ":func:`rolling_mean_axis0_np`, :func:`rolling_multi_axis0_np`",
            "full windows only",
            (Same("pd.DataFrame(m).rolling(9).mean().to_numpy()[8:]", "ts.rolling_mean_axis0_np(m, 9)"),
             Same("pd.DataFrame(m).rolling(9).std().to_numpy()[8:]",
                  "ts.rolling_multi_axis0_np(m, 9, stats=['std'])[0]", rtol=1e-10))),
        Row("``s.rolling(w).min()`` / ``.max()`` / ``.median()``",
            ":func:`rolling_min`, :func:`rolling_max`, :func:`rolling_median`",
            ":func:`rolling_median` keeps the series' length (leading NaN, as pandas); the others return full "
            "windows. **With NaN they differ**: a window holding a NaN can give the extreme of its other "
            "values (``rolling_min([1, nan], 2)`` is ``[1]``), where pandas gives NaN; use "
            ":func:`rolling_multi_np` with a ``nan_policy``",
            (Same("pd.Series(x).rolling(9).min().to_numpy()[8:]", "ts.rolling_min(x, 9)"),
             Same("pd.Series(x).rolling(9).max().to_numpy()[8:]", "ts.rolling_max(x, 9)"),
             Same("pd.Series(x).rolling(9).median().to_numpy()", "ts.rolling_median(x, 9)"),
             Differ("pd.Series([1.0, np.nan]).rolling(2).min().to_numpy()[1:]",
                    "ts.rolling_min(np.array([1.0, np.nan]), 2)", 0, 1, "nan"),
             Differ("pd.Series(xn).rolling(5).max().to_numpy()[4:]", "ts.rolling_max(xn, 5)", 0, 196, "nan"))),
        Row("``s.rolling(w).cov(t)``, ``.corr(t)``",
            ":func:`rolling_cov_np`, :func:`rolling_corr_np`, NaN-aware ``*_nan_np`` forms",
            "full windows; a window holding a NaN gives NaN, as pandas",
            (Same("pd.Series(x).rolling(9).cov(pd.Series(y)).to_numpy()[8:]", "ts.rolling_cov_np(x, y, 9)",
                  rtol=1e-10),
             Same("pd.Series(x).rolling(9).corr(pd.Series(y)).to_numpy()[8:]", "ts.rolling_corr_np(x, y, 9)",
                  rtol=1e-10),
             Same("pd.Series(xn).rolling(9).cov(pd.Series(yn)).to_numpy()[8:]", "ts.rolling_cov_nan_np(xn, yn, 9)",
                  rtol=1e-10),
             Same("pd.Series(xn).rolling(9).corr(pd.Series(yn)).to_numpy()[8:]",
                  "ts.rolling_corr_nan_np(xn, yn, 9)", rtol=1e-10))),
        Row("``s.ewm(alpha=a, adjust=False).mean()``", ":func:`ewma_np`", "the recursive (``adjust=False``) form",
            (Same("pd.Series(x).ewm(alpha=0.2, adjust=False).mean().to_numpy()", "ts.ewma_np(x, 0.2)"),)),
        Row("``s.kurt()``", "—",
            "pandas' is the unbiased G2 = ((n + 1) g2 + 6)(n − 1)/((n − 2)(n − 3)); :func:`kurtosis_np` is "
            "the biased g2",
            (Same("pd.Series(x).kurt()", "((n + 1) * ts.kurtosis_np(x) + 6) * (n - 1) / ((n - 2) * (n - 3))"),)),
        Row("``s.pct_change(k)``, ``s.diff(k)``, ``s.cumsum()``",
            ":func:`pct_change_np`, :func:`diff_np`, :func:`cumsum_np`", "same length, NaN where undefined",
            (Same("pd.Series(x).pct_change(2).to_numpy()", "ts.pct_change_np(x, 2)"),
             Same("pd.Series(x).diff(3).to_numpy()", "ts.diff_np(x, 3)"),
             Same("pd.Series(x).cumsum().to_numpy()", "ts.cumsum_np(x)"))),
        Row("``s.cov(t)``, ``s.corr(t)`` (pairwise deletion)", ":func:`cov_nan_np`, :func:`corr_nan_np`", "",
            (Same("pd.Series(xn).cov(pd.Series(yn))", "ts.cov_nan_np(xn, yn)"),
             Same("pd.Series(xn).corr(pd.Series(yn))", "ts.corr_nan_np(xn, yn)"))),
        Row("``df.cov()``, ``df.corr()`` with NaN", ":func:`cov_matrix_skipna_np`, :func:`corr_matrix_skipna_np`",
            "the covariances agree. **The correlations differ**: ours divides each pairwise covariance by the "
            "columns' whole standard deviations (``df.std()``) and clamps to ±1, where pandas takes both "
            "from the same complete pairs; at 10 % NaN they were up to a few hundredths apart",
            (Same("pd.DataFrame(mn).cov().to_numpy()", "ts.cov_matrix_skipna_np(mn)", rtol=1e-10),
             Same("np.clip(pd.DataFrame(mn).cov().to_numpy() / np.outer(pd.DataFrame(mn).std(), "
                  "pd.DataFrame(mn).std()), -1, 1)", "ts.corr_matrix_skipna_np(mn)", rtol=1e-10),
             Differ("pd.DataFrame(mn).corr().to_numpy()", "ts.corr_matrix_skipna_np(mn)", 1e-3, 0.05))),
    )),
    Section("bottleneck", "bottleneck", (
        Row("``move_mean(x, w)``, ``move_std(x, w, ddof=1)``, ``move_var``",
            ":func:`rolling_mean_np`, :func:`rolling_std_np`, :func:`rolling_var_np`",
            "full windows only (bottleneck pads the first w − 1 with NaN)",
            (Same("bn.move_mean(x, 9)[8:]", "ts.rolling_mean_np(x, 9)", rtol=1e-12),
             Same("bn.move_std(x, 9, ddof=1)[8:]", "ts.rolling_std_np(x, 9)", rtol=1e-10),
             Same("bn.move_var(x, 9, ddof=1)[8:]", "ts.rolling_var_np(x, 9)", rtol=1e-10))),
        Row("``move_mean(x, w, min_count=m)`` with NaN", ":func:`rolling_multi_np` ``(x, w, m, nan_policy=\"ignore\")``",
            "full windows only",
            (Same("bn.move_mean(xn, 9, min_count=5)[8:]", "ts.rolling_multi_np(xn, 9, 5, nan_policy='ignore')[0]",
                  rtol=1e-12),)),
        Row("``move_min``, ``move_max``, ``move_median``", ":func:`rolling_min`, :func:`rolling_max`, :func:`rolling_median`",
            "the same values without NaN; ``rolling_min`` and ``rolling_max`` can skip a NaN that bottleneck "
            "propagates (see the pandas table)",
            (Same("bn.move_min(x, 9)[8:]", "ts.rolling_min(x, 9)"),
             Same("bn.move_max(x, 9)[8:]", "ts.rolling_max(x, 9)"),
             Same("bn.move_median(x, 9)", "ts.rolling_median(x, 9)"),
             Differ("bn.move_min(np.array([1.0, np.nan]), 2)[1:]", "ts.rolling_min(np.array([1.0, np.nan]), 2)",
                    0, 1, "nan"))),
        Row("``nanmean``, ``nanstd(ddof=1)``, ``nanvar(ddof=1)``",
            ":func:`mean_skipna_np`, :func:`std_skipna_np`, :func:`var_skipna_np`", "",
            (Same("bn.nanmean(xn)", "ts.mean_skipna_np(xn)"), Same("bn.nanstd(xn, ddof=1)", "ts.std_skipna_np(xn)"),
             Same("bn.nanvar(xn, ddof=1)", "ts.var_skipna_np(xn)"))),
        Row("``nanmedian``", ":func:`median_skipna_np`", "also drops infinities",
            (Same("bn.nanmedian(xn)", "ts.median_skipna_np(xn)"),
             Same("bn.nanmedian(xi[np.isfinite(xi)])", "ts.median_skipna_np(xi)"))),
    )),
)
