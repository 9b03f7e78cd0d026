"""Writes the type stubs of tarnel_stats_rs from the built module's table.

    python tools/gen_stubs.py            # rewrite stubs/tarnel_stats_rs.pyi
    python tools/gen_stubs.py --check    # exit 1 when the file differs from the module

Parameter kinds and result shapes come from tools/module_table.py (the binding
layer's own answers); names, defaults, keyword-only markers and docstrings from
each function's text signature and description.  Dict results become TypedDicts
whose keys keep the module's order.
"""
from __future__ import annotations

import inspect
import pathlib
import re
import sys
from typing import Any

import numpy as np

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import module_table as mt  # noqa: E402

STUB = HERE.parent / "stubs" / "tarnel_stats_rs.pyi"
ARRAY = "NDArray[np.float64]"
DTYPES = {np.dtype(np.float64): "np.float64", np.dtype(np.int8): "np.int8", np.dtype(np.bool_): "np.bool_",
          np.dtype(np.int64): "np.int64"}
PARAM_TYPES = {
    mt.ARRAY1: ARRAY, mt.ARRAY2: ARRAY, mt.ARRAYN: ARRAY, mt.ARRAYS: f"Sequence[{ARRAY}]",
    mt.FLOATS: "Sequence[float]", mt.INTS: "Sequence[int]", mt.STRS: "Sequence[str]",
    mt.FLOAT: "float", mt.INT: "int", mt.SIGNED: "int", mt.BOOL: "bool", mt.STR: "str", mt.UNKNOWN: "Any",
}


# Functions whose result is None for some inputs: a probe sees one call only.
OPTIONAL_RESULTS = {"acf_zero_crossing"}


# A type's __doc__ opens with its text signature, which the stub states as code.
SIGNATURE_HEADER = re.compile(r"\A[A-Za-z_]\w*\(.*\)\n--\n\n", re.DOTALL)


def docstring(text: str, indent: str) -> str:
    """The docstring literal of a stub body at `indent`: multi-line text is indented under its opening
    quotes and closed on a line of its own, so that help() and editors dedent it as they do source."""
    text = inspect.cleandoc(text or "")
    if not text:
        return ""
    lines = text.replace("\\", "\\\\").replace('"""', '\\"\\"\\"').splitlines()
    if len(lines) == 1:
        line = lines[0][:-1] + '\\"' if lines[0].endswith('"') else lines[0]
        return f'{indent}"""{line}"""'
    body = "\n".join(indent + line if line.strip() else "" for line in lines[1:])
    return f'{indent}"""{lines[0]}\n{body}\n{indent}"""'


def camel(name: str) -> str:
    return "".join(part[:1].upper() + part[1:] for part in name.replace(".", "_").split("_") if part)


class Writer:
    def __init__(self) -> None:
        self.typed_dicts: list[str] = []

    def result_type(self, value: Any, owner: str) -> str:
        if value is None:
            return "None"
        if isinstance(value, bool):
            return "bool"
        if isinstance(value, int):
            return "int"
        if isinstance(value, float):
            return "float"
        if isinstance(value, str):
            return "str"
        if isinstance(value, np.ndarray):
            return f"NDArray[{DTYPES.get(value.dtype, 'Any')}]"
        if isinstance(value, tuple):
            return "tuple[" + ", ".join(self.result_type(v, owner) for v in value) + "]" if value else "tuple[()]"
        if isinstance(value, list):
            kinds = sorted({self.result_type(v, owner) for v in value})
            return f"list[{kinds[0] if len(kinds) == 1 else 'Any'}]"
        if isinstance(value, dict):
            name = camel(owner) + "Result"
            fields = [f"    {key}: {self.result_type(v, owner + '_' + key)}" for key, v in value.items()]
            # a stub-only type: the module returns plain dicts
            self.typed_dicts.append(f"@type_check_only\nclass {name}(TypedDict):\n" + "\n".join(fields or ["    pass"]))
            return name
        if value.__class__.__name__ == "RobustStats":
            return "RobustStats"
        return "Any"

    def parameters(self, entry: mt.Entry, self_param: bool | str) -> str:
        out = [self_param if isinstance(self_param, str) else "self"] if self_param else []
        keyword_only = False
        for p in entry.params:
            if p.keyword_only and not keyword_only:
                out.append("*")
                keyword_only = True
            annotation = PARAM_TYPES[p.kind] + (" | None" if p.optional else "")
            out.append(f"{p.name}: {annotation}" + ("" if p.required else " = ..."))
        return ", ".join(out)

    def function(self, entry: mt.Entry, indent: str = "", self_param: bool | str = False, name: str | None = None,
                 returns: str | None = None, with_doc: bool = True) -> str:
        if returns is None and entry.variadic_tuple and entry.result:
            returns = f"tuple[{self.result_type(entry.result[0], entry.name)}, ...]"
        if returns is None:
            returns = self.result_type(entry.result, entry.name) if entry.valid_args is not None else "Any"
            if entry.name in OPTIONAL_RESULTS and returns not in ("Any", "None"):
                returns += " | None"
        head = f"{indent}def {name or entry.name}({self.parameters(entry, self_param)}) -> {returns}:"
        doc = docstring(entry.doc, indent + "    ") if with_doc else ""
        return f"{head}\n{doc}" if doc else head + " ..."


def render() -> str:
    functions, classes = mt.module_table()
    w = Writer()
    blocks: list[str] = []
    for cls_name, (cls, ctor, methods) in classes.items():
        lines = ["@final", f"class {cls_name}:"]
        doc = docstring(SIGNATURE_HEADER.sub("", inspect.cleandoc(cls.__doc__ or ""), count=1), "    ")
        if doc:
            lines.append(doc)
        # the constructor is the type's __new__ (object's __init__ takes what __new__ took); the class
        # docstring documents it, as a reader of a class expects
        lines.append(w.function(ctor, "    ", "cls", "__new__", cls_name, with_doc=False))
        for m in methods:
            lines.append(w.function(m, "    ", True, m.name.split(".", 1)[1]))
        blocks.append("\n".join(lines))
    names = [e.name for e in functions] + list(classes)
    import tarnel_stats_rs
    order = list(tarnel_stats_rs.__all__)
    assert sorted(order) == sorted(names), "every exported name is a function or a class"
    function_blocks = [w.function(e) for e in functions]
    # reached as attributes only, so neither is in __all__
    assert "KernelFault" not in order and "__version__" not in order
    fault_doc = inspect.cleandoc(tarnel_stats_rs.KernelFault.__doc__ or "").replace("\n", "\n    ")
    attributes = ["__version__: str", f'class KernelFault(BaseException):\n    """{fault_doc}"""']
    header = '''"""Type stubs of tarnel_stats_rs, written by tools/gen_stubs.py from the built module; do not edit."""
from typing import Any, Sequence, TypedDict, final, type_check_only

import numpy as np
from numpy.typing import NDArray

__all__ = [
''' + "".join(f'    "{n}",\n' for n in order) + "]\n"
    return "\n\n".join([header.rstrip("\n"), *attributes, *w.typed_dicts, *blocks, *function_blocks]) + "\n"


def main() -> int:
    text = render()
    if "--check" in sys.argv[1:]:
        if not STUB.exists() or STUB.read_text() != text:
            print(f"{STUB} does not match the built module; run python tools/gen_stubs.py")
            return 1
        return 0
    STUB.write_text(text)
    print(f"wrote {STUB}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
