"""Exact order statistics of chunked data against one call of the module on
the whole array: bit for bit, on every chunking and both schedulers."""
import dask
from dask.delayed import Delayed
import dask.array as da
import numpy as np
import pytest
from hypothesis import given, settings, strategies as st

import tarnel_stats_rs as ts
import tarnel_stats_dask as tsd
from tarnel_stats_dask import quantiles as qmod

from dask_cases import awkward_chunks, compute_in_batches, same_bits

PLAIN = ["median_np", "iqr_np", "mad_np", "median_skipna_np", "mad_skipna_np", "iqr_width_np",
         "iqr_robust_np", "iqr_skipna_np", "mad_std_np"]
QS = [0.0, 1.0, 25.0, 37.0, 50.0, 99.9, 100.0]


def _datasets():
    rng = np.random.default_rng(7)
    ties = rng.integers(0, 4, 300).astype(float)
    zeros = np.array([0.0, -0.0, 0.0, -0.0, -0.0, 1.0, -1.0, 0.0])
    with_inf = rng.standard_normal(60)
    with_inf[[2, 3, 20, 59]] = [np.inf, -np.inf, np.inf, np.inf]
    with_nan = rng.standard_normal(50)
    with_nan[40] = np.nan   # lands on a chunk border in several chunkings
    inf_median = np.array([np.inf, np.inf, np.inf, 1.0])
    return {
        "normal": rng.standard_normal(257),
        "ties": ties,
        "signed zeros": zeros,
        "infinities": with_inf,
        "nan": with_nan,
        "infinite median": inf_median,
        "constant": np.full(33, 2.5),
        "empty": np.empty(0),
        "one": np.array([-3.25]),
        "two": np.array([5.0, -0.0]),
        "huge spread": np.array([1e308, -1e308, 5e-324, -5e-324, 1.0, 1e308]),
    }


def _expected_and_graphs(every_dataset):
    """Every function on every data set (or, for the cluster, each function on
    data sets taken in turn), the chunkings taken in turn so that each data set
    meets each chunking."""
    expected, graphs = [], []
    calls = [(name, None) for name in PLAIN] + [("percentile_np", q) for q in QS]
    for j, (label, x) in enumerate(_datasets().items()):
        chunkings = awkward_chunks(x.size)
        for i, (name, q) in enumerate(calls):
            if not every_dataset and (i + j) % 4:
                continue
            chunks = chunkings[i % len(chunkings)]
            d = da.from_array(x, chunks=(chunks,))
            args = () if q is None else (q,)
            expected.append((label, chunks, name, q, getattr(ts, name)(x, *args)))
            graphs.append(getattr(tsd, name)(d, *args))
    return expected, graphs


def test_bit_identical_to_one_call(scheduler):
    expected, graphs = _expected_and_graphs(every_dataset=scheduler == "sync")
    got = compute_in_batches(graphs)
    bad = [(label, chunks, name, q, e, g) for (label, chunks, name, q, e), g in zip(expected, got)
           if type(g) is not type(e) or not same_bits(g, e)]
    assert not bad, bad[:5]


def test_results_are_delayed_and_keep_the_module_types():
    d = da.from_array(np.arange(10.0), chunks=3)
    lazy = tsd.iqr_np(d)
    assert isinstance(lazy, Delayed)
    with dask.config.set(scheduler="synchronous"):
        assert lazy.compute() == ts.iqr_np(np.arange(10.0))
        assert type(tsd.median_np(d).compute()) is float


@pytest.mark.parametrize("samples", [2])
def test_tiny_samples_make_wide_bands_and_stay_exact(monkeypatch, samples):
    """Few samples per chunk push many values into the band and put ties at
    its edges; the selection must still be exact."""
    monkeypatch.setattr(qmod, "SAMPLES", samples)
    rng = np.random.default_rng(3)
    data = [rng.integers(0, 3, 500).astype(float), rng.standard_normal(500),
            np.repeat([1.0, 2.0], [499, 1])]
    with dask.config.set(scheduler="synchronous"):
        for x in data:
            for chunks in [(7,) * 30 + (250, 0, 40)]:
                d = da.from_array(x, chunks=(chunks,))
                for q in (0.0, 13.0, 87.5, 100.0):
                    assert same_bits(tsd.percentile_np(d, q).compute(), ts.percentile_np(x, q))
                assert same_bits(tsd.mad_np(d).compute(), ts.mad_np(x))


def test_band_interior_is_bounded_whatever_the_ties():
    """The band kept for the final selection holds fewer than 2 * sum(step)
    values: one worker's worth, never the array."""
    rng = np.random.default_rng(5)
    for x in [rng.standard_normal(20000), rng.integers(0, 7, 20000).astype(float),
              np.sort(rng.standard_normal(20000))]:
        blocks = np.array_split(x, 9)
        samples = 64
        summaries = [qmod.sample_pass(b, False, None, samples) for b in blocks]
        for rank in (0, 1, 9999, 10000, 19999):
            plan = qmod._plan(lambda n: [rank], False, None, *summaries)
            parts = [qmod.band_pass(b, plan) for b in blocks]
            interior = sum(p[0][1].size for p in parts)
            steps = sum(-(-b.size // samples) for b in blocks)
            assert interior < 2 * steps
            found = qmod._select(plan, *parts)
            assert same_bits(found[rank], np.sort(x)[rank])


@settings(max_examples=30, deadline=None)
@given(values=st.lists(st.sampled_from([0.0, -0.0, 1.0, -1.0, 2.5, np.inf, -np.inf, 1e-300]),
                       min_size=0, max_size=40),
       cuts=st.lists(st.integers(0, 40), max_size=5), q=st.floats(0, 100))
def test_any_chunking_of_any_ties(values, cuts, q):
    x = np.array(values, dtype=np.float64)
    edges = sorted(min(c, x.size) for c in cuts)
    chunks = tuple(np.diff([0, *edges, x.size]).tolist())
    d = da.from_array(x, chunks=(chunks,))
    with dask.config.set(scheduler="synchronous"):
        got = dask.compute(tsd.percentile_np(d, q), tsd.median_np(d), tsd.mad_np(d), tsd.iqr_np(d))
    assert same_bits(got[0], ts.percentile_np(x, q))
    assert same_bits(got[1], ts.median_np(x))
    assert same_bits(got[2], ts.mad_np(x))
    assert same_bits(got[3], ts.iqr_np(x))
