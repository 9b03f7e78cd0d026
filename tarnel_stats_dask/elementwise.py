"""Element-wise families over chunked 1-D data: the distributions and the
element-wise transforms.  Each output element depends on its own input element
only, so every block is one call of the module function (``map_blocks``) and
the result is bit-identical to one call on the whole array."""
from __future__ import annotations

import numpy as np

import tarnel_stats_rs as _ts

from ._validate import check_array, probe, wrap_signature

_DISTRIBUTIONS = [f"{fam}_{fn}" for fam in ("norm", "exp", "unif")
                  for fn in ("pdf", "logpdf", "cdf", "sf", "logsf", "cumhazard", "ppf")]
_TRANSFORMS = ["winsorize_clip_np", "sign_mask_np"]

__all__ = _DISTRIBUTIONS + _TRANSFORMS


def _block(fn_name: str, rest: dict):
    fn = getattr(_ts, fn_name)

    def run(block: np.ndarray) -> np.ndarray:
        return fn(np.ascontiguousarray(block), **rest)

    return run


def _make(name: str):
    @wrap_signature(name, "bit")
    def elementwise(bound):
        args = dict(bound.arguments)
        param, arr = next(iter(args.items()))
        rest = {k: v for k, v in args.items() if k != param}
        arr = check_array(arr, param)
        meta = probe(name, np.empty(0), rest)
        return arr.map_blocks(_block(name, rest), dtype=meta.dtype, meta=meta,
                              name=f"{name}-" + _token(arr, rest))

    return elementwise


def _token(arr, rest) -> str:
    from dask.base import tokenize
    return tokenize(arr, sorted(rest.items()))


for _name in __all__:
    globals()[_name] = _make(_name)
del _name
