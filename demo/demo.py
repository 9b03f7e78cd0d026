"""What tarnel_stats_rs can say about 309 years of sunspot counts."""
import pathlib

import numpy as np

import tarnel_stats_rs as ts

DATA = pathlib.Path(__file__).with_name("sunspots_yearly.csv")
FIGURE = pathlib.Path(__file__).with_name("sunspots.png")


def draw(years: np.ndarray, spots: np.ndarray, path: pathlib.Path) -> None:
    """The series with its 11-year rolling mean and band, and its spectrum with the dominant period."""
    import matplotlib
    matplotlib.use("Agg")  # a file, not a window: the demo runs on machines without a display
    import matplotlib.pyplot as plt

    window = 11
    means, stds = ts.rolling_mean_std_np(spots, window)
    centre = years[window // 2: len(years) - window // 2]  # entry i describes years i .. i + window - 1
    anomalies = spots - ts.mean_np(spots)
    freqs, power = ts.periodogram(anomalies)
    peak = ts.dominant_frequency(anomalies)

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 7), layout="constrained")
    top.plot(years, spots, color="0.6", lw=0.8, label="yearly sunspot number")
    top.plot(centre, means, color="C0", lw=2, label=f"{window}-year rolling mean")
    # counts are never negative, so the band's lower edge stops at zero
    top.fill_between(centre, np.maximum(means - 2 * stds, 0.0), means + 2 * stds, color="C0", alpha=0.15,
                     label="rolling mean ± 2 rolling std (clipped at 0)")
    top.set(xlabel="year", ylabel="sunspot number", xlim=(years[0], years[-1]),
            title=f"Yearly sunspot numbers {years[0]}-{years[-1]}")
    top.legend(loc="upper left", fontsize=8)
    bottom.plot(freqs[1:], power[1:], color="C2")
    bottom.axvline(peak, color="C3", ls="--", lw=1)
    bottom.annotate(f"dominant period {1 / peak:.1f} years", (peak, power[1:].max()), xytext=(10, -14),
                    textcoords="offset points", color="C3")
    bottom.set(xlabel="frequency (cycles per year)", ylabel="power", xlim=(0, 0.5),
               title="Periodogram of the anomalies")
    fig.savefig(path, dpi=100)
    plt.close(fig)


def main() -> None:
    table = np.loadtxt(DATA, delimiter=",", comments="#")
    years, spots = table[:, 0].astype(int), np.ascontiguousarray(table[:, 1])
    print(f"Yearly sunspot numbers {years[0]}-{years[-1]} ({len(spots)} years)\n")

    print("Moments")
    print(f"  mean {ts.mean_np(spots):8.2f}   std {ts.std_np(spots):7.2f}   variance {ts.var_np(spots):9.2f}")
    print(f"  skewness {ts.skew_np(spots):.3f} (a long upper tail)   excess kurtosis {ts.kurtosis_np(spots):.3f}")
    z = ts.zscore_np(spots)
    top = np.argsort(z)[-3:][::-1]
    print("  most extreme years: " + ", ".join(f"{years[i]} (z = {z[i]:.2f})" for i in top))

    centuries = spots[:300].reshape(3, 100)
    means = ts.mean_axis_np(centuries, 1)
    print("  mean by century: " + ", ".join(f"{1700 + 100 * k}s {m:.1f}" for k, m in enumerate(means)))
    decades = ts.mean_over_last_axis_dyn_np(spots[:300].reshape(30, 10))
    k = int(np.argmax(decades))
    print(f"  most active decade: {1700 + 10 * k}-{1709 + 10 * k} (mean {decades[k]:.1f})")

    gappy = spots.copy()
    gappy[::7] = np.nan  # as if every seventh year had gone unrecorded
    print(f"  with every 7th year missing: mean {ts.mean_np(gappy)} (propagate), "
          f"{ts.mean_skipna_np(gappy):.2f} (skip), std {ts.std_nan_np(gappy):.2f}")

    print("\nQuantiles and robust estimators")
    q1, q3, iqr = ts.iqr_np(spots)
    print(f"  median {ts.median_np(spots):.1f}   quartiles {q1:.1f} / {q3:.1f} (IQR {iqr:.1f})   "
          f"90th percentile {ts.percentile_np(spots, 90):.1f}")
    print(f"  robust scale: MAD x 1.4826 = {ts.mad_std_np(spots):.2f}, Qn = {ts.qn_scale_np(spots):.2f}, "
          f"biweight midvariance = {ts.biweight_midvariance_np(spots):.1f}")
    print(f"  robust location: 10% trimmed mean {ts.trimmed_mean_np(spots, 0.1):.2f}, "
          f"5-95% winsorized mean {ts.winsorized_mean_np(spots, 5, 95):.2f}")
    print(f"  Huber {ts.huber_location_np(spots, 1.345, 30):.2f} (k 1.345 x 1.4826 MAD scale, "
          "at most 30 iterations)")

    print("\nThe solar cycle through rolling windows")
    window = 11  # about one solar cycle
    means, stds = ts.rolling_mean_std_np(spots, window)
    k = int(np.argmax(means))
    print(f"  {window}-year mean peaks at {means[k]:.1f} for {years[k]}-{years[k + window - 1]}, "
          f"lowest {means.min():.1f} for {years[int(np.argmin(means))]}-{years[int(np.argmin(means)) + window - 1]}")
    print(f"  {window}-year std ranges {stds.min():.1f} to {stds.max():.1f}")
    smooth = ts.ewma_np(spots, 0.2)
    print(f"  exponentially weighted average (alpha 0.2) ends at {smooth[-1]:.1f}; "
          f"last year's count {spots[-1]:.1f}")
    lagged = ts.corr_np(spots[:-11], spots[11:])
    print(f"  correlation with the count 11 years later: {lagged:.3f}; "
          f"5 years later: {ts.corr_np(spots[:-5], spots[5:]):.3f} (half a cycle out of phase)")

    print("\nHow unusual were the busiest years, if the counts were normal?")
    mu, sigma = ts.mean_np(spots), ts.std_np(spots)
    tail = ts.norm_sf(np.array([spots.max()]), mu, sigma)[0]
    print(f"  P(count >= {spots.max():.0f}) = {tail:.2e} under N({mu:.1f}, {sigma:.1f}^2); "
          f"observed share {np.mean(spots >= spots.max()):.2e}")
    lo, hi = ts.norm_ppf(np.array([0.025, 0.975]), mu, sigma)
    print(f"  the normal 95% band is {lo:.1f} to {hi:.1f}: a negative lower bound, so counts are not normal")
    quiet = spots[spots > 0]
    lam = 1.0 / ts.mean_np(quiet)
    print(f"  an exponential fit (rate {lam:.4f}) puts the median year at {ts.exp_ppf(np.array([0.5]), lam)[0]:.1f} "
          f"against an observed {ts.median_np(quiet):.1f}")

    # Section: robust policies and transforms.
    print("\nRobust policies and transforms")
    c, max_iter, tol = 1.345, 50, 1e-6  # the class's defaults, spelled out to print them
    huber = ts.RobustStats(location="huber", scale="qn", c=c, max_iter=max_iter, tol=tol)
    loc, scale = huber.fit(spots)
    print(f"  {huber!r}")
    print(f"  Huber location {loc:.2f} (c {c} x Qn scale {scale:.2f}, at most {max_iter} iterations, "
          f"tol {tol:g}); median/MAD gives "
          + "{:.2f} / {:.2f}".format(*ts.robust_fit(spots)))
    z = huber.score(spots)
    print(f"  robust z-scores above 3 in {', '.join(str(y) for y in years[z > 3])}")
    flagged = ts.iqr_outliers_np(spots)
    print(f"  outside 1.5 IQR fences: {int(flagged.sum())} years, the largest {spots[flagged].max():.1f}")
    smooth = ts.rolling_median(spots, 11)
    k = int(np.nanargmax(smooth))
    print(f"  11-year rolling median peaks at {smooth[k]:.1f} for {years[k] - 10}-{years[k]}")
    change = ts.pct_change_np(spots, 1)
    print(f"  year-on-year change: median {ts.median_skipna_np(change) * 100:.0f}%, "
          f"rising years {int((ts.sign_mask_np(ts.diff_np(spots)) > 0).sum())} of {len(spots) - 1}")
    bins = ts.quantile_bins_np(spots, 4)
    print("  quartile bins hold " + ", ".join(str(int(c)) for c in np.bincount(bins)) + " years; top-bin "
          f"years start at {spots[bins == 3].min():.1f}")
    clipped = ts.winsorize_np(spots, 0.05, 0.95)
    print(f"  winsorized 5-95%: mean {ts.mean_np(spots):.2f} -> {ts.mean_np(clipped):.2f}")


    # Section: the fused rolling engine, rolling order statistics, rolling pairwise and autocorrelation.
    print("\nSolar cycles in sliding windows")
    lo, hi, count = ts.rolling_multi_np(spots, 11, alignment="centered", stats=["min", "max", "count"])
    k = int(np.argmax(hi - lo))
    print(f"  widest swing within a centred 11-year span: {lo[k]:.1f} to {hi[k]:.1f} around {years[k]}")
    busy = ts.rolling_pct_above(spots, float(np.median(spots)), 22)
    k = int(np.argmax(busy))
    print(f"  busiest 22 years: {years[k]}-{years[k + 21]}, {100 * busy[k]:.0f}% of years above the median count")
    cv = ts.rolling_cv(spots, 11)
    print(f"  11-year coefficient of variation from {np.nanmin(cv):.2f} to {np.nanmax(cv):.2f}")
    ac = ts.rolling_autocorr_multi(spots, [1, 5, 11], 60)
    print(f"  60-year windows: lag-1 autocorrelation {ac[:, 0].mean():.2f} on average, lag 5 {ac[:, 1].mean():.2f}, "
          f"lag 11 {ac[:, 2].mean():.2f}")
    trend = np.arange(len(spots), dtype=float)
    slope, _ = ts.rolling_linreg_skipna(trend, spots, 50)
    k = int(np.argmax(slope))
    print(f"  steepest 50-year rise: {slope[k]:+.2f} per year over {years[k]}-{years[k + 49]}")

    # Section: covariance matrices and the kernel density estimate.
    print("\nCovariance matrices and the density of yearly counts")
    lags = 12
    embed = np.column_stack([spots[k:len(spots) - lags + k] for k in range(lags)])  # year t, t+1, ..., t+11
    corr = ts.corr_matrix_np(embed)
    print("  correlation of a year with the next 1..11 years: "
          + " ".join(f"{corr[0, k]:+.2f}" for k in range(1, lags)))
    dist = ts.pairwise_euclidean_cols_np(embed)
    print(f"  symmetric: {ts.is_symmetric_np(corr, 0.0)}; trace {ts.trace_np(corr):.0f}; "
          f"mean distance to the series 11 years on {dist[0, 11] / np.sqrt(len(embed)):.1f} per year")
    grid, density = ts.kde_gaussian_np(spots, points=400)
    peak = grid[int(np.argmax(density))]
    print(f"  kernel density (Scott bandwidth): most common yearly count about {peak:.0f}; "
          f"a count of 150 is {np.interp(150.0, grid, density) / density.max():.0%} as likely")

    # Section: tests of means, variances and ranks.
    print("\nTests of means, variances and ranks: the 18th century against the 20th")
    early, late = np.ascontiguousarray(spots[:100]), np.ascontiguousarray(spots[200:300])
    welch = ts.t_test_2samp_np(late, early, False)
    lo, hi = ts.mean_diff_ci_np(late, early, 0.05, False)
    print(f"  Welch t = {welch['statistic']:.2f} on {welch['df']:.1f} df, p = {welch['pvalue']:.2g}; "
          f"the 1900s were busier by {lo:.1f} to {hi:.1f} spots a year (95%)")
    thirds = [np.ascontiguousarray(spots[i:i + 100]) for i in (0, 100, 200)]
    anova, levene = ts.f_test_oneway_np(thirds), ts.levene_test_np(thirds)
    print(f"  three centuries: ANOVA F = {anova['statistic']:.2f} (p = {anova['pvalue']:.3f}), "
          f"eta^2 = {ts.anova_effect_sizes_np(thirds)['eta_squared']:.3f}; "
          f"Levene W = {levene['statistic']:.2f} (p = {levene['pvalue']:.3f})")
    mw = ts.mann_whitney_u_np(late, early, "greater")
    print(f"  Mann-Whitney U = {mw['statistic']:.0f}, one-sided p = {mw['pvalue']:.2g}")
    ks = ts.ks_1samp_np(spots, "norm", [mu, sigma])
    print(f"  Kolmogorov-Smirnov against N({mu:.1f}, {sigma:.1f}^2): D = {ks['statistic']:.3f}, "
          f"p = {ks['pvalue']:.2g}: the counts are not normal")
    quiet_years = float(np.sum(spots < 20))
    prop = ts.proportion_ztest_np(quiet_years, float(len(spots)), 0.25)
    print(f"  share of years under 20 spots: {prop['proportion']:.3f} (z = {prop['statistic']:.2f} against 25%, "
          f"p = {prop['pvalue']:.2g})")

    # Section: correlation tests, effect sizes, chi-square and normality.
    print("\nCorrelation tests, effect sizes, chi-square and normality")
    now, later = spots[:-11], spots[11:]
    pear, spear = ts.pearson_corr_test_np(now, later), ts.spearman_corr_test_np(now, later)
    ci = ts.corr_ci_np(now, later)
    print(f"  count vs 11 years later: Pearson r {pear['correlation']:.3f} (p {pear['pvalue']:.2g}, "
          f"95% CI {ci['ci_lower']:.3f} to {ci['ci_upper']:.3f}), Spearman {spear['correlation']:.3f}")
    early, late = spots[:154], spots[154:]
    cliff = ts.cliffs_delta_np(late, early)
    print(f"  second half of the record against the first: Cohen's d {ts.cohens_d_2samp_np(late, early, True):.3f}, "
          f"Cliff's delta {cliff['delta']:.3f} ({cliff['magnitude']})")
    active = spots[:300] > ts.median_np(spots)
    by_century = np.array([[np.sum(c), np.sum(~c)] for c in active.reshape(3, 100)], dtype=float)
    chi = ts.chi2_independence_np(by_century)
    print(f"  active years per century {by_century[:, 0].astype(int).tolist()}: "
          f"chi-square {chi['statistic']:.2f} on {chi['df']:.0f} df, p {chi['pvalue']:.3f}")
    normal = ts.normality_summary_np(spots)
    print(f"  normality: skewness {normal['skewness']:.3f}, Jarque-Bera {normal['jb_statistic']:.1f} "
          f"(p {normal['jb_pvalue']:.1e}), Anderson-Darling {normal['ad_statistic']:.2f}")
    raw = np.array([pear["pvalue"], spear["pvalue"], chi["pvalue"], normal["jb_pvalue"]])
    print("  the four p-values after Holm: " + ", ".join(f"{p:.2g}" for p in ts.p_adjust_np(raw, "holm")))

    # Section: resampling.
    print("\nResampling (seeded: the same numbers on any machine)")
    est, lo, hi = ts.bootstrap_ci(spots, "median", 2000, 0.95, 7)
    print(f"  median {est:.1f} (mean of 2000 bootstrap medians), 95% percentile interval {lo:.1f} to {hi:.1f}")
    est, lo, hi = ts.bootstrap_bca_ci(spots, "mean", 2000, 0.95, 7)
    _, t_lo, t_hi = ts.bootstrap_t_ci_mean(spots, 2000, 0.95, 7)
    print(f"  mean {est:.2f}: BCa interval {lo:.2f} to {hi:.2f}, studentized {t_lo:.2f} to {t_hi:.2f}")
    _, lo, hi = ts.circular_block_bootstrap_mean_ci(spots, 11, 2000, 0.95, 7)
    print(f"  resampling whole 11-year cycles widens the interval of the mean to {lo:.2f} to {hi:.2f}")
    est, bias, se = ts.jackknife_mean(spots)
    print(f"  jackknife standard error of the mean {se:.2f} (bias {bias:.1e})")
    r, p = ts.permutation_corr_test(spots[:-11], spots[11:], 2000, "greater", 7)
    print(f"  correlation with the count 11 years later {r:.3f}: permutation p = {p:.4f} (2000 shuffles)")
    d, p = ts.permutation_mean_diff_test(spots[-100:], spots[:100], 2000, "greater", 7)
    print(f"  the last century averages {d:.1f} more spots than the first: permutation p = {p:.4f}")

    # Section: autocorrelation, serial-correlation diagnostics and spectra.
    print("\nThe solar cycle in the autocorrelation and the spectrum")
    r = ts.acf(spots, 30)
    peak = 5 + int(np.argmax(r[5:16]))
    print(f"  autocorrelation falls to zero at lag {ts.acf_zero_crossing(spots)} and peaks again at lag {peak} "
          f"(r = {r[peak]:.2f})")
    p = ts.pacf(spots, 5)
    print("  partial autocorrelations at lags 1-3: " + ", ".join(f"{v:.2f}" for v in p[1:4])
          + f" (Burg: {ts.pacf_burg(spots, 2)[2]:.2f} at lag 2)")
    q, pvalue = ts.ljung_box(spots, 10)
    n_runs, z, _ = ts.runs_test(spots)
    print(f"  Ljung-Box over 10 lags Q = {q:.0f} (p = {pvalue:.1e}); {n_runs} runs about the median (z = {z:.1f})")
    anomalies = spots - ts.mean_np(spots)
    print(f"  dominant frequency {ts.dominant_frequency(anomalies):.4f} cycles/year, "
          f"a period of {1 / ts.dominant_frequency(anomalies):.1f} years")
    freqs, psd = ts.welch_psd(spots, 128)
    k = 1 + int(np.argmax(psd[1:]))
    share = ts.band_power(anomalies, 1 / 12.5, 1 / 9.5) / ts.band_power(anomalies)
    print(f"  Welch estimate (128-year Hann segments) peaks at a {1 / freqs[k]:.1f}-year period; "
          f"periods of 9.5-12.5 years hold {100 * share:.0f}% of the variance")

    # Section: unit roots and stationarity.
    print("\nIs the sunspot series stationary?")

    def verdict(p: float) -> str:
        return "rejected" if p < 0.05 else "not rejected"

    t, p = ts.adf_test(spots, "c", 9)
    print(f"  augmented Dickey-Fuller (constant, 9 lags): t = {t:.2f}, p = {p:.4f}: unit root {verdict(p)} at 5%")
    z, p = ts.pp_test(spots)
    print(f"  Phillips-Perron Z_t = {z:.2f}, p = {p:.2e}: unit root {verdict(p)}")
    stat, p = ts.kpss_test(spots, "c")
    print(f"  KPSS around a constant level: {stat:.3f}, p = {p:.3f}: level stationarity {verdict(p)}")
    stat, brk, p = ts.zivot_andrews_test(spots)
    print(f"  Zivot-Andrews, one break in level and trend: t = {stat:.2f} at {years[brk]}, p = {p:.2f}")
    seasonal = ts.seasonal_unit_root_test(spots, 11)
    print("  ADF of the level and of the 11- and 22-year differences: "
          + ", ".join(f"lag {lag}: t = {t:.2f}" for lag, t, _ in seasonal))

    draw(years, spots, FIGURE)
    print(f"\nFigure: {FIGURE}")


if __name__ == "__main__":
    main()
