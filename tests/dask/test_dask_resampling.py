"""Resampling spread by resample range over Dask schedulers.

The claim under test is bit-identity with the one-process call of
tarnel_stats_rs, draws included, whatever the scheduler, the number of tasks
and the range sizes; that bad input fails with the module's own exception
before anything reaches a scheduler; that a worker dying mid-run changes
nothing; and that a cancelled run leaves nothing running.
"""
import time

import numpy as np
import pytest

import tarnel_stats_rs as rs

dask = pytest.importorskip("dask")
pytest.importorskip("distributed")
tsd = pytest.importorskip("tarnel_stats_dask")

RNG = np.random.default_rng(20261213)
X = np.round(RNG.normal(size=41), 1)  # rounded: ties for the median draws
Y = 0.6 * X + RNG.normal(size=41)

# name -> arguments after the samples, with B where the split is made.  Every
# statistic of the functions that take one.
CASES = [
    ("bootstrap_mean", 1, lambda B: (B, 7)),
    ("bootstrap_mean_ci", 1, lambda B: (B, 0.9, 7)),
    *[("bootstrap_ci", 1, lambda B, s=s: (s, B, 0.9, 7)) for s in ("mean", "median", "std")],
    *[("bootstrap_ci_with_draws", 1, lambda B, s=s: (s, B, 0.9, 7)) for s in ("mean", "median", "std")],
    *[("bootstrap_se", 1, lambda B, s=s: (s, B, 7)) for s in ("mean", "median", "std")],
    *[("bootstrap_var", 1, lambda B, s=s: (s, B, 7)) for s in ("mean", "median", "std")],
    ("bootstrap_corr", 2, lambda B: (B, 0.9, 7)),
    ("bootstrap_t_ci_mean", 1, lambda B: (B, 0.9, 7)),
    *[("bootstrap_bca_ci", 1, lambda B, s=s: (s, B, 0.99, 7)) for s in ("mean", "median", "std")],
    *[("bayesian_bootstrap_ci", 1, lambda B, s=s: (s, B, 0.9, 7)) for s in ("mean", "median", "std")],
    *[("permutation_corr_test", 2, lambda B, a=a: (B, a, 7)) for a in ("two-sided", "less", "greater")],
    *[("permutation_mean_diff_test", 2, lambda B, a=a: (B, a, 7)) for a in ("two-sided", "less", "greater")],
]
IDS = [f"{name}-{i}" for i, (name, _, _) in enumerate(CASES)]
# An unknown statistic is no error for the spread functions: NaN, no draws.
SETTLED = [("bootstrap_se", 1, lambda B: ("unknown", B, 7)), ("bootstrap_var", 1, lambda B: ("unknown", B, 7))]


def samples(count, n=None):
    x, y = (X, Y) if n is None else (X[:n].copy(), Y[:n].copy())
    return (x, y)[:count]


def bits(value):
    """A result as the exact bits of every number in it, in order."""
    parts = value if isinstance(value, tuple) else (value,)
    return [np.asarray(p, dtype=np.float64).view(np.uint64).tolist() for p in parts]


def range_tasks(delayed_value):
    return sum("-range-" in str(key) for key in dict(delayed_value.__dask_graph__()))


# 33 resamples in 1, 2 and 7 ranges: sizes 33, 17 and 5 (no size divides 33).
@pytest.mark.parametrize("tasks, size", [(1, 33), (2, 17), (7, 5)])
@pytest.mark.parametrize("name, count, rest", CASES, ids=IDS)
def test_every_split_is_bit_identical_to_the_single_call(scheduler, name, count, rest, tasks, size):
    args = (*samples(count), *rest(33))
    spread = getattr(tsd, name)(*args, range_size=size)
    assert range_tasks(spread) == tasks
    assert bits(spread.compute()) == bits(getattr(rs, name)(*args))


@pytest.mark.parametrize("B, n, size", [(1, 41, 1), (9, 1, 2), (0, 41, 3), (5, 0, 1), (5, 3, 2)])
@pytest.mark.parametrize("name, count, rest", CASES + SETTLED,
                         ids=IDS + [f"{name}-unknown" for name, _, _ in SETTLED])
def test_small_and_degenerate_calls_match(scheduler, name, count, rest, B, n, size):
    # B = 1, n = 1, and the calls whose result needs no draws (no resamples,
    # an empty sample, n too small for the statistic).
    args = (*samples(count, n), *rest(B))
    assert bits(getattr(tsd, name)(*args, range_size=size).compute()) == bits(getattr(rs, name)(*args))


def test_a_dask_array_sample_is_taken_whole(scheduler):
    import dask.array as da
    lazy_x, lazy_y = da.from_array(X, chunks=10), da.from_array(Y, chunks=7)
    assert bits(tsd.bootstrap_corr(lazy_x, lazy_y, 30, 0.9, 2, range_size=4).compute()) == \
        bits(rs.bootstrap_corr(X, Y, 30, 0.9, 2))
    assert bits(tsd.stationary_bootstrap_mean_ci(lazy_x, 4, 30).compute()) == \
        bits(rs.stationary_bootstrap_mean_ci(X, 4, 30))


def test_default_ranges_split_a_long_run_and_keep_a_short_one_whole(scheduler):
    x = RNG.normal(size=20_000)
    assert range_tasks(tsd.bootstrap_ci(x, "median", 5_000, random_state=3)) > 1
    short = tsd.bootstrap_ci(X, "median", 50, random_state=3)
    assert range_tasks(short) == 1
    assert short.compute() == rs.bootstrap_ci(X, "median", 50, random_state=3)


@pytest.mark.parametrize("name", ["moving_block_bootstrap_mean_ci", "circular_block_bootstrap_mean_ci",
                                  "stationary_bootstrap_mean_ci"])
def test_block_bootstraps_run_as_one_task_with_the_same_result(scheduler, name):
    spread = getattr(tsd, name)(X, 3, 57, 0.9, 5)
    assert len(dict(spread.__dask_graph__())) <= 2  # the sample and the call
    assert bits(spread.compute()) == bits(getattr(rs, name)(X, 3, 57, 0.9, 5))


STRIDED = np.arange(20.0)[::2]
BAD = [
    ("bootstrap_ci", ([1.0, 2.0, 3.0], "mean", 10)),          # not an array
    ("bootstrap_ci", (STRIDED, "mean", 10)),                  # not contiguous
    ("bootstrap_ci", (X, "mode", 10)),                        # unknown statistic
    ("bootstrap_ci", (X, "mean", -1)),                        # negative B
    ("bootstrap_ci", (X, "mean", 10.0)),                      # non-integer B
    ("bootstrap_ci", (X, "mean", (1 << 24) + 1)),             # more than the module allows
    ("bootstrap_ci", (X, "mean", 10, 0.95, -3)),              # negative seed
    ("bootstrap_ci", (X, "mean", 10, 0.95, 1.5)),             # non-integer seed
    ("bootstrap_ci", (X, "mean", 10, "wide")),                # non-float conf
    ("bootstrap_ci", (X, "mean", 10, 1.5)),                   # conf outside (0, 1)
    ("bootstrap_mean_ci", (X, 10, float("nan"))),
    ("bootstrap_bca_ci", (X, "mean", 10, 0.0)),
    ("bootstrap_bca_ci", (X, "mode", 10)),
    ("bayesian_bootstrap_ci", (X, "Median", 10)),
    ("bootstrap_t_ci_mean", (X.astype(np.float32), 10)),      # wrong dtype
    ("bootstrap_corr", (X, np.ones((2, 2)), 10)),             # wrong ndim
    ("bootstrap_se", (X, 3, 10)),                             # non-text statistic
    ("permutation_corr_test", (X, Y, 10, "sideways")),
    ("permutation_mean_diff_test", (X, Y, 10, "two-sided", -1)),
    ("stationary_bootstrap_mean_ci", (X, 0.5, 10)),
    ("moving_block_bootstrap_mean_ci", (X, 3, -10)),
    ("circular_block_bootstrap_mean_ci", (X, 3, (1 << 24) + 1)),
    ("stationary_bootstrap_mean_ci", (X, 3, 10, -0.5)),       # conf outside (0, 1)
]


def scheduler_keys(scheduler):
    """The keys the cluster's scheduler holds.  Earlier tests' tasks may still
    be released while a test runs, so a test compares the keys that appear,
    not how many there are."""
    if scheduler == "sync":
        return set()
    return scheduler.run_on_scheduler(lambda dask_scheduler: set(dask_scheduler.tasks))


@pytest.mark.parametrize("name, args", BAD, ids=[f"{n}-{i}" for i, (n, _) in enumerate(BAD)])
def test_bad_input_raises_the_module_error_before_any_task(scheduler, name, args):
    with pytest.raises(BaseException) as expected:
        getattr(rs, name)(*args)
    before = scheduler_keys(scheduler)
    with pytest.raises(expected.type) as raised:
        getattr(tsd, name)(*args)
    assert str(raised.value) == str(expected.value)
    assert not scheduler_keys(scheduler) - before


def test_range_size_must_be_a_positive_integer():
    for bad in (0, -1, 2.5, True, np.int64(0), np.float64(5.0)):
        with pytest.raises(ValueError, match="range_size"):
            tsd.bootstrap_ci(X, "mean", 10, range_size=bad)


@pytest.mark.parametrize("size", [np.int64(5), np.int32(5), np.uint8(5)], ids=lambda v: type(v).__name__)
def test_range_size_as_a_numpy_integer(size):
    # The same ranges as the Python int 5, in every function that takes one.
    with dask.config.set(scheduler="synchronous"):
        for name, count, rest in CASES:
            args = (*samples(count), *rest(33))
            spread = getattr(tsd, name)(*args, range_size=size)
            assert range_tasks(spread) == 7, name
            assert bits(spread.compute()) == bits(getattr(rs, name)(*args)), name


def test_a_worker_killed_by_its_own_task_changes_nothing(cluster_client, tmp_path, monkeypatch):
    client = cluster_client
    native = tsd.resampling._native

    class KillsItsWorkerOnce:
        """The range entry, except that the range starting at `victim` ends
        its worker process the first time it runs (the marker file makes
        the second run, on whichever worker the scheduler picks, a normal
        one).  Defined here so that it travels to the workers by value."""

        def __init__(self, marker, victim):
            self.marker, self.victim = marker, victim

        def __call__(self, *args):
            import os
            from tarnel_stats_dask import _native
            if args[-2] == self.victim and not self.marker.exists():
                self.marker.write_text(str(os.getpid()))
                os._exit(1)
            # In this process the entry is the stand-in itself; the real one
            # is kept aside.  A worker has only the real one.
            real = getattr(_native, "real_bca_draws", _native.bootstrap_bca_ci_draws)
            return real(*args)

    marker = tmp_path / "killed"
    monkeypatch.setattr(native, "real_bca_draws", native.bootstrap_bca_ci_draws, raising=False)
    monkeypatch.setattr(native, "bootstrap_bca_ci_draws", KillsItsWorkerOnce(marker, 120))
    x = RNG.normal(size=2_000)
    args = (x, "median", 400, 0.9, 11)
    # The client is current but not put into dask's configuration: the nanny
    # hands that configuration to the worker it restarts, and a client in it
    # cannot travel.
    try:
        with client.as_current():
            result = tsd.bootstrap_bca_ci(*args, range_size=40).compute()
    finally:
        client.wait_for_workers(2, timeout=60)
    assert marker.exists(), "no worker was killed"
    assert bits(result) == bits(rs.bootstrap_bca_ci(*args))


def test_a_cancelled_run_leaves_no_task_running(cluster_client):
    client = cluster_client
    x = RNG.normal(size=20_000)
    with client.as_current():
        spread = tsd.permutation_corr_test(x, x[::-1].copy(), 4_000, range_size=40)
    future = client.compute(spread)
    deadline = time.monotonic() + 30
    while not any(client.processing().values()):
        assert time.monotonic() < deadline, "no range started"
        time.sleep(0.02)
    future.cancel()

    def ranges_left(dask_scheduler):
        return [str(k) for k in dask_scheduler.tasks if "permutation_corr_test" in str(k)]

    def executing(dask_worker):
        return len(dask_worker.state.executing)

    deadline = time.monotonic() + 30
    while client.run_on_scheduler(ranges_left) or any(client.run(executing).values()):
        assert time.monotonic() < deadline, "tasks still held or running after the cancel"
        time.sleep(0.05)


def _poisoned(values, chunks):
    """A dask array of `values` whose blocks raise if computed."""
    import dask.array as da

    def boom(block):
        raise RuntimeError("a task ran")
    return da.from_array(values, chunks=chunks).map_blocks(boom, dtype=values.dtype)


def test_building_runs_nothing_and_the_sample_is_one_key_every_range_reads():
    # blocks that raise if computed: building must not touch them
    spread = tsd.bootstrap_corr(_poisoned(X, 10), _poisoned(Y, 7), 30, 0.9, 2, range_size=4)
    graph = dict(spread.__dask_graph__())
    samples = [k for k in graph if str(k).startswith("sample-")]
    assert len(samples) == 2
    from dask.core import get_dependencies
    ranges = [k for k in graph if "-range-" in str(k)]
    assert len(ranges) == 8
    assert all(set(samples) <= get_dependencies(graph, k) for k in ranges)
    with pytest.raises(RuntimeError, match="a task ran"):
        spread.compute(scheduler="synchronous")
    block = tsd.moving_block_bootstrap_mean_ci(_poisoned(X, 10), 3, 20)
    assert sum(str(k).startswith("sample-") for k in dict(block.__dask_graph__())) == 1


LAZY_BAD = [
    # (call on dask samples, the module's call on NumPy samples of the same length and dtype)
    (lambda da: tsd.bootstrap_ci(da(X), "mode", 10), lambda: rs.bootstrap_ci(X, "mode", 10)),
    (lambda da: tsd.bootstrap_ci(da(X), "mean", 10, 1.5), lambda: rs.bootstrap_ci(X, "mean", 10, 1.5)),
    (lambda da: tsd.bootstrap_corr(da(X), da(Y), 10, 1.5), lambda: rs.bootstrap_corr(X, Y, 10, 1.5)),
    (lambda da: tsd.bootstrap_t_ci_mean(da(X.astype(np.float32)), 10),
     lambda: rs.bootstrap_t_ci_mean(X.astype(np.float32), 10)),
    (lambda da: tsd.bootstrap_mean(da(np.ones((4, 2))), 10), lambda: rs.bootstrap_mean(np.ones((4, 2)), 10)),
    (lambda da: tsd.permutation_corr_test(da(X), da(Y), 10, "sideways"),
     lambda: rs.permutation_corr_test(X, Y, 10, "sideways")),
    (lambda da: tsd.stationary_bootstrap_mean_ci(da(X), 3, 10, -0.5),
     lambda: rs.stationary_bootstrap_mean_ci(X, 3, 10, -0.5)),
]


@pytest.mark.parametrize("call, module_call", LAZY_BAD)
def test_a_lazy_sample_is_checked_at_call_time_with_the_module_text(call, module_call):
    with pytest.raises(BaseException) as expected:
        module_call()
    with pytest.raises(expected.type) as raised:
        call(lambda v: _poisoned(v, 5))
    assert str(raised.value) == str(expected.value)


@pytest.mark.parametrize("n", [0, 1, 2, 41])
@pytest.mark.parametrize("name, count, rest", [CASES[2], CASES[9], CASES[14], CASES[24]],
                         ids=lambda v: v if isinstance(v, str) else "")
def test_a_lazy_sample_of_any_length_matches(scheduler, name, count, rest, n):
    import dask.array as da
    args = (*samples(count, n), *rest(21))
    lazy = [da.from_array(a, chunks=max(1, n // 3)) for a in args[:count]]
    assert bits(getattr(tsd, name)(*lazy, *args[count:], range_size=5).compute()) == \
        bits(getattr(rs, name)(*args))


def test_data_that_settle_the_result_are_found_by_the_tasks(scheduler):
    # a NaN settles the Bayesian median; the stand-in cannot know, the ranges do
    import dask.array as da
    x = X.copy()
    x[5] = np.nan
    lazy = da.from_array(x, chunks=10)
    assert bits(tsd.bayesian_bootstrap_ci(lazy, "median", 20, 0.9, 3, range_size=6).compute()) == \
        bits(rs.bayesian_bootstrap_ci(x, "median", 20, 0.9, 3))
    # samples of unequal lengths: no draws, the module's NaN triple
    unequal = tsd.bootstrap_corr(lazy, da.from_array(Y[:40], chunks=10), 20, 0.9, 3, range_size=6)
    assert bits(unequal.compute()) == bits(rs.bootstrap_corr(x, Y[:40], 20, 0.9, 3))


def test_a_graph_built_without_a_client_computes_on_a_new_client(cluster_client):
    import dask.array as da
    from distributed import Client
    with dask.config.set(scheduler="synchronous"):
        built = [tsd.bootstrap_ci(X, "median", 40, 0.9, 4, range_size=7),
                 tsd.permutation_mean_diff_test(da.from_array(X, chunks=9), da.from_array(Y, chunks=13), 30,
                                                random_state=2, range_size=8),
                 tsd.circular_block_bootstrap_mean_ci(da.from_array(X, chunks=9), 3, 25),
                 tsd.mean_np(da.from_array(X, chunks=9)), tsd.median_np(da.from_array(X, chunks=9))]
    expected = [rs.bootstrap_ci(X, "median", 40, 0.9, 4), rs.permutation_mean_diff_test(X, Y, 30, random_state=2),
                rs.circular_block_bootstrap_mean_ci(X, 3, 25), None, rs.median_np(X)]
    with Client(cluster_client.scheduler.address, set_as_default=False) as fresh:
        got = fresh.gather(fresh.compute(built))
    for g, e in zip(got, expected):
        if e is not None:
            assert bits(g) == bits(e)
    assert abs(got[3] - rs.mean_np(X)) <= 1e-15 * np.abs(X).max()
