"""No argument can crash a function, corrupt its input or raise the fault exception.

Every exported function (and the class's constructor and methods) is called with
a table of hostile values per parameter kind, the other parameters holding
ordinary values.  The kinds come from the module itself (tools/module_table.py),
so a function added to the registration table is covered without new code.

The only allowed outcomes are a result, or TypeError, ValueError or
OverflowError with a message.  The fault exception (a BaseException), any other
exception, a crash, a hang (caught by faulthandler) or a changed input array
fails the test.
"""
from __future__ import annotations

import faulthandler
import math

import numpy as np
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

import module_table as mt

FUNCTIONS, CLASSES = mt.module_table()
ENTRIES = FUNCTIONS + [e for _, ctor, methods in CLASSES.values() for e in [ctor, *methods]]
ALLOWED = (TypeError, ValueError, OverflowError)


def _readonly(a: np.ndarray) -> np.ndarray:
    a = a.copy()
    a.flags.writeable = False
    return a


def _misaligned(n: int) -> np.ndarray:
    raw = np.zeros(n * 8 + 1, dtype=np.uint8)
    a = raw[1:].view(np.float64)
    a[:] = np.linspace(-1.0, 1.0, n)
    return a


def hostile_arrays1() -> list[tuple[str, object]]:
    v = np.linspace(-2.0, 3.0, 12)
    return [
        ("empty", np.array([])),
        ("one", np.array([1.5])),
        ("two", np.array([1.0, 2.0])),
        ("all-nan", np.full(7, np.nan)),
        ("one-nan", np.array([1.0, np.nan, 3.0, 4.0, 5.0])),
        ("infs", np.array([np.inf, -np.inf, 1.0, np.inf, 2.0])),
        ("inf-only", np.full(5, np.inf)),
        ("huge", np.full(6, 1e308)),
        ("huge-mixed", np.array([1e308, -1e308, 1e308, 3.0, -1e308, 0.0])),
        ("subnormal", np.full(6, 5e-324)),
        ("neg-zero", np.full(5, -0.0)),
        ("zeros", np.zeros(9)),
        ("constant", np.full(9, 0.1)),
        ("mixed", np.array([np.nan, np.inf, -0.0, 5e-324, 1e308, -np.inf, 1.0, np.nan])),
        ("strided", v[::2]),
        ("reversed", v[::-1]),
        ("readonly", _readonly(v)),
        ("misaligned", _misaligned(9)),
        ("2-d", v.reshape(3, 4)),
        ("0-d", np.array(1.0)),
        ("float32", v.astype(np.float32)),
        ("int64", np.arange(10)),
        ("bool", np.array([True, False, True])),
        ("object", np.array([1.0, "x"], dtype=object)),
        ("list", [1.0, 2.0, 3.0]),
        ("none", None),
        ("float", 1.0),
        ("long", np.random.default_rng(1).standard_normal(401)),
    ]


def hostile_arrays2() -> list[tuple[str, object]]:
    m = np.arange(12.0).reshape(4, 3)
    return [
        ("0x3", np.zeros((0, 3))),
        ("3x0", np.zeros((3, 0))),
        ("1x1", np.array([[2.0]])),
        ("1x3", np.array([[1.0, 2.0, 3.0]])),
        ("nan", np.full((4, 3), np.nan)),
        ("inf", np.where(m > 5, np.inf, m)),
        ("huge", np.full((4, 3), 1e308)),
        ("constant-col", np.column_stack([np.ones(5), np.arange(5.0)])),
        ("fortran", np.asfortranarray(m)),
        ("strided", m[::2, ::2]),
        ("transposed", m.T),
        ("readonly", _readonly(m)),
        ("1-d", np.arange(4.0)),
        ("3-d", np.zeros((2, 2, 2))),
        ("float32", m.astype(np.float32)),
        ("int64", np.arange(12).reshape(4, 3)),
        ("object", m.astype(object)),
        ("none", None),
        ("list", [[1.0, 2.0], [3.0, 4.0]]),
    ]


def hostile_arrays_n() -> list[tuple[str, object]]:
    return [("0-d", np.array(3.0)), ("empty-3d", np.zeros((2, 0, 3))), ("3-d", np.arange(24.0).reshape(2, 3, 4)),
            ("nan-2d", np.full((3, 3), np.nan)), ("transposed", np.arange(6.0).reshape(2, 3).T),
            ("int64", np.arange(6).reshape(2, 3)), ("none", None)]


def hostile_sequences(element: str) -> list[tuple[str, object]]:
    v = np.linspace(0.0, 1.0, 6)
    out: list[tuple[str, object]] = [("empty-list", []), ("none", None), ("str", "mean"), ("float", 1.0),
                                     ("tuple", (1.0, 2.0))]
    if element == mt.ARRAYS:
        out += [("one-group", [v]), ("empty-groups", [np.array([]), np.array([])]),
                ("one-empty", [v, np.array([])]), ("singletons", [np.array([1.0]), np.array([2.0])]),
                ("nan-group", [v, np.full(4, np.nan)]), ("inf-group", [v, np.array([np.inf, 1.0, 2.0])]),
                ("constant-groups", [np.ones(4), np.ones(5)]), ("strided-group", [v[::2], v]),
                ("2-d-group", [v.reshape(2, 3), v]), ("lists", [[1.0, 2.0], [3.0, 4.0]]),
                ("many", [v + k for k in range(2000)])]
    elif element == mt.STRS:
        out += [("unknown", ["nope"]), ("duplicate", ["mean", "mean"]), ("many", ["mean"] * 10000),
                ("non-str", [1, 2]), ("mixed", ["mean", None])]
    else:  # numbers
        out += [("nan", [math.nan, 0.5]), ("inf", [math.inf]), ("negative", [-1, -2]), ("huge", [2 ** 64, 1]),
                ("zero", [0]), ("many", list(range(1, 5000))), ("ndarray", np.array([0.1, 0.2])),
                ("floats", [0.5, 1.5]), ("mixed", [1, "x"])]
    return out


COUNTS = [("-1", -1), ("0", 0), ("1", 1), ("2", 2), ("2^31", 2 ** 31), ("2^63-1", 2 ** 63 - 1), ("2^63", 2 ** 63),
          ("2^64-1", 2 ** 64 - 1), ("2^64", 2 ** 64), ("-2^63", -(2 ** 63)), ("-2^63-1", -(2 ** 63) - 1),
          ("true", True), ("float", 1.5), ("np-int", np.int64(4)), ("none", None), ("str", "3")]
FLOATS = [("nan", math.nan), ("inf", math.inf), ("-inf", -math.inf), ("0", 0.0), ("-0", -0.0), ("1e308", 1e308),
          ("-1e308", -1e308), ("subnormal", 5e-324), ("-1", -1.0), ("1", 1.0), ("int", 2), ("big-int", 10 ** 400),
          ("np-float32", np.float32(0.5)), ("none", None), ("str", "0.5")]
BOOLS = [("true", True), ("false", False), ("0", 0), ("1", 1), ("np-bool", np.bool_(True)), ("none", None),
         ("str", "yes")]
STRS = [("empty", ""), ("unknown", "no-such-option"), ("upper", "MEAN"), ("nul", "mean\x00"), ("space", " mean"),
        ("non-ascii", "médian"), ("none", None), ("int", 3), ("bytes", b"mean")]


# Parameters that are the length of the result itself: a count the machine can
# hold (2^31 NaNs are 16 GiB) is an honest request there, not a hostile one,
# so only the counts no array can have are offered.
RESULT_LENGTHS = {("pad_nan_np", "n")}


def hostile_values_for(entry: mt.Entry, param: mt.Param) -> list[tuple[str, object]]:
    values = hostile_values(param.kind)
    if (entry.name, param.name) in RESULT_LENGTHS:
        values = [(label, v) for label, v in values
                  if not (isinstance(v, int) and 2 ** 24 < v < 2 ** 63)]
    return values


def hostile_values(kind: str) -> list[tuple[str, object]]:
    if kind == mt.ARRAY1:
        return hostile_arrays1()
    if kind == mt.ARRAY2:
        return hostile_arrays2()
    if kind == mt.ARRAYN:
        return hostile_arrays_n() + hostile_arrays1()[:8]
    if kind in (mt.ARRAYS, mt.STRS, mt.FLOATS, mt.INTS):
        return hostile_sequences(kind)
    if kind in (mt.INT, mt.SIGNED):
        return COUNTS
    if kind == mt.FLOAT:
        return FLOATS
    if kind == mt.BOOL:
        return BOOLS
    if kind == mt.STR:
        return STRS
    return [("none", None), ("int", 1), ("array", np.ones(3))]


def _snapshot(kwargs: dict) -> list[tuple[str, object, bytes]]:
    return [(k, v, v.tobytes()) for k, v in kwargs.items() if isinstance(v, np.ndarray)] + \
           [(f"{k}[{i}]", a, a.tobytes()) for k, v in kwargs.items() if isinstance(v, list)
            for i, a in enumerate(v[:50]) if isinstance(a, np.ndarray)]


def check_call(entry: mt.Entry, kwargs: dict, what: str) -> None:
    before = _snapshot(kwargs)
    try:
        entry.call(**kwargs)
    except ALLOWED as e:
        assert str(e), f"{entry.name} with {what}: {type(e).__name__} without a message"
    except BaseException as e:  # the fault exception derives from BaseException
        pytest.fail(f"{entry.name} with {what}: {type(e).__module__}.{type(e).__name__}: {e}")
    for name, arr, raw in before:
        assert arr.tobytes() == raw, f"{entry.name} with {what}: input {name} was changed"


def base_args(entry: mt.Entry) -> dict:
    if entry.valid_args is not None:
        return dict(entry.valid_args)
    rng = np.random.default_rng(0)
    return {p.name: mt._ordinary(p, rng)[0] for p in entry.params}


@pytest.fixture(autouse=True, scope="module")
def watchdog():
    # a hang must fail the run with a traceback rather than stall CI
    faulthandler.dump_traceback_later(600, exit=True)
    yield
    faulthandler.cancel_dump_traceback_later()


def test_every_function_has_an_ordinary_call():
    # the tables below start from one successful call of each function
    missing = [e.name for e in ENTRIES if e.valid_args is None]
    assert not missing, f"no ordinary call found for {missing}"


@pytest.mark.parametrize("entry", ENTRIES, ids=lambda e: e.name)
def test_hostile_values_per_parameter(entry: mt.Entry):
    base = base_args(entry)
    for p in entry.params:
        for label, value in hostile_values_for(entry, p):
            check_call(entry, {**base, p.name: value}, f"{p.name}={label}")


@pytest.mark.parametrize("entry", [e for e in ENTRIES if sum(p.kind == mt.ARRAY1 for p in e.params) >= 2],
                         ids=lambda e: e.name)
def test_hostile_arrays_in_every_array_slot_at_once(entry: mt.Entry):
    # paired series: both empty, both NaN, lengths that differ
    base = base_args(entry)
    arrays = [p.name for p in entry.params if p.kind == mt.ARRAY1]
    for label, value in hostile_arrays1():
        check_call(entry, {**base, **{n: value for n in arrays}}, f"all arrays={label}")
    for k, n in enumerate(arrays):
        check_call(entry, {**base, n: np.arange(3.0 + k)}, f"{n} of another length")


SPECIAL = st.sampled_from([0.0, -0.0, 1.0, -1.0, 0.5, 1e308, -1e308, 5e-324, math.nan, math.inf, -math.inf, 3.0, 1e-300])
MIXED_ARRAYS = st.lists(st.one_of(SPECIAL, st.floats(-1e6, 1e6)), max_size=40).map(lambda v: np.array(v, dtype=float))


@pytest.mark.parametrize("entry", [e for e in ENTRIES if any(p.kind == mt.ARRAY1 for p in e.params)],
                         ids=lambda e: e.name)
@settings(max_examples=15, deadline=None, derandomize=True, suppress_health_check=list(HealthCheck))
@given(data=st.data())
def test_mixed_special_values_and_random_counts(entry: mt.Entry, data):
    kwargs = base_args(entry)
    for p in entry.params:
        if p.kind == mt.ARRAY1:
            kwargs[p.name] = data.draw(MIXED_ARRAYS, label=p.name)
        elif p.kind in (mt.INT, mt.SIGNED) and data.draw(st.booleans(), label=f"vary {p.name}"):
            kwargs[p.name] = data.draw(st.integers(0 if p.kind == mt.INT else -3, 45), label=p.name)
        elif p.kind == mt.FLOAT and data.draw(st.booleans(), label=f"vary {p.name}"):
            kwargs[p.name] = data.draw(SPECIAL, label=p.name)
    check_call(entry, kwargs, f"{ {k: v for k, v in kwargs.items() if not isinstance(v, np.ndarray)} }")
