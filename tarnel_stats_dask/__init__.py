"""tarnel_stats_dask: the statistics of tarnel_stats_rs on Dask schedulers."""
import pkgutil

# A checkout's package directory shadows the installed one when the checkout
# is the working directory (`python -m pytest` puts it first on sys.path); the
# installed directory, which holds the built private extension, joins the
# search path of the package's modules.
__path__ = pkgutil.extend_path(__path__, __name__)

from .resampling import *  # noqa: E402,F401,F403
from . import resampling as _resampling  # noqa: E402

__all__ = list(_resampling.__all__)
