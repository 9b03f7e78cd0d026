"""Element-wise families (bit-identical, whatever the chunks) and the
covariance and correlation matrices of tall data (within 1e-12 of one call,
exact skip-NaN pair counts)."""
import re

import dask
import dask.array as da
import numpy as np
import pytest

import tarnel_stats_rs as ts
import tarnel_stats_dask as tsd

from dask_cases import awkward_chunks, compute_in_batches, same_bits

PARAMS = {"norm": [{}, {"mu": -1.5, "sigma": 0.25}], "exp": [{}, {"lam": 3.0}],
          "unif": [{}, {"a": -2.0, "b": 5.0}]}


def _elementwise_cases(cluster):
    rng = np.random.default_rng(21)
    x = rng.uniform(-3, 3, 40)
    x[[0, 3, 8, 15, 39]] = [np.nan, np.inf, -np.inf, -0.0, np.nan]   # on chunk borders
    p = rng.uniform(0, 1, 40)
    p[[2, 3, 8]] = [0.0, 1.0, np.nan]
    cases = []
    for fam, params in PARAMS.items():
        for fn in ("pdf", "logpdf", "cdf", "sf", "logsf", "cumhazard", "ppf"):
            for kw in params:
                if fam == "unif" and fn == "cumhazard":
                    kw = {"a": kw.get("a", 0.0), "b": kw.get("b", 1.0)}
                cases.append((f"{fam}_{fn}", p if fn == "ppf" else x, (), kw))
    cases.append(("winsorize_clip_np", x, (-1.0, 2.0), {}))
    cases.append(("sign_mask_np", x, (), {}))
    out = []
    for i, (name, data, args, kw) in enumerate(cases):
        if cluster and i % 3:
            continue
        chunkings = awkward_chunks(data.size)
        picks = [chunkings[i % len(chunkings)]] if cluster else chunkings
        for chunks in picks:
            out.append((name, data, args, kw, chunks))
    return out


def test_elementwise_bit_identical(scheduler):
    cases = _elementwise_cases(cluster=scheduler != "sync")
    graphs = [getattr(tsd, n)(da.from_array(d, chunks=(c,)), *a, **kw) for n, d, a, kw, c in cases]
    got = compute_in_batches(graphs, size=16)
    bad = [(n, kw, c) for (n, d, a, kw, c), g in zip(cases, got)
           if not same_bits(g, getattr(ts, n)(d, *a, **kw))]
    assert not bad, bad[:5]


def test_elementwise_empty_and_one_element():
    with dask.config.set(scheduler="synchronous"):
        for x in (np.empty(0), np.array([0.5])):
            d = da.from_array(x, chunks=-1)
            assert same_bits(tsd.norm_ppf(d, 1.0).compute(), ts.norm_ppf(x, 1.0))
            assert same_bits(tsd.sign_mask_np(d).compute(), ts.sign_mask_np(x))


MATRICES = ["cov_matrix_np", "cov_matrix_bias_np", "cov_matrix_skipna_np", "corr_matrix_np",
            "corr_matrix_skipna_np"]


def _tall():
    rng = np.random.default_rng(22)
    x = rng.standard_normal((240, 5)) * [1.0, 1e3, 1e-3, 5.0, 1.0] + [0.0, 1e5, -3.0, 7.0, 0.0]
    x[:, 4] = 2.0                      # a constant column: NaN correlations
    with_nan = x.copy()
    with_nan[[0, 39, 40, 41, 119], [1, 2, 2, 0, 3]] = [np.nan, np.inf, np.nan, -np.inf, np.nan]
    return {"plain": x, "nan and inf": with_nan}


def _close(ours, one):
    """Within 1e-12 relative to the scale of each entry: sqrt(|c_ii c_jj|) for a
    covariance, 1 for a correlation; NaN exactly where the one call has NaN."""
    if ours.shape != one.shape or not np.array_equal(np.isnan(ours), np.isnan(one)):
        return False
    d = np.abs(np.diag(one))
    scale = np.sqrt(np.outer(d, d))
    scale = np.where(np.isfinite(scale) & (scale > 0), scale, 1.0)
    ok = ~np.isnan(one)
    return bool(np.all(np.abs(ours[ok] - one[ok]) <= 1e-12 * scale[ok]))


def test_matrices_within_bound(scheduler):
    graphs, expected = [], []
    for label, x in _tall().items():
        for chunks in [((240,), (5,)), ((1,) * 8 + (0, 117, 115), (2, 3)), ((39, 2, 199), (5,))]:
            d = da.from_array(x, chunks=chunks)
            for name in MATRICES:
                graphs.append(getattr(tsd, name)(d))
                expected.append((label, chunks, name, getattr(ts, name)(x)))
    got = compute_in_batches(graphs, size=10)
    bad = [e[:3] for e, g in zip(expected, got) if not _close(g, e[3])]
    assert not bad, bad


def test_skip_nan_pair_counts_are_exact_across_chunk_borders():
    """Pairs of columns with exactly one or two rows where both are finite,
    those rows in different chunks: NaN for one row, a value for two."""
    x = np.full((12, 3), np.nan)
    x[:, 0] = np.arange(12.0)
    x[[2, 9], 1] = [1.0, 4.0]          # two joint rows with column 0, in different chunks
    x[[5], 2] = [3.0]                 # one joint row
    x[11, 2] = np.inf                 # an infinity is skipped like NaN
    d = da.from_array(x, chunks=((3, 3, 0, 6), (3,)))
    with dask.config.set(scheduler="synchronous"):
        for name in ("cov_matrix_skipna_np", "corr_matrix_skipna_np"):
            ours, one = getattr(tsd, name)(d).compute(), getattr(ts, name)(x)
            assert np.array_equal(np.isnan(ours), np.isnan(one)), name
            assert np.allclose(ours, one, rtol=1e-14, equal_nan=True), name


@pytest.mark.parametrize("rows", [0, 1, 2])
def test_matrix_degenerate_rows(rows):
    x = np.arange(rows * 3, dtype=np.float64).reshape(rows, 3)
    d = da.from_array(x, chunks=(1, 2))
    with dask.config.set(scheduler="synchronous"):
        got = dask.compute(*[getattr(tsd, n)(d) for n in MATRICES])
    for name, g in zip(MATRICES, got):
        one = getattr(ts, name)(x)
        assert g.shape == one.shape and np.allclose(g, one, equal_nan=True, rtol=1e-14), name


def test_float32_is_widened_exactly():
    x32 = np.random.default_rng(3).standard_normal((50, 3)).astype(np.float32)
    with dask.config.set(scheduler="synchronous"):
        ours = tsd.corr_matrix_np(da.from_array(x32, chunks=7)).compute()
    assert _close(ours, ts.corr_matrix_np(x32))


def test_matrices_single_row_chunk_gives_the_one_call_bits():
    """One row chunk: the partial sums are the one call's own, and the finish
    its own rule, so every bit agrees (columns chunked, rechunked first)."""
    graphs, expected = [], []
    for x in _tall().values():
        for name in MATRICES:
            graphs.append(getattr(tsd, name)(da.from_array(x, chunks=(240, 2))))
            expected.append((name, getattr(ts, name)(x)))
    with dask.config.set(scheduler="synchronous"):
        got = compute_in_batches(graphs, size=10)
    bad = [name for (name, one), g in zip(expected, got) if not same_bits(g, one)]
    assert not bad, bad


def test_matrices_many_chunks_and_one_row_chunks(scheduler):
    """One-row chunks throughout and a tree several levels deep (80 chunks):
    within the bound, and the bits those of the synchronous scheduler, since
    the merge order depends on the chunking alone."""
    x = _tall()["nan and inf"]
    cases = [(name, chunks) for name in MATRICES for chunks in [((1,) * 240, (5,)), ((3,) * 80, (5,))]]
    graphs = [getattr(tsd, name)(da.from_array(x, chunks=chunks)) for name, chunks in cases]
    got = compute_in_batches(graphs, size=10)
    with dask.config.set(scheduler="synchronous"):
        reference = compute_in_batches(graphs, size=10)
    for (name, chunks), g, r in zip(cases, got, reference):
        assert _close(g, getattr(ts, name)(x)), (name, len(chunks[0]))
        assert same_bits(g, r), (name, len(chunks[0]))


def test_matrices_far_from_zero_as_accurate_as_the_one_call():
    """Columns sitting at 1e9 with unit spread, in uneven chunks: against the
    exact covariances (fractions), the chunked result is within the bound and
    no worse than the one call by more than that bound."""
    from fractions import Fraction
    rng = np.random.default_rng(23)
    x = rng.standard_normal((60, 3)) + [1e9, -1e9, 3e8]
    rows, cols = x.shape
    fx = [[Fraction(v) for v in row] for row in x.tolist()]
    means = [sum(r[c] for r in fx) / rows for c in range(cols)]
    exact = np.array([[float(sum((r[i] - means[i]) * (r[j] - means[j]) for r in fx) / (rows - 1))
                       for j in range(cols)] for i in range(cols)])
    scale = np.sqrt(np.outer(np.diag(exact), np.diag(exact)))
    for name in ("cov_matrix_np", "cov_matrix_skipna_np"):
        with dask.config.set(scheduler="synchronous"):
            ours = getattr(tsd, name)(da.from_array(x, chunks=((7, 1, 30, 22), (3,)))).compute()
        one = getattr(ts, name)(x)
        assert np.all(np.abs(ours - exact) <= np.abs(one - exact) + 1e-12 * scale), name


def test_correlations_of_data_near_overflow_and_underflow(scheduler):
    """Columns whose sums of squares would overflow or turn subnormal: the one
    call scales them by a power of two, and so do the partials, chunk by
    chunk; correlations within the bound (and the one call's bits for one
    chunk), where unscaled sums would give NaN or lose every digit."""
    rng = np.random.default_rng(24)
    x = rng.standard_normal((90, 4)) * [1e200, 1e-200, 1.0, 1e300] + [0.0, 3e-199, 5.0, -1e300]
    x[:, 2] += 0.5 * x[:, 0] / 1e200
    x[[29, 30], [0, 3]] = [np.nan, np.inf]
    clean = x.copy()
    clean[[29, 30], [0, 3]] = [1e200, 1e300]
    cases = [(name, data, chunks) for name, data in [("corr_matrix_np", clean), ("corr_matrix_skipna_np", x)]
             for chunks in [((90,), (4,)), ((30, 1, 59), (4,)), ((5,) * 18, (2, 2)), ((1,) * 90, (4,))]]
    graphs = [getattr(tsd, name)(da.from_array(data, chunks=chunks)) for name, data, chunks in cases]
    got = compute_in_batches(graphs, size=6)
    for (name, data, chunks), g in zip(cases, got):
        one = getattr(ts, name)(data)
        assert not np.isnan(one[0, 1]) and abs(one[0, 2]) > 0.3, "the data must stay hostile"
        assert _close(g, one), (name, chunks[0][:3])
        if len(chunks[0]) == 1:
            assert same_bits(g, one), name


@pytest.mark.parametrize("shape, chunks", [((5, 0), (2, 1)), ((0, 0), (1, 1)), ((0, 4), (3, 2))])
def test_matrix_no_columns_or_no_rows(shape, chunks):
    x = np.zeros(shape)
    with dask.config.set(scheduler="synchronous"):
        got = dask.compute(*[getattr(tsd, n)(da.from_array(x, chunks=chunks)) for n in MATRICES])
    for name, g in zip(MATRICES, got):
        assert same_bits(g, getattr(ts, name)(x)), name


def test_matrix_graph_builds_without_running_a_task():
    """The graph of a matrix over many chunks is built at once from an array
    whose blocks raise if ever computed, and holds O(chunks) tasks."""
    def boom(block):
        raise RuntimeError("a task ran")
    x = da.zeros((4000, 3), chunks=(10, 3)).map_blocks(boom, dtype=np.float64)
    for name in MATRICES:
        g = getattr(tsd, name)(x)
        assert g.shape == (3, 3) and g.chunks == ((3,), (3,))
        assert len(g.__dask_graph__()) < 5 * x.numblocks[0]


@pytest.mark.parametrize("call, text", [
    (lambda n: n.gram_merge([], False), "gram_merge: no partials to merge"),
    (lambda n: n.gram_merge([np.zeros((16, 2)), np.zeros((24, 3))], True), "partial 1 has shape (24, 3), expected (16, 2)"),
    (lambda n: n.gram_finish(np.zeros((16, 2)), "cov_matrix_centered_np", 3), "unknown matrix"),
    (lambda n: n.gram_finish(np.zeros((7, 2)), "cov_matrix_np", 3), "partial 0 has shape (7, 2)"),
])
def test_native_gram_rows_refuse_malformed_partials(call, text):
    from tarnel_stats_dask import _native
    with pytest.raises(ValueError, match=re.escape(text)):
        call(_native)
