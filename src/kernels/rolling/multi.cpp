#include "kernels/rolling/multi.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ieee.hpp"
#include "core/simd.hpp"
#include "core/lanes.hpp"
#include "core/simd.hpp"
#include "kernels/rolling/options.hpp"

namespace tarnel::rolling {

namespace {

// Windows summed side by side, one per lane.  Each lane adds its window's
// values in index order with its own compensation, so a lane's sums are those
// of the window summed alone; the lanes only let independent windows share
// the processor's vector units and hide the latency of the compensated adds.
constexpr std::size_t lanes = 16;
constexpr std::size_t groups = lanes / 4;  // of four lanes, as the finishing step reads them

// The sums of one or more windows of equal length.
template <std::size_t L>
struct Accumulators {
    double shift[L];
    double s[L];   // raw values
    double a[L];   // shifted values
    double b[L];   // squared shifted values
    double lo[L];  // least and greatest value
    double hi[L];
    double k[L];   // values used (not NaN)
};

// The Kahan step.  With `Skip`, a NaN leaves the sums untouched rather than
// adding a neutral value: adding 0.0 would still move the compensation.
template <bool Skip, class T, class K>
[[gnu::always_inline]] inline void kahan(T& sum, T& comp, const T& v, const K& keep) noexcept {
    const T y = v - comp;
    const T t = sum + y;
    const T c = (t - sum) - y;
    if constexpr (Skip) {
        sum = keep ? t : sum;
        comp = keep ? c : comp;
    } else {
        sum = t;
        comp = c;
    }
}

// Lane l sums x[l], ..., x[l + len - 1].  The least and greatest values are
// tracked on the raw values: rounding is monotonic, so the least shifted
// value is the least value shifted.  A comparison with NaN is false, so NaN
// never becomes an extreme.
template <bool Skip>
[[gnu::always_inline]] inline void accumulate_scalar(const double* x, std::size_t len,
                                                     Accumulators<1>& acc) noexcept {
    double s = 0.0, es = 0.0, a = 0.0, ea = 0.0, b = 0.0, eb = 0.0, lo = inf, hi = -inf, k = 0.0;
    const double c = acc.shift[0];
    for (std::size_t t = 0; t < len; ++t) {
        const double v = x[t];
        const bool keep = v == v;
        const double d = v - c;
        kahan<Skip>(a, ea, d, keep);
        kahan<Skip>(b, eb, d * d, keep);
        kahan<Skip>(s, es, v, keep);
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
        k += keep ? 1.0 : 0.0;
    }
    acc.s[0] = s, acc.a[0] = a, acc.b[0] = b, acc.lo[0] = lo, acc.hi[0] = hi, acc.k[0] = k;
}

// Lanes first ... first + G * width - 1, in G vectors of type V.  Lane l
// reads x[t * step + l] at time t: with step 1 the lanes are windows side by
// side along one series, with step = the row length of a row-major matrix
// they are one window down side-by-side columns.
template <bool Skip, class V, std::size_t G>
[[gnu::always_inline]] inline void accumulate_groups(const double* x, std::size_t step, std::size_t len,
                                                     Accumulators<lanes>& acc, std::size_t first) noexcept {
    constexpr std::size_t width = sizeof(V) / sizeof(double);
    using lanes::load_as;
    using lanes::splat_as;
    using lanes::store_as;
    V c[G], s[G], es[G], a[G], ea[G], b[G], eb[G], lo[G], hi[G], k[G];
    for (std::size_t g = 0; g < G; ++g) {
        c[g] = load_as<V>(acc.shift + first + width * g);
        s[g] = es[g] = a[g] = ea[g] = b[g] = eb[g] = k[g] = splat_as<V>(0.0);
        lo[g] = splat_as<V>(inf);
        hi[g] = splat_as<V>(-inf);
    }
    const V one = splat_as<V>(1.0);
    const V zero = splat_as<V>(0.0);
    x += first;
    for (std::size_t t = 0; t < len; ++t) {
        for (std::size_t g = 0; g < G; ++g) {
            const V v = load_as<V>(x + t * step + width * g);
            const auto keep = v == v;
            const V d = v - c[g];
            kahan<Skip>(a[g], ea[g], d, keep);
            kahan<Skip>(b[g], eb[g], d * d, keep);
            kahan<Skip>(s[g], es[g], v, keep);
            lo[g] = v < lo[g] ? v : lo[g];
            hi[g] = v > hi[g] ? v : hi[g];
            if constexpr (Skip) k[g] += keep ? one : zero;
        }
    }
    for (std::size_t g = 0; g < G; ++g) {
        const std::size_t at = first + width * g;
        store_as(acc.s + at, s[g]);
        store_as(acc.a + at, a[g]);
        store_as(acc.b + at, b[g]);
        store_as(acc.lo + at, lo[g]);
        store_as(acc.hi + at, hi[g]);
        // Without skipping, a window is either whole or spoilt by a NaN,
        // which the sums show; the count is only read when skipping.
        store_as(acc.k + at, Skip ? k[g] : splat_as<V>(static_cast<double>(len)));
    }
}

// Sixteen lanes: in two 512-bit vectors where the processor has them; else
// in two passes of two 256-bit vectors (more would not fit the registers).
template <bool Skip>
__attribute__((target("avx512f,avx512vl,avx512dq"))) void accumulate_avx512(const double* x, std::size_t len,
                                                                            Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V8, 2>(x, 1, len, acc, 0);
}
template <bool Skip>
__attribute__((target("avx2"))) void accumulate_avx2(const double* x, std::size_t len,
                                                    Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V4, 2>(x, 1, len, acc, 0);
    accumulate_groups<Skip, lanes::V4, 2>(x, 1, len, acc, 8);
}
template <bool Skip>
void accumulate_baseline(const double* x, std::size_t len, Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V4, 1>(x, 1, len, acc, 0);
    accumulate_groups<Skip, lanes::V4, 1>(x, 1, len, acc, 4);
    accumulate_groups<Skip, lanes::V4, 1>(x, 1, len, acc, 8);
    accumulate_groups<Skip, lanes::V4, 1>(x, 1, len, acc, 12);
}

template <bool Skip>
void accumulate_lanes(const double* x, std::size_t len, Accumulators<lanes>& acc) noexcept {
    switch (lanes::detected_isa()) {
        case lanes::Isa::avx512: return accumulate_avx512<Skip>(x, len, acc);
        case lanes::Isa::avx2: return accumulate_avx2<Skip>(x, len, acc);
        case lanes::Isa::baseline: return accumulate_baseline<Skip>(x, len, acc);
    }
}

template <std::size_t L, bool Skip>
inline void accumulate(const double* x, std::size_t len, Accumulators<L>& acc) noexcept {
    if constexpr (L == 1) accumulate_scalar<Skip>(x, len, acc);
    else accumulate_lanes<Skip>(x, len, acc);
}

// What a window that a value that is not finite reached holds: a compensated
// sum that met one is NaN or infinite, so only such windows are looked at again.
struct NonFinite {
    bool nan = false, pos_inf = false, neg_inf = false;
};
inline NonFinite scan_non_finite(const double* x, std::size_t len) noexcept {
    NonFinite f;
    for (std::size_t t = 0; t < len; ++t) {
        f.nan |= std::isnan(x[t]);
        f.pos_inf |= x[t] == inf;
        f.neg_inf |= x[t] == -inf;
    }
    return f;
}

// The shift of a window: its first value that is not NaN.  An infinite first
// value would turn every shifted value into NaN or an infinity and lose the
// window's minimum and maximum, so such a window is summed unshifted.
inline double window_shift(const double* x, std::size_t len) noexcept {
    for (std::size_t t = 0; t < len; ++t)
        if (!std::isnan(x[t])) return std::isfinite(x[t]) ? x[t] : 0.0;
    return 0.0;
}

// Which outputs of a window are defined.
struct Usable {
    double m;       // divisor count
    bool location;  // mean, minimum, maximum
    bool spread;    // variance and standard deviation
    double count;   // the count output
};

// `at`: the output position; `x`, `len`: the window, read again only when its
// sums met a value that is not finite.
template <std::size_t L, class Rule>
inline void emit(const Accumulators<L>& acc, std::size_t l, Rule rule, const MultiOutputs& out, std::size_t at,
                 const double* x, std::size_t len) noexcept {
    double mean = acc.s[l];
    NonFinite f;
    if (!std::isfinite(mean)) [[unlikely]]
        f = scan_non_finite(x, len);
    const Usable u = rule(acc.k[l], f.nan);
    const double m = u.m;
    if (double* o = out[static_cast<std::size_t>(Stat::mean)]) {
        mean = mean / m;
        // The compensation of a sum that met an infinity is NaN; the mean of
        // the window's values is the infinity it holds (NaN with both signs).
        if (f.pos_inf || f.neg_inf) mean = (f.pos_inf && f.neg_inf) ? nan : (f.pos_inf ? inf : -inf);
        o[at] = u.location ? mean : nan;
    }
    double* o_std = out[static_cast<std::size_t>(Stat::std_dev)];
    double* o_var = out[static_cast<std::size_t>(Stat::var)];
    if (o_std || o_var) {
        const double am = acc.a[l] / m;
        double var = (acc.b[l] - (am * m) * am) / (m - 1.0);
        // Rounding can leave a spread a few ulps below zero; a variance that
        // is not finite (an infinity in the window, or sums beyond the double
        // range) is undefined rather than zero.  One value has no spread.
        var = std::isfinite(var) ? std::max(var, 0.0) : nan;
        if (!u.spread || m < 2.0) var = nan;
        if (o_var) o_var[at] = var;
        if (o_std) o_std[at] = std::sqrt(var);
    }
    if (double* o = out[static_cast<std::size_t>(Stat::count)]) o[at] = u.count;
    const double c = acc.shift[l];
    if (double* o = out[static_cast<std::size_t>(Stat::min)]) o[at] = u.location ? c + (acc.lo[l] - c) : nan;
    if (double* o = out[static_cast<std::size_t>(Stat::max)]) o[at] = u.location ? c + (acc.hi[l] - c) : nan;
}

// The rule of emit() for windows whose sums are finite, as thresholds on the
// count k of values used: the location outputs need k >= location_from (and,
// with `whole`, no value skipped: k == positions), the spread outputs also
// k >= spread_from (at least 2).
struct CountRule {
    double location_from;
    double spread_from;
    bool whole;
    double positions;
};

// emit() for a group of lanes, every lane assumed free of values that are not
// finite; loops without branches, built for wide vectors where the processor
// has them (every operation is a correctly rounded IEEE one, so the results
// do not depend on the vector width).
[[gnu::always_inline]] inline void emit_lanes_body(
    const Accumulators<lanes>& acc, const CountRule& rule, const MultiOutputs& out, std::size_t at) noexcept {
    using lanes::V4;
    using lanes::M4;
    double* o_mean = out[static_cast<std::size_t>(Stat::mean)];
    double* o_std = out[static_cast<std::size_t>(Stat::std_dev)];
    double* o_var = out[static_cast<std::size_t>(Stat::var)];
    double* o_count = out[static_cast<std::size_t>(Stat::count)];
    double* o_min = out[static_cast<std::size_t>(Stat::min)];
    double* o_max = out[static_cast<std::size_t>(Stat::max)];
    const V4 not_a_number = lanes::splat(nan);
    const V4 zero = lanes::splat(0.0);
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t o = at + 4 * g;
        const V4 k = lanes::load(acc.k + 4 * g);
        M4 location = k >= lanes::splat(rule.location_from);
        if (rule.whole) location &= k == lanes::splat(rule.positions);
        if (o_mean) lanes::store(o_mean + o, location ? lanes::load(acc.s + 4 * g) / k : not_a_number);
        if (o_std || o_var) {
            const M4 spread = location & (k >= lanes::splat(rule.spread_from));
            const V4 am = lanes::load(acc.a + 4 * g) / k;
            V4 v = (lanes::load(acc.b + 4 * g) - (am * k) * am) / (k - lanes::splat(1.0));
            const M4 finite = (v - v) == zero;
            v = v > zero ? v : zero;
            v = (spread & finite) ? v : not_a_number;
            if (o_var) lanes::store(o_var + o, v);
            if (o_std) {
                double var[4];
                lanes::store(var, v);
                for (std::size_t j = 0; j < 4; ++j) o_std[o + j] = std::sqrt(var[j]);
            }
        }
        if (o_count) lanes::store(o_count + o, k);
        const V4 c = lanes::load(acc.shift + 4 * g);
        if (o_min) lanes::store(o_min + o, location ? c + (lanes::load(acc.lo + 4 * g) - c) : not_a_number);
        if (o_max) lanes::store(o_max + o, location ? c + (lanes::load(acc.hi + 4 * g) - c) : not_a_number);
    }
}
[[gnu::target("avx2")]] void emit_lanes_avx2(
    const Accumulators<lanes>& acc, const CountRule& rule, const MultiOutputs& out, std::size_t at) noexcept {
    emit_lanes_body(acc, rule, out, at);
}
void emit_lanes_baseline(
    const Accumulators<lanes>& acc, const CountRule& rule, const MultiOutputs& out, std::size_t at) noexcept {
    emit_lanes_body(acc, rule, out, at);
}
// The path core::simd_level() names; both give the same bits.
void emit_lanes(
    const Accumulators<lanes>& acc, const CountRule& rule, const MultiOutputs& out, std::size_t at) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) emit_lanes_avx2(acc, rule, out, at);
    else emit_lanes_baseline(acc, rule, out, at);
}

// All lanes of a group: the fast form, then the lanes whose sums met a value
// that is not finite again, one by one.
template <class Rule>
inline void emit_group(const Accumulators<lanes>& acc, const CountRule& fast, Rule rule, const MultiOutputs& out,
                       std::size_t at, const double* x, std::size_t len) noexcept {
    emit_lanes(acc, fast, out, at);
    for (std::size_t l = 0; l < lanes; ++l)
        if (!std::isfinite(acc.s[l])) [[unlikely]]
            emit(acc, l, rule, out, at + l, x + l, len);
}

// Trailing windows: every window has the full length w.
void trailing(std::span<const double> x, const MultiConfig& cfg, const MultiOutputs& out) {
    const std::size_t w = cfg.window;
    const std::size_t windows = x.size() - w + 1;
    const bool propagate = cfg.nan_policy == NanPolicy::propagate;
    const double required = static_cast<double>(cfg.min_periods != 0 ? cfg.min_periods : w);
    const double wd = static_cast<double>(w);
    const auto rule = [&](double k, bool had_nan) {
        if (propagate) {
            // min_periods plays no part: a window is whole or NaN.
            if (had_nan) return Usable{wd, false, false, nan};
            return Usable{wd, true, true, wd};
        }
        return Usable{k, k >= required, k >= std::max(required, 2.0), k};
    };
    // Without skipping, a window whose sums are finite holds w values.
    const CountRule fast = propagate ? CountRule{0.0, 2.0, false, wd}
                                     : CountRule{required, std::max(required, 2.0), false, wd};
    const double* data = x.data();
    std::size_t i = 0;
    Accumulators<lanes> acc;
    for (; i + lanes <= windows; i += lanes) {
        for (std::size_t l = 0; l < lanes; ++l) acc.shift[l] = window_shift(data + i + l, w);
        if (propagate) accumulate<lanes, false>(data + i, w, acc);
        else accumulate<lanes, true>(data + i, w, acc);
        emit_group(acc, fast, rule, out, i, data + i, w);
    }
    Accumulators<1> one;
    for (; i < windows; ++i) {
        one.shift[0] = window_shift(data + i, w);
        if (propagate) accumulate<1, false>(data + i, w, one);
        else accumulate<1, true>(data + i, w, one);
        emit(one, 0, rule, out, i, data + i, w);
    }
}

// Centered windows: x[i - h] ... x[i + h] with h = floor(w / 2), cut at the
// ends of the series.
void centered(std::span<const double> x, const MultiConfig& cfg, const MultiOutputs& out) {
    const std::size_t n = x.size();
    const std::size_t h = cfg.window / 2;
    const bool propagate = cfg.nan_policy == NanPolicy::propagate;
    const auto rule_for = [&](double positions) {
        return [&cfg, propagate, positions](double k, bool) {
            const double required = cfg.min_periods != 0 ? static_cast<double>(cfg.min_periods) : positions;
            const bool whole = k == positions || !propagate;
            const bool location = whole && k >= required;
            return Usable{k, location, location && k >= 2.0, k};
        };
    };
    const double* data = x.data();
    Accumulators<1> one;
    const auto single = [&](std::size_t i) {
        const std::size_t lo = i > h ? i - h : 0;
        const std::size_t hi = (n - 1 - i) > h ? i + h : n - 1;
        const std::size_t len = hi - lo + 1;
        one.shift[0] = window_shift(data + lo, len);
        accumulate<1, true>(data + lo, len, one);
        emit(one, 0, rule_for(static_cast<double>(len)), out, i, data + lo, len);
    };
    // Away from the ends every window spans 2h + 1 positions (h < n here).
    if (h >= n || 2 * h + lanes >= n) {
        for (std::size_t i = 0; i < n; ++i) single(i);
        return;
    }
    const std::size_t span = 2 * h + 1;
    const std::size_t full = n - 2 * h;  // windows that start at 0 ... full - 1
    for (std::size_t i = 0; i < h; ++i) single(i);
    const double required = cfg.min_periods != 0 ? static_cast<double>(cfg.min_periods) : static_cast<double>(span);
    const CountRule fast{required, std::max(required, 2.0), propagate, static_cast<double>(span)};
    Accumulators<lanes> acc;
    std::size_t s = 0;
    for (; s + lanes <= full; s += lanes) {
        for (std::size_t l = 0; l < lanes; ++l) acc.shift[l] = window_shift(data + s + l, span);
        accumulate<lanes, true>(data + s, span, acc);
        emit_group(acc, fast, rule_for(static_cast<double>(span)), out, s + h, data + s, span);
    }
    for (; s < full; ++s) single(s + h);
    for (std::size_t i = n - h; i < n; ++i) single(i);
}

// ---------------------------------------------------------------------------
// Columns side by side
//
// Down a row-major matrix the sixteen lanes are sixteen adjacent columns of
// one window position: a row of the window is one contiguous load, and each
// lane adds its column's values in the order the series kernel adds them.

template <bool Skip>
[[gnu::target("avx512f,avx512vl,avx512dq")]] void accumulate_columns_avx512(const double* x, std::size_t step,
                                                                            std::size_t len,
                                                                            Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V8, 2>(x, step, len, acc, 0);
}
template <bool Skip>
[[gnu::target("avx2")]] void accumulate_columns_avx2(const double* x, std::size_t step, std::size_t len,
                                                     Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V4, 2>(x, step, len, acc, 0);
    accumulate_groups<Skip, lanes::V4, 2>(x, step, len, acc, 8);
}
template <bool Skip>
void accumulate_columns_baseline(const double* x, std::size_t step, std::size_t len,
                                 Accumulators<lanes>& acc) noexcept {
    accumulate_groups<Skip, lanes::V4, 1>(x, step, len, acc, 0);
    accumulate_groups<Skip, lanes::V4, 1>(x, step, len, acc, 4);
    accumulate_groups<Skip, lanes::V4, 1>(x, step, len, acc, 8);
    accumulate_groups<Skip, lanes::V4, 1>(x, step, len, acc, 12);
}

template <bool Skip>
void accumulate_columns(const double* x, std::size_t step, std::size_t len, Accumulators<lanes>& acc) noexcept {
    switch (core::simd_level()) {
        case core::SimdLevel::avx512: return accumulate_columns_avx512<Skip>(x, step, len, acc);
        case core::SimdLevel::avx2: return accumulate_columns_avx2<Skip>(x, step, len, acc);
        case core::SimdLevel::baseline: return accumulate_columns_baseline<Skip>(x, step, len, acc);
    }
}

// The window of rows first ... first + len - 1 over columns c ... c + 15:
// the same shift, sums and outputs as the series kernel gives each column.
template <bool Skip, class Rule>
void column_block(const double* x, std::size_t cols, std::size_t first, std::size_t len, std::size_t c,
                  const CountRule& fast, Rule rule, const MultiOutputs& row_out, std::vector<double>& column) {
    const double* base = x + first * cols + c;
    Accumulators<lanes> acc;
    for (std::size_t l = 0; l < lanes; ++l) {
        acc.shift[l] = 0.0;
        for (std::size_t t = 0; t < len; ++t) {
            const double v = base[t * cols + l];
            if (!std::isnan(v)) {
                acc.shift[l] = std::isfinite(v) ? v : 0.0;
                break;
            }
        }
    }
    accumulate_columns<Skip>(base, cols, len, acc);
    MultiOutputs out{};
    for (std::size_t s = 0; s < stat_count; ++s) out[s] = row_out[s] ? row_out[s] + c : nullptr;
    emit_lanes(acc, fast, out, 0);
    for (std::size_t l = 0; l < lanes; ++l) {
        if (std::isfinite(acc.s[l])) [[likely]]
            continue;
        for (std::size_t t = 0; t < len; ++t) column[t] = base[t * cols + l];
        emit(acc, l, rule, out, l, column.data(), len);
    }
}

}  // namespace

void fused_columns(const double* x, std::size_t rows, std::size_t cols, const MultiConfig& cfg,
                   const MultiOutputs& out) {
    const std::size_t len = multi_output_length(rows, cfg);
    if (len == 0 || cols < lanes) return;
    const bool propagate = cfg.nan_policy == NanPolicy::propagate;
    std::vector<double> column(std::min(rows, cfg.window + 1));  // a centered window spans 2 (w / 2) + 1 rows
    // Column blocks of sixteen; the last one is moved back to end at the last
    // column, so some columns are computed twice, to the same bits.
    const auto each_block = [&](auto&& block) {
        std::size_t c = 0;
        for (; c + lanes <= cols; c += lanes) block(c);
        if (c < cols) block(cols - lanes);
    };
    const auto row_outputs = [&](std::size_t i) {
        MultiOutputs row{};
        for (std::size_t s = 0; s < stat_count; ++s) row[s] = out[s] ? out[s] + i * cols : nullptr;
        return row;
    };
    if (cfg.alignment == Alignment::trailing) {
        // The rules of trailing().
        const std::size_t w = cfg.window;
        const double required = static_cast<double>(cfg.min_periods != 0 ? cfg.min_periods : w);
        const double wd = static_cast<double>(w);
        const auto rule = [&](double k, bool had_nan) {
            if (propagate) {
                if (had_nan) return Usable{wd, false, false, nan};
                return Usable{wd, true, true, wd};
            }
            return Usable{k, k >= required, k >= std::max(required, 2.0), k};
        };
        const CountRule fast = propagate ? CountRule{0.0, 2.0, false, wd}
                                         : CountRule{required, std::max(required, 2.0), false, wd};
        for (std::size_t i = 0; i < len; ++i) {
            const MultiOutputs row = row_outputs(i);
            each_block([&](std::size_t c) {
                if (propagate) column_block<false>(x, cols, i, w, c, fast, rule, row, column);
                else column_block<true>(x, cols, i, w, c, fast, rule, row, column);
            });
        }
        return;
    }
    // The rules of centered(), whose windows are cut at the ends.
    const std::size_t h = cfg.window / 2;
    for (std::size_t i = 0; i < len; ++i) {
        const std::size_t lo = i > h ? i - h : 0;
        const std::size_t hi = (rows - 1 - i) > h ? i + h : rows - 1;
        const std::size_t span = hi - lo + 1;
        const double positions = static_cast<double>(span);
        const double required = cfg.min_periods != 0 ? static_cast<double>(cfg.min_periods) : positions;
        const auto rule = [&](double k, bool) {
            const bool whole = k == positions || !propagate;
            const bool location = whole && k >= required;
            return Usable{k, location, location && k >= 2.0, k};
        };
        const CountRule fast{required, std::max(required, 2.0), propagate, positions};
        const MultiOutputs row = row_outputs(i);
        each_block([&](std::size_t c) { column_block<true>(x, cols, lo, span, c, fast, rule, row, column); });
    }
}

Outcome<MultiConfig> multi_config(std::uint64_t window, std::optional<std::uint64_t> min_periods,
                                  std::string_view alignment, std::string_view nan_policy) {
    MultiConfig cfg;
    const std::string align = ascii_lower(alignment);
    if (align == "trailing") cfg.alignment = Alignment::trailing;
    else if (align == "centered") cfg.alignment = Alignment::centered;
    else
        return value_error("Invalid alignment: '" + std::string(alignment) + "'. Must be 'trailing' or 'centered'");
    const std::string policy = ascii_lower(nan_policy);
    if (policy == "propagate") cfg.nan_policy = NanPolicy::propagate;
    else if (policy == "ignore" || policy == "require_min_periods") cfg.nan_policy = NanPolicy::ignore;
    else
        return value_error("Invalid nan_policy: '" + std::string(nan_policy) +
                           "'. Must be 'propagate', 'ignore', or 'require_min_periods'");
    if (window == 0) return value_error("window must be >= 1");
    if (min_periods) {
        if (*min_periods == 0) return value_error("min_periods must be >= 1 (or None)");
        if (*min_periods > window)
            return value_error("min_periods (" + std::to_string(*min_periods) + ") cannot exceed window (" +
                               std::to_string(window) + ")");
        cfg.min_periods = *min_periods;
    }
    cfg.window = window;
    return cfg;
}

Outcome<std::vector<Stat>> select_stats(const std::optional<std::vector<std::string_view>>& stats) {
    if (!stats) return std::vector<Stat>{Stat::mean};
    // Every entry is read as a comma-separated list of names, trimmed and in
    // any case; at least one name must be given.
    bool any = false;
    for (const std::string_view entry : *stats) {
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = entry.find(',', from);
            const std::string_view piece =
                trim_unicode_space(entry.substr(from, comma == std::string_view::npos ? entry.npos : comma - from));
            if (!piece.empty()) {
                const std::string name = ascii_lower(piece);
                if (std::find(stat_names.begin(), stat_names.end(), name) == stat_names.end())
                    return value_error("Unknown stat: " + name);
                any = true;
            }
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
    }
    if (!any) return value_error("No valid statistics specified");
    // The outputs follow the caller's entries, each of which must itself be
    // one name (case aside).
    std::vector<Stat> order;
    order.reserve(stats->size());
    for (const std::string_view entry : *stats) {
        const std::string name = ascii_lower(entry);
        const auto it = std::find(stat_names.begin(), stat_names.end(), name);
        if (it == stat_names.end()) return value_error("Unknown stat: " + std::string(entry));
        order.push_back(static_cast<Stat>(it - stat_names.begin()));
    }
    return order;
}

std::size_t multi_output_length(std::size_t n, const MultiConfig& config) noexcept {
    if (config.alignment == Alignment::centered) return n;
    return (n > 0 && n >= config.window) ? n - config.window + 1 : 0;
}

void fused_windows(std::span<const double> x, const MultiConfig& config, const MultiOutputs& out) {
    if (x.empty()) return;
    if (config.alignment == Alignment::centered) return centered(x, config, out);
    if (config.window > x.size()) return;
    trailing(x, config, out);
}

Outcome<TupleOf<std::vector<double>>> rolling_multi(const Array1& x, std::uint64_t window,
                                                    std::optional<std::uint64_t> min_periods,
                                                    std::string_view alignment, std::string_view nan_policy,
                                                    std::optional<std::vector<std::string_view>> stats) {
    Outcome<std::span<const double>> values = x.span();
    if (!values) return values.failure();
    Outcome<MultiConfig> cfg = multi_config(window, min_periods, alignment, nan_policy);
    if (!cfg) return cfg.failure();
    Outcome<std::vector<Stat>> order = select_stats(stats);
    if (!order) return order.failure();

    const std::size_t len = multi_output_length(values->size(), *cfg);
    // One buffer per distinct statistic; a name listed twice is copied.
    std::array<std::vector<double>, stat_count> buffers;
    MultiOutputs out{};
    for (const Stat s : *order) {
        auto& b = buffers[static_cast<std::size_t>(s)];
        if (out[static_cast<std::size_t>(s)]) continue;
        b.assign(len, 0.0);
        out[static_cast<std::size_t>(s)] = b.data();
    }
    if (len > 0) fused_windows(*values, *cfg, out);

    std::array<std::size_t, stat_count> remaining{};
    for (const Stat s : *order) ++remaining[static_cast<std::size_t>(s)];
    TupleOf<std::vector<double>> result;
    result.items.reserve(order->size());
    for (const Stat s : *order) {
        const auto at = static_cast<std::size_t>(s);
        // The last request for a statistic takes its buffer; earlier ones copy it.
        if (--remaining[at] == 0) result.items.push_back(std::move(buffers[at]));
        else result.items.push_back(buffers[at]);
    }
    return result;
}

}  // namespace tarnel::rolling
