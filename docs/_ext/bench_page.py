"""The performance page's table and chart, drawn from a committed run of bench/bench.py.

docs/_data/bench.txt holds the output of one run, preceded by ``#`` lines
saying when and where it ran.  At build time this writes
``user_guide/generated/bench_table.inc`` (a table to include) and
``user_guide/generated/bench_ratios.png`` (speed ratios by family).
"""
from __future__ import annotations

import math
import pathlib
import re
from dataclasses import dataclass

from sphinx.application import Sphinx
from sphinx.errors import ExtensionError

DOCS = pathlib.Path(__file__).resolve().parents[1]
DATA = DOCS / "_data" / "bench.txt"
OUT = DOCS / "user_guide" / "generated"

_TIME = r"\d+(?:\.\d+)? (?:s|ms|us|ns)"
_ROW = re.compile(rf"^(?P<case>\S.*?)\s+(?P<ours>{_TIME})\s+(?P<reference>.*?)\s+(?P<theirs>{_TIME})\s+"
                  rf"(?P<ratio>\d+(?:\.\d+)?)x\s*(?P<target>.*)$")


@dataclass
class Row:
    case: str
    ours: str
    reference: str
    theirs: str
    ratio: float
    target: str

    @property
    def function(self) -> str:
        """The exported name a case times ("RobustStats().fit ..." -> "RobustStats")."""
        m = re.match(r"[A-Za-z_]\w*", self.case)
        return m.group(0) if m else self.case


def read_bench(path: pathlib.Path = DATA) -> tuple[list[str], list[Row]]:
    notes, rows = [], []
    for line in path.read_text().splitlines():
        if line.startswith("#"):
            notes.append(line.lstrip("# ").rstrip())
            continue
        m = _ROW.match(line)
        if m:
            rows.append(Row(m["case"], m["ours"], m["reference"], m["theirs"], float(m["ratio"]),
                            m["target"].strip()))
    if not rows:
        raise ExtensionError(f"no bench rows in {path}")
    return notes, rows


def family_of(rows: list[Row]) -> dict[str, str]:
    """Bench row function -> page title of its family (rows naming no exported function are 'other')."""
    import api_pages
    titles = {family: title for family, title, _ in api_pages.FAMILIES}
    placed = api_pages.families()
    owner = {name: titles[family] for family, names in placed.items() for name in names}
    return {r.function: owner.get(r.function, "other") for r in rows}


def table(notes: list[str], rows: list[Row]) -> str:
    def cell(text: str) -> str:
        # plain text in a table cell: characters that open inline markup are escaped
        text = re.sub(r"([|*`_\\])", r"\\\1", text)
        return '"' + text.replace('"', '""') + '"'

    lines = [".. csv-table::", "   :header: case, ours, reference, theirs, speed (target)", "   :widths: auto",
             "   :class: bench-table", ""]
    for r in rows:
        speed = f"{r.ratio:.2f}×"
        if r.target:  # ">= 10x ok" / ">= 10x MISSED"
            bound, _, verdict = r.target.partition("x ")
            speed += f" ({bound.replace('>= ', '≥ ')}×{', missed' if verdict.strip() == 'MISSED' else ''})"
        lines.append("   " + ", ".join(cell(v) for v in (r.case, r.ours, r.reference, r.theirs, speed)))
    return "\n".join(lines) + "\n"


def chart(rows: list[Row], path: pathlib.Path) -> None:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    owner = family_of(rows)
    groups: dict[str, list[float]] = {}
    for r in rows:
        groups.setdefault(owner[r.function], []).append(r.ratio)
    names = sorted(groups, key=lambda g: math.exp(sum(map(math.log, groups[g])) / len(groups[g])))
    fig, ax = plt.subplots(figsize=(9.0, 0.4 * len(names) + 1.4), layout="constrained")
    for i, name in enumerate(names):
        ratios = groups[name]
        geomean = math.exp(sum(map(math.log, ratios)) / len(ratios))
        ax.barh(i, geomean, color="#4c72b0" if geomean >= 1 else "#c44e52", alpha=0.35, height=0.7)
        ax.scatter(ratios, [i] * len(ratios), s=14, color="#222222", zorder=3)
    ax.axvline(1.0, color="#555555", lw=1, ls="--")
    ax.set_xscale("log")
    ax.set_yticks(range(len(names)), [f"{n} ({len(groups[n])})" for n in names])
    ax.set_xlabel("speed ratio = reference time / our time (log scale)")
    ax.set_title("Bench cases by family: geometric mean (bar) and each case (dot);\n"
                 "right of the dashed line we are faster", fontsize=10)
    ax.grid(axis="x", which="major", alpha=0.3)
    fig.savefig(path, dpi=110)
    plt.close(fig)


def write(app: Sphinx) -> None:
    notes, rows = read_bench()
    OUT.mkdir(parents=True, exist_ok=True)
    text = "\n".join(f"| {n}" for n in notes) + "\n\n" + table(notes, rows)
    target = OUT / "bench_table.inc"
    if not target.exists() or target.read_text() != text:
        target.write_text(text)
    png = OUT / "bench_ratios.png"
    if not png.exists() or png.stat().st_mtime < DATA.stat().st_mtime:
        chart(rows, png)


def setup(app: Sphinx) -> dict:
    # after api_pages has checked the families
    app.connect("builder-inited", write, priority=600)
    return {"parallel_read_safe": True, "parallel_write_safe": True}
