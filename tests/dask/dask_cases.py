"""Shared data of the companion package's tests: awkward chunkings and a
bit-level comparison."""
import numpy as np



def awkward_chunks(n, window=None):
    """Chunkings that break naive code: one chunk, many small ones, uneven
    ones, an empty chunk, and (for rolling) chunks shorter than and equal to
    the window."""
    out = [(n,)] if n else [(0,)]
    if n >= 2:
        out.append((1,) * min(n, 12) + ((n - 12,) if n > 12 else ()))
        out.append(_split(n, [3, 0, 5]))
        out.append(_split(n, [n // 3 + 1, 2, 1]))
    if window and n > window:
        out.append(_split(n, [window]))
        out.append(_split(n, [max(1, window - 1), window + 1]))
    return [c for c in dict.fromkeys(out)]


def _split(n, pattern):
    sizes, i = [], 0
    while sum(sizes) < n:
        sizes.append(min(pattern[i % len(pattern)], n - sum(sizes)))
        i += 1
    return tuple(sizes)


def same_bits(a, b):
    """Bit-identity of floats or arrays: -0.0 differs from +0.0; any NaN equals any NaN."""
    a, b = np.asarray(a), np.asarray(b)
    if a.shape != b.shape or a.dtype != b.dtype:
        return False
    if a.dtype.kind == "f":
        nan_a, nan_b = np.isnan(a), np.isnan(b)
        return bool(np.array_equal(nan_a, nan_b)
                    and np.array_equal(a[~nan_a].view(np.int64), b[~nan_b].view(np.int64)))
    return bool(np.array_equal(a, b))


def compute_in_batches(graphs, size=8, **kwargs):
    """dask.compute over a long list, a few graphs at a time: one call with
    hundreds of small graphs spends its time merging and culling them."""
    import dask
    out = []
    for i in range(0, len(graphs), size):
        out.extend(dask.compute(*graphs[i:i + size], **kwargs))
    return out
