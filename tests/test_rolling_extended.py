"""The rest of the rolling family: the fused multi-statistic kernel (1-D and
column-wise), the column-wise running means and spreads, rolling order
statistics and counters, rolling pairwise statistics and rolling
autocorrelation."""
import math
import sys
from fractions import Fraction

import bottleneck as bn
import numpy as np
import pandas as pd
import pytest
from hypothesis import given, settings
from hypothesis import strategies as st

import reanchor_rule as rule
import tarnel_stats_rs as ts

NAN = math.nan
INF = math.inf


# ---------------------------------------------------------------------------
# Reference arithmetic in plain Python floats (IEEE doubles), one operation at
# a time in the order the functions are defined to use, so that results can be
# compared bit for bit.


def _kahan(total, comp, v):
    y = v - comp
    t = total + y
    return t, (t - total) - y


def _finite(*vs):
    return all(math.isfinite(v) for v in vs)


def _ieee_mean_of_non_finite(vals):
    """The mean of values of which some are infinite (NaN values ignored)."""
    pos = any(v == INF for v in vals)
    neg = any(v == -INF for v in vals)
    if pos and neg:
        return NAN
    return INF if pos else -INF


def _window_sums(vals, shift, skip):
    s = es = a = ea = b = eb = 0.0
    lo, hi, k = INF, -INF, 0
    for v in vals:
        if skip and math.isnan(v):
            continue
        d = v - shift
        a, ea = _kahan(a, ea, d)
        b, eb = _kahan(b, eb, d * d)
        s, es = _kahan(s, es, v)
        lo = v if v < lo else lo
        hi = v if v > hi else hi
        k += 1
    return s, a, b, lo, hi, k


def _finish(stat, vals, s, a, b, lo, hi, shift, m, location, spread, count):
    if stat == "count":
        return count
    if stat in ("mean", "min", "max"):
        if not location:
            return NAN
        if stat == "min":
            return shift + (lo - shift)
        if stat == "max":
            return shift + (hi - shift)
        if any(math.isinf(v) for v in vals):
            return _ieee_mean_of_non_finite(vals)
        return s / m
    if not spread or m < 2:
        return NAN
    am = a / m
    var = (b - (am * m) * am) / (m - 1)
    var = max(var, 0.0) if math.isfinite(var) else NAN
    return var if stat == "var" else math.sqrt(var)


def ref_multi(x, w, stat, min_periods=None, alignment="trailing", nan_policy="propagate"):
    x = [float(v) for v in x]
    n = len(x)
    propagate = nan_policy == "propagate"
    out = []
    if alignment == "trailing":
        for i in range(n - w + 1):
            vals = x[i:i + w]
            if propagate:
                shift = vals[0] if math.isfinite(vals[0]) else 0.0
                s, a, b, lo, hi, _ = _window_sums(vals, shift, False)
                if any(math.isnan(v) for v in vals):
                    out.append(NAN)
                    continue
                out.append(_finish(stat, vals, s, a, b, lo, hi, shift, w, True, True, float(w)))
            else:
                first = next((v for v in vals if not math.isnan(v)), 0.0)
                shift = first if math.isfinite(first) else 0.0
                s, a, b, lo, hi, k = _window_sums(vals, shift, True)
                r = min_periods or w
                out.append(_finish(stat, vals, s, a, b, lo, hi, shift, k, k >= r, k >= max(r, 2), float(k)))
        return out
    h = w // 2
    for i in range(n):
        vals = x[max(0, i - h):min(n - 1, i + h) + 1]
        j = len(vals)
        first = next((v for v in vals if not math.isnan(v)), 0.0)
        shift = first if math.isfinite(first) else 0.0
        s, a, b, lo, hi, k = _window_sums(vals, shift, True)
        r = min_periods or j
        location = (k == j or not propagate) and k >= r
        out.append(_finish(stat, vals, s, a, b, lo, hi, shift, k, location, location and k >= 2, float(k)))
    return out


def ref_axis0_column(col, w, kind):
    """Trailing mean ('mean'), std ('std') or (shift + A/w, std) ('mean_std')."""
    col = [float(v) for v in col]
    windows = len(col) - w + 1
    shift = next((v for v in col if math.isfinite(v)), 0.0) if kind != "mean" else 0.0
    means, sds = [], []
    budget = rule.Budget(w)
    sums = None  # [sum] or [A, B, peak]

    def build(win):
        if kind == "mean":
            acc = 0.0
            for v in win:
                acc += v
            return [acc]
        a = b = p = 0.0
        for v in win:
            d = v - shift
            a += d
            b += d * d
            p = rule.fmax(p, d * d)
        return [a, b, p]

    for r in range(windows):
        win = col[r:r + w]
        if not _finite(*win):
            means.append(NAN if any(math.isnan(v) for v in win) else _ieee_mean_of_non_finite(win))
            sds.append(NAN)
            sums = None
            continue
        if sums is not None:
            xin, xout = col[r + w - 1], col[r - 1]
            if kind == "mean":
                sums = [sums[0] + (xin - xout)]
            else:
                dn, do = xin - shift, xout - shift
                sums = [(dn - do) + sums[0], (dn * dn - do * do) + sums[1], rule.fmax(sums[2], dn * dn)]
            if not _finite(*sums[:2]):
                sums = None
        if sums is None:
            sums = build(win)
        if kind != "mean" and w > 1 and _finite(*sums[:2]):
            a, b = sums[0], sums[1]
            if rule.loose(b, sums[2], b - a * a / w, shift + a / w, w - 1.0) and budget.take(r):
                shift = col[r + w - 1]
                sums = build(win)
        if kind == "mean":
            means.append(sums[0] / w)
        else:
            a, b = sums[0], sums[1]
            means.append(shift + a / w)
            if w == 1:
                sds.append(NAN)
            else:
                var = (b - a * a / w) / (w - 1)
                sds.append(math.sqrt(max(var, 0.0)) if math.isfinite(var) else NAN)
        if not _finite(*sums[:2]):
            sums = None
    return means, sds


def ref_deque(x, w, largest):
    """The monotonic deque, step by step: comparisons with NaN are false."""
    x = [float(v) for v in x]
    dq, out = [], []
    for i, v in enumerate(x):
        while dq and dq[0] <= i - w:
            dq.pop(0)
        while dq and (x[dq[-1]] <= v if largest else x[dq[-1]] >= v):
            dq.pop()
        dq.append(i)
        if i >= w - 1:
            out.append(x[dq[0]])
    return out


def ref_cv(x, w):
    x = [float(v) for v in x]
    windows = len(x) - w + 1
    if w == 1:
        return [NAN] * windows
    out = []
    budget = rule.Budget(w)
    state = None  # (mean, m2, peak)

    def build(win):
        m = m2 = 0.0
        for k, v in enumerate(win, start=1):
            prev = m
            m = (v - prev) / k + prev
            m2 = (v - m) * (v - prev) + m2
        return (m, m2, m2)

    for j in range(windows):
        win = x[j:j + w]
        if not _finite(*win):
            out.append(NAN)
            state = None
            continue
        if state is not None:
            m, m2, peak = state
            o, v = x[j - 1], x[j + w - 1]
            nxt = (v - o) / w + m
            m2 = m2 + (((v - nxt) + o) - m) * (v - o)
            state = (nxt, m2, rule.fmax(peak, m2))
            if not _finite(*state[:2]):
                state = None
            elif rule.loose(0.0, state[2], m2, nxt, float(w - 1)) and budget.take(j):
                state = build(win)
        if state is None:
            state = build(win)
        m, m2, _ = state
        mag = abs(m)
        if mag > 1e-10:
            out.append(math.sqrt(m2 / (w - 1)) / mag if m2 >= 0 else NAN)
        else:
            out.append(NAN)
        if not _finite(*state[:2]):
            state = None
    return out


def _first_finite(v):
    return next((u for u in v if math.isfinite(u)), 0.0)


def _isnormal(p):
    return math.isfinite(p) and abs(p) >= sys.float_info.min


def _correlation(cov, vx, vy):
    if not (vx > 0 and math.isfinite(vx) and vy > 0 and math.isfinite(vy) and math.isfinite(cov)):
        return NAN
    p = vx * vy
    r = cov / math.sqrt(p) if _isnormal(p) else cov / (math.sqrt(vx) * math.sqrt(vy))
    return min(max(r, -1.0), 1.0) if not math.isnan(r) else r


def ref_pairwise(x, y, w, stat):
    """cov, corr (propagating); cov_nan, corr_nan, beta, slope, intercept (NaN-skipping)."""
    x = [float(v) for v in x]
    y = [float(v) for v in y]
    cx, cy = _first_finite(x), _first_finite(y)
    skip = stat not in ("cov", "corr")
    usable = [not (math.isnan(a) or math.isnan(b)) for a, b in zip(x, y)]
    if skip:
        spoils = [u and (math.isinf(a) or math.isinf(b)) for u, a, b in zip(usable, x, y)]
    else:
        spoils = [not _finite(a, b) for a, b in zip(x, y)]
    out = []
    budget = rule.Budget(w)
    sums = None  # [sx, sy, sxx, syy, sxy, k, peak_x, peak_y]

    def note_peak(s, i):
        if skip and not usable[i]:
            return
        dx, dy = x[i] - cx, y[i] - cy
        s[6] = rule.fmax(s[6], dx * dx)
        s[7] = rule.fmax(s[7], dy * dy)

    def build(j):
        s = [0.0, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0]
        for i in range(j, j + w):
            if skip and not usable[i]:
                continue
            dx, dy = x[i] - cx, y[i] - cy
            s[0] += dx
            s[1] += dy
            s[2] += dx * dx
            s[3] += dy * dy
            s[4] += dy * dx
            s[5] += 1
        for i in range(j, j + w):
            note_peak(s, i)
        return s

    def loose(s):
        if skip and s[5] < 2:
            return False
        k = float(s[5]) if skip else float(w)
        sx, sy, sxx, syy = s[0], s[1], s[2], s[3]
        return (rule.loose(sxx, s[6], sxx - sx * sx / k, cx + sx / k, k - 1.0)
                or rule.loose(syy, s[7], syy - sy * sy / k, cy + sy / k, k - 1.0))

    for j in range(len(x) - w + 1):
        if any(spoils[j:j + w]):
            out.append(NAN)
            sums = None
            continue
        if sums is not None:
            i_in, i_out = j + w - 1, j - 1
            note_peak(sums, i_in)
            dxi, dyi, dxo, dyo = x[i_in] - cx, y[i_in] - cy, x[i_out] - cx, y[i_out] - cy
            if skip:
                if usable[i_out]:
                    sums[0] -= dxo
                    sums[1] -= dyo
                    sums[2] -= dxo * dxo
                    sums[3] -= dyo * dyo
                    sums[4] -= dxo * dyo
                    sums[5] -= 1
                if usable[i_in]:
                    sums[0] += dxi
                    sums[1] += dyi
                    sums[2] += dxi * dxi
                    sums[3] += dyi * dyi
                    sums[4] += dxi * dyi
                    sums[5] += 1
            else:
                sums[0] = sums[0] + (dxi - dxo)
                sums[1] = sums[1] + (dyi - dyo)
                sums[2] = sums[2] + (dxi * dxi - dxo * dxo)
                sums[3] = sums[3] + (dyi * dyi - dyo * dyo)
                sums[4] = sums[4] + (dxi * dyi - dxo * dyo)
            if not _finite(*sums[:5]):
                sums = None
        if sums is None:
            sums = build(j)
        if _finite(*sums[:5]) and loose(sums) and budget.take(j):
            # the newest pair of finite values
            i = next(i for i in range(j + w - 1, j - 1, -1) if _finite(x[i], y[i]))
            cx, cy = x[i], y[i]
            sums = build(j)
        sx, sy, sxx, syy, sxy, k = sums[:6]
        out.append(_pair_stat(stat, sx, sy, sxx, syy, sxy, k, w, cx, cy))
        if not _finite(*sums[:5]):
            sums = None
    return out


def _pair_stat(stat, sx, sy, sxx, syy, sxy, k, w, cx, cy):
    if stat == "cov":
        return NAN if w == 1 else (sxy - ((sx / w) * w) * (sy / w)) / (w - 1)
    if stat == "corr":
        if w == 1:
            return NAN
        mx, my = sx / w, sy / w
        vx = (sxx - mx * (mx * w)) / (w - 1)
        vy = (syy - my * (my * w)) / (w - 1)
        return _correlation((sxy - (w * mx) * my) / (w - 1), vx, vy)
    if stat == "cov_nan":
        return (sxy - sy * sx / w) / (w - 1) if k == w and k >= 2 else NAN
    if stat == "corr_nan":
        if not (k == w and k >= 2):
            return NAN
        return _correlation((sxy - sx * sy / k) / (k - 1), (sxx - sx * sx / k) / (k - 1), (syy - sy * sy / k) / (k - 1))
    if k < 2:
        return NAN
    var = (sxx - sx * sx / k) / (k - 1)
    if not (var > 0 and math.isfinite(var)):
        return NAN
    if stat == "beta":
        return ((sxy - sy * sx / k) / (k - 1)) / var
    slope = ((sxy - sx * sy / k) / (k - 1)) / var
    if stat == "slope":
        return slope
    return ((sy / k - (sx / k) * slope) + cy) - slope * cx


def _seq_sum(vals):
    s = 0.0
    for v in vals:
        s += v
    return s


def ref_autocorr(x, lag, w):
    x = [float(v) for v in x]
    out = []
    for i in range(len(x) - w + 1):
        v = x[i:i + w]
        m = _seq_sum(v) / w
        ss = 0.0
        for u in v:
            ss += (u - m) * (u - m)
        if ss <= 0:
            out.append(NAN)
            continue
        c = 0.0
        for k in range(w - lag):
            c += (v[k] - m) * (v[k + lag] - m)
        out.append(c / ss)
    return out


def ref_correlation(x, y, w):
    out = []
    for i in range(len(x) - w + 1):
        a = [float(v) for v in x[i:i + w]]
        b = [float(v) for v in y[i:i + w]]
        ma, mb = _seq_sum(a) / w, _seq_sum(b) / w
        sxx = syy = sxy = 0.0
        for u, v in zip(a, b):
            sxx += (u - ma) * (u - ma)
            syy += (v - mb) * (v - mb)
            sxy += (u - ma) * (v - mb)
        p = syy * sxx
        if _isnormal(p):
            out.append(sxy / math.sqrt(p))
        elif sxx == 0 or syy == 0:
            out.append(NAN)
        else:
            out.append(sxy / (math.sqrt(syy) * math.sqrt(sxx)))
    return out


# ---------------------------------------------------------------------------
# Data


def series(rng, n, offset=0.0, nan=(), pinf=(), ninf=()):
    x = rng.standard_normal(n) + offset
    x[list(nan)] = NAN
    x[list(pinf)] = INF
    x[list(ninf)] = -INF
    return x


DIRTY = dict(nan=(3, 40, 41), pinf=(17,), ninf=(60,))
STATS = ["mean", "std", "var", "count", "min", "max"]


# ---------------------------------------------------------------------------
# The fused kernel


class TestRollingMulti:
    @pytest.mark.parametrize("alignment", ["trailing", "centered"])
    @pytest.mark.parametrize("nan_policy", ["propagate", "ignore", "require_min_periods"])
    @pytest.mark.parametrize("w, min_periods", [(1, None), (2, None), (5, None), (5, 2), (20, 7), (21, None), (8, 1)])
    def test_matches_the_window_arithmetic(self, rng, alignment, nan_policy, w, min_periods):
        # Enough windows to fill whole groups of vector lanes and a tail.
        for x in (series(rng, 83, offset=1e3, **DIRTY), series(rng, 50), series(rng, 7, nan=(2,))):
            got = ts.rolling_multi_np(x, w, min_periods, alignment, nan_policy, STATS)
            policy = "propagate" if nan_policy == "propagate" else "ignore"
            for stat, arr in zip(STATS, got):
                np.testing.assert_array_equal(
                    arr, ref_multi(x, w, stat, min_periods, alignment, policy), err_msg=f"{stat}")

    def test_2d_is_the_1d_kernel_per_column(self, rng):
        x = np.column_stack([series(rng, 70, **DIRTY), series(rng, 70, offset=5.0), series(rng, 70, nan=(0,))])
        for kw in (dict(), dict(alignment="centered"), dict(nan_policy="ignore", min_periods=2)):
            got = ts.rolling_multi_axis0_np(x, 6, stats=STATS, **kw)
            for stat, arr in zip(STATS, got):
                want = np.column_stack([ts.rolling_multi_np(np.ascontiguousarray(x[:, c]), 6, stats=[stat], **kw)[0]
                                        for c in range(3)]).reshape(arr.shape)
                np.testing.assert_array_equal(arr, want)
                assert arr.shape == want.shape and arr.flags.c_contiguous

    @pytest.mark.parametrize("cols", [16, 17, 20, 35])
    @pytest.mark.parametrize("alignment, nan_policy, w, min_periods", [
        ("trailing", "propagate", 1, None), ("trailing", "propagate", 6, None), ("trailing", "ignore", 6, 2),
        ("trailing", "ignore", 20, None), ("centered", "propagate", 6, None), ("centered", "ignore", 7, 3),
        ("centered", "propagate", 200, None), ("trailing", "propagate", 80, None)])
    def test_wide_2d_is_the_1d_kernel_per_column_bit_for_bit(self, rng, cols, alignment, nan_policy, w, min_periods):
        # Wide matrices run the columns side by side in vector lanes, the
        # last block overlapping the one before; every column must keep the
        # bits of its series alone, NaN, infinities, signed zeros and a
        # large offset included.
        rows = 70
        x = np.column_stack([series(rng, rows, offset=(1e6 if c % 3 == 0 else 0.0), **DIRTY) if c % 4 == 1
                             else series(rng, rows, offset=float(c)) for c in range(cols)])
        x[5:9, 2] = -0.0
        x[:, 7] = 0.0
        x[10, 11] = NAN
        kw = dict(alignment=alignment, nan_policy=nan_policy, min_periods=min_periods)
        got = ts.rolling_multi_axis0_np(x, w, stats=STATS, **kw)
        for stat, arr in zip(STATS, got):
            want = np.column_stack([ts.rolling_multi_np(np.ascontiguousarray(x[:, c]), w, stats=[stat], **kw)[0]
                                    for c in range(cols)]).reshape(arr.shape)
            assert arr.shape == want.shape and arr.flags.c_contiguous
            np.testing.assert_array_equal(arr.view(np.uint64), want.view(np.uint64), err_msg=stat)

    def test_examples(self):
        (mean,) = ts.rolling_multi_np(np.array([1.0, 2.0, 3.0, 4.0]), 2)
        np.testing.assert_array_equal(mean, [1.5, 2.5, 3.5])
        mean, count, sd = ts.rolling_multi_np(np.array([1.0, NAN, 3.0, NAN, NAN]), 3, min_periods=2,
                                              nan_policy="ignore", stats=["mean", "count", "std"])
        np.testing.assert_array_equal(mean, [2.0, NAN, NAN])
        np.testing.assert_array_equal(count, [2.0, 1.0, 1.0])
        assert sd[0] == math.sqrt(2.0)
        (mean,) = ts.rolling_multi_np(np.array([1.0, 2.0, 3.0]), 3, alignment="centered")
        np.testing.assert_array_equal(mean, [1.5, 2.0, 2.5])
        x = np.arange(9.0) ** 2
        for stat in STATS:
            np.testing.assert_array_equal(ts.rolling_multi_np(x, 4, alignment="centered", stats=[stat]),
                                          ts.rolling_multi_np(x, 5, alignment="centered", stats=[stat]))

    def test_propagate_nan_spoils_the_whole_window_including_count(self):
        x = np.array([1.0, 2.0, NAN, 4.0, 5.0, 6.0])
        count, mean = ts.rolling_multi_np(x, 2, min_periods=1, stats=["count", "mean"])
        np.testing.assert_array_equal(count, [2.0, NAN, NAN, 2.0, 2.0])
        np.testing.assert_array_equal(mean, [1.5, NAN, NAN, 4.5, 5.5])
        # Centered and propagate: the count still reports the values present.
        count, mean = ts.rolling_multi_np(x, 3, alignment="centered", stats=["count", "mean"])
        np.testing.assert_array_equal(count, [2.0, 2.0, 2.0, 2.0, 3.0, 2.0])
        np.testing.assert_array_equal(mean, [1.5, NAN, NAN, NAN, 5.0, 5.5])

    def test_window_of_one_has_no_spread(self):
        # Mended: the 0/0 variance of one value is NaN in every mode, never a
        # clamped 0.0.
        x = np.array([1.0, 2.0, 4.0])
        for kw in (dict(), dict(nan_policy="ignore"), dict(alignment="centered", window=1)):
            kw.setdefault("window", 1)
            sd, var, mean = ts.rolling_multi_np(x, stats=["std", "var", "mean"], **kw)
            assert np.isnan(sd).all() and np.isnan(var).all()
            np.testing.assert_array_equal(mean, x)

    def test_infinity_gives_nan_spread_and_the_ieee_mean(self):
        # Mended: a window holding an infinity has NaN std and var (the clamp
        # used to turn inf - inf into 0.0) and the mean of its own values.
        x = np.array([1.0, INF, 2.0, 3.0, -INF, 5.0, 6.0, 7.0])
        mean, sd, var, lo, hi = ts.rolling_multi_np(x, 2, stats=["mean", "std", "var", "min", "max"])
        np.testing.assert_array_equal(mean, [INF, INF, 2.5, -INF, -INF, 5.5, 6.5])
        np.testing.assert_array_equal(sd, [NAN, NAN, 0.7071067811865476, NAN, NAN, 0.7071067811865476,
                                           0.7071067811865476])
        assert np.isnan(var[[0, 1, 3, 4]]).all()
        np.testing.assert_array_equal(lo, [1.0, 2.0, 2.0, -INF, -INF, 5.0, 6.0])
        np.testing.assert_array_equal(hi, [INF, INF, 3.0, 3.0, 5.0, 6.0, 7.0])
        (mean,) = ts.rolling_multi_np(np.array([INF, -INF, 1.0]), 2)
        np.testing.assert_array_equal(mean, [NAN, -INF])

    def test_overflowing_spread_is_nan_not_zero(self):
        x = np.array([1e200, -1e200, 1e200, 3.0, 4.0])
        sd, mean = ts.rolling_multi_np(x, 2, stats=["std", "mean"])
        assert np.isnan(sd[:2]).all() and sd[-1] == math.sqrt(0.5)
        np.testing.assert_array_equal(mean, [0.0, 0.0, 5e199, 3.5])

    def test_against_pandas(self, rng):
        # pandas sums each window differently (running sums); the results
        # agree to a few ulps of the values' scale.
        x = series(rng, 500, offset=3.0, nan=(10, 11, 200))
        s = pd.Series(x)
        for kw, roll in (
            (dict(nan_policy="ignore", min_periods=3), s.rolling(9, min_periods=3)),
            (dict(), s.rolling(9)),
            (dict(alignment="centered", nan_policy="ignore", min_periods=1), s.rolling(9, center=True, min_periods=1)),
        ):
            got = ts.rolling_multi_np(x, 9, stats=["mean", "std", "var", "min", "max"], **kw)
            want = [roll.mean(), roll.std(), roll.var(), roll.min(), roll.max()]
            trim = 0 if kw.get("alignment") == "centered" else 8
            for g, wnt in zip(got, want):
                np.testing.assert_allclose(g, wnt.to_numpy()[trim:], rtol=1e-12, atol=1e-12)

    def test_window_longer_than_series(self):
        x = np.array([1.0, 2.0, 3.0])
        assert [a.shape for a in ts.rolling_multi_np(x, 2 ** 64 - 1, stats=["mean", "count"])] == [(0,), (0,)]
        # Centered: each position is the truncated window, here the whole series.
        mean, count = ts.rolling_multi_np(x, 2 ** 63, alignment="centered", stats=["mean", "count"])
        np.testing.assert_array_equal(mean, [2.0, 2.0, 2.0])
        np.testing.assert_array_equal(count, [3.0, 3.0, 3.0])
        shapes = [a.shape for a in ts.rolling_multi_axis0_np(np.ones((2, 3)), 5, stats=["mean", "std"])]
        assert shapes == [(0, 0), (0, 0)]
        assert ts.rolling_multi_np(np.array([]), 3, alignment="centered")[0].shape == (0,)

    def test_zero_columns_and_rows(self):
        (m,) = ts.rolling_multi_axis0_np(np.ones((4, 0)), 2)
        assert m.shape == (3, 0)
        (m,) = ts.rolling_multi_axis0_np(np.ones((0, 3)), 2)
        assert m.shape == (0, 0)
        (m,) = ts.rolling_multi_axis0_np(np.ones((0, 3)), 2, alignment="centered")
        assert m.shape == (0, 0)

    def test_stats_selection(self):
        x = np.array([1.0, 4.0, 2.0, 8.0])
        mx, mean = ts.rolling_multi_np(x, 2, stats=["max", "MEAN"])
        np.testing.assert_array_equal(mx, [4.0, 4.0, 8.0])
        np.testing.assert_array_equal(mean, [2.5, 3.0, 5.0])
        a, b = ts.rolling_multi_np(x, 2, stats=("min", "min"))
        np.testing.assert_array_equal(a, b)
        assert a is not b
        # The list kinds: any sequence but str, elements converted in order;
        # a NumPy array of strings hands out new str objects per element.
        (lo, hi) = ts.rolling_multi_np(x, 2, stats=np.array(["min", "max"]))
        np.testing.assert_array_equal(hi, [4.0, 4.0, 8.0])
        assert len(ts.rolling_multi_np(x, 2, stats=["count"] * 1000)) == 1000

    @pytest.mark.parametrize("stats, message", [
        ([], "No valid statistics specified"),
        ([""], "No valid statistics specified"),
        ([" , "], "No valid statistics specified"),
        (["median"], "Unknown stat: median"),
        (["mean", "Median "], "Unknown stat: median"),
        ([" mean"], "Unknown stat:  mean"),
        (["mean,std"], "Unknown stat: mean,std"),
        (["mean", "\u00a0Max\u3000"], "Unknown stat: \u00a0Max\u3000"),
    ])
    def test_stats_errors(self, stats, message):
        for f, x in ((ts.rolling_multi_np, np.ones(4)), (ts.rolling_multi_axis0_np, np.ones((4, 2)))):
            with pytest.raises(ValueError) as e:
                f(x, 2, stats=stats)
            assert str(e.value) == message

    def test_stats_argument_types(self):
        x = np.ones(4)
        with pytest.raises(TypeError, match="^argument 'stats': "):
            ts.rolling_multi_np(x, 2, stats="mean")
        with pytest.raises(TypeError, match="^argument 'stats': "):
            ts.rolling_multi_np(x, 2, stats=["mean", 3])
        with pytest.raises(TypeError, match="^argument 'stats': "):
            ts.rolling_multi_np(x, 2, stats={"mean": 1})
        with pytest.raises(TypeError, match="^argument 'alignment': "):
            ts.rolling_multi_np(x, 2, alignment=None)

    @pytest.mark.parametrize("kw, message", [
        (dict(alignment="middle"), "Invalid alignment: 'middle'. Must be 'trailing' or 'centered'"),
        (dict(alignment="Middle", nan_policy="x"), "Invalid alignment: 'Middle'. Must be 'trailing' or 'centered'"),
        (dict(nan_policy="skip", window=0),
         "Invalid nan_policy: 'skip'. Must be 'propagate', 'ignore', or 'require_min_periods'"),
        (dict(window=0, min_periods=0), "window must be >= 1"),
        (dict(min_periods=0, stats=[]), "min_periods must be >= 1 (or None)"),
        (dict(window=3, min_periods=5, stats=["median"]), "min_periods (5) cannot exceed window (3)"),
        (dict(window=3, min_periods=2 ** 64 - 1), "min_periods (18446744073709551615) cannot exceed window (3)"),
    ])
    def test_validation_order(self, kw, message):
        kw.setdefault("window", 2)
        for f, x in ((ts.rolling_multi_np, np.ones(4)), (ts.rolling_multi_axis0_np, np.ones((4, 2)))):
            with pytest.raises(ValueError) as e:
                f(x, **kw)
            assert str(e.value) == message

    def test_options_ignore_case(self):
        x = np.array([1.0, NAN, 3.0, 4.0])
        np.testing.assert_array_equal(
            ts.rolling_multi_np(x, 2, alignment="CENTERED", nan_policy="Ignore")[0],
            ts.rolling_multi_np(x, 2, alignment="centered", nan_policy="ignore")[0])

    def test_layout_errors_come_first(self):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.rolling_multi_np(np.arange(10.0)[::2], 0, alignment="bad")
        with pytest.raises(ValueError, match="^Array must be contiguous$"):
            ts.rolling_multi_axis0_np(np.asfortranarray(np.ones((4, 3))), 0, alignment="bad")
        with pytest.raises(ValueError, match="^Array must be contiguous$"):
            ts.rolling_multi_axis0_np(np.ones((6, 4))[:, ::2], 2)

    @settings(max_examples=40, deadline=None)
    @given(st.lists(st.one_of(st.floats(-1e6, 1e6), st.just(NAN), st.just(INF)), min_size=0, max_size=40),
           st.integers(1, 12), st.sampled_from(["propagate", "ignore"]), st.sampled_from(["trailing", "centered"]))
    def test_hypothesis(self, values, w, nan_policy, alignment):
        x = np.array(values, dtype=float)
        got = ts.rolling_multi_np(x, w, alignment=alignment, nan_policy=nan_policy, stats=STATS)
        for stat, arr in zip(STATS, got):
            np.testing.assert_array_equal(arr, ref_multi(x, w, stat, None, alignment, nan_policy))


# ---------------------------------------------------------------------------
# Column-wise running means and spreads


AXIS0 = {"rolling_mean_axis0_np": ("mean",), "rolling_std_axis0_np": ("std",),
         "rolling_mean_std_axis0_np": ("mean", "std")}


def axis0_expected(name, x, w):
    kind = {"rolling_mean_axis0_np": "mean"}.get(name, "mean_std")
    cols = [ref_axis0_column(x[:, c], w, kind) for c in range(x.shape[1])]
    parts = []
    for part in AXIS0[name]:
        idx = 0 if part == "mean" else 1
        parts.append(np.array([c[idx] for c in cols]).T.reshape(max(x.shape[0] - w + 1, 0), x.shape[1]))
    return parts


class TestAxis0:
    @pytest.mark.parametrize("name", list(AXIS0))
    @pytest.mark.parametrize("w", [1, 2, 5, 30])
    def test_matches_running_sums_and_recovers(self, rng, name, w):
        # 70 columns: a full block of 64 and a partial one.  Column 0 holds a
        # NaN, column 1 infinities of both signs, column 65 an overflow.
        x = rng.standard_normal((40, 70)) + 100.0
        x[5, 0] = NAN
        x[3, 1], x[20, 1] = INF, -INF
        x[10, 65], x[11, 65] = 1e308, -1e308
        got = getattr(ts, name)(x, w)
        got = got if isinstance(got, tuple) else (got,)
        for g, want in zip(got, axis0_expected(name, x, w)):
            np.testing.assert_array_equal(g, want)

    def test_non_finite_values_stay_in_their_windows(self):
        # Mended: a NaN or infinity no longer spoils every later window.
        x = np.array([[1.0, 1.0], [NAN, INF], [3.0, 3.0], [4.0, 4.0], [6.0, 5.0]])
        np.testing.assert_array_equal(ts.rolling_mean_axis0_np(x, 2),
                                      [[NAN, INF], [NAN, INF], [3.5, 3.5], [5.0, 4.5]])
        sd = ts.rolling_std_axis0_np(x, 2)
        assert np.isnan(sd[:2]).all()
        np.testing.assert_array_equal(sd[2:], [[math.sqrt(0.5), math.sqrt(0.5)], [math.sqrt(2.0), math.sqrt(0.5)]])

    @pytest.mark.parametrize("w", [5, 20])
    def test_columns_far_from_zero_whose_first_values_are_missing(self, rng, w):
        # The shift is each column's first finite value: a column around 1e6
        # that starts with NaN or an infinity keeps every digit the data allow.
        x = rng.standard_normal((60, 5)) + 1e6
        x[0, :4] = [NAN, INF, -INF, NAN]
        x[1, 3], x[2, 3] = INF, NAN  # the first finite value of column 3 is in row 3
        x[30, 0], x[41, 1] = NAN, -INF
        mean, sd = ts.rolling_mean_std_axis0_np(x, w)
        np.testing.assert_array_equal(ts.rolling_std_axis0_np(x, w), sd)
        for c in range(x.shape[1]):
            for r in range(x.shape[0] - w + 1):
                win = x[r:r + w, c]
                if not np.isfinite(win).all():
                    assert np.isnan(sd[r, c])
                    continue
                exact = [Fraction(v) for v in win]
                m = sum(exact) / w
                var = sum((v - m) ** 2 for v in exact) / (w - 1)
                assert abs(Fraction(mean[r, c]) - m) <= Fraction(1, 10 ** 12) * abs(m), (r, c)
                assert abs(sd[r, c] - math.sqrt(var)) <= 1e-12 * math.sqrt(var), (r, c)
        # a column with no finite value at all is summed about 0.0: NaN throughout
        empty = np.full((4, 2), NAN)
        empty[:, 1] = [INF, INF, 3.0, 4.0]
        _, sd = ts.rolling_mean_std_axis0_np(empty, 2)
        assert np.isnan(sd[:, 0]).all() and np.isnan(sd[:2, 1]).all() and sd[2, 1] == math.sqrt(0.5)

    def test_examples_and_shapes(self):
        x = np.arange(8.0).reshape(4, 2)
        np.testing.assert_array_equal(ts.rolling_mean_axis0_np(x, 2), [[1, 2], [3, 4], [5, 6]])
        assert np.isnan(ts.rolling_std_axis0_np(x, 1)).all()
        mean, sd = ts.rolling_mean_std_axis0_np(x, 1)
        np.testing.assert_allclose(mean, x, rtol=0, atol=1e-15)
        assert np.isnan(sd).all()
        for name in AXIS0:
            r = getattr(ts, name)(np.asfortranarray(np.ones((2, 3))), 3)  # no window: no layout check
            for a in (r if isinstance(r, tuple) else (r,)):
                assert a.shape == (0, 3)
            r = getattr(ts, name)(np.ones((4, 0)), 2)
            for a in (r if isinstance(r, tuple) else (r,)):
                assert a.shape == (3, 0)
            with pytest.raises(ValueError, match="^array must be contiguous$"):
                getattr(ts, name)(np.asfortranarray(np.ones((4, 3))), 2)
            with pytest.raises(ValueError, match="^window must be >= 1$"):
                getattr(ts, name)(np.asfortranarray(np.ones((4, 3))), 0)
            assert getattr(ts, name)(np.ones((3, 2)), 2 ** 64 - 1) is not None

    def test_misaligned_buffer(self):
        raw = np.zeros(8 * 12 + 1, dtype=np.uint8)
        x = raw[1:].view(np.float64).reshape(4, 3)
        x[:] = np.arange(12.0).reshape(4, 3)
        assert not x.flags.aligned
        np.testing.assert_array_equal(ts.rolling_mean_axis0_np(x, 2), ts.rolling_mean_axis0_np(x.copy(), 2))

    def test_against_pandas(self, rng):
        # Running sums of shifted values: a few ulps of the scale.
        x = rng.standard_normal((300, 7)) * 3.0 + 50.0
        f = pd.DataFrame(x)
        np.testing.assert_allclose(ts.rolling_mean_axis0_np(x, 12), f.rolling(12).mean().to_numpy()[11:], rtol=1e-13)
        np.testing.assert_allclose(ts.rolling_std_axis0_np(x, 12), f.rolling(12).std().to_numpy()[11:], rtol=1e-10)


# ---------------------------------------------------------------------------
# Order statistics and counters


class TestOrderStatistics:
    @pytest.mark.parametrize("w", [1, 2, 3, 7, 10, 64])
    def test_deques(self, rng, w):
        ints = rng.integers(-3, 4, 200).astype(float)   # many ties
        dirty = series(rng, 200, nan=(5, 6, 90), pinf=(30,), ninf=(31,))
        for x in (ints, dirty, np.where(ints > 0, 0.0, -0.0)):
            lo, hi = ref_deque(x, w, False), ref_deque(x, w, True)
            np.testing.assert_array_equal(ts.rolling_min(x, w), lo)
            np.testing.assert_array_equal(ts.rolling_max(x, w), hi)
            with np.errstate(invalid="ignore"):
                np.testing.assert_array_equal(ts.rolling_range(x, w), np.array(hi) - np.array(lo))
            # Which zero wins a tie (the newest) is the deque's.
            np.testing.assert_array_equal(np.signbit(ts.rolling_min(x, w)), np.signbit(lo))
            np.testing.assert_array_equal(np.signbit(ts.rolling_max(x, w)), np.signbit(hi))

    def test_examples(self):
        x = np.array([3.0, 1.0, 2.0, 5.0, 4.0])
        np.testing.assert_array_equal(ts.rolling_min(x, 3), [1, 1, 2])
        np.testing.assert_array_equal(ts.rolling_max(x, 3), [3, 5, 5])
        np.testing.assert_array_equal(ts.rolling_range(x, 3), [2, 4, 3])
        np.testing.assert_array_equal(ts.rolling_min(np.array([NAN, 1.0, 2.0]), 2), [NAN, 1.0])
        np.testing.assert_array_equal(ts.rolling_min(np.array([1.0, NAN, 0.0]), 2), [1.0, NAN])
        np.testing.assert_array_equal(ts.rolling_range(x, 1), np.zeros(5))
        x = np.array([1.0, -1.0, 2.0, 0.0])
        np.testing.assert_array_equal(ts.rolling_count_above(x, 0.0, 2), [1, 1, 1])
        np.testing.assert_array_equal(ts.rolling_pct_above(x, 0.0, 2), [0.5, 0.5, 0.5])
        assert ts.rolling_min(np.arange(19.0)).shape == (0,)
        assert ts.rolling_cv(np.arange(20.0)).shape == (1,)

    def test_against_bottleneck(self, rng):
        x = rng.standard_normal(5000)
        for w in (1, 5, 100, 5000):
            np.testing.assert_array_equal(ts.rolling_min(x, w), bn.move_min(x, w)[w - 1:])
            np.testing.assert_array_equal(ts.rolling_max(x, w), bn.move_max(x, w)[w - 1:])

    def test_counters(self, rng):
        x = series(rng, 300, nan=(4, 5))
        for t in (0.0, 0.5, -INF, INF):
            for w in (1, 3, 300):
                above = (x > t).astype(float)
                want = pd.Series(above).rolling(w).sum().to_numpy()[w - 1:]
                np.testing.assert_array_equal(ts.rolling_count_above(x, t, w), want)
                np.testing.assert_array_equal(ts.rolling_pct_above(x, t, w), want / w)

    @pytest.mark.parametrize("w", [1, 2, 5, 20])
    def test_cv_matches_running_moments(self, rng, w):
        for x in (series(rng, 120, offset=3.0), series(rng, 120, offset=2.0, nan=(10,), pinf=(50,)),
                  np.full(30, 5.0), series(rng, 60) * 1e-12):
            np.testing.assert_array_equal(ts.rolling_cv(x, w), ref_cv(x, w))

    def test_cv_mended(self):
        # Window 1 is NaN (no spread), not the +inf of a carried residue; a NaN
        # or an infinity spoils only the windows that hold it.
        x = np.array([1.0, 2.0, 4.0, 8.0])
        assert np.isnan(ts.rolling_cv(x, 1)).all()
        x = np.array([1.0, 2.0, NAN, 3.0, 4.0, 5.0, INF, 6.0, 7.0, 8.0])
        got = ts.rolling_cv(x, 2)
        assert np.isnan(got[[1, 2, 5, 6]]).all()
        np.testing.assert_allclose(got[[0, 3, 4, 7, 8]],
                                   [np.std(x[j:j + 2], ddof=1) / abs(np.mean(x[j:j + 2])) for j in (0, 3, 4, 7, 8)],
                                   rtol=1e-14)
        assert math.isnan(ts.rolling_cv(np.array([-1.0, 1.0, 3.0]), 2)[0])      # mean 0
        assert ts.rolling_cv(np.array([-1.0, -3.0]), 2)[0] == math.sqrt(2.0) / 2.0

    @pytest.mark.parametrize("name", ["rolling_min", "rolling_max", "rolling_range", "rolling_cv"])
    def test_errors(self, name):
        f = getattr(ts, name)
        with pytest.raises(ValueError, match="^window must be >= 1$"):
            f(np.ones(3), 0)
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            f(np.ones(10)[::2], 0)
        assert f(np.ones(3), 2 ** 64 - 1).shape == (0,)
        assert f(np.array([]), 1).shape == (0,)
        with pytest.raises(OverflowError):
            f(np.ones(3), -1)
        with pytest.raises(OverflowError):
            f(np.ones(3), 2 ** 64)

    def test_counter_errors(self):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.rolling_count_above(np.ones(10)[::2], 0.0, 0)
        with pytest.raises(ValueError, match="^window must be >= 1$"):
            ts.rolling_pct_above(np.ones(3), window=0)
        with pytest.raises(TypeError, match="^argument 'threshold': "):
            ts.rolling_count_above(np.ones(3), "0")


# ---------------------------------------------------------------------------
# Rolling pairwise statistics


PAIRWISE = {
    "rolling_cov_np": ["cov"], "rolling_corr_np": ["corr"],
    "rolling_cov_nan_np": ["cov_nan"], "rolling_corr_nan_np": ["corr_nan"],
    "rolling_cov_skipna": ["cov_nan"], "rolling_corr_skipna": ["corr_nan"],
    "rolling_beta_skipna": ["beta"], "rolling_linreg_skipna": ["slope", "intercept"],
}


def pair_call(name, x, y, w):
    r = getattr(ts, name)(x, y, w)
    return r if isinstance(r, tuple) else (r,)


class TestRollingPairwise:
    @pytest.mark.parametrize("name", list(PAIRWISE))
    @pytest.mark.parametrize("w", [1, 2, 3, 10, 40])
    def test_matches_shifted_running_sums(self, rng, name, w):
        # More than one block of windows, NaN and infinities in either series
        # (also an infinity paired with a NaN), and data far from zero.
        n = 700
        x = series(rng, n, offset=1e4, nan=(5, 300), pinf=(100, 400), ninf=(500,))
        y = 0.5 * x + series(rng, n, nan=(7, 400, 650), pinf=(200,))
        # Finite values whose squares or differences leave the double range.
        big = series(rng, n, offset=3.0)
        big[[270, 271, 600]] = [1e300, -1e300, 1e200]
        for a, b in ((x, y), (x.copy(), x.copy()), (big, 2.0 * big[::-1].copy())):
            for got, stat in zip(pair_call(name, a, b, w), PAIRWISE[name]):
                np.testing.assert_array_equal(got, ref_pairwise(a, b, w, stat), err_msg=stat)

    def test_examples(self):
        x = np.array([1.0, 2.0, 3.0, 4.0])
        y = 2 * x
        np.testing.assert_array_equal(ts.rolling_cov_np(x, y, 2), [1, 1, 1])
        np.testing.assert_array_equal(ts.rolling_corr_np(x, y, 2), [1, 1, 1])
        np.testing.assert_array_equal(ts.rolling_beta_skipna(x, y, 2), [2, 2, 2])
        slope, intercept = ts.rolling_linreg_skipna(x, y, 2)
        np.testing.assert_array_equal(slope, [2, 2, 2])
        np.testing.assert_array_equal(intercept, [0, 0, 0])
        c = np.ones(4)
        assert np.isnan(ts.rolling_corr_np(c, y, 2)).all() and np.isnan(ts.rolling_beta_skipna(c, y, 2)).all()
        np.testing.assert_array_equal(ts.rolling_cov_np(c, y, 2), [0, 0, 0])

    def test_nan_handling(self):
        x = np.array([1.0, 2.0, NAN, 4.0, 5.0, 7.0, 8.0])
        y = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 9.0, 7.0])
        # Mended in the propagating form too: only the windows holding the NaN.
        for name in ("rolling_cov_np", "rolling_corr_np", "rolling_cov_nan_np", "rolling_corr_nan_np"):
            got = getattr(ts, name)(x, y, 3)
            assert np.isnan(got[:3]).all() and not np.isnan(got[3:]).any(), name
        # Slope and line keep going while two usable pairs remain.
        assert not np.isnan(ts.rolling_beta_skipna(x, y, 3)).any()

    def test_window_one_is_nan(self):
        # Mended: the covariance of one pair has divisor 0 and is NaN.
        x = np.array([1.0, 2.0, 4.0])
        for name in PAIRWISE:
            for got in pair_call(name, x, x * 3.0, 1):
                assert np.isnan(got).all(), name

    def test_infinity_stays_in_its_windows(self):
        # Mended: an infinity used by the NaN-skipping forms no longer spoils
        # every later window.
        x = np.array([1.0, 2.0, INF, 4.0, 5.0, 7.0, 8.0])
        y = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 9.0, 7.0])
        for name in PAIRWISE:
            for got in pair_call(name, x, y, 2):
                assert np.isnan(got[1:3]).all() and not np.isnan(got[3:]).any(), name

    def test_correlation_of_huge_and_tiny_data(self):
        # Mended: vx*vy leaves the double range beyond about 1e±77 in the data;
        # the square roots are then taken first, as corr_np does.
        rng = np.random.default_rng(5)
        x = rng.standard_normal(50)
        y = x + rng.standard_normal(50)
        want = ts.rolling_corr_np(x, y, 10)
        for scale in (1e100, 1e-100, 2.0 ** 300):
            for name in ("rolling_corr_np", "rolling_corr_nan_np"):
                np.testing.assert_allclose(getattr(ts, name)(x * scale, y * scale, 10), want, rtol=1e-13)
        np.testing.assert_array_equal(ts.rolling_corr_np(x * 2.0 ** 300, y * 2.0 ** 300, 10),
                                      ts.rolling_corr_np(x * 2.0 ** 350, y * 2.0 ** 350, 10))

    def test_against_pandas(self, rng):
        # pandas uses its own running sums: a few ulps of the result.
        x = rng.standard_normal(400) + 3.0
        y = 0.3 * x + rng.standard_normal(400)
        sx, sy = pd.Series(x), pd.Series(y)
        np.testing.assert_allclose(ts.rolling_cov_np(x, y, 15), sx.rolling(15).cov(sy).to_numpy()[14:], rtol=1e-11)
        np.testing.assert_allclose(ts.rolling_corr_np(x, y, 15), sx.rolling(15).corr(sy).to_numpy()[14:], rtol=1e-11)
        beta = (sx.rolling(15).cov(sy) / sx.rolling(15).var()).to_numpy()[14:]
        np.testing.assert_allclose(ts.rolling_beta_skipna(x, y, 15), beta, rtol=1e-11)

    @pytest.mark.parametrize("name", list(PAIRWISE))
    def test_errors_in_order(self, name):
        f = getattr(ts, name)
        message = "x and y must have the same length" if name in ("rolling_cov_np", "rolling_corr_np") \
            else "length mismatch"
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            f(np.ones(3), np.ones(10)[::2], 0)
        with pytest.raises(ValueError) as e:
            f(np.ones(3), np.ones(0), 0)
        assert str(e.value) == message
        with pytest.raises(ValueError, match="^window must be >= 1$"):
            f(np.ones(3), np.ones(3), 0)
        for got in pair_call(name, np.ones(3), np.ones(3), 2 ** 64 - 1):
            assert got.shape == (0,)
        for got in pair_call(name, np.array([]), np.array([]), 1):
            assert got.shape == (0,)


# ---------------------------------------------------------------------------
# Rolling autocorrelation


class TestRollingAutocorrelation:
    @pytest.mark.parametrize("w, lag", [(1, 0), (2, 1), (4, 1), (5, 0), (17, 3), (50, 49)])
    def test_matches_the_window_arithmetic(self, rng, w, lag):
        x = series(rng, 90, offset=7.0, nan=(20,), pinf=(60,))
        np.testing.assert_array_equal(ts.rolling_autocorr(x, lag, w), ref_autocorr(x, lag, w))
        y = 0.5 * x + series(rng, 90)
        np.testing.assert_array_equal(ts.rolling_correlation(x, y, w), ref_correlation(x, y, w))
        lags = [lag, 0, lag, w - 1]
        got = ts.rolling_autocorr_multi(x, lags, w)
        assert got.shape == (max(90 - w + 1, 0), 4)
        for k, L in enumerate(lags):
            np.testing.assert_array_equal(got[:, k], ref_autocorr(x, L, w))

    def test_examples(self):
        np.testing.assert_array_equal(ts.rolling_autocorr(np.array([1.0, 2.0, 3.0, 4.0]), 1, 4), [0.25])
        x = np.array([1.0, 2.0, 2.0, 2.0, 2.0, 5.0, 1.0])
        got = ts.rolling_autocorr(x, 1, 3)
        assert math.isnan(got[1]) and math.isnan(got[2])               # constant windows
        assert np.isnan(ts.rolling_autocorr_multi(x, [1, 0], 3)[1]).all()
        np.testing.assert_array_equal(ts.rolling_autocorr(np.array([1.0, 3.0, 2.0]), 0, 2), [1.0, 1.0])
        x = np.arange(10.0) ** 2
        np.testing.assert_array_equal(ts.rolling_autocorr_multi(x, [2, 1], 4)[:, 0], ts.rolling_autocorr(x, 2, 4))
        assert ts.rolling_autocorr(np.arange(30.0)).shape == (0,)
        assert ts.rolling_autocorr_multi(np.arange(30.0), [1, 2]).shape == (0, 2)
        assert ts.rolling_autocorr_multi(np.arange(60.0), []).shape == (11, 0)
        assert np.isnan(ts.rolling_correlation(x, np.ones(10), 4)).all()
        r = ts.rolling_correlation(x, x, 4)
        np.testing.assert_allclose(r, 1.0, rtol=1e-15)

    def test_against_pandas(self, rng):
        x = rng.standard_normal(300) + 1.0
        y = x + rng.standard_normal(300)
        want = pd.Series(x).rolling(25).corr(pd.Series(y)).to_numpy()[24:]
        np.testing.assert_allclose(ts.rolling_correlation(x, y, 25), want, rtol=1e-12)

    def test_huge_spread_is_not_zero_correlation(self):
        # Mended: syy*sxx overflowing to +inf used to read as correlation 0.
        rng = np.random.default_rng(3)
        x = rng.standard_normal(40)
        y = x + 0.1 * rng.standard_normal(40)
        want = ts.rolling_correlation(x, y, 10)
        np.testing.assert_allclose(ts.rolling_correlation(x * 1e100, y * 1e100, 10), want, rtol=1e-13)
        np.testing.assert_allclose(ts.rolling_correlation(x * 1e-100, y * 1e-100, 10), want, rtol=1e-13)

    def test_errors_in_order(self):
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.rolling_autocorr(np.ones(10)[::2], 5, 0)
        with pytest.raises(ValueError, match="^window must be >= 1$"):
            ts.rolling_autocorr(np.ones(3), 5, 0)
        with pytest.raises(ValueError, match="^lag must be smaller than window$"):
            ts.rolling_autocorr(np.ones(3), 4, 4)
        with pytest.raises(ValueError, match="^lag must be smaller than window$"):
            ts.rolling_autocorr(np.ones(3), 2 ** 64 - 1, 2 ** 63)
        with pytest.raises(TypeError, match="^The given array is not contiguous$"):
            ts.rolling_correlation(np.ones(3), np.ones(10)[::2], 0)
        with pytest.raises(ValueError, match="^x and y must have same length$"):
            ts.rolling_correlation(np.ones(3), np.ones(4), 0)
        with pytest.raises(ValueError, match="^window must be >= 1$"):
            ts.rolling_autocorr_multi(np.ones(3), [9], 0)
        with pytest.raises(ValueError, match="^all lags must be smaller than window, got lag=5$"):
            ts.rolling_autocorr_multi(np.ones(3), [1, 5, 9], 4)
        with pytest.raises(TypeError, match="^argument 'lags': "):
            ts.rolling_autocorr_multi(np.ones(3), "12", 4)
        with pytest.raises(TypeError, match="^argument 'lags': "):
            ts.rolling_autocorr_multi(np.ones(3), [1.0], 4)
        with pytest.raises(OverflowError):
            ts.rolling_autocorr_multi(np.ones(3), [-1], 4)
        assert ts.rolling_autocorr(np.ones(3), 2 ** 63, 2 ** 64 - 1).shape == (0,)
        assert ts.rolling_autocorr_multi(np.ones(3), (1, 2), np.int64(3)).shape == (1, 2)


# ---------------------------------------------------------------------------
# Every function with awkward inputs: a result or an ordinary exception


def _calls():
    one = lambda v: [  # noqa: E731
        ("rolling_multi_np", (v, 3), dict(stats=STATS)),
        ("rolling_multi_np", (v, 3), dict(stats=STATS, alignment="centered", nan_policy="ignore", min_periods=1)),
        ("rolling_min", (v, 3), {}), ("rolling_max", (v, 3), {}), ("rolling_range", (v, 3), {}),
        ("rolling_cv", (v, 3), {}), ("rolling_count_above", (v, 0.0, 3), {}), ("rolling_pct_above", (v, INF, 3), {}),
        ("rolling_autocorr", (v, 1, 3), {}), ("rolling_autocorr_multi", (v, [0, 2], 3), {}),
        ("rolling_correlation", (v, v, 3), {}),
    ] + [(name, (v, v, 3), {}) for name in PAIRWISE]
    return one


@pytest.mark.parametrize("values", [
    [], [1.0], [NAN] * 5, [INF, -INF, INF, 1.0], [1e308, -1e308, 1e308, 1e308], [5e-324, 0.0, -5e-324, 5e-324],
    [1.0, 2.0, NAN, 4.0, INF, 6.0, 7.0],
])
def test_awkward_inputs_never_fail(values):
    x = np.array(values, dtype=float)
    for name, args, kw in _calls()(x):
        r = getattr(ts, name)(*args, **kw)
        for a in (r if isinstance(r, tuple) else (r,)):
            assert isinstance(a, np.ndarray)
    for f in (ts.rolling_mean_axis0_np, ts.rolling_std_axis0_np, ts.rolling_mean_std_axis0_np):
        f(np.column_stack([x, x]), 2)
    ts.rolling_multi_axis0_np(np.column_stack([x, x]), 2, stats=STATS, alignment="centered")
