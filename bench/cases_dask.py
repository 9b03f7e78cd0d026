"""The companion package over dask: in-process rows for bench.py, and the
figures that need a cluster (peak memory per worker, the exact median of a
series larger than one worker's memory), run on their own:

    python bench/cases_dask.py figures [n] [chunk] [rolling,moments,median]
    # default: all three figures, 2e8 values in chunks of 1e7
    python bench/cases_dask.py resampling [repeats]
    # the distributed resampling timings alone: single call, one worker, two workers

Sections: chunked families (this file, first), then distributed resampling.
"""
from __future__ import annotations

import atexit
import resource
import sys
import time

import numpy as np

try:
    import dask
    import dask.array as da
    import tarnel_stats_dask as tsd
except ImportError:  # the dask extra is not installed: no rows
    dask = None

import tarnel_stats_rs as ts


# ---------------------------------------------------------------------------
# Chunked families: in-process rows (synchronous scheduler, so the ratio
# measures the chunked algorithm, not the scheduler)

def _chunked_cases():
    from bench import Case

    rng = np.random.default_rng(0)
    x = rng.standard_normal(1_000_000)
    d = da.from_array(x, chunks=100_000)
    sync = {"scheduler": "synchronous"}
    return [
        Case("dask median_np n=1e6 (10 chunks, exact)", lambda: tsd.median_np(d).compute(**sync),
             "numpy.median (in memory)", lambda: np.median(x)),
        Case("dask percentile_np n=1e6 q=37 (exact)", lambda: tsd.percentile_np(d, 37.0).compute(**sync),
             "dask.array.percentile (approx.)", lambda: da.percentile(d, 37.0).compute(**sync)),
        Case("dask var_np n=1e6 (10 chunks)", lambda: tsd.var_np(d).compute(**sync),
             "dask.array.var", lambda: d.var(ddof=1).compute(**sync)),
        Case("dask rolling_multi_np n=1e6 w=100 4 stats",
             lambda: dask.compute(tsd.rolling_multi_np(d, 100, stats=["mean", "std", "min", "max"]), **sync),
             "one call, in memory",
             lambda: ts.rolling_multi_np(x, 100, stats=["mean", "std", "min", "max"])),
    ]


# ---------------------------------------------------------------------------
# Threaded scheduler (dask's default for arrays): 4e7 values in 10 chunks (a
# series, and a tall 8-column matrix for the covariance),
# against what a dask user writes today, and the gain of a second thread
# (ours against Dask's own in the same run: the native kernels give up the
# interpreter lock, so a second thread should help ours at least as much)

_BIG = {}


def _big():
    """The 4e7-value series and its dask array, made on first use only (the
    rows of other families never pay for it)."""
    if "d" not in _BIG:
        x = np.random.default_rng(1).standard_normal(40_000_000) * 3.0 + 10.0
        _BIG["x"], _BIG["d"] = x, da.from_array(x, chunks=4_000_000)
    return _BIG["d"]


def _tall():
    """4e7 values as a (5e6, 8) matrix in 10 row chunks, made on first use."""
    if "tall" not in _BIG:
        t = np.random.default_rng(2).standard_normal((5_000_000, 8)) * 2.0 + 100.0
        _BIG["tall"] = da.from_array(t, chunks=(500_000, 8))
    return _BIG["tall"]


def _threads(n):
    return {"scheduler": "threads", "num_workers": n}


def _threaded_cases():
    from bench import Case

    def ours(n):
        return lambda: dask.compute(tsd.mean_np(_big()), tsd.std_np(_big()), **_threads(n))

    def theirs(n):
        return lambda: dask.compute(_big().mean(), _big().std(ddof=1), **_threads(n))

    def cov_ours(n):
        return lambda: tsd.cov_matrix_np(_tall()).compute(**_threads(n))

    def cov_theirs(n):
        return lambda: da.cov(_tall(), rowvar=False).compute(**_threads(n))

    return [
        Case("dask mean+std n=4e7 (10 chunks, 2 threads)", ours(2),
             "x.mean(), x.std() (2 threads)", theirs(2), target=1.2),
        Case("dask mean+std n=4e7, 2 threads vs 1", ours(2), "tarnel_stats_dask, 1 thread", ours(1)),
        Case("dask's x.mean(), x.std() n=4e7, 2 thr vs 1", theirs(2), "x.mean(), x.std(), 1 thread", theirs(1)),
        Case("dask cov_matrix_np 5e6x8 (10 chunks, 2 thr)", cov_ours(2),
             "da.cov(x, rowvar=False) (2 threads)", cov_theirs(2), target=1.0),
        Case("dask cov_matrix_np 5e6x8, 2 threads vs 1", cov_ours(2), "tarnel_stats_dask, 1 thread", cov_ours(1)),
        Case("dask's da.cov 5e6x8, 2 threads vs 1", cov_theirs(2), "da.cov, 1 thread", cov_theirs(1)),
    ]


# ---------------------------------------------------------------------------
# Distributed resampling
#
# Each call is timed three ways in one process: on a LocalCluster of two
# worker processes (one thread each), on a LocalCluster of one such worker,
# and as the single in-process call of tarnel_stats_rs (which already uses
# every core through its pool).  Two ratios per call: two workers against one
# (the scaling of the split, target 1.7x), and two workers against the single
# call (the overhead of the distributed path, target within 15 %, that is a
# speed of at least 1 / 1.15).  Every distributed result is checked bit for
# bit against the single call.

_clusters: dict[int, object] = {}


def _client(workers: int):
    """A LocalCluster of `workers` one-thread processes, started on first use
    and closed at exit."""
    if workers not in _clusters:
        from distributed import Client, LocalCluster
        cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                               host="127.0.0.1", dashboard_address=None)
        client = Client(cluster, set_as_default=False)
        client.wait_for_workers(workers)
        _clusters[workers] = client

        def close(client=client, cluster=cluster):
            client.close()
            cluster.close()
        atexit.register(close)
    return _clusters[workers]


def _on(workers: int, name: str, args: tuple, expected):
    """A call of tarnel_stats_dask's `name` computed on the cluster."""
    def run():
        import tarnel_stats_dask as tsd
        client = _client(workers)
        with client.as_current():
            result = getattr(tsd, name)(*args).compute()
        if result != expected():
            raise AssertionError(f"{name} on {workers} worker(s) differs from the single call")
        return result
    return run


def _resampling_calls():
    rng = np.random.default_rng(7)
    x5 = rng.standard_normal(100_000)
    x4 = rng.standard_normal(10_000)
    y4 = 0.1 * x4 + rng.standard_normal(10_000)
    return [
        ("bootstrap_ci median B=2e4 n=1e5", "bootstrap_ci", (x5, "median", 20_000, 0.95, 3)),
        ("permutation_corr_test P=1e5 n=1e4", "permutation_corr_test", (x4, y4, 100_000, "two-sided", 3)),
    ]


def resampling_cases() -> list[Case]:
    from bench import Case

    rows = []
    for label, name, args in _resampling_calls():
        single = getattr(ts, name)
        memo = {}

        def expected(single=single, args=args, memo=memo):
            if "value" not in memo:
                memo["value"] = single(*args)
            return memo["value"]
        two = _on(2, name, args, expected)
        rows.append(Case(f"dask {label}, 2 workers vs 1", two, "tarnel_stats_dask, 1 worker",
                         _on(1, name, args, expected), target=1.7))
        rows.append(Case(f"dask {label}, 2 workers vs single call", two, "tarnel_stats_rs (pool)",
                         lambda single=single, args=args: single(*args), target=1 / 1.15))
    return rows


def resampling_figures(repeats: int = 2) -> None:
    """The three timings of each call, interleaved, best of `repeats`."""
    import os
    load = os.getloadavg()
    print(f"load average before: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f} on {os.cpu_count()} cores")
    for label, name, args in _resampling_calls():
        single = getattr(ts, name)
        expected_value = single(*args)
        runs = {"single call": lambda: single(*args),
                "1 worker": _on(1, name, args, lambda: expected_value),
                "2 workers": _on(2, name, args, lambda: expected_value)}
        tiny = (args[0][:1000], *args[1:]) if name == "bootstrap_ci" else (args[0][:1000], args[1][:1000],
                                                                           *args[2:])
        for workers in (1, 2):  # start the clusters, load the module on the workers
            _on(workers, name, tiny, lambda: single(*tiny))()
        best = dict.fromkeys(runs, float("inf"))
        for _ in range(repeats):
            for key, run in runs.items():
                t0 = time.perf_counter()
                run()
                best[key] = min(best[key], time.perf_counter() - t0)
        print(f"{label}: single call {best['single call']:.2f} s, 1 worker {best['1 worker']:.2f} s, "
              f"2 workers {best['2 workers']:.2f} s; 2 workers vs 1: {best['1 worker'] / best['2 workers']:.2f}x, "
              f"2 workers vs single call: {best['single call'] / best['2 workers']:.2f}x "
              f"(overhead {100 * (best['2 workers'] / best['single call'] - 1):+.0f} %)")
    load = os.getloadavg()
    print(f"load average after: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")



def cases():
    if dask is None:
        return []
    return _chunked_cases() + _threaded_cases() + resampling_cases()


# ---------------------------------------------------------------------------
# Figures on a two-worker LocalCluster

def _peak_rss_mb() -> float:
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0


def _on_fresh_cluster(build, label):
    """Run one computation on a new two-process cluster, so that each worker's
    lifetime peak resident memory belongs to this computation alone."""
    import distributed

    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  memory_limit=0) as cluster, distributed.Client(cluster) as client:
        base = client.run(_peak_rss_mb)
        graph = build()
        t0 = time.perf_counter()
        result = dask.compute(graph)[0]
        elapsed = time.perf_counter() - t0
        peaks = client.run(_peak_rss_mb)
    print(f"{label}: {elapsed:7.2f} s; peak RSS per worker (MB): "
          + ", ".join(f"{p:.0f} (idle {base[w]:.0f})" for w, p in sorted(peaks.items())), flush=True)
    return result, elapsed, peaks


def figures(n: int, chunk: int, which=("rolling", "moments", "median")) -> None:
    def series():
        # lazily generated: each chunk is drawn inside its task, never on the client
        return da.random.default_rng(20261213).standard_normal(n, chunks=chunk)

    print(f"n = {n:.3g} values ({n * 8 / 1e9:.2f} GB) in chunks of {chunk:.3g}", flush=True)
    if "rolling" in which:
        _on_fresh_cluster(lambda: [o.sum() for o in tsd.rolling_multi_np(
            series(), 100, stats=["mean", "std", "min", "max"])],
            "rolling_multi_np w=100 (mean, std, min, max), sums of the outputs")
    if "moments" in which:
        _on_fresh_cluster(lambda: [tsd.mean_np(series()), tsd.var_np(series()), tsd.std_np(series()),
                                   tsd.skew_np(series()), tsd.kurtosis_np(series())],
                          "mean, var, std, skew, kurtosis (one pass, shared)")
    if "median" not in which:
        return
    med, t_ours, _ = _on_fresh_cluster(lambda: tsd.median_np(series()),
                                       "exact median_np (2 passes)")
    with dask.config.set(scheduler="threads"):
        t0 = time.perf_counter()
        x = series().compute()
        t_mat = time.perf_counter() - t0
    t0 = time.perf_counter()
    ref = np.median(x)
    t_np = time.perf_counter() - t0
    print(f"numpy.median on the materialised array: {t_np:.2f} s (+ {t_mat:.2f} s to materialise it); "
          f"client peak RSS {_peak_rss_mb():.0f} MB; equal to ours bit for bit: "
          f"{np.float64(med).tobytes() == np.float64(ref).tobytes()} "
          f"(and to median_np: {np.float64(med).tobytes() == np.float64(ts.median_np(x)).tobytes()})",
          flush=True)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "figures":
        n = int(float(sys.argv[2])) if len(sys.argv) > 2 else 200_000_000
        chunk = int(float(sys.argv[3])) if len(sys.argv) > 3 else 10_000_000
        which = sys.argv[4].split(",") if len(sys.argv) > 4 else ("rolling", "moments", "median")
        figures(n, chunk, which)
    elif len(sys.argv) > 1 and sys.argv[1] == "resampling":
        resampling_figures(int(sys.argv[2]) if len(sys.argv) > 2 else 2)
    else:
        print(__doc__)
