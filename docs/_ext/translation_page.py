"""The translation tables of the user guide, written from docs/_data/translation_table.py.

At build time this writes ``user_guide/generated/translation_tables.inc``: one
section per library, one row per entry, and a column saying how closely
``tests/test_translation_table.py`` holds the two calls together.  The rows are
data, so the page and the test read the same text and tolerances.
"""
from __future__ import annotations

import importlib.util
import pathlib
import sys

from sphinx.application import Sphinx

DOCS = pathlib.Path(__file__).resolve().parents[1]
DATA = DOCS / "_data" / "translation_table.py"
OUT = DOCS / "user_guide" / "generated" / "translation_tables.inc"


def load():
    spec = importlib.util.spec_from_file_location("translation_table", DATA)
    module = importlib.util.module_from_spec(spec)
    sys.modules[spec.name] = module  # dataclasses look their module up
    spec.loader.exec_module(module)
    return module


def _number(v: float) -> str:
    if v == 0:
        return "0"
    if v >= 0.01:
        return f"{v:g}"
    mantissa, exponent = f"{v:.0e}".split("e")
    return f"{mantissa}e{int(exponent)}"


def agreement(tt, checks) -> str:
    """The 'checked' cell: the loosest agreement of the row's Same checks, and each stated difference."""
    parts = []
    same = [c for c in checks if isinstance(c, tt.Same)]
    if same:
        rel = max(c.rtol for c in same)
        absolute = max(c.atol for c in same)
        bounds = []
        if rel:
            bounds.append(f"{_number(rel)} rel.")
        if absolute:
            bounds.append(f"{_number(absolute)} abs.")
        parts.append("agree to " + " + ".join(bounds) if bounds else "agree exactly")
    for c in checks:
        if isinstance(c, tt.Differ):
            if c.measure == "nan":
                parts.append("stated difference: NaN placement")
            elif c.measure == "rel":
                parts.append(f"stated difference: {_number(c.low * 100)}–{_number(c.high * 100)} %")
            else:
                parts.append(f"stated difference ≤ {_number(c.high)}")
    # one entry per distinct text, in order
    return "; ".join(dict.fromkeys(parts))


def _cell(text: str, first: bool) -> list[str]:
    lead = "   * - " if first else "     - "
    return [lead + (text or "")]


def render(tt) -> str:
    lines: list[str] = []
    for section in tt.SECTIONS:
        lines += [section.title, "-" * len(section.title), "",
                  ".. list-table::", "   :header-rows: 1", "   :widths: 30 28 32 10", "   :class: translation-table", ""]
        lines += _cell(section.title, True) + _cell("ours", False) + _cell("note", False) + _cell("checked", False)
        for row in section.rows:
            lines += (_cell(row.theirs, True) + _cell(row.ours, False) + _cell(row.note, False)
                      + _cell(agreement(tt, row.checks), False))
        lines.append("")
    return "\n".join(lines) + "\n"


def write(app: Sphinx) -> None:
    text = render(load())
    OUT.parent.mkdir(parents=True, exist_ok=True)
    if not OUT.exists() or OUT.read_text() != text:
        OUT.write_text(text)


def setup(app: Sphinx) -> dict:
    app.connect("builder-inited", write)
    return {"parallel_read_safe": True, "parallel_write_safe": True}
