"""The type stubs describe the built module, and a type checker can use them."""
from __future__ import annotations

import os
import pathlib
import subprocess
import sys

import pytest

import tarnel_stats_rs

ROOT = pathlib.Path(__file__).resolve().parent.parent
STUBS = ROOT / "stubs"
TYPING = pathlib.Path(__file__).resolve().parent / "typing"


def test_stub_file_matches_the_built_module():
    import gen_stubs
    assert (STUBS / "tarnel_stats_rs.pyi").read_text() == gen_stubs.render(), \
        "the stubs are out of date: run python tools/gen_stubs.py"


def _mypy_env() -> dict[str, str]:
    env = dict(os.environ)
    # the checkers run in tests/typing: a relative PYTHONPATH would no longer find the module under test
    env["PYTHONPATH"] = os.pathsep.join(str(pathlib.Path(p).resolve())
                                        for p in env.get("PYTHONPATH", "").split(os.pathsep) if p)
    site = pathlib.Path(tarnel_stats_rs.__file__).parent
    if not (site / "tarnel_stats_rs-stubs" / "__init__.pyi").exists():
        env["MYPYPATH"] = str(STUBS)  # a development build: the stubs are not installed beside it
    return env


def _mypy(*args: str) -> subprocess.CompletedProcess[str]:
    pytest.importorskip("mypy")
    return subprocess.run([sys.executable, "-m", "mypy", "--no-incremental", "--cache-dir", os.devnull, *args],
                          capture_output=True, text=True, env=_mypy_env(), cwd=TYPING)


def test_installed_beside_the_module():
    site = pathlib.Path(tarnel_stats_rs.__file__).parent
    if site.resolve() == (ROOT / "build").resolve() or "build" in site.parts:
        pytest.skip("a development build is not installed")
    assert (site / "tarnel_stats_rs.pyi").read_text() == (STUBS / "tarnel_stats_rs.pyi").read_text()
    assert (site / "tarnel_stats_rs-stubs" / "__init__.pyi").exists()


def test_stubtest_finds_no_difference():
    pytest.importorskip("mypy")
    out = subprocess.run([sys.executable, "-m", "mypy.stubtest", "tarnel_stats_rs"], capture_output=True,
                         text=True, env=_mypy_env(), cwd=TYPING)
    assert out.returncode == 0, out.stdout + out.stderr


def test_typed_example_passes_strict_checking():
    out = _mypy("--strict", "example.py")
    assert out.returncode == 0, out.stdout + out.stderr


def test_misuse_is_reported_line_by_line():
    out = _mypy("--strict", "misuse.py")
    expected = {i for i, line in enumerate((TYPING / "misuse.py").read_text().splitlines(), 1) if "# E:" in line}
    reported = {int(line.split(":")[1]) for line in out.stdout.splitlines() if line.startswith("misuse.py:")
                and ": error:" in line}
    assert reported == expected, out.stdout
