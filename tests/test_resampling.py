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
import pathlib
import pickle
import shutil
import subprocess
import sys

import numpy as np
import pytest
import scipy.stats
from numpy.testing import assert_allclose

import tarnel_stats_rs as ts

ROOT = pathlib.Path(__file__).resolve().parents[1]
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
def pcg_check(tmp_path_factory):
    compiler = shutil.which("g++")
    if compiler is None:
        pytest.skip("no C++ compiler")
    exe = tmp_path_factory.mktemp("pcg") / "pcg_check"
    cmd = [compiler, "-std=c++20", "-O1", f"-I{ROOT / 'src'}", str(ROOT / "tests" / "native" / "pcg_check.cpp"),
           "-o", str(exe)]
    subprocess.run(["flock", "/tmp/tarnel-build.lock", *cmd], check=True)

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
    (1.0, 0, 999),
    (7.0, 0, 999),
    (0.0, 500, 500),
    (-0.5, 750, 250),   # a negative conf puts the lower pick above the upper one
    (nan, 0, 0),        # NaN positions become 0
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
