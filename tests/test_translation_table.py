"""Every row of the user guide's translation tables holds.

The rows live in docs/_data/translation_table.py, which also writes the page;
each names a call of the reference library and ours, and either a tolerance
within which they agree or the difference its note states.  A row whose note
or tolerance stops being true fails here.  A section whose reference library is
not installed is skipped.
"""
from __future__ import annotations

import importlib.util
import pathlib
import sys
import warnings

import numpy as np
import pytest

DATA = pathlib.Path(__file__).resolve().parents[1] / "docs" / "_data" / "translation_table.py"
_spec = importlib.util.spec_from_file_location("translation_table", DATA)
tt = importlib.util.module_from_spec(_spec)
sys.modules[_spec.name] = tt  # dataclasses look their module up
_spec.loader.exec_module(tt)

@pytest.fixture(scope="module")
def ns():
    return tt.namespace()


def _cases():
    for section in tt.SECTIONS:
        for i, row in enumerate(section.rows):
            yield pytest.param(section, row, id=f"{section.title}-{i}-{row.ours.split('`')[1] if '`' in row.ours else row.ours}")


@pytest.mark.parametrize(("section", "row"), list(_cases()))
def test_row(ns, section, row):
    pytest.importorskip(section.library)
    if section.library == "statsmodels":
        pytest.importorskip("scipy")  # its rows use scipy.stats for quantiles
    assert row.checks, "every row is backed by at least one check"
    for check in row.checks:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # statsmodels' table-edge and convergence notices
            theirs = eval(check.theirs, dict(ns))
            ours = eval(check.ours, dict(ns))
        where = f"{check.theirs}  vs  {check.ours}"
        if isinstance(check, tt.Same):
            a, b = np.asarray(theirs, dtype=float), np.asarray(ours, dtype=float)
            assert a.shape == b.shape, where
            np.testing.assert_allclose(b, a, rtol=check.rtol, atol=check.atol, equal_nan=True, err_msg=where)
        else:
            d = tt.measure(check, theirs, ours)
            assert check.low < d <= check.high, f"{where}: difference {d!r} outside ({check.low}, {check.high}]"


def test_rows_name_exported_functions():
    """Every function a row names in its 'ours' cell or its note exists in the module."""
    import re

    import tarnel_stats_rs as ts
    named = set()
    for section in tt.SECTIONS:
        for row in section.rows:
            named |= set(re.findall(r":(?:func|class):`~?([\w.]+)`", row.ours + " " + row.note))
            for check in row.checks:
                named |= set(re.findall(r"\bts\.(\w+)", check.ours + " " + check.theirs))
    missing = sorted(n for n in named if not hasattr(ts, n.rsplit(".", 1)[-1]))
    assert not missing


def test_a_wrong_row_fails(ns):
    """The checks have teeth: a Same between different quantities and a Differ that does not hold fail."""
    wrong_same = tt.Same("np.var(x)", "ts.var_np(x)")  # ddof 0 against ddof 1
    with pytest.raises(AssertionError):
        np.testing.assert_allclose(eval(wrong_same.ours, dict(ns)), eval(wrong_same.theirs, dict(ns)),
                                   rtol=wrong_same.rtol)
    not_different = tt.Differ("np.mean(x)", "ts.mean_np(x)", 1e-6, 1.0)
    d = tt.measure(not_different, eval(not_different.theirs, dict(ns)), eval(not_different.ours, dict(ns)))
    assert not not_different.low < d <= not_different.high
