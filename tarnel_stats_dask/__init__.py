"""tarnel_stats_dask: the functions of tarnel_stats_rs over dask arrays.

Each function keeps the module's name, parameters, defaults and error texts;
it takes ``dask.array`` input and builds a graph that calls the module's own
kernel on every block, merging partial results in a fixed order, so the answer
never depends on the number of workers or on the schedule.

What a function returns (one convention everywhere):

* an array result is a lazy ``dask.array.Array`` (a tuple of them where the
  module returns a tuple of arrays);
* a small result (a float, or a tuple of floats such as ``iqr_np``) is a
  ``dask.delayed`` object: nothing runs until ``.compute()`` (or
  ``dask.compute(a, b, ...)`` to share passes over the data), which returns
  exactly the type the module returns.  The moments of a 2-D array, one value
  per column, are a lazy 1-D dask array.

Bad arguments fail while the graph is built, before any task runs: a
non-dask argument, a wrong dtype or number of dimensions, unknown chunk sizes,
and every parameter the module itself would refuse (with its own text).

Each docstring states its exactness: bit-identical to one call of the module
on the whole array, fixed-order within a stated bound, or (where a statistic
cannot be split) single-task.

Needs the ``dask`` extra: ``pip install 'tarnel-stats-rs[dask]'``.
"""
from __future__ import annotations

import pkgutil

# A checkout's package directory shadows the installed one when the checkout
# is the working directory (`python -m pytest` puts it first on sys.path); the
# installed directory, which holds the built private extension, joins the
# search path of the package's modules.
__path__ = pkgutil.extend_path(__path__, __name__)

from . import elementwise, matrices, moments, quantiles, resampling, rolling  # noqa: E402
from .elementwise import *  # noqa: F401,F403
from .matrices import *  # noqa: F401,F403
from .moments import *  # noqa: F401,F403
from .quantiles import *  # noqa: F401,F403
from .resampling import *  # noqa: F401,F403
from .rolling import *  # noqa: F401,F403

__all__ = (elementwise.__all__ + moments.__all__ + quantiles.__all__
           + rolling.__all__ + matrices.__all__ + resampling.__all__)
