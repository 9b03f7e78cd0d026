"""Element-wise families (bit-identical, whatever the chunks) and the
covariance and correlation matrices of tall data (within 1e-12 of one call,
exact skip-NaN pair counts)."""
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
