import pathlib
import sys

import numpy as np
import pytest

# shared test data modules (registration_table) live beside the tests
sys.path.insert(0, str(pathlib.Path(__file__).parent))


@pytest.fixture
def rng():
    return np.random.default_rng(20261213)
