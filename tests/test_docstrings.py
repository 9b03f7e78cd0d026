"""Every exported callable carries a numpydoc docstring whose Examples run.

The module's functions are builtins, which doctest's default finder does not
look into, so the callables are taken from ``__all__`` (and the public methods
of the exported classes) and each docstring is parsed and run here.  Every
example sees the same globals, ``np`` and ``ts``, and the flags
NORMALIZE_WHITESPACE | ELLIPSIS, as the documentation site shows them.

A docstring is complete when it has Parameters (naming the signature's
parameters in order), Returns and Examples sections.  Names whose docstrings
are still being written are listed in STILL_UNDOCUMENTED: their examples run
if they have any, and the listing itself is checked, so a name must leave the
list once its docstring is complete.  ``python tests/test_docstrings.py``
prints the list as it should read for the module on the path.
"""
from __future__ import annotations

import doctest
import inspect
import pathlib
import re
import sys
import textwrap

import numpy as np
import pytest

import tarnel_stats_rs as ts

FLAGS = doctest.NORMALIZE_WHITESPACE | doctest.ELLIPSIS
REQUIRED_SECTIONS = ("Parameters", "Returns", "Examples")

# Names whose docstrings are incomplete (empty once every name is documented).
STILL_UNDOCUMENTED: frozenset[str] = frozenset()


def exported_callables() -> list[tuple[str, object]]:
    """(label, object) for every exported function, class and public class method, in export order."""
    out: list[tuple[str, object]] = []
    for name in ts.__all__:
        obj = getattr(ts, name)
        out.append((name, obj))
        if isinstance(obj, type):
            out += [(f"{name}.{attr}", getattr(obj, attr)) for attr, value in vars(obj).items()
                    if not attr.startswith("_") and callable(value)]
    return out


CALLABLES = dict(exported_callables())

# A type's __doc__ still opens with its text signature; the documentation starts after it.
_SIGNATURE_HEADER = re.compile(r"\A[A-Za-z_]\w*\(.*\)\n--\n\n", re.DOTALL)


def docstring(obj: object) -> str:
    return _SIGNATURE_HEADER.sub("", inspect.cleandoc(obj.__doc__ or ""), count=1)


def sections(doc: str) -> dict[str, list[str]]:
    """numpydoc sections of a docstring: heading -> body lines."""
    lines = doc.splitlines()
    out: dict[str, list[str]] = {}
    current = None
    i = 0
    while i < len(lines):
        heading = lines[i].strip()
        if (i + 1 < len(lines) and heading and set(lines[i + 1].strip()) == {"-"}
                and len(lines[i + 1].strip()) == len(heading)):
            current = heading
            out[current] = []
            i += 2
            continue
        if current is not None:
            out[current].append(lines[i])
        i += 1
    return out


def documented_parameters(body: list[str]) -> list[str]:
    names: list[str] = []
    for line in body:
        if line and not line[0].isspace():
            names += [n.strip() for n in line.split(" : ", 1)[0].split(",") if n.strip()]
    return names


def signature_parameters(obj: object) -> list[str]:
    params = list(inspect.signature(obj).parameters)
    return params[1:] if params[:1] == ["self"] else params


def problems(label: str) -> list[str]:
    """What keeps the docstring of `label` from being complete (empty when it is)."""
    obj = CALLABLES[label]
    found = sections(docstring(obj))
    # a class documents its constructor: it has no Returns of its own
    required = [s for s in REQUIRED_SECTIONS if not (isinstance(obj, type) and s == "Returns")]
    out = [f"no {s} section" for s in required if s not in found]
    if "Parameters" in found:
        documented, expected = documented_parameters(found["Parameters"]), signature_parameters(obj)
        if documented != expected:
            out.append(f"Parameters document {documented}, the signature has {expected}")
    if "Examples" in found and ">>>" not in "\n".join(found["Examples"]):
        out.append("the Examples section has no example")
    return out


def run_examples(label: str) -> tuple[int, str]:
    """Run the docstring's examples; (number of examples, report of the failures)."""
    test = doctest.DocTestParser().get_doctest(docstring(CALLABLES[label]), {"np": np, "ts": ts}, label, None, 0)
    report: list[str] = []
    runner = doctest.DocTestRunner(optionflags=FLAGS, verbose=False)
    with np.printoptions():  # an example that changes the print options keeps the change to itself
        runner.run(test, out=report.append, clear_globs=True)
    return len(test.examples), "".join(report)


def test_finder_sees_every_exported_name():
    labels = set(CALLABLES)
    assert set(ts.__all__) <= labels
    assert {"RobustStats.fit", "RobustStats.score"} <= labels
    assert STILL_UNDOCUMENTED <= labels, sorted(STILL_UNDOCUMENTED - labels)


@pytest.mark.parametrize("label", list(CALLABLES))
def test_docstring(label):
    missing = problems(label)
    if label in STILL_UNDOCUMENTED:
        assert missing, f"{label} has a full docstring now: take it off STILL_UNDOCUMENTED"
        if "no Examples section" in missing:
            pytest.skip("docstring still being written")
    else:
        assert not missing, f"{label}: " + "; ".join(missing)
    count, failures = run_examples(label)
    assert count, f"{label}: the Examples section has no example"
    assert not failures, failures


GUIDE = pathlib.Path(__file__).resolve().parent.parent / "docs" / "user_guide"


@pytest.mark.parametrize("page", sorted(p.name for p in GUIDE.glob("*.rst")))
def test_user_guide_examples(page):
    """The user guide's ``>>>`` examples hold for the module as built."""
    text = (GUIDE / page).read_text()
    test = doctest.DocTestParser().get_doctest(text, {"np": np, "ts": ts}, page, str(GUIDE / page), 0)
    report: list[str] = []
    doctest.DocTestRunner(optionflags=FLAGS).run(test, out=report.append, clear_globs=True)
    assert not "".join(report), "".join(report)


def test_reader_sees_sections_and_parameters():
    doc = textwrap.dedent("""\
        Summary line.

        Parameters
        ----------
        a : numpy.ndarray
            Data.
        lo, hi : float, optional
            Bounds.

        Returns
        -------
        float
        """)
    found = sections(doc)
    assert list(found) == ["Parameters", "Returns"]
    assert documented_parameters(found["Parameters"]) == ["a", "lo", "hi"]
    assert docstring(ts.RobustStats).startswith(docstring(ts.RobustStats).splitlines()[0])
    assert "\n--\n" not in docstring(ts.RobustStats)


if __name__ == "__main__":
    incomplete = [label for label in CALLABLES if problems(label)]
    print(f"{len(incomplete)} of {len(CALLABLES)} docstrings incomplete", file=sys.stderr)
    print("\n".join(textwrap.wrap(" ".join(sorted(incomplete)), 118)))
