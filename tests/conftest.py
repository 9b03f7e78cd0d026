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
