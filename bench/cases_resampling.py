import atexit
import os
import subprocess
import sys

import numpy as np
import scipy.stats

import tarnel_stats_rs as ts
from bench import Case

# The scaling row times the same call in a helper process pinned to one
# processor: the pool sizes itself from the affinity mask when the module is
# first used, so that process runs everything on one thread.
ONE_WORKER = r"""
import os, sys
os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
import numpy as np
import tarnel_stats_rs as ts
x = np.random.default_rng(1).standard_normal(10_000)
for _ in sys.stdin:
    r = ts.bootstrap_ci(x, "mean", 10_000, 0.95, 3)
    sys.stdout.write(" ".join(float(v).hex() for v in r) + "\n")
    sys.stdout.flush()
"""


class OneWorker:
    def __init__(self):
        env = dict(os.environ, PYTHONPATH=os.pathsep.join(p for p in sys.path if p))
        self.proc = subprocess.Popen([sys.executable, "-c", ONE_WORKER], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, env=env)
        atexit.register(self.close)

    def __call__(self):
        self.proc.stdin.write("go\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().split()

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            self.proc.wait()


def cases():
    rng = np.random.default_rng(0)
    k1 = rng.standard_normal(1_000)
    k10 = np.random.default_rng(1).standard_normal(10_000)
    one = OneWorker()
    both = ts.bootstrap_ci(k10, "mean", 10_000, 0.95, 3)
    if one() != [float(v).hex() for v in both]:
        raise SystemExit("one worker and two workers disagree")

    def scipy_bootstrap(stat):
        return scipy.stats.bootstrap((k1,), stat, n_resamples=1000, method="percentile", vectorized=True,
                                     random_state=0)

    return [
        Case("bootstrap_ci mean B=1000 n=1e3", lambda: ts.bootstrap_ci(k1, "mean", 1000, 0.95, 0),
             "scipy.stats.bootstrap percentile np.mean", lambda: scipy_bootstrap(np.mean), 20),
        Case("bootstrap_ci median B=1000 n=1e3", lambda: ts.bootstrap_ci(k1, "median", 1000, 0.95, 0),
             "scipy.stats.bootstrap percentile np.median", lambda: scipy_bootstrap(np.median), 20),
        # ours on every processor against ours on one (bit-identical, checked above)
        Case("bootstrap_ci mean B=1e4 n=1e4, all workers", lambda: ts.bootstrap_ci(k10, "mean", 10_000, 0.95, 3),
             "same call, one worker", one, 1.6),
        Case("bootstrap_bca_ci median B=1000 n=1e3", lambda: ts.bootstrap_bca_ci(k1, "median", 1000, 0.95, 0),
             "scipy.stats.bootstrap BCa np.median",
             lambda: scipy.stats.bootstrap((k1,), np.median, n_resamples=1000, method="BCa", random_state=0)),
        Case("permutation_mean_diff_test P=1000 n=500+500",
             lambda: ts.permutation_mean_diff_test(k1[:500], k1[500:], 1000, "two-sided", 0),
             "scipy.stats.permutation_test",
             lambda: scipy.stats.permutation_test((k1[:500], k1[500:]), lambda a, b, axis: a.mean(axis) - b.mean(axis),
                                                  n_resamples=1000, vectorized=True, random_state=0)),
    ]
