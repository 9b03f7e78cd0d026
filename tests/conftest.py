import pathlib
import sys

import numpy as np
import pytest

# shared test data modules (registration_table) live beside the tests
sys.path.insert(0, str(pathlib.Path(__file__).parent))
# the module-table reader shared with the stub generator
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "tools"))


@pytest.fixture
def rng():
    return np.random.default_rng(20261213)


@pytest.fixture(scope="session")
def native_driver():
    """The path of a native test driver, or a skip when this build has none.

    The development and sanitizer builds compile the drivers (CMake option
    TARNEL_TEST_DRIVERS) into native_checks/ beside the module; `make test`
    names its build folder's copy in TARNEL_NATIVE_CHECKS.
    """
    import tarnel_stats_rs
    import os

    where = os.environ.get("TARNEL_NATIVE_CHECKS")
    folder = pathlib.Path(where) if where else pathlib.Path(tarnel_stats_rs.__file__).resolve().parent / "native_checks"

    def find(name):
        exe = folder / name
        if not exe.is_file():
            pytest.skip(f"native test driver {name} not built: no {exe} (a development build, make dev, "
                        "compiles it beside the module)")
        return exe

    return find
