"""What every exported function takes and returns, read off the built module.

The module's registration table is visible from Python as ``__all__`` (the
order) and each function's text signature (names, defaults, keyword-only
markers).  What the signature does not say -- whether a parameter is an array,
a number, a flag, an option string or a list -- the binding layer decides from
the kernel's C++ parameter types, and it names the parameter in the TypeError it
raises for a value of the wrong kind.  This module asks it: each parameter is
offered one value of every kind, and the kinds it does not refuse are its kinds.
A few calls with ordinary values then show the shape of each result.

Used by the type-stub generator (tools/gen_stubs.py) and by the hostile-input
and leak tests, so that a function added to the table is covered without new
code.
"""
from __future__ import annotations

import inspect
import itertools
from dataclasses import dataclass, field
from functools import lru_cache
from typing import Any, Callable

import numpy as np

# ---------------------------------------------------------------------------
# Parameter kinds

ARRAY1 = "array1"      # 1-D float64 array
ARRAY2 = "array2"      # 2-D array (read through strides or copied)
ARRAYN = "arrayn"      # array of any rank
ARRAYS = "arrays"      # sequence of 1-D arrays
FLOATS = "floats"      # sequence of floats
INTS = "ints"          # sequence of integers
STRS = "strs"          # sequence of option strings
FLOAT = "float"
INT = "int"            # non-negative count (refuses -1 with OverflowError)
SIGNED = "signed"      # signed integer
BOOL = "bool"
STR = "str"
UNKNOWN = "unknown"


def _probe_values() -> list[tuple[str, Any]]:
    rng = np.random.default_rng(7)
    v = rng.standard_normal(16)
    return [
        ("a1", v),
        ("a2", rng.standard_normal((6, 3))),
        ("a3", rng.standard_normal((2, 3, 2))),
        ("arrays", [v, v + 1.0]),
        ("floats", [0.5, 1.5]),
        ("ints", [1, 2]),
        ("strs", ["mean"]),
        ("float", 0.5),
        ("int", 3),
        ("neg", -1),
        ("bool", True),
        ("str", "mean"),
        ("none", None),
    ]


@dataclass
class Param:
    name: str
    kind: str
    optional: bool            # None is accepted
    default: Any              # inspect.Parameter.empty when required
    keyword_only: bool

    @property
    def required(self) -> bool:
        return self.default is inspect.Parameter.empty


@dataclass
class Entry:
    name: str
    call: Callable[..., Any]
    params: list[Param]
    doc: str
    valid_args: dict[str, Any] | None = None   # one call that returns normally
    result: Any = None                          # what that call returned
    is_method: bool = False
    failures: list[str] = field(default_factory=list)
    variadic_tuple: bool = False                # a tuple result whose length follows a list argument


# The owned-matrix kind (float32 or float64, any layout) refuses a value with
# this fixed text, which names no parameter.
MATRIX_REFUSAL = "expected a 2D NumPy array of dtype float32 or float64"


def _refused(fn: Callable[..., Any], kwargs: dict[str, Any], name: str) -> bool:
    """True when the binding layer refuses kwargs[name] for its kind."""
    try:
        fn(**kwargs)
    except TypeError as e:
        return str(e).startswith(f"argument '{name}':") or str(e) == MATRIX_REFUSAL
    except OverflowError:  # only a conversion overflows: an unsigned count refusing -1
        return True
    except BaseException:  # a value error, an overflow, or a kernel outcome: the kind was accepted
        return False
    return False


def _classify(accepted: set[str]) -> str:
    if "a1" in accepted and "a2" in accepted and "a3" in accepted:
        return ARRAYN
    if "a1" in accepted and "floats" not in accepted:  # a list of floats takes a 1-D array as a sequence too
        return ARRAY1
    if "a2" in accepted and "arrays" not in accepted:  # a list of arrays takes the rows of a 2-D array too
        return ARRAY2
    if "arrays" in accepted:
        return ARRAYS
    if "strs" in accepted:
        return STRS
    if "floats" in accepted:
        return FLOATS
    if "ints" in accepted:
        return INTS
    if "float" in accepted:
        return FLOAT
    if "int" in accepted:
        return SIGNED if "neg" in accepted else INT
    if "bool" in accepted:
        return BOOL
    if "str" in accepted:
        return STR
    return UNKNOWN


# A placeholder that no kind accepts, for the parameters after the probed one:
# their conversion fails only after the probed parameter has been converted.
class _Placeholder:
    pass


def _parameters(fn: Callable[..., Any]) -> list[Param]:
    sig = inspect.signature(fn)
    names = list(sig.parameters.values())
    values = dict(_probe_values())
    chosen: dict[str, Any] = {}
    params: list[Param] = []
    for i, p in enumerate(names):
        later = {q.name: _Placeholder() for q in names[i + 1:]}
        accepted = set()
        for label, value in _probe_values():
            if not _refused(fn, {**chosen, p.name: value, **later}, p.name):
                accepted.add(label)
        kind = _classify(accepted)
        params.append(Param(p.name, kind, "none" in accepted, p.default, p.kind == p.KEYWORD_ONLY))
        chosen[p.name] = values[_PROBE_OF_KIND.get(kind, "none")]
    # A kind that reads its value only once every argument is converted (the
    # owned matrix) seems to accept anything while a later placeholder fails
    # first: probe it again with the later parameters holding accepted values.
    for i, p in enumerate(names):
        if i + 1 == len(names) or params[i].kind != ARRAYN or not params[i].optional:
            continue
        accepted = {label for label, value in _probe_values()
                    if not _refused(fn, {**chosen, p.name: value}, p.name)}
        params[i] = Param(p.name, _classify(accepted), "none" in accepted, p.default, p.kind == p.KEYWORD_ONLY)
    return params


_PROBE_OF_KIND = {ARRAY1: "a1", ARRAY2: "a2", ARRAYN: "a2", ARRAYS: "arrays", FLOATS: "floats", INTS: "ints",
                  STRS: "strs", FLOAT: "float", INT: "int", SIGNED: "int", BOOL: "bool", STR: "str"}


# ---------------------------------------------------------------------------
# Ordinary values, to find one call of each function that succeeds

def _ordinary(param: Param, rng: np.random.Generator) -> list[Any]:
    """Candidate ordinary values for a parameter, most likely first."""
    out: list[Any] = []
    if not param.required:
        out.append(param.default)
    n = 60
    base = rng.standard_normal(n)
    if param.kind == ARRAY1:
        out += [np.cumsum(base) + 50.0, np.abs(base) + 0.5, base, np.linspace(0.01, 0.99, n),
                np.arange(1.0, 7.0) * 3.0]
    elif param.kind == ARRAY2:
        out += [rng.standard_normal((n, 4)), np.abs(rng.standard_normal((3, 3))) * 10 + 1, rng.standard_normal((n, 1)),
                np.abs(rng.standard_normal((2, 2))) * 10 + 1]
    elif param.kind == ARRAYN:
        out += [rng.standard_normal((5, 4))]
    elif param.kind == ARRAYS:
        out += [[rng.standard_normal(20) + k for k in range(3)]]
    elif param.kind == FLOATS:
        out += [[0.01, 0.04, 0.2, 0.5], [0.0, 1.0]]
    elif param.kind == INTS:
        out += [[1, 2, 3]]
    elif param.kind == STRS:
        out += [["mean", "std"]]
    elif param.kind == FLOAT:
        out += [0.5, 0.05, 2.0, 50.0, 0.95, 1.0, 10.0]
    elif param.kind in (INT, SIGNED):
        out += [3, 1, 10, 2, 0, 20]
    elif param.kind == BOOL:
        out += [False, True]
    elif param.kind == STR:
        out += ["two-sided", "mean", "c", "norm", "median", "bonferroni", "linear"]
    if param.optional:
        out.append(None)
    # drop repeated candidates (by identity of simple values), keeping order
    seen: list[Any] = []
    for v in out:
        if not any(v is s or (type(v) is type(s) and not isinstance(v, (np.ndarray, list)) and v == s) for s in seen):
            seen.append(v)
    return seen


def _find_valid_call(entry: Entry) -> None:
    rng = np.random.default_rng(20261213)
    options = [_ordinary(p, rng) for p in entry.params]
    tried = 0
    # first the k-th candidate of every parameter at once, then the combinations
    combos: list[tuple[int, ...]] = [tuple(min(k, len(o) - 1) for o in options) for k in range(8)]
    combos += list(itertools.islice(itertools.product(*[range(len(o)) for o in options]), 400))
    for combo in combos:
        kwargs = {p.name: options[i][c] for i, (p, c) in enumerate(zip(entry.params, combo))}
        tried += 1
        try:
            result = entry.call(**kwargs)
        except (TypeError, ValueError, OverflowError):
            continue
        entry.valid_args = kwargs
        entry.result = result
        return
    entry.failures.append(f"no ordinary call found in {tried} tries")


def _find_variadic_tuple(entry: Entry) -> None:
    """A tuple result with one item per list entry: calls with lists of one and two entries differ in length."""
    if entry.valid_args is None or not isinstance(entry.result, tuple):
        return
    rng = np.random.default_rng(20261213)
    for p in entry.params:
        if p.kind not in (ARRAYS, FLOATS, INTS, STRS):
            continue
        lists = [v for v in _ordinary(p, rng) if isinstance(v, list) and len(v) >= 2]
        if not lists:
            continue
        try:
            short = entry.call(**{**entry.valid_args, p.name: lists[0][:1]})
            long = entry.call(**{**entry.valid_args, p.name: lists[0][:2]})
        except (TypeError, ValueError, OverflowError):
            continue
        if isinstance(short, tuple) and isinstance(long, tuple) and len(short) != len(long):
            entry.variadic_tuple = True
            return


def _entry(name: str, fn: Callable[..., Any], is_method: bool = False) -> Entry:
    doc = fn.__doc__ or ""
    entry = Entry(name, fn, _parameters(fn), doc, is_method=is_method)
    _find_valid_call(entry)
    _find_variadic_tuple(entry)
    return entry


@lru_cache(maxsize=None)
def module_table(module_name: str = "tarnel_stats_rs") -> tuple[list[Entry], dict[str, Any]]:
    """(entries for every exported function, classes by name with their constructor and method entries)."""
    import importlib
    mod = importlib.import_module(module_name)
    functions: list[Entry] = []
    classes: dict[str, Any] = {}
    for name in mod.__all__:
        obj = getattr(mod, name)
        if isinstance(obj, type):
            ctor = _entry(name, obj)
            instance = ctor.result if ctor.result is not None else None
            methods = []
            if instance is not None:
                for attr in sorted(vars(obj)):
                    member = getattr(instance, attr)
                    if not attr.startswith("_") and callable(member):
                        methods.append(_entry(f"{name}.{attr}", member, is_method=True))
            classes[name] = (obj, ctor, methods)
        else:
            functions.append(_entry(name, obj))
    return functions, classes
