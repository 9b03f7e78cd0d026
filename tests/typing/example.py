"""A small typed caller; `mypy --strict` must accept it against the installed stubs."""
import numpy as np
from numpy.typing import NDArray

import tarnel_stats_rs as ts


def summary(x: NDArray[np.float64]) -> dict[str, float]:
    q1, q3, iqr = ts.iqr_np(x)
    mean, var, count = ts.welford_np(x)
    out: dict[str, float] = {
        "mean": ts.mean_np(x),
        "std": ts.std_np(x),
        "median": ts.median_np(x),
        "iqr": iqr,
        "q1": q1,
        "q3": q3,
        "welford_var": var,
        "count": float(count),
        "huber": ts.huber_location_np(x, k=1.5),
    }
    return out


def smoothed(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    means, stds = ts.rolling_mean_std_np(x, window)
    return means + ts.rolling_std_np(x, window) * 0.0 + stds * 0.0


def guarded_mean(x: NDArray[np.float64]) -> float | None:
    try:
        return ts.mean_np(x)
    except ts.KernelFault:
        return None


VERSION: str = ts.__version__


if __name__ == "__main__":
    data = np.random.default_rng(0).standard_normal(100)
    print(summary(data), smoothed(data, 5)[:3])
