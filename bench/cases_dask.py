"""The companion package on Dask: what the distributed path costs and gains.

    python bench/bench.py dask            # the rows, through the common runner
    python bench/cases_dask.py            # the resampling figures alone, fewer repeats
"""
from __future__ import annotations

import atexit
import sys
import time

import numpy as np

import tarnel_stats_rs as ts
from bench import Case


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


def cases() -> list[Case]:
    return resampling_cases()


if __name__ == "__main__":
    resampling_figures(int(sys.argv[1]) if len(sys.argv) > 1 else 2)
