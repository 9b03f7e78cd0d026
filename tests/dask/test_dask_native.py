"""The private module's rows give up the interpreter lock while their kernel
runs, so that the threads of dask's default scheduler run side by side; the
public module's calls keep it."""
import sys
import threading
import time

import numpy as np
import pytest

import tarnel_stats_rs as rs

pytest.importorskip("dask")
from tarnel_stats_dask import _native  # noqa: E402

X = np.random.default_rng(5).normal(size=20_000)
LONG = np.random.default_rng(6).normal(size=2_000_000)
B = 400


def share_of_another_thread(call):
    """The share of `call`'s duration in which a Python loop on another thread
    ran: about 1 when the call gives up the interpreter lock (on an idle
    core), about 0 when it keeps it (the loop runs only around its edges)."""
    count = [0]
    stop = threading.Event()

    def spin():
        while not stop.is_set():
            count[0] += 1

    spinner = threading.Thread(target=spin)
    old = sys.getswitchinterval()
    sys.setswitchinterval(1e-4)  # hand the lock over quickly around the call
    try:
        spinner.start()
        while count[0] == 0:
            pass
        start, t0 = count[0], time.perf_counter()
        time.sleep(0.05)  # this thread idle: the loop's own pace
        rate = (count[0] - start) / (time.perf_counter() - t0)
        start, t0 = count[0], time.perf_counter()
        call()
        during, elapsed = count[0] - start, time.perf_counter() - t0
    finally:
        stop.set()
        spinner.join()
        sys.setswitchinterval(old)
    return during / (rate * elapsed)


@pytest.mark.parametrize("private", [
    lambda: _native.bootstrap_ci_draws(X, "median", B, 0.9, 1, 0, B),
    lambda: _native.bootstrap_bca_ci_finish(LONG, "median", B, 0.9, 1, np.zeros(B)),
], ids=["range", "finish"])
def test_a_private_call_lets_other_threads_run_and_a_public_one_does_not(private):
    free = share_of_another_thread(private)
    held = share_of_another_thread(lambda: rs.bootstrap_ci(X, "median", 4 * B, 0.9, 1))
    # generous bounds: two cores shared with other work
    assert free > 0.25 and held < 0.05, (free, held)
