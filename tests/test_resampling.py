"""Bootstrap, jackknife and permutation resampling.

The random source is pinned three ways: the raw stream against NumPy's
PCG64 set to the same 128-bit state and increment, the fixed index sequences
and shuffles of the seeding rule, and a pure-Python replay (below) that draws
its 64-bit outputs from NumPy's PCG64 and repeats each function's arithmetic
in IEEE doubles, so draws and intervals are compared bit for bit.  SciPy's
bootstrap draws other resamples, so it is only compared statistically.
"""
import math
import os
import pickle
import subprocess
import sys

import numpy as np
import pytest
import scipy.stats
from numpy.testing import assert_allclose

import tarnel_stats_rs as ts

nan, inf = math.nan, math.inf
NOT_CONTIGUOUS = "The given array is not contiguous"
STAT_MESSAGE = "Unsupported stat. Use 'mean', 'median', or 'std'."
ALT_MESSAGE = "alternative must be one of: 'two-sided', 'less', 'greater'"
MASK64 = (1 << 64) - 1
MASK128 = (1 << 128) - 1
MULT128 = (0x2360ED051FC65DA4 << 64) | 0x4385DF649FCCF645
MAX_RESAMPLES = 1 << 24


def arr(*values):
    return np.array(values, dtype=np.float64)


def same(a, b):
    """Bit-for-bit equality of nested floats/arrays (NaN equals NaN)."""
    if isinstance(a, (tuple, list)):
        return len(a) == len(b) and all(same(p, q) for p, q in zip(a, b))
    a, b = np.asarray(a, dtype=np.float64), np.asarray(b, dtype=np.float64)
    return a.shape == b.shape and a.tobytes() == b.tobytes()


# ---------------------------------------------------------------------------
# Pure-Python replay of the random source; outputs come from NumPy's PCG64.

def _rotr32(v, r):
    return ((v >> r) | (v << (32 - r))) & 0xFFFFFFFF


def pcg64_state(seed):
    s, words = seed & MASK64, []
    for _ in range(8):
        s = (s * 0x5851F42D4C957F2D + 0xA17654E46FBE17F3) & MASK64
        words.append(_rotr32((((s >> 18) ^ s) >> 27) & 0xFFFFFFFF, s >> 59))
    state = sum(w << (32 * k) for k, w in enumerate(words[:4]))
    inc = sum(w << (32 * k) for k, w in enumerate(words[4:])) | 1
    state = (state + inc) & MASK128
    return (state * MULT128 + inc) & MASK128, inc


class Gen:
    def __init__(self, seed):
        self.bits = np.random.PCG64()
        st = self.bits.state
        st["state"]["state"], st["state"]["inc"] = pcg64_state(seed)
        self.bits.state = st

    def next(self):
        return int(self.bits.random_raw())

    def unit(self):
        return float(self.next() >> 11) * 2.0**-53

    def index(self, n):
        lz = 64 - n.bit_length()
        zone = ((n << lz) - 1) & MASK64
        while True:
            p = self.next() * n
            if p & MASK64 <= zone:
                return p >> 64


def resample_gen(seed, b):
    return Gen((seed * 0x9E3779B97F4A7C15 + b) & MASK64)


def indices(seed, b, n):
    g = resample_gen(seed, b)
    return [g.index(n) for _ in range(n)]


def seq_sum(values):
    s = 0.0
    for v in values:
        s += v
    return s


def ref_mean(v):
    return seq_sum(v) / len(v)


def ref_median(v):
    v, n = sorted(v), len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) * 0.5


def ref_pop_std(v):
    n = len(v)
    s1, s2 = seq_sum(v), seq_sum(e * e for e in v)
    var = s2 / n - (s1 / n) ** 2
    return math.sqrt(var) if var > 0 else (0.0 if var <= 0 else nan)


def ref_sample_std(v):
    m = seq_sum(v) / len(v)
    return math.sqrt(seq_sum((e - m) * (e - m) for e in v) / (len(v) - 1))


def ref_draws(x, stat, B, seed):
    out = []
    for b in range(B):
        r = [x[i] for i in indices(seed, b, len(x))]
        out.append(stat(r))
    return out


def ref_percentile(draws, conf):
    B = len(draws)
    est = seq_sum(draws) / B
    s = sorted(draws)
    a = (1 - conf) * 0.5
    lo = min(max(int(math.floor(a * B)), 0), B - 1)
    hi = min(max(int(math.floor((1 - a) * B)), 0), B - 1)
    return est, s[lo], s[hi]


def ref_interp(v, q):
    m = len(v)
    if q <= 0:
        return v[0]
    if q >= 1:
        return v[-1]
    pos = q * (m - 1)
    lo, hi = math.floor(pos), math.ceil(pos)
    if lo == hi:
        return v[lo]
    f = pos - lo
    return f * v[hi] + (1 - f) * v[lo]


# ---------------------------------------------------------------------------
# The generator itself (through a small native driver of the header)

@pytest.fixture(scope="module")
def pcg_check(native_driver):
    exe = native_driver("pcg_check")

    def run(lines):
        out = subprocess.run([str(exe)], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
        return [[int(v) for v in line.split()] for line in out.stdout.splitlines()]

    return run


@pytest.mark.parametrize("state, inc", [
    (0x0123456789ABCDEF0123456789ABCDEF, 0x1234567),
    ((1 << 128) - 1, (1 << 128) - 1),
    (0, 1),
    (0xDEADBEEF << 70, (0xC0FFEE << 90) | 0xB5),
])
def test_raw_stream_equals_numpy_pcg64(pcg_check, state, inc):
    bits = np.random.PCG64()
    st = bits.state
    st["state"]["state"], st["state"]["inc"] = state, inc
    bits.state = st
    (ours,) = pcg_check([f"raw {state:x} {inc:x} 10000"])
    assert ours == [int(v) for v in bits.random_raw(10000)]


REFERENCE_INDICES = [
    (0, 0, [1, 3, 7, 0, 8, 5, 8, 9, 4, 0]),
    (42, 0, [4, 5, 4, 8, 4, 0, 2, 3, 0, 2]),
    (42, 1, [1, 6, 0, 2, 6, 1, 3, 5, 3, 2]),
]
REFERENCE_SHUFFLES = [(0, 0, [1, 4, 2, 0, 3]), (0, 1, [1, 2, 3, 0, 4])]


def test_reference_index_sequences_and_shuffles(pcg_check):
    got = pcg_check([f"indices {s} {b} 10" for s, b, _ in REFERENCE_INDICES]
                    + [f"shuffle {s} {e} 5" for s, e, _ in REFERENCE_SHUFFLES])
    assert got == [seq for *_, seq in REFERENCE_INDICES + REFERENCE_SHUFFLES]
    # the Python replay used below agrees with the same sequences
    for s, b, seq in REFERENCE_INDICES:
        assert indices(s, b, 10) == seq


@pytest.mark.parametrize("seed, b, expected", REFERENCE_INDICES)
def test_reference_indices_reach_the_functions(seed, b, expected):
    # x[i] = 16**i: ten times a mean draw spells out how often each index was drawn.
    x = 16.0 ** np.arange(10)
    draws = ts.bootstrap_ci_with_draws(x, "mean", b + 1, 0.95, seed)[3]
    assert draws[b] * 10 == sum(16.0 ** i for i in expected)


# ---------------------------------------------------------------------------
# Basic bootstrap

X7 = arr(3.5, -1.25, 8.0, 0.1, 2.0, 2.0, 11.0)
X8 = arr(1.0, 4.0, -2.5, 9.75, 0.3, 0.3, 6.0, -7.0)


@pytest.mark.parametrize("x", [X7, X8], ids=["odd", "even"])
@pytest.mark.parametrize("stat, fn", [("mean", ref_mean), ("median", ref_median), ("std", ref_pop_std)])
def test_draws_and_interval_replay_bit_for_bit(x, stat, fn):
    B, seed, conf = 37, 9, 0.8
    want = ref_draws(list(x), fn, B, seed)
    est, lo, hi, draws = ts.bootstrap_ci_with_draws(x, stat, B, conf, seed)
    assert same(draws, want)
    assert same((est, lo, hi), ref_percentile(want, conf))
    assert same(ts.bootstrap_ci(x, stat, B, conf, seed), (est, lo, hi))


@pytest.mark.parametrize("stat, fn", [("mean", ref_mean), ("median", ref_median), ("std", ref_sample_std)])
def test_standard_error_and_variance_replay(stat, fn):
    B, seed = 25, 3
    d = ref_draws(list(X8), fn, B, seed)
    m = seq_sum(d) / B
    se = math.sqrt(seq_sum((v - m) * (v - m) for v in d) / (B - 1))
    assert same(ts.bootstrap_se(X8, stat, B, seed), se)
    assert same(ts.bootstrap_var(X8, stat, B, seed), se * se)


def test_mean_functions_agree_and_none_is_seed_zero(rng):
    x = rng.standard_normal(300)
    ci = ts.bootstrap_mean_ci(x, 500, 0.9, 11)
    assert same(ts.bootstrap_ci(x, "mean", 500, 0.9, 11), ci)
    assert same(ts.bootstrap_mean(x, 500, 11), ci[0])
    assert same(ts.bootstrap_mean(x, 500), ts.bootstrap_mean(x, 500, 0))
    assert same(ts.bootstrap_ci(x), ts.bootstrap_ci(x, random_state=0))
    assert same(ts.bootstrap_ci(x, random_state=None), ts.bootstrap_ci(x, "mean", 1000, 0.95, 0))
    # one stream per resample: fewer resamples share the first draws
    assert same(ts.bootstrap_ci_with_draws(x, "median", 3)[3], ts.bootstrap_ci_with_draws(x, "median", 5)[3][:3])


@pytest.mark.parametrize("conf, lo, hi", [
    (0.95, 25, 975),
    (0.9, 49, 950),     # (1 - 0.9) * 0.5 * 1000 is 49.999999999999986
    (0.9999999, 0, 999),
    (1e-9, 499, 500),
])
def test_percentile_positions(rng, conf, lo, hi):
    x = rng.standard_normal(50)
    est, lower, upper, draws = ts.bootstrap_ci_with_draws(x, "median", 1000, conf, 5)
    s = np.sort(draws)
    assert (lower, upper) == (s[lo], s[hi])
    assert est == seq_sum(draws) / 1000


def test_degenerate_sizes():
    x = arr(1.0, 2.0, 3.0)
    for empty, B in ((np.empty(0), 10), (x, 0)):
        assert math.isnan(ts.bootstrap_mean(empty, B))
        for fn in (ts.bootstrap_mean_ci,):
            assert all(math.isnan(v) for v in fn(empty, B))
        # the statistic name is not examined
        assert all(math.isnan(v) for v in ts.bootstrap_ci(empty, "nope", B))
        est, lo, hi, d = ts.bootstrap_ci_with_draws(empty, "nope", B)
        assert all(math.isnan(v) for v in (est, lo, hi)) and d.dtype == np.float64 and d.shape == (0,)
        assert math.isnan(ts.bootstrap_se(empty, "nope", B)) and math.isnan(ts.bootstrap_var(empty, "nope", B))
        assert all(math.isnan(v) for v in ts.bootstrap_corr(empty, empty, B))
    # B = 1: the single draw is every bound; the standard error is 0
    est, lo, hi, d = ts.bootstrap_ci_with_draws(x, "mean", 1)
    assert est == lo == hi == d[0]
    assert ts.bootstrap_se(x, "mean", 1) == 0.0
    # n = 1: the population std of a resample is 0, the sample std NaN
    one = arr(4.0)
    assert ts.bootstrap_ci(one, "std", 20) == (0.0, 0.0, 0.0)
    assert ts.bootstrap_ci(one, "median", 20) == (4.0, 4.0, 4.0)
    assert math.isnan(ts.bootstrap_se(one, "std", 20))


def test_unknown_stat():
    x = arr(1.0, 2.0, 3.0)
    for fn in (ts.bootstrap_ci, ts.bootstrap_ci_with_draws):
        for stat in ("Mean", "", "mean ", "var"):
            with pytest.raises(ValueError, match=f"^{STAT_MESSAGE}$".replace(".", r"\.")):
                fn(x, stat, 10)
    # the spread functions give NaN instead
    assert math.isnan(ts.bootstrap_se(x, "var", 10)) and math.isnan(ts.bootstrap_var(x, "var", 10))


def test_corr_replay_and_degenerate_cases():
    x, y = arr(1.0, 2.0, 4.0), arr(2.0, 1.0, 5.0)
    B, seed, conf = 60, 2, 0.9

    def corr(idx):
        n = len(idx)
        sx = sy = sxx = syy = sxy = 0.0
        for i in idx:
            sx += x[i]; sy += y[i]; sxx += x[i] * x[i]; syy += y[i] * y[i]; sxy += x[i] * y[i]
        mx, my = sx / n, sy / n
        vx, vy = sxx / n - mx * mx, syy / n - my * my
        return nan if vx <= 0 or vy <= 0 else (sxy / n - mx * my) / math.sqrt(vx * vy)

    d = [corr(indices(seed, b, 3)) for b in range(B)]
    kept = [v for v in d if math.isfinite(v)]
    assert len(kept) < B   # some resamples repeat a single pair: the filter is exercised
    assert same(ts.bootstrap_corr(x, y, B, conf, seed), ref_percentile(kept, conf))
    assert all(math.isnan(v) for v in ts.bootstrap_corr(np.zeros(3), y, B))
    assert all(math.isnan(v) for v in ts.bootstrap_corr(np.ones(3), y, B))
    assert all(math.isnan(v) for v in ts.bootstrap_corr(x, y[:2], B))   # a length mismatch is no error


def test_nan_and_inf_flow_through():
    x = arr(1.0, nan, 3.0, 4.0)
    d = ts.bootstrap_ci_with_draws(x, "median", 200, 0.95, 1)[3]
    has_nan = [any(math.isnan(x[i]) for i in indices(1, b, 4)) for b in range(200)]
    assert list(np.isnan(d)) == has_nan and any(has_nan) and not all(has_nan)
    assert math.isnan(ts.bootstrap_mean(x, 200))
    est, lo, hi = ts.bootstrap_ci(arr(1.0, inf, 2.0), "mean", 50)
    assert est == inf and hi == inf
    assert math.isnan(ts.bootstrap_ci(arr(1.0, inf, 2.0), "std", 50)[0])


def test_median_interval_on_infinite_values_is_reproducible():
    # More than 128 draws reach the vectorised sort; +inf draws stay +inf there.
    x = arr(1.0, inf, 2.0, inf, -3.0, inf, 0.5, -inf, 4.0)
    B, seed, conf = 300, 5, 0.95
    want = ref_draws(list(x), ref_median, B, seed)
    expected = ref_percentile(want, conf)
    assert expected[2] == inf and math.isfinite(expected[1])
    for _ in range(3):
        assert same(ts.bootstrap_ci(x, "median", B, conf, seed), expected)
        assert same(ts.bootstrap_ci_with_draws(x, "median", B, conf, seed)[3], want)


@pytest.mark.parametrize("B", [50, 300])
def test_infinite_draws_without_nan_keep_infinite_bounds(B):
    # Draws of +-1e308 overflow to +-inf; none is NaN, so the bounds are the
    # infinite order statistics (the estimate, their mean, is NaN).
    x = arr(1e308, -1e308, 1e308, 5.0)
    want = ref_draws(x.tolist(), ref_mean, B, 1)
    assert -inf in want and inf in want and not any(math.isnan(d) for d in want)
    expected = ref_percentile(want, 0.9)
    assert expected[1:] == (-inf, inf)
    assert same(ts.bootstrap_mean_ci(x, B, 0.9, 1), expected)
    assert same(ts.bootstrap_ci(x, "mean", B, 0.9, 1), expected)


def test_statistically_close_to_scipy(rng):
    # Different resamples: agreement within Monte-Carlo error, not bits.  For
    # n = 400 and 4000 resamples the bounds of the mean move by well under
    # 10 % of the interval width between independent runs.
    x = rng.standard_normal(400)
    width = None
    for stat, fn in (("mean", np.mean), ("median", np.median), ("std", np.std)):
        ref = scipy.stats.bootstrap((x,), fn, n_resamples=4000, method="percentile", random_state=1,
                                    confidence_level=0.9).confidence_interval
        _, lo, hi = ts.bootstrap_ci(x, stat, 4000, 0.9, 1)
        width = ref.high - ref.low
        assert abs(lo - ref.low) < 0.15 * width and abs(hi - ref.high) < 0.15 * width
    se = scipy.stats.bootstrap((x,), np.mean, n_resamples=4000, random_state=1).standard_error
    assert_allclose(ts.bootstrap_se(x, "mean", 4000), se, rtol=0.1)


# ---------------------------------------------------------------------------
# Advanced intervals

ACKLAM_A = (-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02, 1.383577518672690e+02,
            -3.066479806614716e+01, 2.506628277459239e+00)
ACKLAM_B = (-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02, 6.680131188771972e+01,
            -1.328068155288572e+01)
ACKLAM_C = (-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00, -2.549732539343734e+00,
            4.374664141464968e+00, 2.938163982698783e+00)
ACKLAM_D = (7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00)


def horner(coefs, v, last=None):
    acc = coefs[0]
    for c in coefs[1:]:
        acc = acc * v + c
    return acc if last is None else acc * v + last


def ref_inverse_normal(p):
    if not 0 < p < 1:
        return nan
    if p < 0.02425:
        q = math.sqrt(-2 * math.log(p))
        return horner(ACKLAM_C, q) / horner(ACKLAM_D, q, 1.0)
    if p > 1 - 0.02425:
        q = math.sqrt(-2 * math.log(1 - p))
        return (-horner(ACKLAM_C, q)) / horner(ACKLAM_D, q, 1.0)
    q = p - 0.5
    r = q * q
    return (q * horner(ACKLAM_A, r)) / horner(ACKLAM_B, r, 1.0)


def ref_normal_cdf(z):
    k = 1 / (abs(z) * 0.2316419 + 1)
    tail = ((((1.330274429 * k - 1.821255978) * k + 1.781477937) * k - 0.356563782) * k + 0.31938153) * (
        math.exp(-0.5 * z * z) * 0.3989422804014327 * k)
    return tail if z < 0 else 1 - tail


def test_normal_approximations_are_close_to_scipy():
    # Acklam's rational function: relative error about 1.2e-9; the A&S
    # polynomial: absolute error below 7.5e-8.
    p = np.array([1e-12, 0.005, 0.02, 0.02425, 0.3, 0.5, 0.9, 0.97575, 0.995, 1 - 1e-9])
    assert_allclose([ref_inverse_normal(v) for v in p], scipy.special.ndtri(p), rtol=2e-9)
    assert abs(ref_inverse_normal(0.005) - -2.5758) < 1e-4
    z = np.linspace(-6, 6, 101)
    assert_allclose([ref_normal_cdf(v) for v in z], scipy.special.ndtr(z), atol=8e-8)


def ref_one_pass_sample_std(v):
    n = len(v)
    s1, s2 = seq_sum(v), seq_sum(e * e for e in v)
    m = s1 / n
    var = (s2 - (n * m) * m) / (n - 1)
    return math.sqrt(var) if var > 0 else 0.0


def ref_bca(x, B, conf, seed, stat="mean"):
    n = len(x)
    fn = {"mean": ref_mean, "median": ref_median, "std": ref_one_pass_sample_std}[stat]
    theta = fn(x)
    draws = sorted(ref_draws(x, fn, B, seed))
    c = sum(1 for d in draws if d < theta)
    z0 = ref_inverse_normal(min(max(c / B, 1e-10), 0.9999999999))
    s1, s2 = seq_sum(x), seq_sum(v * v for v in x)
    if stat == "mean":
        jack = [(s1 - v) / (n - 1) for v in x]
    elif stat == "median":
        jack = [ref_median(x[:i] + x[i + 1:]) for i in range(n)]
    else:
        jack = []
        for v in x:
            m = (s1 - v) / (n - 1)
            var = ((s2 - v * v) - (m * (n - 1)) * m) / (n - 2)
            jack.append(math.sqrt(var) if var > 0 else 0.0)
    tbar = seq_sum(jack) / n
    dev = [tbar - t for t in jack]
    a3, a2 = seq_sum(d * (d * d) for d in dev), seq_sum(d * d for d in dev)
    acc = a3 / (a2 ** 1.5 * 6) if a2 > 0 else 0.0
    a = (1 - conf) * 0.5
    out = [theta]
    for z in (ref_inverse_normal(a), ref_inverse_normal(1 - a)):
        t = z0 + z
        alpha = min(max(ref_normal_cdf(t / (1 - acc * t) + z0), 0.0), 1.0)
        out.append(ref_interp(draws, alpha))
    return tuple(out)


@pytest.mark.parametrize("stat", ["mean", "median", "std"])
@pytest.mark.parametrize("conf", [0.95, 0.99, 0.5])
def test_bca_replay(conf, stat):
    # skewed data so that bias and acceleration are both non-zero
    # (odd and even leave-one-out sizes for the jackknife medians)
    for x in ([0.1, 0.2, 0.25, 0.4, 0.9, 1.7, 3.5, 8.0, 0.05], [0.1, 0.2, 0.2, 0.4, 0.9, 1.7, 3.5, 8.0, 0.05, 12.0]):
        got = ts.bootstrap_bca_ci(np.array(x), stat, 300, conf, 4)
        want = ref_bca(x, 300, conf, 4, stat)
        # exp, log and pow of the C library and of Python may differ in the last
        # bit, which the interpolation carries on: 1e-12 relative
        assert_allclose(got, want, rtol=1e-12)


@pytest.mark.parametrize("stat", ["mean", "median", "std"])
def test_bca_close_to_scipy_and_nested_in_conf(rng, stat):
    x = rng.gamma(2.0, size=300)
    fn = {"mean": np.mean, "median": np.median, "std": lambda v, axis: np.std(v, ddof=1, axis=axis)}[stat]
    ref = scipy.stats.bootstrap((x,), fn, n_resamples=3000, method="BCa", random_state=2).confidence_interval
    est, lo, hi = ts.bootstrap_bca_ci(x, stat, 3000, 0.95, 2)
    width = ref.high - ref.low
    assert abs(lo - ref.low) < 0.2 * width and abs(hi - ref.high) < 0.2 * width
    # a higher conf widens the interval over the same draws, up to (not past) the
    # smallest and largest draw (the BCa draws are the resamples of bootstrap_ci;
    # its std is the sample std there)
    _, lo95, hi95 = ts.bootstrap_bca_ci(x, stat, 500, 0.95, 3)
    for conf in (0.999, 1 - 1e-12):
        est1, lo1, hi1 = ts.bootstrap_bca_ci(x, stat, 500, conf, 3)
        assert est1 == est
        assert lo1 <= lo95 < hi95 <= hi1
        if stat != "std":
            d = ts.bootstrap_ci_with_draws(x, stat, 500, 0.95, 3)[3]
            assert d.min() <= lo1 and hi1 <= d.max()


def test_bca_size_guards_and_stat():
    assert all(math.isnan(v) for v in ts.bootstrap_bca_ci(arr(1.0, 2.0), "nope", 10))
    assert all(math.isnan(v) for v in ts.bootstrap_bca_ci(arr(1.0, 2.0, 3.0), "mean", 0))
    with pytest.raises(ValueError, match=r"^Unsupported stat\. Use 'mean', 'median', or 'std'\.$"):
        ts.bootstrap_bca_ci(arr(1.0, 2.0, 3.0), "nope", 10)
    # a NaN leaves the std NaN rather than the 0 of a vanished variance
    est, lo, hi = ts.bootstrap_bca_ci(arr(1.0, nan, 3.0, 4.0), "std", 50)
    assert math.isnan(est)
    assert ts.bootstrap_bca_ci(arr(2.0, 2.0, 2.0), "std", 50) == (0.0, 0.0, 0.0)


def test_bootstrap_t_replay_and_constant_series():
    x = [2.0, 3.5, 1.0, 7.25, 4.0, 0.5]
    n, B, conf, seed = len(x), 80, 0.9, 6
    mean = seq_sum(x) / n
    se = math.sqrt(seq_sum((v - mean) ** 2 for v in x) / (n - 1)) / math.sqrt(n)
    t = []
    for b in range(B):
        r = [x[i] for i in indices(seed, b, n)]
        m = seq_sum(r) / n
        se_b = math.sqrt(seq_sum((v - m) * (v - m) for v in r) / (n - 1)) / math.sqrt(n)
        if se_b > 0:
            t.append((m - mean) / se_b)
    t.sort()
    a = (1 - conf) * 0.5
    want = (mean, mean - se * ref_interp(t, 1 - a), mean - se * ref_interp(t, a))
    assert same(ts.bootstrap_t_ci_mean(np.array(x), B, conf, seed), want)
    est, lo, hi = ts.bootstrap_t_ci_mean(np.full(5, 3.0), 50)
    assert est == 3.0 and math.isnan(lo) and math.isnan(hi)
    for x1, B1 in ((arr(1.0), 10), (arr(1.0, 2.0), 0)):
        assert all(math.isnan(v) for v in ts.bootstrap_t_ci_mean(x1, B1))


def ref_bayesian(x, stat, B, conf, seed):
    n = len(x)
    draws = []
    for b in range(B):
        g = resample_gen(seed, b)
        e = [-math.log(max(g.unit(), 1e-15)) for _ in range(n)]
        total = seq_sum(e)
        inv = 1 / total
        w = [v * inv for v in e]
        if stat == "mean":
            draws.append(seq_sum(wi * xi for wi, xi in zip(w, x)))
        elif stat == "std":
            m = seq_sum(wi * xi for wi, xi in zip(w, x))
            s = seq_sum((wi * (xi - m)) * (xi - m) for wi, xi in zip(w, x))
            draws.append(math.sqrt(s) if s > 0 else 0.0)
        else:
            run, pick = 0.0, None
            for xi, wi in sorted(zip(x, w), key=lambda p: p[0]):
                run += wi
                if run >= 0.5:
                    pick = xi
                    break
            draws.append(max(x) if pick is None else pick)
    draws.sort()
    a = (1 - conf) * 0.5
    return ref_interp(draws, a), ref_interp(draws, 1 - a)


@pytest.mark.parametrize("stat", ["mean", "median", "std"])
def test_bayesian_replay(stat):
    x = [4.0, -1.0, 2.5, 2.5, 9.0, 0.0, 3.25]
    lo, hi = ts.bayesian_bootstrap_ci(np.array(x), stat, 40, 0.8, 12)[1:]
    # log of the C library and of Python may differ in the last bit
    assert_allclose((lo, hi), ref_bayesian(x, stat, 40, 0.8, 12), rtol=1e-13)


def test_bayesian_guards(rng):
    x = rng.standard_normal(30)
    for conf in (1.0, 0.0, 1.5, -0.1):
        assert all(math.isnan(v) for v in ts.bayesian_bootstrap_ci(x, "mean", 50, conf))
    assert all(math.isnan(v) for v in ts.bayesian_bootstrap_ci(arr(2.0), "std", 50))
    assert all(math.isnan(v) for v in ts.bayesian_bootstrap_ci(np.empty(0), "nope", 50))
    with pytest.raises(ValueError, match=r"^Unsupported stat\."):
        ts.bayesian_bootstrap_ci(x, "nope", 50)
    est, lo, hi = ts.bayesian_bootstrap_ci(x, "mean", 2000, 0.95, 1)
    assert est == seq_sum(x) / 30 and lo < est < hi


BLOCKS = [ts.moving_block_bootstrap_mean_ci, ts.circular_block_bootstrap_mean_ci, ts.stationary_bootstrap_mean_ci]


@pytest.mark.parametrize("fn, expected", [
    (ts.stationary_bootstrap_mean_ci, (4.5, 4.64, 5.68)),
    (ts.moving_block_bootstrap_mean_ci, (4.5, 3.55, 7.25)),
    (ts.circular_block_bootstrap_mean_ci, (4.5, 3.66, 6.04)),
])
def test_block_reference_results(fn, expected):
    assert fn(np.arange(10.0), 3, 5, 0.9, 0) == expected
    assert fn(np.arange(10.0), 3, 5, 0.9) == expected


def ref_block_draws(x, L, B, seed, kind):
    n = len(x)
    g = Gen(seed)
    K = -(-n // L)
    out = []
    for _ in range(B):
        if kind == "stationary":
            p = min(1.0, max(1e-12, 1.0 / L))
            pos, s = g.index(n), 0.0
            for _ in range(n):
                s += x[pos]
                pos = g.index(n) if g.unit() < p else (pos + 1) % n
            out.append(s / n)
            continue
        s, m, k = 0.0, 0, 0
        while True:
            start = g.index(n)
            if kind == "moving":
                block = x[start:min(start + L, n)]
            else:
                block = [x[(start + j) % n] for j in range(min(L, n - m))]
            for v in block:
                s += v
            m += len(block)
            if m >= n:
                break
            k += 1
            if k == K:
                break
        out.append(s / m)
    return out


@pytest.mark.parametrize("kind, fn", list(zip(["moving", "circular", "stationary"], BLOCKS)))
@pytest.mark.parametrize("L", [1, 4, 13, 40])
def test_block_replay(kind, fn, L):
    x = list(np.random.default_rng(L).standard_normal(13))
    B, conf = 30, 0.8
    d = sorted(ref_block_draws(x, L, B, 21, kind))
    a = (1 - conf) * 0.5
    want = (seq_sum(x) / 13, ref_interp(d, a), ref_interp(d, 1 - a))
    assert same(fn(np.array(x), L, B, conf, 21), want)


def test_block_stream_and_guards():
    x = np.random.default_rng(0).standard_normal(20)
    for fn in BLOCKS:
        # one stream for the call: B = 1 is the first draw of B = 2
        first = fn(x, 4, 1)[1]
        # with B = 2 and conf = 0.5 the bounds are s0 + (s1 - s0) / 4 and s0 + 3 (s1 - s0) / 4
        _, lo, hi = fn(x, 4, 2, 0.5)
        draws = ((3 * lo - hi) / 2, (3 * hi - lo) / 2)
        assert min(abs(first - d) for d in draws) <= 1e-12 * max(1.0, abs(first))
        for L, B, data in ((0, 10, x), (3, 0, x), (3, 10, np.empty(0))):
            assert all(math.isnan(v) for v in fn(data, L, B))
        # a wider interval reaches further down
        assert fn(x, 4, 50, 0.99)[1] <= fn(x, 4, 50, 0.5)[1]
    # L >= n: circular draws are the mean up to rounding
    est, lo, hi = ts.circular_block_bootstrap_mean_ci(x, 50, 40)
    assert_allclose((lo, hi), est, rtol=1e-14, atol=1e-15)


# ---------------------------------------------------------------------------
# Jackknife

def test_jackknife_mean_example_and_standard_error_identity(rng):
    est, bias, se = ts.jackknife_mean(arr(1.0, 2.0, 3.0, 4.0))
    assert_allclose((est, bias, se), (2.5, 0.0, math.sqrt(5 / 12)), rtol=1e-15, atol=1e-15)
    # for the mean the jackknife standard error is the usual s / sqrt(n)
    x = rng.standard_normal(500)
    est, bias, se = ts.jackknife_mean(x)
    assert_allclose(se, scipy.stats.sem(x), rtol=1e-12)
    assert_allclose(est, x.mean(), rtol=1e-12) and abs(bias) < 1e-12


def test_jackknife_arithmetic_replay():
    x = [0.1, 7.0, 2.2, -3.3, 1e3, 0.7]
    n, S = len(x), seq_sum(x)
    loo = [(S - v) / (n - 1) for v in x]
    tbar = seq_sum(loo) / n
    ss = seq_sum((v - tbar) * (v - tbar) for v in loo)
    est = (S / n) * n - tbar * (n - 1)
    assert same(ts.jackknife_mean(np.array(x)), (est, S / n - est, math.sqrt(((n - 1) / n) * ss)))
    C = seq_sum(loo)
    est_ci = (S / n) * n - (n - 1) * (C / n)
    for conf in (0.95, 0.5, 0.999999, 1e-9):
        _, lo, hi = ref_percentile(loo, conf)
        assert same(ts.jackknife_mean_ci(np.array(x), conf), (est_ci, lo, hi))
    assert same(ts.influence_mean(np.array(x)), [(S / n - (S - v) / (n - 1)) * (n - 1) for v in x])


def ref_delete_d(x, d):
    n, S = len(x), seq_sum(x)
    est = []
    for start in range(0, n, d):
        block = x[start:start + d]
        e = (S - seq_sum(block)) / (n - len(block))
        if math.isfinite(e):
            est.append(e)
    g = len(est)
    m = seq_sum(est) / g
    ss = seq_sum((e - m) * (e - m) for e in est)
    j = (S / n) * g - m * (g - 1)
    return j, S / n - j, math.sqrt(((g - 1) / g) * ss)


def test_delete_d_jackknife():
    x = list(np.random.default_rng(3).standard_normal(10))
    assert same(ts.delete_d_jackknife_mean(np.array(x), 3), ref_delete_d(x, 3))   # blocks of 3, 3, 3, 1
    assert same(ts.delete_d_jackknife_mean(np.array(x), 1), ref_delete_d(x, 1))
    assert_allclose(ts.delete_d_jackknife_mean(np.array(x), 1), ts.jackknife_mean(np.array(x)), rtol=1e-12,
                    atol=1e-15)
    for data, d in ((x, 0), (x, 9), (x, 10), (x, 2**64 - 1), (x[:2], 1)):
        assert all(math.isnan(v) for v in ts.delete_d_jackknife_mean(np.array(data), d))
    # an infinity makes every block estimate non-finite: none is left
    assert all(math.isnan(v) for v in ts.delete_d_jackknife_mean(arr(1.0, 2.0, inf, 4.0, 5.0, 6.0), 2))


def test_jackknife_small_inputs():
    for fn in (ts.jackknife_mean, ts.jackknife_mean_ci):
        for x in (np.empty(0), arr(3.0)):
            assert all(math.isnan(v) for v in fn(x))
    for x in (np.empty(0), arr(3.0)):
        out = ts.influence_mean(x)
        assert out.dtype == np.float64 and out.shape == (0,)


def test_jackknife_after_bootstrap_replay():
    x = [1.0, 4.0, 2.5, 8.0, -1.0]
    n, B, seed = len(x), 15, 8
    se = []
    for i in range(n):
        sub = x[:i] + x[i + 1:]
        g = resample_gen(seed, i)
        means = [seq_sum(sub[g.index(n - 1)] for _ in range(n - 1)) / (n - 1) for _ in range(B)]
        m = seq_sum(means) / B
        se.append(math.sqrt(seq_sum((v - m) * (v - m) for v in means) / (B - 1)))
    u = seq_sum(se) / n
    want = math.sqrt(seq_sum((s - u) * (s - u) for s in se) * ((n - 1) / n))
    assert same(ts.jackknife_after_bootstrap_se_mean(np.array(x), B, seed), want)
    assert same(ts.jackknife_after_bootstrap_se_mean(np.array(x)), ts.jackknife_after_bootstrap_se_mean(np.array(x), 200, 0))
    for data, B in ((x[:2], 10), (x, 0)):
        assert math.isnan(ts.jackknife_after_bootstrap_se_mean(np.array(data), B))
    # one resample: every bootstrap standard error is 0
    assert ts.jackknife_after_bootstrap_se_mean(np.array(x), 1) == 0.0


# ---------------------------------------------------------------------------
# Permutation tests

PX, PY = arr(1.0, 2.0, 3.0, 4.0, 5.0), arr(2.0, 1.0, 4.0, 3.0, 5.0)


@pytest.mark.parametrize("alternative, corr_hits, diff_hits", [
    ("two-sided", 3, 21), ("two_sided", 3, 21), ("greater", 1, 13), ("less", 21, 10)])
def test_permutation_reference_results(alternative, corr_hits, diff_hits):
    r, p = ts.permutation_corr_test(PX, PY, 20, alternative, 0)
    assert r == 0.7999999999999998 and p == corr_hits / 21
    d, p = ts.permutation_mean_diff_test(PX, PY, 20, alternative, 0)
    assert d == 0.0 and p == diff_hits / 21
    assert ts.permutation_corr_test(PX, PY, 20, alternative) == ts.permutation_corr_test(PX, PY, 20, alternative, 0)


def shuffled(values, seed, e):
    v, g = list(values), resample_gen(seed, e)
    for k in range(len(v) - 1, 0, -1):
        j = g.index(k + 1)
        v[k], v[j] = v[j], v[k]
    return v


def test_permutation_replay(rng):
    x, y = rng.standard_normal(9), rng.standard_normal(9) + rng.standard_normal(9)
    P, seed, n = 60, 17, 9
    sx, sy = seq_sum(x), seq_sum(y)
    mx, my = sx / n, sy / n
    vx = seq_sum(v * v for v in x) / n - mx * mx
    vy = seq_sum(v * v for v in y) / n - my * my
    r = (seq_sum(a * b for a, b in zip(x, y)) / n - mx * my) / math.sqrt(vx * vy)
    hits = 0
    for e in range(P):
        yp = shuffled(y, seed, e)
        m = seq_sum(yp) / n
        v = seq_sum(t * t for t in yp) / n - m * m
        rp = (seq_sum(a * b for a, b in zip(x, yp)) / n - m * mx) / math.sqrt(vx * v)
        hits += abs(rp) >= abs(r)
    assert same(ts.permutation_corr_test(x, y, P, "two-sided", seed), (r, (hits + 1) / (P + 1)))
    y2 = y[:4]
    pooled = list(x) + list(y2)
    D = seq_sum(x) / 9 - seq_sum(y2) / 4
    hits = sum(seq_sum(v[:9]) / 9 - seq_sum(v[9:]) / 4 >= D for v in (shuffled(pooled, seed, e) for e in range(P)))
    assert same(ts.permutation_mean_diff_test(x, y2, P, "greater", seed), (D, (hits + 1) / (P + 1)))
    # close to SciPy's exact-or-Monte-Carlo permutation p-value
    ref = scipy.stats.permutation_test((x, y2), lambda a, b: np.mean(a) - np.mean(b), n_resamples=20000,
                                       alternative="greater", random_state=0).pvalue
    assert abs(ts.permutation_mean_diff_test(x, y2, 20000, "greater", seed)[1] - ref) < 0.02


def test_permutation_degenerate_cases():
    e = np.empty(0)
    assert all(math.isnan(v) for v in ts.permutation_corr_test(np.zeros(5), PY, 20))
    for x, y, P in ((PX, PY[:4], 20), (e, e, 20), (PX, PY, 0)):
        assert all(math.isnan(v) for v in ts.permutation_corr_test(x, y, P))
    for x, y, P in ((e, PY, 20), (PX, e, 20), (PX, PY, 0)):
        assert all(math.isnan(v) for v in ts.permutation_mean_diff_test(x, y, P))
    # identical samples: every permutation is at least as extreme as 0
    assert ts.permutation_mean_diff_test(PX, PX, 50) == (0.0, 1.0)
    p = ts.permutation_corr_test(PX, PY[::-1].copy(), 50, "greater")[1]
    assert p >= 1 / 51


@pytest.mark.parametrize("fn", [ts.permutation_corr_test, ts.permutation_mean_diff_test])
def test_permutation_mended_rules(fn):
    # an unknown alternative is an error, not p = 1 / (P + 1)
    for alternative in ("two sided", "Greater", "", "less "):
        with pytest.raises(ValueError, match=f"^{ALT_MESSAGE}$"):
            fn(PX, PY, 20, alternative)
    # ... once there is something to test
    assert all(math.isnan(v) for v in fn(PX, PY, 0, "nope"))
    # a NaN statistic has a NaN p-value
    stat, p = fn(arr(1.0, nan, 3.0, 4.0, 5.0), PY, 20)
    assert math.isnan(stat) and math.isnan(p)


# ---------------------------------------------------------------------------
# Arguments, contiguity, hostile sizes

ALL = {
    "bootstrap_mean": lambda x, y: (x, 50),
    "bootstrap_mean_ci": lambda x, y: (x, 50),
    "bootstrap_ci": lambda x, y: (x, "median", 50),
    "bootstrap_ci_with_draws": lambda x, y: (x, "std", 50),
    "bootstrap_corr": lambda x, y: (x, y, 50),
    "jackknife_mean": lambda x, y: (x,),
    "jackknife_mean_ci": lambda x, y: (x,),
    "bootstrap_se": lambda x, y: (x, "median", 50),
    "bootstrap_var": lambda x, y: (x, "std", 50),
    "bootstrap_t_ci_mean": lambda x, y: (x, 50),
    "bootstrap_bca_ci": lambda x, y: (x, "median", 50),
    "bayesian_bootstrap_ci": lambda x, y: (x, "median", 50),
    "moving_block_bootstrap_mean_ci": lambda x, y: (x, 3, 50),
    "circular_block_bootstrap_mean_ci": lambda x, y: (x, 3, 50),
    "stationary_bootstrap_mean_ci": lambda x, y: (x, 3, 50),
    "permutation_corr_test": lambda x, y: (x, y, 50),
    "permutation_mean_diff_test": lambda x, y: (x, y, 50),
    "influence_mean": lambda x, y: (x,),
    "delete_d_jackknife_mean": lambda x, y: (x, 2),
    "jackknife_after_bootstrap_se_mean": lambda x, y: (x, 20),
}
TWO_ARRAYS = {"bootstrap_corr", "permutation_corr_test", "permutation_mean_diff_test"}


@pytest.mark.parametrize("name", sorted(ALL))
def test_contiguity_comes_after_conversion_x_before_y(name):
    fn, x = getattr(ts, name), np.arange(12.0)
    with pytest.raises(TypeError, match=f"^{NOT_CONTIGUOUS}$"):
        fn(*ALL[name](x[::2], x[:6]))
    if name in TWO_ARRAYS:
        with pytest.raises(TypeError, match=f"^{NOT_CONTIGUOUS}$"):
            fn(*ALL[name](x[:6], x[::2]))
        # y is converted before the contiguity of x is looked at
        with pytest.raises(TypeError, match=r"^argument 'y': "):
            fn(*ALL[name](x[::2], np.ones((2, 3))))
    # F-contiguous and read-only arrays are accepted and left untouched
    ro = np.arange(12.0)
    ro.setflags(write=False)
    fn(*ALL[name](ro, ro.copy()))
    assert np.array_equal(ro, np.arange(12.0))


COUNT_PARAMS = [
    ("bootstrap_mean", "n_resamples"), ("bootstrap_mean_ci", "n_resamples"), ("bootstrap_ci", "n_resamples"),
    ("bootstrap_ci_with_draws", "n_resamples"), ("bootstrap_corr", "n_resamples"), ("bootstrap_se", "n_resamples"),
    ("bootstrap_var", "n_resamples"), ("bootstrap_t_ci_mean", "n_resamples"), ("bootstrap_bca_ci", "n_resamples"),
    ("bayesian_bootstrap_ci", "n_resamples"), ("moving_block_bootstrap_mean_ci", "n_resamples"),
    ("circular_block_bootstrap_mean_ci", "n_resamples"), ("stationary_bootstrap_mean_ci", "n_resamples"),
    ("jackknife_after_bootstrap_se_mean", "n_resamples"), ("permutation_corr_test", "n_permutations"),
    ("permutation_mean_diff_test", "n_permutations"),
]


@pytest.mark.parametrize("name, param", COUNT_PARAMS)
def test_counts_beyond_memory_and_time_are_refused(name, param):
    fn = getattr(ts, name)
    x = arr(1.0, 2.0, 4.0, 3.0)
    extra = {"block_len": 2} if "block" in name or "stationary" in name else {}
    for bad in (-1, 2**64):
        with pytest.raises(OverflowError):
            fn(x, *(() if name not in TWO_ARRAYS else (x,)), **extra, **{param: bad})
    with pytest.raises(TypeError, match=f"^argument '{param}': "):
        fn(x, *(() if name not in TWO_ARRAYS else (x,)), **extra, **{param: 3.0})
    for huge in (MAX_RESAMPLES + 1, 2**63, 2**64 - 1):
        with pytest.raises(ValueError, match=rf"^{param} is too large \(at most {MAX_RESAMPLES}\)$"):
            fn(x, *(() if name not in TWO_ARRAYS else (x,)), **extra, **{param: huge})
    # an empty sample is still the degenerate case, whatever the count
    out = fn(np.empty(0), *(() if name not in TWO_ARRAYS else (np.empty(0),)), **extra, **{param: 2**63})
    assert np.all(np.isnan(np.asarray(out if not isinstance(out, tuple) else out[:3], dtype=float)))


@pytest.mark.parametrize("L", [2**63, 2**64 - 1, 10**6])
@pytest.mark.parametrize("fn", BLOCKS)
def test_huge_block_lengths_finish(fn, L):
    # ceil(n / L) must not wrap around for L near 2^64
    x = np.arange(7.0)
    est, lo, hi = fn(x, L, 30, 0.9, 1)
    assert est == 3.0 and 0.0 <= lo <= hi <= 6.0


HOSTILE = {
    "empty": np.empty(0), "one": arr(2.0), "all_nan": np.full(6, nan), "inf": arr(1.0, inf, -inf, 2.0),
    "huge": np.full(6, 1e308), "subnormal": np.full(6, 5e-324), "mixed": arr(1e308, -1e308, 5e-324, 0.0, -0.0, nan),
}


@pytest.mark.parametrize("data", sorted(HOSTILE))
@pytest.mark.parametrize("name", sorted(ALL))
def test_hostile_arrays_give_a_result(name, data):
    fn, x = getattr(ts, name), HOSTILE[data]
    out = fn(*ALL[name](x, x.copy()))
    for conf in (nan, inf, -inf, 2.0, -3.0):
        if "conf" in fn.__text_signature__:
            # refused where a bound is computed from it; the Bayesian bootstrap answers NaN
            try:
                fn(*ALL[name](x, x.copy()), conf=conf)
            except ValueError as e:
                assert str(e) == "conf must be in (0, 1)" and name != "bayesian_bootstrap_ci"
    assert out is not None


def test_signatures_defaults():
    x = np.random.default_rng(0).standard_normal(30)
    assert same(ts.bootstrap_se(x), ts.bootstrap_se(x, "mean", 1000, 0))
    assert same(ts.bootstrap_bca_ci(x), ts.bootstrap_bca_ci(x, "mean", 1000, 0.95, 0))
    assert same(ts.permutation_corr_test(x, x[::-1].copy()),
                ts.permutation_corr_test(x, x[::-1].copy(), 1000, "two-sided", 0))
    assert same(ts.stationary_bootstrap_mean_ci(x, 4), ts.stationary_bootstrap_mean_ci(x, 4, 1000, 0.95, 0))
    with pytest.raises(TypeError, match=r"missing 1 required positional argument: 'n_resamples'"):
        ts.bootstrap_mean(x)


# ---------------------------------------------------------------------------
# One worker against all of them

DETERMINISM_SCRIPT = r"""
import os, pickle, sys
one = sys.argv[1] == "one"
if one:
    os.sched_setaffinity(0, {sorted(os.sched_getaffinity(0))[0]})
import numpy as np
import tarnel_stats_rs as ts
rng = np.random.default_rng(4)
x, y = rng.standard_normal(300), rng.standard_normal(300)
calls = [
    ("bootstrap_mean", (x, 3000, 5)), ("bootstrap_mean_ci", (x, 3000, 0.9, 5)),
    ("bootstrap_ci", (x, "mean", 3000, 0.9, 5)), ("bootstrap_ci", (x, "median", 3000, 0.9, 5)),
    ("bootstrap_ci", (x, "std", 3000, 0.9, 5)), ("bootstrap_ci_with_draws", (x, "median", 3000, 0.9, 5)),
    ("bootstrap_corr", (x, x + y, 3000, 0.9, 5)), ("jackknife_mean", (x,)), ("jackknife_mean_ci", (x, 0.9)),
    ("bootstrap_se", (x, "median", 3000, 5)), ("bootstrap_se", (x, "std", 3000, 5)),
    ("bootstrap_var", (x, "mean", 3000, 5)), ("bootstrap_t_ci_mean", (x, 3000, 0.9, 5)),
    ("bootstrap_bca_ci", (x, "mean", 3000, 0.9, 5)), ("bootstrap_bca_ci", (x, "median", 3000, 0.9, 5)),
    ("bootstrap_bca_ci", (x, "std", 3000, 0.9, 5)), ("bayesian_bootstrap_ci", (x, "mean", 3000, 0.9, 5)),
    ("bayesian_bootstrap_ci", (x, "median", 3000, 0.9, 5)), ("bayesian_bootstrap_ci", (x, "std", 3000, 0.9, 5)),
    ("moving_block_bootstrap_mean_ci", (x, 7, 500, 0.9, 5)), ("circular_block_bootstrap_mean_ci", (x, 7, 500, 0.9, 5)),
    ("stationary_bootstrap_mean_ci", (x, 7, 500, 0.9, 5)), ("permutation_corr_test", (x, x + y, 3000, "greater", 5)),
    ("permutation_mean_diff_test", (x, y[:100] + 0.1, 3000, "less", 5)), ("influence_mean", (x,)),
    ("delete_d_jackknife_mean", (x, 7)), ("jackknife_after_bootstrap_se_mean", (x[:60], 100, 5)),
]
out = {"results": [(name, getattr(ts, name)(*args)) for name, args in calls],
       "threads": len(os.listdir("/proc/self/task")), "cpus": len(os.sched_getaffinity(0))}
sys.stdout.buffer.write(pickle.dumps(out))
"""


def run_determinism(mode):
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(p for p in sys.path if p))
    done = subprocess.run([sys.executable, "-c", DETERMINISM_SCRIPT, mode], capture_output=True, env=env, check=True)
    return pickle.loads(done.stdout)


def test_one_worker_gives_the_same_bits():
    one, all_ = run_determinism("one"), run_determinism("all")
    # the pool really ran on one thread: no worker thread was ever started
    assert one["cpus"] == 1 and one["threads"] == 1
    if all_["cpus"] < 2:
        pytest.skip("one processor: nothing to compare against")
    assert all_["threads"] > 1
    for (name, a), (_, b) in zip(one["results"], all_["results"]):
        assert same(a, b), name
    # and the same as this process computes
    assert same(one["results"][3][1], ts.bootstrap_ci(*(np.random.default_rng(4).standard_normal(300), "median",
                                                        3000, 0.9, 5)))


# ---------------------------------------------------------------------------
# Draws that hold NaN: an interval is wholly NaN, never partly finite

NAN_DRAW_INTERVALS = {
    "bootstrap_mean_ci": lambda x: ts.bootstrap_mean_ci(x, 200, random_state=3),
    "bootstrap_ci mean": lambda x: ts.bootstrap_ci(x, "mean", 200, 0.9, random_state=3),
    "bootstrap_ci median": lambda x: ts.bootstrap_ci(x, "median", 200, 0.9, random_state=3),
    "bootstrap_ci std": lambda x: ts.bootstrap_ci(x, "std", 200, 0.9, random_state=3),
    "bootstrap_ci_with_draws": lambda x: ts.bootstrap_ci_with_draws(x, "mean", 200, 0.9, random_state=3)[:3],
    "bootstrap_bca_ci": lambda x: ts.bootstrap_bca_ci(x, "mean", 200, 0.9, random_state=3),
    "bootstrap_bca_ci median": lambda x: ts.bootstrap_bca_ci(x, "median", 200, 0.99, random_state=3),
    "moving_block": lambda x: ts.moving_block_bootstrap_mean_ci(x, 3, 200, 0.9, random_state=3),
    "circular_block": lambda x: ts.circular_block_bootstrap_mean_ci(x, 3, 200, 0.9, random_state=3),
    "stationary": lambda x: ts.stationary_bootstrap_mean_ci(x, 3, 200, 0.9, random_state=3),
    "jackknife_mean_ci": lambda x: ts.jackknife_mean_ci(x, 0.9),
}


@pytest.mark.parametrize("name", NAN_DRAW_INTERVALS)
def test_a_nan_draw_leaves_no_bounds(rng, name):
    call = NAN_DRAW_INTERVALS[name]
    x = rng.standard_normal(30)
    clean = call(x)
    assert all(math.isfinite(v) for v in clean)
    x[17] = math.nan  # some resamples hold it, some do not
    _, lower, upper = call(x)
    assert math.isnan(lower) and math.isnan(upper)
