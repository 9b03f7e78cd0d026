"""The private module's rows give up the interpreter lock while their kernel
runs, so that the threads of dask's default scheduler run side by side; the
public module's calls keep it."""
import threading
import time

import numpy as np
import pytest

import tarnel_stats_rs as rs

pytest.importorskip("dask")
from tarnel_stats_dask import _native  # noqa: E402

X = np.random.default_rng(5).normal(size=20_000)
LONG = np.random.default_rng(6).normal(size=3_000_000)
WIDE = np.random.default_rng(7).normal(size=(30_000, 200))
B = 400


def wakes_before_the_end(call):
    """Runs `call` on another thread and tells how long before the call
    returned this thread got to run again (negative: only after it had
    returned).  This thread waits on an event the other sets just before the
    call: it can take the interpreter lock back in the call only if the call
    gives it up."""
    entered = threading.Event()
    ended = []

    def run():
        entered.set()
        call()
        ended.append(time.perf_counter())

    worker = threading.Thread(target=run)
    worker.start()
    entered.wait()
    woke = time.perf_counter()
    worker.join()
    return ended[0] - woke


@pytest.mark.parametrize("private", [
    lambda: _native.bootstrap_ci_draws(X, "median", 4 * B, 0.9, 1, 0, 4 * B),
    lambda: _native.bootstrap_bca_ci_finish(LONG, "median", B, 0.9, 1, np.zeros(B)),
    lambda: _native.gram_partial(WIDE, True, True),
], ids=["range", "finish", "gram partial"])
def test_a_private_call_lets_other_threads_run_and_a_public_one_does_not(private):
    # each call takes 0.2 s or more; a thread that runs only once the call has
    # returned wakes at most a few switch intervals before the end is noted (measured: under
    # 1e-4 s for the public call, over 0.1 s for the private ones)
    assert wakes_before_the_end(private) > 0.05
    assert wakes_before_the_end(lambda: rs.bootstrap_ci(X, "median", 4 * B, 0.9, 1)) < 0.02
