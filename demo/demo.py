"""What tarnel_stats_rs can say about 309 years of sunspot counts."""
import pathlib

import numpy as np

import tarnel_stats_rs as ts

DATA = pathlib.Path(__file__).with_name("sunspots_yearly.csv")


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
          f"5-95% winsorized mean {ts.winsorized_mean_np(spots, 5, 95):.2f}, Huber {ts.huber_location_np(spots):.2f}")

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

    # Section: the fused rolling engine, rolling order statistics, rolling pairwise and autocorrelation.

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

    # Section: correlation tests, effect sizes, chi-square and normality.

    # Section: resampling.

    # Section: autocorrelation, serial-correlation diagnostics and spectra.

    # Section: unit roots and stationarity.


if __name__ == "__main__":
    main()
