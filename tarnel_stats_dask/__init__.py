"""tarnel_stats_dask: the statistics of tarnel_stats_rs on Dask schedulers."""
from .resampling import *  # noqa: F401,F403
from . import resampling as _resampling

__all__ = list(_resampling.__all__)
