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


if __name__ == "__main__":
    main()
