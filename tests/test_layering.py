"""The source floors depend downwards only: core <- kernels, infer <- lib.

src/core is the Python-free vocabulary (outcomes, views, IEEE helpers, sums,
the pool); the statistics in src/kernels and src/infer build on it and never on
the CPython binding in src/lib; and nothing below src/lib includes Python.
Every project include is spelled from src/, so it says where the file lives.
"""
import pathlib
import re

import pytest

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
FLOORS = {"core": {"core"}, "kernels": {"core", "kernels"}, "infer": {"core", "kernels", "infer"},
          "lib": {"core", "kernels", "infer", "lib"}}
SOURCES = sorted(p for p in SRC.rglob("*") if p.suffix in (".hpp", ".cpp", ".h"))


@pytest.mark.parametrize("path", SOURCES, ids=lambda p: str(p.relative_to(SRC)))
def test_includes_stay_on_or_below_their_floor(path):
    floor = path.relative_to(SRC).parts[0]
    for bracket, target in INCLUDE.findall(path.read_text()):
        if bracket == "<":
            assert floor == "lib" or not target.startswith(("Python", "numpy/")), \
                f"{path.name} includes {target} below the binding layer"
            continue
        assert (SRC / target).exists(), f"{path.name}: include \"{target}\" is not spelled from src/"
        assert target.split("/")[0] in FLOORS[floor], f"{path.name} ({floor}) includes {target} from above"
