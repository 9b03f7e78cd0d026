"""Writes the API reference from the imported module: one page per function (and for the class), a page
per family with a summary table of its names, and an index of the families.

Each name of ``tarnel_stats_rs.__all__`` belongs to the family whose row file
(``src/lib/rows_<family>.cpp``) registers it.  The family pages list the names in
registration order; the build stops when a name has no family or two, when a
row file registers a name the module does not export (a stale build), or when
a family has no title below.  After reading, every exported name must have
been documented exactly once.
"""
from __future__ import annotations

import pathlib
import re
from collections import defaultdict

from sphinx.application import Sphinx
from sphinx.errors import ExtensionError

import tarnel_stats_rs

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROWS = ROOT / "src" / "lib"
OUT = pathlib.Path(__file__).resolve().parents[1] / "api"
GENERATED = "generated"  # the names' own pages, under OUT
MODULE = "tarnel_stats_rs"

# (row-file family, page title, what the page is about), in the order a reader meets them.
FAMILIES = [
    ("moments", "Moments",
     "Whole-array mean, variance, standard deviation, z-scores, skewness and kurtosis, under the propagate and "
     "skip NaN policies, and means along an axis."),
    ("quantiles", "Quantiles and robust estimators",
     "Percentiles, median, IQR and MAD, trimmed and winsorized means, biweight midvariance, Qn and the Huber "
     "location; the ``*_skipna_np`` forms keep only finite values."),
    ("robust_policies", "Robust policies",
     "The :class:`RobustStats` class and the functions that fit a robust location and scale under a named "
     "policy, and the rolling median."),
    ("transforms", "Element-wise transforms",
     "Scaling, outlier masks, winsorizing, differences, cumulative sums, the empirical CDF and quantile bins."),
    ("rolling", "Rolling moments",
     "Moving mean, variance, standard deviation and z-score over one series, column-wise forms, NaN-skipping "
     "forms and the exponentially weighted mean."),
    ("rolling_extended", "Rolling engine and order statistics",
     "The fused multi-statistic rolling engine, rolling minimum, maximum, range, counters, rolling covariance, "
     "correlation, beta, regression and autocorrelation."),
    ("pairwise", "Pairwise covariance and correlation",
     "Covariance and correlation of two series, with pairwise deletion of NaN, and Welford's moments."),
    ("matrices", "Matrices and density",
     "Covariance, correlation, Gram and distance matrices of the columns of a 2-D array (float32 or float64, "
     "any layout, computed on the thread pool), and the Gaussian kernel density estimate."),
    ("mean_variance_rank_tests", "Tests of means, variances and ranks",
     "t-tests, intervals, proportion tests, ANOVA and variance tests, Mann-Whitney and Kolmogorov-Smirnov."),
    ("association_normality_tests", "Correlation tests, effect sizes, chi-square and normality",
     "Correlation tests and intervals, effect sizes, p-value adjustment, chi-square and normality tests."),
    ("resampling", "Resampling",
     "Seeded bootstrap statistics and intervals, jackknife variants and permutation tests; the same results on "
     "any number of cores."),
    ("autocorrelation_frequency", "Autocorrelation, diagnostics and spectra",
     "Autocorrelation and partial autocorrelation, serial-correlation tests, periodograms and spectral "
     "measures."),
    ("stationarity", "Unit roots and stationarity",
     "Dickey-Fuller, KPSS, Phillips-Perron, variance-ratio, Zivot-Andrews and seasonal unit-root tests."),
    ("distributions", "Distributions",
     "Element-wise density, log-density, distribution, survival, cumulative hazard and quantile functions of "
     "the normal, exponential and uniform distributions."),
]

_RAW_STRING = re.compile(r'R"(\w*)\((.*?)\)\1"', re.DOTALL)
_FUNCTION_ROW = re.compile(r'\brow<"([A-Za-z_]\w*)\(')
_CLASS_ROW = re.compile(r'\bclass_row<.*?>\(\s*\d+\s*,\s*"[\w.]*?([A-Za-z_]\w*)"', re.DOTALL)


def registered_names(path: pathlib.Path) -> list[str]:
    """Names a row file registers, in the order of its rows (descriptions left out of the search)."""
    text = _RAW_STRING.sub('""', path.read_text())
    found = [(m.start(), m.group(1)) for m in _FUNCTION_ROW.finditer(text)]
    found += [(m.start(), m.group(1)) for m in _CLASS_ROW.finditer(text)]
    return [name for _, name in sorted(found)]


def families() -> dict[str, list[str]]:
    """family -> exported names in __all__ order; raises on any name not placed exactly once."""
    exported = list(tarnel_stats_rs.__all__)
    owners: dict[str, list[str]] = defaultdict(list)
    files = sorted(ROWS.glob("rows_*.cpp"))
    if not files:
        raise ExtensionError(f"no row files under {ROWS}")
    for path in files:
        for name in registered_names(path):
            owners[name].append(path.stem.removeprefix("rows_"))
    problems = []
    titled = {family for family, _, _ in FAMILIES}
    for family in sorted({f for fs in owners.values() for f in fs} - titled):
        problems.append(f"family {family!r} has no page: add it to FAMILIES in {__file__}")
    for name in exported:
        if len(owners.get(name, [])) != 1:
            problems.append(f"{name} is registered by {len(owners.get(name, []))} row files "
                            f"({', '.join(owners.get(name, [])) or 'none'})")
    for name in sorted(set(owners) - set(exported)):
        problems.append(f"{name} is registered in rows_{owners[name][0]}.cpp but not exported by the module "
                        f"imported from {tarnel_stats_rs.__file__} (a stale build?)")
    if problems:
        raise ExtensionError("API reference: " + "; ".join(problems))
    out: dict[str, list[str]] = {family: [] for family, _, _ in FAMILIES}
    for name in exported:
        out[owners[name][0]].append(name)
    return out


def family_page(family: str, title: str, about: str, names: list[str]) -> str:
    """A family's page: what it covers, a summary table linking to the names' own pages, and the hidden
    toctree that places those pages under it."""
    lines = [title, "=" * len(title), "", f".. currentmodule:: {MODULE}", "", about, "",
             ".. autosummary::", ""]
    lines += [f"   {name}" for name in names]
    lines += ["", ".. toctree::", "   :hidden:", ""]
    lines += [f"   {GENERATED}/{name}" for name in names]
    lines.append("")
    return "\n".join(lines)


def name_page(name: str) -> str:
    """One function's (or the class's) own page."""
    lines = [name, "=" * len(name), "", f".. currentmodule:: {MODULE}", ""]
    if isinstance(getattr(tarnel_stats_rs, name), type):
        lines += [f".. autoclass:: {name}", "   :members:", ""]
    else:
        lines += [f".. autofunction:: {name}", ""]
    return "\n".join(lines)


def index_page(placed: dict[str, list[str]]) -> str:
    """The reference's front page: the families in reading order, each with what it covers and its names."""
    lines = ["API reference", "=============", "", f".. currentmodule:: {MODULE}", "",
             f"Every function and class of ``{MODULE}``, one page each, grouped by family in the order the module "
             f"registers them; each family's page has a summary table. ``import {MODULE} as ts`` is assumed "
             "throughout; every example on these pages runs in the test suite.", "",
             ".. toctree::", "   :hidden:", ""]
    lines += [f"   {family}" for family, _, _ in FAMILIES if placed[family]]
    lines.append("")
    for family, title, about in FAMILIES:
        if not placed[family]:
            continue
        lines += [title, "-" * len(title), "", f"{about} :doc:`Summary table <{family}>`.", "",
                  " · ".join(f":obj:`{name}`" for name in placed[family]), ""]
    return "\n".join(lines)


def _write(target: pathlib.Path, text: str, wanted: set[pathlib.Path]) -> None:
    wanted.add(target)
    if not target.exists() or target.read_text() != text:  # unchanged pages keep their cached build
        target.write_text(text)


def write_pages(app: Sphinx) -> None:
    placed = families()
    (OUT / GENERATED).mkdir(parents=True, exist_ok=True)
    wanted: set[pathlib.Path] = set()
    _write(OUT / "index.rst", index_page(placed), wanted)
    for family, title, about in FAMILIES:
        if not placed[family]:
            continue
        _write(OUT / f"{family}.rst", family_page(family, title, about, placed[family]), wanted)
        for name in placed[family]:
            _write(OUT / GENERATED / f"{name}.rst", name_page(name), wanted)
    for stale in list(OUT.glob("*.rst")) + list((OUT / GENERATED).glob("*.rst")):
        if stale not in wanted:
            stale.unlink()


_SIGNATURE_HEADER = re.compile(r"\A[A-Za-z_]\w*\(.*\)\n--\n\n", re.DOTALL)


_INLINE_MARKUP = re.compile(r"([|*`\\])")
_LITERAL_OR_MATH = re.compile(r"(``.*?``|:math:`.*?`)")


def prepare_docstring(app, what, name, obj, options, lines) -> None:
    """A type's __doc__ opens with its text signature and "--", which autodoc shows already.  The first
    line of every docstring is the plain-text description that help() shows ("|z-score| > t"), so
    characters that would open reStructuredText markup there are escaped; the numpydoc sections that
    follow are reStructuredText, but for the bars of absolute values in their prose."""
    if what == "class" and lines:
        text = _SIGNATURE_HEADER.sub("", "\n".join(lines) + "\n", count=1)
        lines[:] = text.splitlines()
    if lines and "`" not in lines[0]:
        lines[0] = _INLINE_MARKUP.sub(r"\\\1", lines[0])
    # The prose writes absolute values as |x| (as help() shows them), which reStructuredText would take
    # for substitution references: the bars are escaped outside inline literals, up to the Examples,
    # whose doctest blocks are shown as written.
    # Math (``:math:`...``` roles and ``.. math::`` blocks) keeps its bars too.
    in_math = False
    for i in range(1, len(lines)):
        if lines[i].strip() == "Examples" and i + 1 < len(lines) and set(lines[i + 1].strip()) == {"-"}:
            break
        if lines[i].lstrip().startswith(".. math::"):
            in_math = True
            continue
        if in_math and lines[i].strip() and not lines[i][:1].isspace():
            in_math = False
        if "|" in lines[i] and not in_math:
            parts = _LITERAL_OR_MATH.split(lines[i])
            lines[i] = "".join(part if k % 2 else part.replace("|", "\\|") for k, part in enumerate(parts))


def check_documented(app: Sphinx, env) -> None:
    objects = env.get_domain("py").objects
    problems = [name for name in tarnel_stats_rs.__all__ if f"{MODULE}.{name}" not in objects]
    if problems:
        raise ExtensionError("API reference: not documented: " + ", ".join(problems))


def setup(app: Sphinx) -> dict:
    app.connect("builder-inited", write_pages)
    # before numpydoc (priority 500) parses the docstring into sections
    app.connect("autodoc-process-docstring", prepare_docstring, priority=100)
    app.connect("env-check-consistency", check_documented)
    return {"parallel_read_safe": True, "parallel_write_safe": True}
