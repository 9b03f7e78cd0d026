"""The module frame: import, registration, argument binding, conversion and results.

Binding and conversion are one mechanism shared by every function, so they are
tested once here, through whichever functions exercise each parameter kind.
"""
import ast
import inspect
import os
import pathlib
import pickle
import subprocess
import sys
import sysconfig
import textwrap

import numpy as np
import pytest

import tarnel_stats_rs as ts
from registration_table import SIGNATURES

X = np.arange(10.0)
LABEL_1D = "ndarray[float64, 1-D]"




class TestModule:
    def test_exports_only_its_initialisation_function(self):
        # The module replaces operator new and delete for its own buffers; if
        # they were exported, a library loaded later could bind to them.
        import shutil
        if not shutil.which("nm"):
            pytest.skip("nm is not available")
        out = subprocess.run(["nm", "-D", "--defined-only", ts.__file__], capture_output=True, text=True, check=True)
        assert [line.split()[-1] for line in out.stdout.splitlines()] == ["PyInit_tarnel_stats_rs"]

    def test_all_lists_registered_functions_in_table_order(self):
        assert isinstance(ts.__all__, list)
        assert len(ts.__all__) == len(set(ts.__all__))
        order = [s.split("(")[0] for s in SIGNATURES]
        assert len(order) == len(set(order)) == 207
        assert ts.__all__ == order  # every function and the class, in table order
        assert all(hasattr(ts, name) for name in order)

    def test_fault_class_and_version_are_attributes_outside_all(self):
        assert "KernelFault" not in ts.__all__ and "__version__" not in ts.__all__
        star: dict = {}
        exec("from tarnel_stats_rs import *", star)
        assert "KernelFault" not in star and "__version__" not in star
        assert len(ts.__all__) == 207

    def test_version_is_the_distributions(self):
        import importlib.metadata
        import re
        from packaging.version import Version
        project = (pathlib.Path(__file__).resolve().parent.parent / "pyproject.toml").read_text()
        declared = re.search(r'(?m)^version *= *"([^"]+)"', project).group(1)
        assert isinstance(ts.__version__, str)
        assert ts.__version__ == declared
        assert str(Version(ts.__version__)) == ts.__version__ and re.fullmatch(r"[0-9][0-9a-z.+]*", ts.__version__)
        # installed from a wheel: the metadata pip reads agrees with the module
        try:
            dist = importlib.metadata.distribution("tarnel-stats-rs")
        except importlib.metadata.PackageNotFoundError:
            return
        if any(pathlib.Path(str(dist.locate_file(f))).resolve() == pathlib.Path(ts.__file__).resolve()
               for f in dist.files or []):
            assert dist.version == ts.__version__

    def test_signatures_match_the_table(self):
        for signature in SIGNATURES:
            name = signature.split("(")[0]
            if name != "RobustStats":
                assert name + getattr(ts, name).__text_signature__ == signature

    def test_docstring_and_module(self):
        assert ts.__doc__ == ""
        f = ts.mean_np
        assert f.__module__ == "tarnel_stats_rs"
        assert f.__self__ is ts
        # CPython keeps the signature line apart from the description
        assert f.__text_signature__ == "(a)"
        # the summary line comes first, the numpydoc sections after a blank line
        assert f.__doc__.startswith("Arithmetic mean; NaN propagates.\n\nParameters\n----------\n")

    def test_every_signature_is_positional_or_keyword(self):
        for name in ts.__all__:
            obj = getattr(ts, name)
            if isinstance(obj, type):
                continue
            sig = inspect.signature(obj)
            # inspect prints floats in repr form (1e-06 for a literal 1e-6)
            tree = ast.parse(f"def f{obj.__text_signature__}: pass").body[0].args
            written = [ast.literal_eval(d) for d in tree.defaults + [d for d in tree.kw_defaults if d]]
            shown = [p.default for p in sig.parameters.values() if p.default is not p.empty]
            assert list(sig.parameters) == [a.arg for a in tree.args + tree.kwonlyargs], name
            assert written == shown, name
            for p in sig.parameters.values():
                assert p.kind in (p.POSITIONAL_OR_KEYWORD, p.KEYWORD_ONLY), name

    def test_second_initialisation_returns_the_same_module(self):
        code = textwrap.dedent("""
            import importlib.util, sys
            import tarnel_stats_rs as first
            f = first.mean_np
            del sys.modules["tarnel_stats_rs"]
            spec = importlib.util.find_spec("tarnel_stats_rs")
            second = importlib.util.module_from_spec(spec)
            assert second is first, (second, first)
            assert second.mean_np is f
            print("same")
        """)
        out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True)
        assert out.stdout.strip() == "same", out.stderr

    # A sub-interpreter's failure, read the same way on every version: before
    # 3.13, _xxsubinterpreters raises it as RunFailedError("<class 'E'>: msg");
    # from 3.13, _interpreters returns it (None when the code ran).
    SUB_INTERPRETER = textwrap.dedent("""
        import re, sys
        import tarnel_stats_rs
        config = sys.argv[1]
        try:
            import _interpreters as interpreters
            interp = interpreters.create(config)
        except ImportError:
            import _xxsubinterpreters as interpreters
            interp = interpreters.create(isolated=config == "isolated")
        try:
            failure = interpreters.run_string(interp, "import tarnel_stats_rs")
        except interpreters.RunFailedError as e:
            print(re.sub(r"^<class '(\\w+)'>", r"\\1", str(e)))
        else:
            print("imported" if failure is None else f"{failure.type.__name__}: {failure.msg}")
        interpreters.destroy(interp)
    """)

    OWN_REFUSAL = ("tarnel_stats_rs can be imported in one interpreter per process only; "
                   "sub-interpreters are not supported yet")
    INTERPRETERS_REFUSAL = "module tarnel_stats_rs does not support loading in subinterpreters"

    # A sub-interpreter sharing the main one's allocator and lock (the only kind
    # before 3.12) runs the module's initialisation, which refuses; an isolated
    # one (the default from 3.12), and on a free-threaded interpreter every one,
    # refuses each module that keeps process-wide state before the module can.
    @pytest.mark.parametrize("config", ["legacy", "isolated"])
    def test_sub_interpreter_import_fails(self, config):
        if config == "isolated" and sys.version_info < (3, 12):
            pytest.skip("isolated sub-interpreters arrived in 3.12")
        own = config == "legacy" and not sysconfig.get_config_var("Py_GIL_DISABLED")
        message = self.OWN_REFUSAL if own else self.INTERPRETERS_REFUSAL
        out = subprocess.run([sys.executable, "-c", self.SUB_INTERPRETER, config], capture_output=True, text=True)
        assert out.stdout.strip() == f"ImportError: {message}", out.stderr

    @pytest.mark.skipif(not sysconfig.get_config_var("Py_GIL_DISABLED"), reason="free-threaded interpreters only")
    def test_free_threaded_interpreter_enables_the_gil_on_import(self):
        # The module declares no free-threading support, so the interpreter
        # turns the GIL on when it loads it, and says so; the module's promise
        # of one lock then holds as on any other build.
        code = "import sys; print(sys._is_gil_enabled()); import tarnel_stats_rs; print(sys._is_gil_enabled())"
        env = {k: v for k, v in os.environ.items() if k != "PYTHON_GIL"}
        out = subprocess.run([sys.executable, "-W", "always", "-c", code], capture_output=True, text=True, env=env)
        assert out.stdout.split() == ["False", "True"], out.stderr
        assert "RuntimeWarning" in out.stderr and "'tarnel_stats_rs'" in out.stderr, out.stderr


class TestBinding:
    @pytest.mark.parametrize("call, message", [
        (lambda: ts.mean_np(), "mean_np() missing 1 required positional argument: 'a'"),
        (lambda: ts.mean_np(X, X), "mean_np() takes 1 positional arguments but 2 were given"),
        (lambda: ts.mean_axis_np(X, 0, None, 1),
         "mean_axis_np() takes from 2 to 3 positional arguments but 4 were given"),
        (lambda: ts.mean_np(b=X), "mean_np() got an unexpected keyword argument 'b'"),
        (lambda: ts.mean_np(X, a=X), "mean_np() got multiple values for argument 'a'"),
        (lambda: ts.mean_axis_np(), "mean_axis_np() missing 2 required positional arguments: 'x' and 'axis'"),
        (lambda: ts.mean_axis_np(skipna=True),
         "mean_axis_np() missing 2 required positional arguments: 'x' and 'axis'"),
        (lambda: ts.mean_axis_np(X, skipna=True), "mean_axis_np() missing 1 required positional argument: 'axis'"),
    ])
    def test_binding_errors(self, call, message):
        with pytest.raises(TypeError) as info:
            call()
        assert str(info.value) == message

    def test_keywords_and_positions_mix(self):
        assert ts.mean_axis_np(X, axis=0)[0] == 4.5
        assert ts.mean_axis_np(axis=0, x=X, skipna=None)[0] == 4.5
        assert ts.mean_np(a=X) == 4.5


class TestConversion:
    @pytest.mark.parametrize("arg", [
        [1.0, 2.0], (1.0,), None, 3.0, np.arange(4, dtype=np.float32), np.arange(4), np.ones((2, 2)),
        np.arange(4.0).astype(">f8"), np.array([True, False]),
    ])
    def test_array_kind_refuses_other_objects_with_one_label(self, arg):
        with pytest.raises(TypeError) as info:
            ts.mean_np(arg)
        assert str(info.value) == f"argument 'a': '{type(arg).__qualname__}' object cannot be converted to '{LABEL_1D}'"

    def test_array_acceptance(self):
        assert np.isnan(ts.mean_np(np.array([])))
        assert ts.mean_np(np.arange(10.0)[2:7]) == 4.0                # contiguous slice
        ro = np.arange(4.0)
        ro.flags.writeable = False
        assert ts.mean_np(ro) == 1.5                                   # read-only works
        class Sub(np.ndarray):
            pass
        assert ts.mean_np(np.arange(4.0).view(Sub)) == 1.5             # subclasses accepted
        assert ts.mean_np(np.asfortranarray(np.arange(4.0))) == 1.5
        raw = np.zeros(4 * 8 + 1, dtype=np.uint8)[1:].view(np.float64)  # misaligned buffer
        raw[:] = [1.0, 2.0, 3.0, 4.0]
        assert ts.mean_np(raw) == 2.5 and ts.var_np(raw) == 5 / 3

    @pytest.mark.parametrize("view", [X[::2], X[::-1]])
    def test_strided_vector_is_not_contiguous(self, view):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.mean_np(view)

    def test_signed_integer_kind(self):
        assert ts.mean_axis_np(X, np.int64(0))[0] == 4.5
        with pytest.raises(TypeError, match=r"^argument 'axis': 'float' object cannot be interpreted as an integer$"):
            ts.mean_axis_np(X, 0.0)
        with pytest.raises(OverflowError) as info:
            ts.mean_axis_np(X, 2**70)
        assert not str(info.value).startswith("argument")

    def test_count_kind(self):
        np.testing.assert_array_equal(ts.rolling_mean_np(X, np.int64(10)), [4.5])
        np.testing.assert_array_equal(ts.rolling_mean_np(X, True), X)        # bool is an int subclass
        with pytest.raises(TypeError, match=r"^argument 'window': 'float' object cannot be interpreted as an integer$"):
            ts.rolling_mean_np(X, 3.0)
        for bad in (-1, 2**64):
            with pytest.raises(OverflowError) as info:
                ts.rolling_mean_np(X, bad)
            assert not str(info.value).startswith("argument")

    def test_float_kind(self):
        class Real:
            def __float__(self):
                return 0.5

        class Whole:
            def __index__(self):
                return 1

        for alpha in (1, np.float32(1.0), np.int8(1), Whole()):
            np.testing.assert_array_equal(ts.ewma_np(X, alpha), X)
        assert ts.ewma_np(X, Real())[1] == 0.5
        with pytest.raises(TypeError, match=r"^argument 'alpha': must be real number, not str$"):
            ts.ewma_np(X, "0.5")
        with pytest.raises(TypeError, match=r"^argument 'alpha': "):
            ts.ewma_np(X, None)      # an explicit None is not the default

    def test_same_array_for_two_parameters(self):
        assert ts.cov_np(X, X) == ts.var_np(X)

    @pytest.mark.parametrize("flag, expected", [(True, 2.0), (False, np.nan), (np.True_, 2.0), (None, np.nan)])
    def test_flag_kind_accepts_bools(self, flag, expected):
        v = np.array([1.0, np.nan, 3.0])
        np.testing.assert_equal(ts.mean_axis_np(v, 0, flag)[0], expected)

    @pytest.mark.parametrize("flag", [1, 0, "yes", 1.0])
    def test_flag_kind_refuses_non_bools(self, flag):
        with pytest.raises(TypeError) as info:
            ts.mean_axis_np(X, 0, flag)
        assert str(info.value) == f"argument 'skipna': '{type(flag).__qualname__}' object cannot be converted to 'bool'"

    def test_type_error_subclass_and_cause_survive(self):
        class Strange(TypeError):
            pass

        class Index:
            def __index__(self):
                raise Strange("no index")

        with pytest.raises(Strange, match="^no index$"):   # subclasses are not rewrapped
            ts.mean_axis_np(X, Index())

        class Caused:
            def __index__(self):
                try:
                    raise KeyError("root")
                except KeyError as e:
                    raise TypeError("inner") from e

        with pytest.raises(TypeError) as info:
            ts.mean_axis_np(X, Caused())
        assert str(info.value) == "argument 'axis': inner"
        assert isinstance(info.value.__cause__, KeyError)

    def test_other_exceptions_pass_unchanged(self):
        class Index:
            def __index__(self):
                raise ValueError("bad index")

        with pytest.raises(ValueError, match="^bad index$"):
            ts.mean_axis_np(X, Index())

    def test_first_failing_argument_wins(self):
        with pytest.raises(TypeError, match="^argument 'x'"):
            ts.mean_axis_np([1.0], 0.5, 3)
        with pytest.raises(TypeError, match="^argument 'axis'"):
            ts.mean_axis_np(X[::2], 0.5)   # conversion errors come before layout checks


class TestResults:
    def test_arrays_are_new_owned_c_ordered(self):
        out = ts.zscore_np(X)
        assert out.dtype == np.float64 and out.flags.c_contiguous and out.flags.writeable
        assert out.flags.aligned and not np.shares_memory(out, X)
        out[0] = 99.0                       # writeable, and nothing else changes
        assert ts.zscore_np(X)[0] != 99.0
        empty = ts.zscore_np(np.array([]))
        assert isinstance(empty, np.ndarray) and empty.shape == (0,) and empty.dtype == np.float64

    def test_result_buffers_are_released(self):
        import gc
        out = ts.zscore_np(np.ones(1000))
        base = out.base
        assert base is not None
        del out
        gc.collect()  # nothing to assert on memory directly; the base must not keep extra references
        assert sys.getrefcount(base) == 2


class TestFaults:
    # AddressSanitizer's operator new reports a failed allocation and aborts
    # instead of throwing std::bad_alloc, so the path under test cannot run there.
    @pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                        reason="an AddressSanitizer build aborts on a failed allocation")
    def test_internal_failure_is_base_exception(self):
        code = textwrap.dedent("""
            import numpy as np, tarnel_stats_rs as ts, sys
            # a 2-D array with a huge lane count cannot be allocated: the failure must surface
            # as the fault exception, not crash, and the module must stay usable
            big = np.lib.stride_tricks.as_strided(np.zeros(1), shape=(1, 2**59), strides=(8, 0))
            try:
                ts.mean_axis_np(big, 0)
            except Exception:
                print("caught as Exception")
            except ts.KernelFault as e:
                print("fault", type(e).__name__, type(e).__mro__[1].__name__, type(e) is ts.KernelFault)
            print(ts.mean_np(np.arange(4.0)))
        """)
        out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True)
        lines = out.stdout.split()
        assert lines[:4] == ["fault", "KernelFault", "BaseException", "True"], out.stdout + out.stderr
        assert lines[-1] == "1.5"
        assert "internal failure in mean_axis_np()" in out.stderr

    def test_fault_class_is_the_module_attribute(self):
        fault = ts.KernelFault
        assert issubclass(fault, BaseException) and not issubclass(fault, Exception)
        assert (fault.__module__, fault.__qualname__) == ("tarnel_stats_rs", "KernelFault")
        assert "except Exception" in fault.__doc__
        # a fault raised in a worker process reaches the caller as the same class
        copy = pickle.loads(pickle.dumps(fault("lost invariant")))
        assert type(copy) is fault and copy.args == ("lost invariant",)
        with pytest.raises(fault, match="lost invariant"):
            raise copy
