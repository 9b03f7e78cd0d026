"""Bootstrap and permutation resampling spread over a Dask scheduler.

Every resample (and every permutation) of ``tarnel_stats_rs`` seeds its own
generator from ``(random_state, index)``, so the work of one call splits by
index range without changing a single number.  Each function here keeps the
name, parameters, defaults and error texts of the module's function and
returns a ``dask.delayed`` whose ``compute()`` gives exactly what the module's
single call returns, bit for bit, on any scheduler, for any number of workers
and any range size:

1. the arguments are validated before any task exists, by the module's own
   checks (a range entry asked for no resamples runs them), so bad input
   raises the module's ``TypeError``/``ValueError``/``OverflowError`` at once;
2. the sample enters the graph once, as one key that every range task
   reads (a dask array sample is joined into one array by that key's task);
3. each task computes the draws of one index range ``[b0, b1)`` on one thread
   of its worker (the draws of a range are the single call's draws at the
   same indices, from the same kernel);
4. one finishing task joins the draws in index order (``B`` floats, never
   ``B * n``) and applies the module's own rule (percentile interval, BCa,
   standard error, p-value ...), again from the same kernel.

A task is pure: if a worker dies, the scheduler recomputes its ranges
elsewhere and the result does not change.  Cancelling the future of a
computation releases every task that has not started; a range that is
running finishes within its bounded duration and its result is dropped.

``range_size`` (keyword-only, every function but the block bootstraps) sets
the resamples per task; by default it is chosen from ``n`` and ``B`` so that a
task takes roughly 0.1 to 1 s and a long run splits into about 64 tasks
(the same whatever scheduler computes it).

Building the delayed value runs no task, consults no client and moves no
data, so it computes on any scheduler, including a ``distributed`` client
started after it was built.  The sample is one NumPy array, as the module
takes it, or a 1-D dask array, which one task joins into one array (every
task reads the whole sample, so it has to fit a worker's memory anyway); the
checks the module makes on the sample's values (rather than on its length,
dtype and shape) then run in the tasks.
"""
from __future__ import annotations

import math

import numpy as np

import dask
import tarnel_stats_rs as _rs

from . import _native

__all__ = [
    "bootstrap_mean",
    "bootstrap_mean_ci",
    "bootstrap_ci",
    "bootstrap_ci_with_draws",
    "bootstrap_se",
    "bootstrap_var",
    "bootstrap_corr",
    "bootstrap_t_ci_mean",
    "bootstrap_bca_ci",
    "bayesian_bootstrap_ci",
    "moving_block_bootstrap_mean_ci",
    "circular_block_bootstrap_mean_ci",
    "stationary_bootstrap_mean_ci",
    "permutation_corr_test",
    "permutation_mean_diff_test",
]

# One thread's time per resampled element (an index draw and its share of
# the statistic), a deliberately round figure: it only sizes the ranges.
_SECONDS_PER_ELEMENT = 1e-8
_TASK_SECONDS = (0.1, 1.0)
# Ranges a long call is split into (within the task durations above): enough
# for a few per thread of a small cluster, so that a slow or lost worker
# delays little, and the same whatever scheduler computes the graph.
_RANGES = 64
# The module refuses more resamples than this before drawing any.
_MAX_RESAMPLES = 1 << 24


# ---------------------------------------------------------------------------
# Graph building: nothing here runs a task, asks a client anything or moves
# data; the graph computes on whichever scheduler is active at compute time.

def _range_size(total, elements, range_size):
    """Resamples per task: an explicit positive ``range_size``, or a size for
    which a task takes 0.1 to 1 s, aiming at about ``_RANGES`` tasks.  The
    choice depends on the call alone, never on the scheduler or the workers
    (the result does not depend on it either)."""
    if range_size is not None:
        if isinstance(range_size, bool) or not isinstance(range_size, (int, np.integer)) or range_size < 1:
            raise ValueError("range_size must be a positive integer or None")
        return int(range_size)
    per_resample = max(elements, 1) * _SECONDS_PER_ELEMENT
    shortest = math.ceil(_TASK_SECONDS[0] / per_resample)
    longest = max(1, math.floor(_TASK_SECONDS[1] / per_resample))
    wanted = math.ceil(total / _RANGES)
    return max(1, min(max(wanted, shortest), longest, total))


def _stand_ins(samples):
    """What the module's checks see while the graph is built.  A NumPy sample
    is itself.  A dask array sample is not computed: it is stood in for by a
    short, finite, non-constant array of its dtype and number of dimensions,
    whose length keeps what the checks can tell from lengths (empty, one or
    two elements, which samples are equally long); what depends on the values
    is decided by the tasks.  Returns the stand-ins and whether every one of
    them is the sample itself or as long as it."""
    lengths = [_length(a) for a in samples]
    distinct = sorted(set(lengths))
    short = [n if n < 3 else 3 + distinct.index(n) for n in lengths]
    stand_ins = []
    for a, k in zip(samples, short):
        if dask.is_dask_collection(a):
            shape = (k,) + (1,) * max(a.ndim - 1, 0) if a.ndim else ()
            stand_ins.append(np.arange(float(k)).reshape(shape).astype(a.dtype))
        else:
            stand_ins.append(a)
    whole = all(n == k for n, k in zip(lengths, short))
    return stand_ins, whole


def _length(a):
    if not dask.is_dask_collection(a):
        return len(a) if hasattr(a, "__len__") else 0
    if a.ndim == 0:
        return 0
    if any(isinstance(c, float) and math.isnan(c) for c in a.chunks[0]):
        raise ValueError("the chunk sizes of a dask array sample are unknown; "
                         "call compute_chunk_sizes() on it first")
    return int(a.shape[0])


def _whole(a):
    """A dask array sample as one contiguous array (the task every range of
    the call reads)."""
    return np.ascontiguousarray(a)


def _place(samples, token):
    """The samples as graph nodes, one key per sample: a NumPy array is
    embedded once, a dask array is joined into one array by one task."""
    placed = []
    for i, a in enumerate(samples):
        key = f"sample-{i}-{token}"
        if dask.is_dask_collection(a):
            placed.append(dask.delayed(_whole, pure=True)(a, dask_key_name=key))
        else:
            placed.append(dask.delayed(a, pure=True, name=key))
    return placed


def _joined(finish, leading, rest, counts, parts):
    """The finishing task: the draws of every range in index order (or the
    summed counts of the permutation tests), then the module's own rule.  When
    the data settle the result (every range returns None), the finishing rule
    returns it without reading the draws."""
    if any(p is None for p in parts):
        joined = 0 if counts else np.empty(0)
    elif counts:
        joined = sum(parts)
    else:
        joined = np.concatenate(parts) if len(parts) > 1 else parts[0]
    return finish(*leading, *rest, joined)


def _spread(name, samples, rest, total, range_size):
    """The delayed result of the module's function `name` over `samples`
    (its leading array arguments) and `rest` (the other arguments in order),
    with `total` resamples spread over index ranges."""
    draws = getattr(_native, name + "_draws")
    finish = getattr(_native, name + "_finish")
    stand_ins, whole = _stand_ins(samples)
    # The module's own validation, in its order, before any task exists; None
    # means the result needs no draws (an empty sample, no resamples, ...).
    if draws(*stand_ins, *rest, 0, 0) is None:
        if all(s is a for s, a in zip(stand_ins, samples)):
            return dask.delayed(getattr(_rs, name)(*samples, *rest), pure=True)
        if whole:
            # a lazy sample whose result needs no draws: the module's call, as one task
            return _single_task(name, samples, rest)
    size = _range_size(total, sum(_length(a) for a in samples), range_size)
    token = dask.base.tokenize(name, *samples, *rest, size)
    placed = _place(samples, token)
    ranged = dask.delayed(draws, pure=True)
    parts = [ranged(*placed, *rest, first, min(first + size, total),
                    dask_key_name=(f"{name}-range-{token}", k))
             for k, first in enumerate(range(0, max(total, 1), size))]
    counts = name.startswith("permutation_")
    return dask.delayed(_joined, pure=True)(finish, placed, rest, counts, parts,
                                            dask_key_name=f"{name}-finish-{token}")


def _single_task(name, samples, rest):
    """The delayed result of a function that draws one generator stream for
    the whole call, as one task."""
    token = dask.base.tokenize(name, *samples, *rest)
    placed = _place(samples, token)
    return dask.delayed(getattr(_rs, name), pure=True)(*placed, *rest, dask_key_name=f"{name}-{token}")


def _count(value):
    """B as the module reads it; a value it refuses is refused by the
    validation that follows, so anything is returned here."""
    try:
        return int(value)
    except (TypeError, ValueError, OverflowError):
        return 0


# ---------------------------------------------------------------------------
# Bootstrap of one sample

def bootstrap_mean(x, n_resamples, random_state=None, *, range_size=None):
    """Mean of n_resamples bootstrap means (seeded; None means seed 0), as a
    dask.delayed; bit-identical to ``tarnel_stats_rs.bootstrap_mean`` for any
    split of the resamples."""
    return _spread("bootstrap_mean", [x], [n_resamples, random_state], _count(n_resamples), range_size)


def bootstrap_mean_ci(x, n_resamples, conf=0.95, random_state=None, *, range_size=None):
    """Percentile bootstrap interval of the mean as a delayed (estimate,
    lower, upper); bit-identical to ``tarnel_stats_rs.bootstrap_mean_ci``."""
    return _spread("bootstrap_mean_ci", [x], [n_resamples, conf, random_state], _count(n_resamples),
                   range_size)


def bootstrap_ci(x, stat="mean", n_resamples=1000, conf=0.95, random_state=None, *, range_size=None):
    """Percentile bootstrap interval of 'mean', 'median' or 'std' as a
    delayed (estimate, lower, upper); bit-identical to
    ``tarnel_stats_rs.bootstrap_ci`` for any number of workers and tasks."""
    return _spread("bootstrap_ci", [x], [stat, n_resamples, conf, random_state], _count(n_resamples),
                   range_size)


def bootstrap_ci_with_draws(x, stat="mean", n_resamples=1000, conf=0.95, random_state=None, *,
                            range_size=None):
    """bootstrap_ci plus the array of draws in generation order, as a
    delayed; bit-identical to ``tarnel_stats_rs.bootstrap_ci_with_draws``,
    draws included."""
    return _spread("bootstrap_ci_with_draws", [x], [stat, n_resamples, conf, random_state],
                   _count(n_resamples), range_size)


def bootstrap_se(x, stat="mean", n_resamples=1000, random_state=None, *, range_size=None):
    """Bootstrap standard error of 'mean', 'median' or 'std' (sample std) as a
    delayed float; bit-identical to ``tarnel_stats_rs.bootstrap_se``."""
    return _spread("bootstrap_se", [x], [stat, n_resamples, random_state], _count(n_resamples), range_size)


def bootstrap_var(x, stat="mean", n_resamples=1000, random_state=None, *, range_size=None):
    """Square of bootstrap_se as a delayed float; bit-identical to
    ``tarnel_stats_rs.bootstrap_var``."""
    return _spread("bootstrap_var", [x], [stat, n_resamples, random_state], _count(n_resamples), range_size)


def bootstrap_corr(x, y, n_resamples, conf=0.95, random_state=None, *, range_size=None):
    """Percentile interval of the correlation over resampled pairs (finite
    draws only) as a delayed (estimate, lower, upper); bit-identical to
    ``tarnel_stats_rs.bootstrap_corr``."""
    return _spread("bootstrap_corr", [x, y], [n_resamples, conf, random_state], _count(n_resamples),
                   range_size)


def bootstrap_t_ci_mean(x, n_resamples=1000, conf=0.95, random_state=None, *, range_size=None):
    """Studentized (bootstrap-t) interval of the mean as a delayed (mean,
    lower, upper); bit-identical to ``tarnel_stats_rs.bootstrap_t_ci_mean``."""
    return _spread("bootstrap_t_ci_mean", [x], [n_resamples, conf, random_state], _count(n_resamples),
                   range_size)


def bootstrap_bca_ci(x, stat="mean", n_resamples=1000, conf=0.95, random_state=None, *, range_size=None):
    """Bias-corrected and accelerated bootstrap interval as a delayed
    (estimate, lower, upper); the draws are spread, the jackknife and the
    interval are computed by the finishing task.  Bit-identical to
    ``tarnel_stats_rs.bootstrap_bca_ci``."""
    return _spread("bootstrap_bca_ci", [x], [stat, n_resamples, conf, random_state], _count(n_resamples),
                   range_size)


def bayesian_bootstrap_ci(x, stat="mean", n_resamples=1000, conf=0.95, random_state=None, *,
                          range_size=None):
    """Bayesian bootstrap (Dirichlet weights) interval as a delayed
    (estimate, lower, upper); bit-identical to
    ``tarnel_stats_rs.bayesian_bootstrap_ci``."""
    return _spread("bayesian_bootstrap_ci", [x], [stat, n_resamples, conf, random_state],
                   _count(n_resamples), range_size)


# ---------------------------------------------------------------------------
# Block bootstraps: one generator stream for the whole call

_BLOCK_DOC = """{what} interval of a series mean as a delayed (mean, lower,
    upper).  Its resamples continue one generator stream, one after another,
    so the call is not split: it runs as a single task (on one worker, with
    that worker's threads), bit-identical to ``tarnel_stats_rs.{name}``."""


def _block(name, x, block_len, n_resamples, conf, random_state):
    # a lazy series is stood in for: these checks tell only empty from not
    [checked], _ = _stand_ins([x])
    # The module's conversions and layout checks without the resamples (B = 0
    # returns before any is drawn), then n_resamples converted as the module
    # converts it; a B beyond the module's limit fails in the module at once.
    getattr(_rs, name)(checked, block_len, 0, conf, random_state)
    _rs.bootstrap_mean(np.empty(0), n_resamples)
    if _count(n_resamples) >= 1:
        # conf is examined only once draws are needed: one resample runs that
        # check (and costs one pass over the series).
        getattr(_rs, name)(checked, block_len, 1, conf, random_state)
    if _count(n_resamples) > _MAX_RESAMPLES:
        getattr(_rs, name)(checked, block_len, n_resamples, conf, random_state)
    return _single_task(name, [x], [block_len, n_resamples, conf, random_state])


def moving_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None):
    return _block("moving_block_bootstrap_mean_ci", x, block_len, n_resamples, conf, random_state)


def circular_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None):
    return _block("circular_block_bootstrap_mean_ci", x, block_len, n_resamples, conf, random_state)


def stationary_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None):
    return _block("stationary_bootstrap_mean_ci", x, block_len, n_resamples, conf, random_state)


moving_block_bootstrap_mean_ci.__doc__ = _BLOCK_DOC.format(
    what="Moving-block bootstrap", name="moving_block_bootstrap_mean_ci")
circular_block_bootstrap_mean_ci.__doc__ = _BLOCK_DOC.format(
    what="Circular-block bootstrap", name="circular_block_bootstrap_mean_ci")
stationary_bootstrap_mean_ci.__doc__ = _BLOCK_DOC.format(
    what="Stationary (random block length) bootstrap", name="stationary_bootstrap_mean_ci")


# ---------------------------------------------------------------------------
# Permutation tests

def permutation_corr_test(x, y, n_permutations=1000, alternative="two-sided", random_state=None, *,
                          range_size=None):
    """Permutation test of the correlation as a delayed (observed_corr,
    p_value).  Each range counts its permutations that reach the observed
    value; the counts add up exactly, so the p-value is bit-identical to
    ``tarnel_stats_rs.permutation_corr_test``."""
    return _spread("permutation_corr_test", [x, y], [n_permutations, alternative, random_state],
                   _count(n_permutations), range_size)


def permutation_mean_diff_test(x, y, n_permutations=1000, alternative="two-sided", random_state=None, *,
                               range_size=None):
    """Permutation test of the difference of means as a delayed
    (observed_diff, p_value); bit-identical to
    ``tarnel_stats_rs.permutation_mean_diff_test``."""
    return _spread("permutation_mean_diff_test", [x, y], [n_permutations, alternative, random_state],
                   _count(n_permutations), range_size)


def _state_exactness() -> None:
    """Every function's docstring ends with its exactness class, in the words
    the other families of the package use."""
    single_task = {"moving_block_bootstrap_mean_ci", "circular_block_bootstrap_mean_ci",
                   "stationary_bootstrap_mean_ci"}
    for name in __all__:
        fn = globals()[name]
        if name in single_task:
            claim = (f"Exactness: single-task; bit-identical to one call of tarnel_stats_rs.{name} "
                     "(one generator stream per call, so the resamples cannot be split).")
        else:
            claim = (f"Exactness: bit-identical to one call of tarnel_stats_rs.{name}, for any number "
                     "of workers, tasks and range sizes.")
        fn.__doc__ = (fn.__doc__ or "").rstrip() + "\n\n    " + claim


_state_exactness()
