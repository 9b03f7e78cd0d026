"""The process-wide pool survives the ways Python programs use processes.

multiprocessing's default start method on Linux forks the interpreter, often
after the parent has already used the pool: the children must get the same
results and must not hang on worker threads that were not copied.
"""
import subprocess
import sys
import textwrap


def test_pool_after_fork_gives_the_parents_results():
    code = textwrap.dedent("""
        import os, numpy as np, tarnel_stats_rs as ts, multiprocessing as mp
        x = np.random.default_rng(0).standard_normal(10_000)
        m = np.random.default_rng(1).standard_normal((2_000, 50))
        def work(_):
            return ts.bootstrap_ci(x, "mean", 2000, 0.95, 1), ts.corr_matrix_np(m).tobytes()
        parent = work(0)
        with mp.get_context("fork").Pool(2) as pool:
            children = pool.map(work, range(4))
        print(all(c == parent for c in children))
    """)
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=120)
    assert out.returncode == 0, out.stderr
    assert out.stdout.split() == ["True"]
