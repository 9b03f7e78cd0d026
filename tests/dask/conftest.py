"""Fixtures of the companion package's tests: one two-process cluster on the
loopback interface for the whole session, and the synchronous scheduler, so
that every case can run on both."""
import pytest

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("distributed")


_open = []   # the running (cluster, client), closed after the last test of this directory


def _close_cluster():
    while _open:
        cluster, client = _open.pop()
        client.close()
        cluster.close()


@pytest.fixture(scope="session")
def cluster_client():
    cluster = distributed.LocalCluster(
        n_workers=2,
        threads_per_worker=1,
        processes=True,
        host="127.0.0.1",
        dashboard_address=None,
    )
    client = distributed.Client(cluster, set_as_default=False)
    _open.append((cluster, client))
    yield client
    _close_cluster()


def pytest_runtest_teardown(item, nextitem):
    """Close the cluster as soon as this directory's tests are done: its
    background threads would otherwise run on through the rest of the suite
    (and show up in the module's memory-growth checks)."""
    here = item.path.parent
    if nextitem is None or nextitem.path.parent != here:
        _close_cluster()


@pytest.fixture(params=["sync", "threads", "distributed"])
def scheduler(request):
    """Runs the test body under the synchronous scheduler, the threaded one
    (two threads) or on the cluster; `compute` with no scheduler argument uses
    whichever is active."""
    if request.param == "sync":
        with dask.config.set(scheduler="synchronous"):
            yield "sync"
    elif request.param == "threads":
        with dask.config.set(scheduler="threads", num_workers=2):
            yield "sync"   # no cluster keys to inspect
    else:
        client = request.getfixturevalue("cluster_client")
        with client.as_current(), dask.config.set(scheduler=client.get):
            yield client

