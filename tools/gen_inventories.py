"""Writes the intersphinx inventories the documentation links SciPy, NumPy, pandas and statsmodels with.

    python tools/gen_inventories.py            # rewrite docs/_inventories/*.inv
    python tools/gen_inventories.py --check    # exit 1 when a file differs from what the packages give

The site builds offline, so it cannot fetch the projects' own ``objects.inv``.  The inventories are
written here instead, in Sphinx's inventory format (version 2: a four-line header, then zlib-compressed
lines "name domain:role priority uri display-name"), from the public names of the installed packages:
the namespaces below, walked with ``dir()``, and the methods of the classes named.  Each project's
page address follows the layout of its published reference (one page per name).  Run it with the
same NumPy, SciPy, pandas and statsmodels the test suite uses, and commit the files.
"""
from __future__ import annotations

import importlib
import inspect
import pathlib
import sys
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "docs" / "_inventories"

# project -> (package, documentation root, page of a name, namespaces walked, classes whose methods count)
PROJECTS = {
    "numpy": ("numpy", "https://numpy.org/doc/stable/", "reference/generated/{name}.html",
              ["numpy"], []),
    "scipy": ("scipy", "https://docs.scipy.org/doc/scipy/", "reference/generated/{name}.html",
              ["scipy.stats", "scipy.stats.mstats", "scipy.stats.contingency", "scipy.signal",
               "scipy.spatial.distance", "scipy.special"], []),
    "pandas": ("pandas", "https://pandas.pydata.org/docs/", "reference/api/{name}.html",
               ["pandas"], ["pandas.DataFrame", "pandas.Series", "pandas.core.window.rolling.Rolling",
                            "pandas.core.window.expanding.Expanding",
                            "pandas.core.window.ewm.ExponentialMovingWindow"]),
    "statsmodels": ("statsmodels", "https://www.statsmodels.org/stable/", "generated/{name}.html",
                    ["statsmodels.tsa.stattools", "statsmodels.stats.diagnostic", "statsmodels.stats.stattools",
                     "statsmodels.stats.multitest", "statsmodels.stats.proportion",
                     "statsmodels.stats.weightstats", "statsmodels.robust.scale",
                     "statsmodels.sandbox.stats.runs"], []),
}


def role(obj: object) -> str:
    if inspect.isclass(obj):
        return "py:class"
    if inspect.isroutine(obj) or type(obj).__name__ == "ufunc":
        return "py:function"
    return "py:data"  # constants, and instances such as scipy.stats.norm


def public(namespace: object) -> list[str]:
    names = getattr(namespace, "__all__", None) or dir(namespace)
    return sorted(n for n in names if not n.startswith("_"))


def entries(package: str, page: str, namespaces: list[str], classes: list[str]) -> list[str]:
    lines = {}
    for dotted in namespaces:
        module = importlib.import_module(dotted)
        for name in public(module):
            try:
                obj = getattr(module, name)
            except AttributeError:
                continue
            if inspect.ismodule(obj):
                continue
            full = f"{dotted}.{name}"
            lines[full] = f"{full} {role(obj)} 1 {page.format(name=full)}#$ -"
    for dotted in classes:
        module_name, cls_name = dotted.rsplit(".", 1)
        cls = getattr(importlib.import_module(module_name), cls_name)
        lines[dotted] = f"{dotted} py:class 1 {page.format(name=dotted)}#$ -"
        for name in public(cls):
            attr = inspect.getattr_static(cls, name, None)
            kind = "py:property" if isinstance(attr, property) else "py:method" if callable(attr) else None
            if kind:
                full = f"{dotted}.{name}"
                lines[full] = f"{full} {kind} 1 {page.format(name=full)}#$ -"
    return [lines[k] for k in sorted(lines)]


def inventory(project: str) -> bytes:
    package, _, page, namespaces, classes = PROJECTS[project]
    version = importlib.import_module(package).__version__
    header = (f"# Sphinx inventory version 2\n# Project: {project}\n# Version: {version}\n"
              "# The remainder of this file is compressed using zlib.\n").encode()
    body = ("\n".join(entries(package, page, namespaces, classes)) + "\n").encode()
    return header + zlib.compress(body, 9)


def main(argv: list[str]) -> int:
    check = "--check" in argv
    OUT.mkdir(exist_ok=True)
    stale = []
    for project in PROJECTS:
        data, path = inventory(project), OUT / f"{project}.inv"
        if check:
            if not path.exists() or zlib.decompress(path.read_bytes().split(b"\n", 4)[4]) != zlib.decompress(
                    data.split(b"\n", 4)[4]):
                stale.append(path.name)
        else:
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
