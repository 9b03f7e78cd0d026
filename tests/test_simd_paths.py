"""Every hand-dispatched kernel computes the same bits on every instruction-set
path.  TARNEL_SIMD pins the path for a process ("avx512", "avx2",
"baseline"; a path wider than the processor falls back to what it has), so
each family that dispatches runs once per path in a subprocess and the
results are compared bit for bit: a slip in a path that the test machine
would not otherwise take shows up here.
"""
import json
import os
import subprocess
import sys

PATHS = ["avx512", "avx2", "baseline"]

# Data with NaN, infinities, ties, a far offset and sizes that leave partial
# vector groups and partial column blocks, so every branch of a path is taken.
SCRIPT = r'''
import hashlib, json, sys
import numpy as np
import tarnel_stats_rs as ts

rng = np.random.default_rng(5)
x = rng.standard_normal(1003) * 3.0 + 1e4
x[[7, 300, 301]] = np.nan
x[500], x[640] = np.inf, -np.inf
y = 0.5 * x + rng.standard_normal(1003)
y[[9, 700]] = np.nan
m = rng.standard_normal((211, 70)) + 50.0
m[3, 2], m[100, 65], m[150, 5] = np.nan, np.inf, -np.inf
g = rng.standard_normal((37, 29))

cases = {}
for w in (1, 3, 20):
    for alignment in ("trailing", "centered"):
        for policy in ("propagate", "ignore", "require_min_periods"):
            cases[f"multi {w} {alignment} {policy}"] = ts.rolling_multi_np(
                x, w, alignment=alignment, nan_policy=policy)
            cases[f"multi_axis0 {w} {alignment} {policy}"] = ts.rolling_multi_axis0_np(
                m, w, alignment=alignment, nan_policy=policy)
    cases[f"mean_axis0 {w}"] = ts.rolling_mean_axis0_np(m, w)
    cases[f"std_axis0 {w}"] = ts.rolling_std_axis0_np(m, w)
    cases[f"mean_std_axis0 {w}"] = ts.rolling_mean_std_axis0_np(m, w)
    cases[f"zscore {w}"] = ts.rolling_zscore_np(x, w)
    for name in ("rolling_cov_np", "rolling_corr_np", "rolling_cov_nan_np", "rolling_corr_nan_np"):
        cases[f"{name} {w}"] = getattr(ts, name)(x, y, w)
for name in ("cov_matrix_np", "cov_matrix_skipna_np", "xtx_matrix_np", "xxt_matrix_np",
             "pairwise_euclidean_cols_np", "pairwise_cosine_cols_np", "corr_matrix_np", "corr_matrix_skipna_np"):
    cases[name] = getattr(ts, name)(g)
    cases[name + " 32"] = getattr(ts, name)(g.astype(np.float32))

def digest(value):
    h = hashlib.sha256()
    for part in (value if isinstance(value, (tuple, list)) else (value,)):
        a = np.ascontiguousarray(part)
        h.update(str(a.shape).encode())
        h.update(a.tobytes())
    return h.hexdigest()

json.dump({k: digest(v) for k, v in cases.items()}, sys.stdout)
'''


def run_on(path):
    env = dict(os.environ, TARNEL_SIMD=path)
    done = subprocess.run([sys.executable, "-c", SCRIPT], env=env, capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def test_every_path_gives_the_same_bits():
    results = {path: run_on(path) for path in PATHS}
    reference = results["baseline"]
    for path in PATHS[:-1]:
        differing = sorted(k for k in reference if results[path][k] != reference[k])
        assert not differing, (path, differing)


def test_an_unknown_or_empty_setting_is_the_processor_default():
    assert run_on("") == run_on("sse9")


LEVEL = "import tarnel_stats_rs as ts; print(ts._simd_level)"


def level_on(path):
    env = dict(os.environ, TARNEL_SIMD=path)
    done = subprocess.run([sys.executable, "-c", LEVEL], env=env, capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    return done.stdout.strip()


def test_the_pin_takes_effect():
    # The level the dispatched kernels read: the pinned one, or the widest the
    # processor has when the pin asks for more.  The baseline pin always holds.
    widest = level_on("")
    assert widest in PATHS
    for path in PATHS:
        expected = path if PATHS.index(path) >= PATHS.index(widest) else widest
        assert level_on(path) == expected, path
    assert level_on("baseline") == "baseline"
