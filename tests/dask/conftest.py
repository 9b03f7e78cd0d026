"""Fixtures of the companion package's tests: one two-process cluster on the
loopback interface, closed when they are done, and the synchronous scheduler, so
that every case can run on both."""
import contextlib
import pathlib

import pytest

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("distributed")


HERE = pathlib.Path(__file__).resolve().parent
_running = {}


def _close_cluster():
    stack = _running.pop("stack", None)
    if stack is not None:
        stack.close()


@pytest.fixture(scope="session")
def cluster_client():
    if "stack" not in _running:
        stack = contextlib.ExitStack()
        cluster = stack.enter_context(distributed.LocalCluster(
            n_workers=2,
            threads_per_worker=1,
            processes=True,
            host="127.0.0.1",
            dashboard_address=None,
        ))
        _running["client"] = stack.enter_context(distributed.Client(cluster, set_as_default=False))
        _running["stack"] = stack
    yield _running["client"]
    _close_cluster()


def pytest_runtest_teardown(item, nextitem):
    # The cluster's scheduler works on threads of this process: it is closed
    # as soon as the companion package's tests are done, so that the suites
    # that watch this process's memory afterwards do not see it working.
    if nextitem is None or HERE not in pathlib.Path(str(nextitem.path)).resolve().parents:
        _close_cluster()


@pytest.fixture(params=["sync", "distributed"])
def scheduler(request):
    """Runs the test body under the synchronous scheduler or on the cluster;
    `compute` with no scheduler argument uses whichever is active."""
    if request.param == "sync":
        with dask.config.set(scheduler="synchronous"):
            yield "sync"
    else:
        client = request.getfixturevalue("cluster_client")
        with client.as_current(), dask.config.set(scheduler=client.get):
            yield client
