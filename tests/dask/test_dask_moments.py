"""Moments of chunked data: at least as accurate as one call of the module
against exact references, the module's NaN policies and degenerate answers,
and results that depend on the chunking but never on the scheduler."""
import math
from decimal import Decimal, getcontext
from fractions import Fraction

import dask
import dask.array as da
import numpy as np
import pytest

import tarnel_stats_rs as ts
import tarnel_stats_dask as tsd

from dask_cases import awkward_chunks, compute_in_batches, same_bits

STATS = ["mean_np", "var_np", "std_np", "skew_np", "kurtosis_np"]


def _numacc():
    """The NIST StRD univariate NumAcc sets, regenerated from their definitions:
    a first value, then two values alternating around it."""
    def alternating(first, low, high, pairs):
        return np.array([first] + [low, high] * pairs)
    return {
        "NumAcc1": np.array([10000001.0, 10000003.0, 10000002.0]),
        "NumAcc2": alternating(1.2, 1.1, 1.3, 500),
        "NumAcc3": alternating(1000000.2, 1000000.1, 1000000.3, 500),
        "NumAcc4": alternating(10000000.2, 10000000.1, 10000000.3, 500),
    }


def _exact(stat, x):
    """The statistic of the doubles themselves, exactly (fractions), rounded once."""
    getcontext().prec = 60
    n = len(x)
    xs = [Fraction(v) for v in x]
    mean = sum(xs) / n
    if stat == "mean_np":
        return float(mean)
    d = [v - mean for v in xs]
    m2 = sum(v * v for v in d)
    if stat in ("var_np", "std_np"):
        var = m2 / (n - 1)
        if stat == "var_np":
            return float(var)
        return float((Decimal(var.numerator) / Decimal(var.denominator)).sqrt())
    p2 = m2 / n
    if stat == "skew_np":
        p3 = sum(v * v * v for v in d) / n
        dec = lambda f: Decimal(f.numerator) / Decimal(f.denominator)  # noqa: E731
        return float(dec(p3) / (dec(p2) * dec(p2).sqrt()))
    p4 = sum(v ** 4 for v in d) / n
    return float(p4 / (p2 * p2) - 3)


def _accuracy_cases():
    rng = np.random.default_rng(11)
    data = dict(_numacc())
    data["offset normal"] = rng.standard_normal(600) * 0.01 + 1e4
    data["lognormal"] = rng.lognormal(0.0, 2.0, 500)
    return data


def test_at_least_as_accurate_as_one_call():
    """Accuracy is a property of the arithmetic; that no scheduler changes a
    bit of it is the next test's business."""
    cases, graphs = [], []
    for label, x in _accuracy_cases().items():
        for chunks in awkward_chunks(x.size)[:3] + [(x.size // 2, x.size - x.size // 2)]:
            d = da.from_array(x, chunks=(chunks,))
            for stat in STATS:
                cases.append((label, chunks, stat, x))
                graphs.append(getattr(tsd, stat)(d))
    got = compute_in_batches(graphs, scheduler="synchronous")
    exact_cache = {}
    total_ours = total_one = 0.0
    for (label, chunks, stat, x), ours in zip(cases, got):
        one = getattr(ts, stat)(x)
        if math.isnan(one):   # too few values for the statistic
            assert math.isnan(ours)
            continue
        exact = exact_cache.get((label, stat))
        if exact is None:
            exact = exact_cache[(label, stat)] = _exact(stat, x)
        err_ours, err_one = abs(ours - exact), abs(one - exact)
        # Each case: never worse than the one call by more than the last bit ...
        assert err_ours <= max(err_one, math.ulp(exact)), (label, chunks, stat, ours, one, exact)
        total_ours += err_ours / math.ulp(exact)
        total_one += err_one / math.ulp(exact)
    # ... and over all cases at least as accurate (errors counted in ulps).
    assert total_ours <= total_one, (total_ours, total_one)


def test_numacc_certified_values():
    with dask.config.set(scheduler="synchronous"):
        for label, x in _numacc().items():
            d = da.from_array(x, chunks=7)
            certified_sd = 1.0 if label == "NumAcc1" else 0.1
            assert tsd.mean_np(d).compute() == pytest.approx(10000002.0 if label == "NumAcc1" else x[0],
                                                             rel=1e-15)
            # the certified value is that of the decimal data; the doubles differ
            # from it by their own representation error (about 6e-9 in NumAcc4)
            assert tsd.std_np(d).compute() == pytest.approx(certified_sd, rel=1e-8)


@pytest.mark.parametrize("x, chunkings", [
    ([1.5e308, 1.5e308, -1.5e308, -1.5e308], [(2, 2), (1, 3), (3, 1), (1, 1, 1, 1)]),
    ([1e308, -1e308, 2.0, 4.0], [(1, 3), (2, 2), (1, 1, 2), (4,)]),
    ([-1.7e308, 1.7e308, 1.7e308, 1.7e308], [(1, 3), (2, 2), (3, 1)]),
    ([1.5e308, 1.6e308, -1.5e308, -1.6e308, 1.0], [(2, 3), (1, 4), (5,)]),
    ([1.7e308, 1.7e308, 1.7e308], [(1, 2), (3,)]),
])
def test_mean_near_overflow_is_the_exact_mean(x, chunkings):
    # The mean is representable although sums and differences of the values
    # overflow (the module's one call may overflow here: its sum runs
    # sequentially).  The merged mean is finite and exact up to the rounding
    # of the data's own magnitude; the std is never NaN.
    exact = _exact("mean_np", x)
    a = np.array(x)
    bound = 4 * len(x) * math.ulp(np.abs(a).max())
    with dask.config.set(scheduler="synchronous"):
        for chunks in chunkings:
            got = tsd.mean_np(da.from_array(a, chunks=(chunks,))).compute()
            assert abs(got - exact) <= bound, (chunks, got, exact)
            if exact == 0.0:
                assert got == 0.0
            assert not math.isnan(tsd.std_np(da.from_array(a, chunks=(chunks,))).compute())


POLICY_CASES = [
    # data, chunks
    ([1.0, np.nan, 3.0], (1, 1, 1)),
    ([1.0, np.nan, 3.0], (2, 1)),
    ([np.inf, 1.0], (1, 1)),
    ([np.inf, -np.inf, 1.0], (1, 0, 2)),
    ([np.nan, np.nan], (1, 1)),
    ([], (0,)),
    ([4.0], (1,)),
    ([1.0, 2.0], (1, 1)),
    ([1.0, 2.0, 4.0], (2, 1)),
    ([1.0, 2.0, 3.0, 4.0], (1, 3)),
    ([5.0, 5.0, 5.0, 5.0, 5.0], (2, 0, 3)),
    ([2.0, np.nan, 2.0, 8.0, np.nan], (1, 2, 2)),
]
ALL_1D = [n for n in tsd.moments.__all__ if n != "mean_axis_np"]


def test_policies_and_degenerate_sizes(scheduler):
    graphs, expected = [], []
    for values, chunks in POLICY_CASES:
        x = np.array(values, dtype=np.float64)
        d = da.from_array(x, chunks=(chunks,))
        for name in ALL_1D:
            graphs.append(getattr(tsd, name)(d))
            expected.append((values, chunks, name, getattr(ts, name)(x)))
    got = compute_in_batches(graphs)
    def agrees(ours, one):
        # NaN, infinities and zeros exactly where the module has them; finite
        # values to rounding (their last bits depend on the merge order)
        if type(ours) is not float or math.isnan(ours) != math.isnan(one):
            return False
        if math.isnan(one) or math.isinf(one) or one == 0.0:
            return same_bits(ours, one)
        return math.isclose(ours, one, rel_tol=1e-14)

    bad = [(e, g) for e, g in zip(expected, got) if not agrees(g, e[-1])]
    assert not bad, bad[:4]


def test_the_schedule_never_changes_a_bit(scheduler):
    rng = np.random.default_rng(2)
    graphs = []
    for label, x in list(_accuracy_cases().items())[2:]:
        x = x.copy()
        x[[100, 400]] = np.nan
        for chunks in [250, ((1,) * 20 + (x.size - 20,),)]:
            graphs += [getattr(tsd, n)(da.from_array(x, chunks=chunks)) for n in ALL_1D]
    here = compute_in_batches(graphs, size=len(ALL_1D))
    reference = compute_in_batches(graphs, size=len(ALL_1D), scheduler="synchronous")
    assert all(same_bits(a, b) for a, b in zip(here, reference))


def test_two_d_along_axis_zero(scheduler):
    rng = np.random.default_rng(4)
    x = rng.standard_normal((400, 5)) + np.arange(5) * 100
    x[13, 2] = np.nan
    d = da.from_array(x, chunks=((100, 0, 37, 263), (2, 3)))
    names = ALL_1D
    per_col = dask.compute(*[getattr(tsd, n)(d) for n in names])
    for name, got in zip(names, per_col):
        assert isinstance(got, np.ndarray) and got.shape == (5,)
        cols = [np.ascontiguousarray(x[:, j]) for j in range(5)]
        one = np.array([getattr(ts, name)(c) for c in cols])
        assert np.array_equal(np.isnan(got), np.isnan(one)), name
        ok = ~np.isnan(one)
        # the one call sums sequentially; on columns offset by hundreds its own
        # error in the (small) skewness reaches a few 1e-12
        assert np.allclose(got[ok], one[ok], rtol=1e-12, atol=1e-11), name
        # a column of the 2-D array gives the same bits as that column alone
        single = dask.compute(*[getattr(tsd, name)(da.from_array(c, chunks=((100, 0, 37, 263),)))
                                for c in cols], scheduler="synchronous")
        assert same_bits(got, np.array(single)), name


@pytest.mark.parametrize("skipna", [None, True])
def test_mean_axis(scheduler, skipna):
    rng = np.random.default_rng(6)
    x = rng.standard_normal((90, 4))
    x[[0, 44, 45], [1, 1, 3]] = np.nan
    d = da.from_array(x, chunks=((44, 1, 45), (3, 1)))
    rows, cols = dask.compute(tsd.mean_axis_np(d, 1, skipna), tsd.mean_axis_np(d, 0, skipna))
    assert same_bits(rows, ts.mean_axis_np(x, 1, skipna))        # rows are never split
    assert np.allclose(cols, ts.mean_axis_np(x, 0, skipna), rtol=1e-14, equal_nan=True)
    v = np.ascontiguousarray(x[:, 0])
    (one,) = dask.compute(tsd.mean_axis_np(da.from_array(v, chunks=10), 0, skipna))
    assert one.shape == (1,) and np.allclose(one, ts.mean_axis_np(v, 0, skipna), rtol=1e-14)


@pytest.mark.parametrize("values, chunks, mean", [
    # the exact mean is representable though sums and shift differences overflow
    ([1.5e308, 1.5e308, -1.5e308, -1.5e308], (2, 2), 0.0),
    ([1.5e308, 1.5e308, -1.5e308, -1.5e308], (1, 3), 0.0),
    ([1e308, -1e308, 2.0, 4.0], (1, 3), 1.5),
    ([1e308, -1e308, 2.0, 4.0], (2, 2), 1.5),
    ([1e308, -1e308, 2.0, 4.0], (4,), 1.5),
    ([1.7e308] * 5, (2, 3), 1.7e308),
    ([1.7e308] * 5, (5,), 1.7e308),
    ([-1.7e308, 1.7e308, 1.7e308], (1, 2), 1.7e308 / 3),
])
def test_a_mean_near_the_largest_double_stays_finite(scheduler, values, chunks, mean):
    x = np.array(values)
    d = da.from_array(x, chunks=(chunks,))
    got = dask.compute(tsd.mean_np(d), tsd.mean_skipna_np(d), tsd.mean_axis_np(d[:, None], 0))
    assert got[0] == got[1] == got[2][0] == pytest.approx(mean, rel=1e-15, abs=0.0)
    # a NaN beside them is skipped (skip policy) or propagated
    with_nan = da.from_array(np.append(x, np.nan), chunks=(chunks + (1,),))
    assert tsd.mean_skipna_np(with_nan).compute() == pytest.approx(mean, rel=1e-15, abs=0.0)
    assert math.isnan(tsd.mean_np(with_nan).compute())


def test_non_finite_values_on_chunk_borders(scheduler):
    base = np.arange(1.0, 13.0)
    cases, graphs = [], []
    for spots in ([3], [4], [3, 4], [0, 11]):
        for bad in (np.nan, np.inf, -np.inf):
            x = base.copy()
            x[spots] = bad
            for chunks in [(4, 4, 4), (1,) * 12, (3, 1, 8)]:
                for name in ALL_1D:
                    cases.append((name, spots, bad, chunks, getattr(ts, name)(x)))
                    graphs.append(getattr(tsd, name)(da.from_array(x, chunks=(chunks,))))
    for case, ours in zip(cases, compute_in_batches(graphs, size=len(ALL_1D))):
        one = case[-1]
        assert math.isnan(ours) == math.isnan(one), (case, ours)
        if not math.isnan(one):
            assert ours == pytest.approx(one, rel=1e-14), (case, ours)


def test_the_reduction_is_a_bounded_tree_over_the_chunks():
    # no task gathers every chunk; the graph grows with the chunks, one merge
    # per SPLIT_EVERY partials, and building it runs nothing
    from dask.core import get_dependencies
    x = da.ones(2_000, chunks=1)
    graph = dict(tsd.var_np(x).__dask_graph__())
    fan_in = max(len(get_dependencies(graph, k)) for k in graph)
    assert fan_in <= tsd._reduce.SPLIT_EVERY
    assert len(graph) < 2_000 * 2.3   # the blocks, their partials and the merges
    assert tsd.var_np(x).compute(scheduler="threads") == 0.0


def test_the_tree_depends_on_the_chunking_only(scheduler):
    rng = np.random.default_rng(9)
    x = rng.standard_normal(501) * 1e3 + 7.0
    chunking = (5,) * 100 + (1,)     # three levels of the tree, a ragged end
    graphs = [getattr(tsd, n)(da.from_array(x, chunks=(chunking,))) for n in ALL_1D]
    here = dask.compute(*graphs)
    again = dask.compute(*[getattr(tsd, n)(da.from_array(x, chunks=(chunking,))) for n in ALL_1D],
                         scheduler="synchronous")
    assert all(same_bits(a, b) for a, b in zip(here, again))
    for name, got in zip(ALL_1D, here):
        assert got == pytest.approx(getattr(ts, name)(x), rel=1e-12), name


@pytest.mark.parametrize("scale", [1e80, 1e200, 1e300])
def test_moments_of_huge_data_keep_their_digits(scale):
    # Fourth powers of such values overflow: the partials take their power
    # sums at a power-of-two scale, so every moment stays that of the data.
    x = np.random.default_rng(3).standard_normal(1000) * scale
    d = da.from_array(x, chunks=((1, 499, 500),))
    with dask.config.set(scheduler="synchronous"):
        for name in ("std_np", "skew_np", "kurtosis_np"):
            assert getattr(tsd, name)(d).compute() == pytest.approx(getattr(ts, name)(x / scale) * (
                scale if name == "std_np" else 1.0), rel=1e-12)
