"""The examples of the "Beyond one machine" page run as scripts: worker
processes of a LocalCluster import the script, so a cluster started outside
a ``__main__`` guard would start again in every worker."""
import ast
import os
import pathlib
import re
import subprocess
import sys

import pytest

PAGE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "user_guide" / "distributed.rst"


def python_blocks():
    text = PAGE.read_text()
    blocks = re.findall(r"\.\. code-block:: python\n\n((?:   .*\n|\n)+)", text)
    return [re.sub(r"^   ", "", b, flags=re.M) for b in blocks]


def starts_a_cluster_unguarded(tree):
    guarded = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.If) and "__main__" in ast.unparse(node.test):
            guarded |= {id(n) for n in ast.walk(node)}
    return [ast.unparse(n) for n in ast.walk(tree)
            if isinstance(n, ast.Call) and ast.unparse(n.func) == "LocalCluster" and id(n) not in guarded]


@pytest.mark.parametrize("index", range(len(python_blocks())))
def test_every_cluster_starts_under_the_main_guard(index):
    tree = ast.parse(python_blocks()[index])
    assert not starts_a_cluster_unguarded(tree)


def test_the_first_example_runs_as_a_script(tmp_path):
    # the page's first example as written, on a smaller series (the sizes are
    # the only change), run as a script in a fresh interpreter
    code = python_blocks()[0].replace("200_000_000, chunks=10_000_000", "2_000_000, chunks=250_000")
    code = code.replace("(1_000_000, 8)", "(10_000, 8)").replace("(100_000, 8)", "(2_500, 8)")
    code += "\n    print('ok', median, mean, sd)\n"
    script = tmp_path / "first_example.py"
    script.write_text(code)
    # the script finds the packages this test imports, wherever they are
    import tarnel_stats_dask
    import tarnel_stats_rs
    paths = [str(pathlib.Path(m.__file__).resolve().parent) for m in (tarnel_stats_rs,)]
    paths += [str(pathlib.Path(tarnel_stats_dask.__file__).resolve().parents[1])]
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(paths + [os.path.abspath(p) for p in sys.path if p]))
    run = subprocess.run([sys.executable, str(script)], capture_output=True, text=True, timeout=300,
                         cwd=tmp_path, env=env)
    assert run.returncode == 0, run.stderr[-2000:]
    assert run.stdout.startswith("ok")
