"""Fixtures of the companion package's tests: one two-process cluster on the
loopback interface for the whole session, and the synchronous scheduler, so
that every case can run on both."""
import pytest

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("distributed")


@pytest.fixture(scope="session")
def cluster_client():
    with distributed.LocalCluster(
        n_workers=2,
        threads_per_worker=1,
        processes=True,
        host="127.0.0.1",
        dashboard_address=None,
    ) as cluster, distributed.Client(cluster, set_as_default=False) as client:
        yield client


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

