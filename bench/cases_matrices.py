import atexit
import os
import subprocess
import sys
import textwrap

import numpy as np
import pandas as pd
import scipy.stats
from scipy.spatial.distance import cdist

import tarnel_stats_rs as ts
from bench import Case

# A second interpreter limited to one processor before the module is
# imported, so that its pool has a single worker; it computes the same
# correlation matrix on request.  Timing a request from here adds a pipe
# round trip of some microseconds to a call of several milliseconds.
ONE_WORKER = textwrap.dedent("""
    import os, sys, hashlib
    os.sched_setaffinity(0, {sorted(os.sched_getaffinity(0))[0]})
    import numpy as np
    import tarnel_stats_rs as ts
    x = np.random.default_rng(3).standard_normal((10_000, 200))
    print(hashlib.sha256(ts.corr_matrix_np(x).tobytes()).hexdigest(), flush=True)
    for line in sys.stdin:
        ts.corr_matrix_np(x)
        sys.stdout.write("done\\n")
        sys.stdout.flush()
""")


def one_worker_corr():
    child = subprocess.Popen([sys.executable, "-c", ONE_WORKER], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, env=os.environ.copy())
    atexit.register(lambda: (child.stdin.close(), child.wait()))
    digest = child.stdout.readline().strip()

    def run():
        child.stdin.write("go\n")
        child.stdin.flush()
        child.stdout.readline()

    return digest, run


def cases():
    import hashlib

    rng = np.random.default_rng(3)
    big = rng.standard_normal((10_000, 200))
    small = np.random.default_rng(4).standard_normal((2_000, 50))
    digest, corr_one_worker = one_worker_corr()
    # The bits must not depend on the number of workers.
    assert digest == hashlib.sha256(ts.corr_matrix_np(big).tobytes()).hexdigest(), "one worker gave other bits"
    holes_small = small.copy()
    holes_small[rng.random(small.shape) < 0.05] = np.nan
    holes_mid = rng.standard_normal((5_000, 100))
    holes_mid[rng.random(holes_mid.shape) < 0.05] = np.nan
    df_small, df_mid = pd.DataFrame(holes_small), pd.DataFrame(holes_mid)
    sample = rng.standard_normal(10_000)
    grid, _ = ts.kde_gaussian_np(sample)
    scipy_kde = scipy.stats.gaussian_kde(sample)
    rows = []
    for name, x in (("2000x50", small), ("10000x200", big)):
        rows += [
            Case(f"cov_matrix_np {name}", lambda x=x: ts.cov_matrix_np(x), "numpy.cov(rowvar=False)",
                 lambda x=x: np.cov(x, rowvar=False), 1),
            Case(f"corr_matrix_np {name}", lambda x=x: ts.corr_matrix_np(x), "numpy.corrcoef(rowvar=False)",
                 lambda x=x: np.corrcoef(x, rowvar=False), 1),
            Case(f"pairwise_euclidean_cols_np {name}", lambda x=x: ts.pairwise_euclidean_cols_np(x),
                 "scipy cdist(x.T, x.T)", lambda x=x: cdist(x.T, x.T), 2),
        ]
    rows += [
        Case("cov_matrix_skipna_np 2000x50 (5% NaN)", lambda: ts.cov_matrix_skipna_np(holes_small),
             "pandas DataFrame.cov", lambda: df_small.cov(), 5),
        Case("cov_matrix_skipna_np 5000x100 (5% NaN)", lambda: ts.cov_matrix_skipna_np(holes_mid),
             "pandas DataFrame.cov", lambda: df_mid.cov(), 5),
        Case("corr_matrix_np 10000x200, pool vs 1 worker", lambda: ts.corr_matrix_np(big),
             "same, one worker", corr_one_worker, 1.6),
        Case("kde_gaussian_np n=1e4, 200 points", lambda: ts.kde_gaussian_np(sample),
             "scipy gaussian_kde.evaluate", lambda: scipy_kde.evaluate(grid), 5),
    ]
    return rows
