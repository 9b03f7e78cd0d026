"""Argument checks shared by every family, and the one adapter that turns a
module function's signature into the companion's.

Everything here runs on the client while the graph is built, so that a bad
argument fails before any task is submitted.  Parameter validation is not
re-implemented: each wrapper calls the module function once on an empty array
with the caller's other arguments (the probe), so the module's own checks, in
their own order and with their own texts, decide what is accepted.
"""
from __future__ import annotations

import functools
import inspect
import math
from typing import Any, Callable

import numpy as np

import tarnel_stats_rs as _ts

try:
    import dask
    import dask.array as da
except ImportError as exc:  # pragma: no cover - exercised only without the extra
    raise ImportError(
        "tarnel_stats_dask needs dask and distributed: pip install 'tarnel-stats-rs[dask]'"
    ) from exc

__all__ = ["check_array", "bind_call", "wrap_signature", "probe", "EXACTNESS"]

# The three exactness classes a docstring states.
EXACTNESS = {
    "bit": "Exactness: bit-identical to one call of tarnel_stats_rs.{name} on the whole array, "
           "whatever the chunks, the scheduler and the number of workers.",
    "fixed": "Exactness: fixed order. Per-chunk partial results are merged in a fixed pairwise tree "
             "order, so the result depends on the chunking but never on the number of workers or the "
             "schedule; {bound}",
    "window": "Exactness: within a bound. {bound} Every value depends only on the chunking, never on "
              "the number of workers or the schedule.",
}


def check_array(arr: Any, param: str, ndims: tuple[int, ...] = (1,),
                dtypes: tuple[type, ...] = (np.float64,)) -> "da.Array":
    """The dask counterpart of the module's array conversion: a dask array of
    the right dtype and number of dimensions with known chunk sizes."""
    if not isinstance(arr, da.Array):
        raise TypeError(
            f"argument '{param}': '{type(arr).__qualname__}' object cannot be converted to "
            f"'dask.array.Array' (wrap in-memory data with dask.array.from_array)"
        )
    if arr.ndim not in ndims:
        want = " or ".join(f"{d}-D" for d in ndims)
        raise TypeError(f"argument '{param}': expected a {want} dask array, got {arr.ndim}-D")
    if not any(arr.dtype == np.dtype(d) for d in dtypes) or not arr.dtype.isnative:
        want = " or ".join(np.dtype(d).name for d in dtypes)
        raise TypeError(f"argument '{param}': expected a dask array of dtype {want}, got {arr.dtype}")
    for axis, sizes in enumerate(arr.chunks):
        if any(isinstance(c, float) and math.isnan(c) for c in sizes):
            raise ValueError(
                f"argument '{param}': the chunk sizes along axis {axis} are unknown; "
                f"call compute_chunk_sizes() on the array first"
            )
    return arr


def bind_call(sig: inspect.Signature, name: str, args: tuple, kwargs: dict) -> inspect.BoundArguments:
    """Bind like the module's binder, with its message texts."""
    params = list(sig.parameters.values())
    if len(args) > len(params):
        required = sum(p.default is inspect.Parameter.empty for p in params)
        span = f"{len(params)}" if required == len(params) else f"from {required} to {len(params)}"
        raise TypeError(f"{name}() takes {span} positional arguments but {len(args)} "
                        f"{'was' if len(args) == 1 else 'were'} given")
    names = [p.name for p in params]
    for kw in kwargs:
        if kw not in names:
            raise TypeError(f"{name}() got an unexpected keyword argument '{kw}'")
        if names.index(kw) < len(args):
            raise TypeError(f"{name}() got multiple values for argument '{kw}'")
    missing = [p.name for p in params[len(args):]
               if p.default is inspect.Parameter.empty and p.name not in kwargs]
    if missing:
        quoted = [f"'{m}'" for m in missing]
        if len(quoted) == 1:
            listing = quoted[0]
        elif len(quoted) == 2:
            listing = " and ".join(quoted)
        else:
            listing = ", ".join(quoted[:-1]) + ", and " + quoted[-1]
        raise TypeError(f"{name}() missing {len(missing)} required positional "
                        f"argument{'s' if len(missing) > 1 else ''}: {listing}")
    bound = sig.bind(*args, **kwargs)
    bound.apply_defaults()
    return bound


def probe(name: str, empty: np.ndarray, rest: dict) -> Any:
    """One call of the module function on an empty array: raises the module's
    own validation errors and tells the kind of the result."""
    return getattr(_ts, name)(empty, **rest)


def wrap_signature(name: str, exactness: str, extra: str = "", **fmt: str) -> Callable[[Callable], Callable]:
    """Give a companion function the module function's name, signature and
    description, followed by its exactness class."""
    target = getattr(_ts, name)
    sig = inspect.signature(target)
    doc = (target.__doc__ or "").split("\n--\n\n", 1)
    description = doc[1] if len(doc) == 2 else ""
    note = EXACTNESS[exactness].format(name=name, **fmt)

    def decorate(fn: Callable) -> Callable:
        @functools.wraps(fn)
        def wrapper(*args, **kwargs):
            return fn(bind_call(sig, name, args, kwargs))

        wrapper.__name__ = wrapper.__qualname__ = name
        wrapper.__signature__ = sig  # type: ignore[attr-defined]
        wrapper.__doc__ = "\n\n".join(
            part for part in (f"{name}{sig}", description.strip(),
                              "Takes dask arrays; see the package docstring for what is returned.",
                              note, extra) if part)
        wrapper.__module__ = fn.__module__
        return wrapper

    return decorate

