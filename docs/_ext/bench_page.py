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


_INTERNAL = re.compile(r"\s*\((?:<|>|<=|>=)\s*[^)]*\)")  # a case's own time budget, "(< 5 ms)"


def public_case(case: str) -> str:
    """The case as the public table shows it: without the time budgets the bench checks internally."""
    return _INTERNAL.sub("", case)


def public_time(text: str) -> str:
    """"12.40 us" -> "12.40 µs"."""
    return re.sub(r"\bus$", "µs", text)


def run_date(notes: list[str]) -> tuple[str, str]:
    """(day, span) of the run from its "started ... finished ..." note, e.g. ("2026-12-13", "20:14–20:26 UTC")."""
    for n in notes:
        m = re.search(r"started (\d{4}-\d\d-\d\d) (\d\d:\d\d) UTC, finished (\d{4}-\d\d-\d\d) (\d\d:\d\d) UTC", n)
        if m:
            span = f"{m[2]}–{m[4]} UTC" if m[1] == m[3] else f"{m[2]} UTC – {m[3]} {m[4]} UTC"
            return m[1], span
    raise ExtensionError(f"{DATA} does not say when the run started and finished")


def header(notes: list[str]) -> str:
    """When, where and how the committed run was made, as a paragraph above the table."""
    day, span = run_date(notes)
    lines = [f"**Run of {day}, {span}.**"]
    for n in notes:
        if n.startswith("Output of:"):
            command, _, remark = n.removeprefix("Output of:").strip().partition(" (")
            lines.append(f"Command: ``{command}``" + (f" ({remark}." if remark else "."))
        elif not n.startswith("started"):
            lines.append(n[0].upper() + n[1:] + ("" if n.endswith(".") else "."))
        else:
            commit = re.search(r"commit (\w+)", n)
            if commit:
                lines.append(f"Module built from commit ``{commit[1]}``.")
    return " ".join(lines)


def table(notes: list[str], rows: list[Row]) -> str:
    def cell(text: str) -> str:
        # plain text in a table cell: characters that open inline markup are escaped
        text = re.sub(r"([|*`_\\])", r"\\\1", text)
        return '"' + text.replace('"', '""') + '"'

    lines = [".. csv-table::", "   :header: case, ours, reference, theirs, speed", "   :widths: auto",
             "   :class: bench-table", ""]
    for r in rows:
        cells = (public_case(r.case), public_time(r.ours), r.reference, public_time(r.theirs), f"{r.ratio:.2f}×")
        lines.append("   " + ", ".join(cell(v) for v in cells))
    return "\n".join(lines) + "\n"


def chart(notes: list[str], rows: list[Row], path: pathlib.Path) -> None:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    owner = family_of(rows)
    groups: dict[str, list[float]] = {}
    for r in rows:
        groups.setdefault(owner[r.function], []).append(r.ratio)
    names = sorted(groups, key=lambda g: math.exp(sum(map(math.log, groups[g])) / len(groups[g])))
    fig, ax = plt.subplots(figsize=(10.0, 0.4 * len(names) + 1.8), layout="constrained")
    for i, name in enumerate(names):
        ratios = groups[name]
        geomean = math.exp(sum(map(math.log, ratios)) / len(ratios))
        # the bar runs from 1x to the geometric mean: right of 1x we are faster, left slower
        ax.barh(i, geomean - 1.0, left=1.0, color="#4c72b0" if geomean >= 1 else "#c44e52", alpha=0.45,
                height=0.7)
        ax.scatter(ratios, [i] * len(ratios), s=14, color="#222222", zorder=3)
    ax.axvline(1.0, color="#333333", lw=1.2)
    ax.set_xscale("log")
    # symmetric about 1x, so that equally large factors look equally long on either side
    span = max(max(max(v), 1 / min(v)) for v in groups.values()) * 1.3
    ax.set_xlim(1 / span, span)
    ax.set_ylim(-0.6, len(names) - 0.4)
    ax.set_yticks(range(len(names)), [f"{n} ({len(groups[n])})" for n in names])
    ticks = [t for t in (0.01, 0.1, 1, 10, 100, 1000) if 1 / span <= t <= span]
    ax.set_xticks(ticks, [f"{t:g}×" for t in ticks])
    ax.set_xlabel("speed ratio = reference time / our time (log scale)\n"
                  "← the reference is faster          1×          we are faster →")
    day, span_text = run_date(notes)
    fig.suptitle(f"Speed by family: geometric mean (bar, from 1×) and each case (dot)\n"
                 f"run of {day}, {span_text}, on a shared 2-core machine", fontsize=10)
    ax.grid(axis="x", which="major", alpha=0.3)
    fig.savefig(path, dpi=110)
    plt.close(fig)


def write(app: Sphinx) -> None:
    notes, rows = read_bench()
    OUT.mkdir(parents=True, exist_ok=True)
    text = header(notes) + "\n\n" + table(notes, rows)
    target = OUT / "bench_table.inc"
    if not target.exists() or target.read_text() != text:
        target.write_text(text)
    png = OUT / "bench_ratios.png"
    if not png.exists() or png.stat().st_mtime < max(DATA.stat().st_mtime, pathlib.Path(__file__).stat().st_mtime):
        chart(notes, rows, png)


def setup(app: Sphinx) -> dict:
    # after api_pages has checked the families
    app.connect("builder-inited", write, priority=600)
    return {"parallel_read_safe": True, "parallel_write_safe": True}
