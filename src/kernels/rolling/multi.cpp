#include "kernels/rolling/multi.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ieee.hpp"
#include "kernels/rolling/options.hpp"

namespace tarnel::rolling {

namespace {

// Windows summed side by side, one per lane.  Each lane adds its window's
// values in index order with its own compensation, so a lane's sums are those
// of the window summed alone; the lanes only let independent windows share
// the processor's vector units and hide the latency of the compensated adds.
constexpr std::size_t lanes = 16;

// The sums of one or more windows of equal length.
template <std::size_t L>
struct Accumulators {
    double shift[L];
    double s[L], es[L];  // raw values and their compensation
    double a[L], ea[L];  // shifted values
    double b[L], eb[L];  // squared shifted values
    double lo[L], hi[L];  // least and greatest shifted value
    double k[L];          // values used
    double nan_seen[L], pos_inf[L], neg_inf[L];  // 1.0 when present
};

// The Kahan step.  With `Skip`, a NaN leaves the sums untouched rather than
// adding a neutral value: adding 0.0 would still move the compensation.
template <bool Skip>
[[gnu::always_inline]] inline void kahan(double& sum, double& comp, double v, bool keep) noexcept {
    const double y = v - comp;
    const double t = sum + y;
    const double c = (t - sum) - y;
    if constexpr (Skip) {
        sum = keep ? t : sum;
        comp = keep ? c : comp;
    } else {
        sum = t;
        comp = c;
    }
}

// Lane l sums x[l], ..., x[l + len - 1].
template <std::size_t L, bool Skip>
[[gnu::always_inline]] inline void accumulate(const double* x, std::size_t len, Accumulators<L>& acc) noexcept {
    for (std::size_t l = 0; l < L; ++l) {
        acc.s[l] = acc.es[l] = acc.a[l] = acc.ea[l] = acc.b[l] = acc.eb[l] = 0.0;
        acc.lo[l] = inf;
        acc.hi[l] = -inf;
        acc.k[l] = 0.0;
        acc.nan_seen[l] = acc.pos_inf[l] = acc.neg_inf[l] = 0.0;
    }
    for (std::size_t t = 0; t < len; ++t) {
        const double* row = x + t;
        for (std::size_t l = 0; l < L; ++l) {
            const double v = row[l];
            const bool keep = v == v;
            const double d = v - acc.shift[l];
            kahan<Skip>(acc.a[l], acc.ea[l], d, keep);
            kahan<Skip>(acc.b[l], acc.eb[l], d * d, keep);
            kahan<Skip>(acc.s[l], acc.es[l], v, keep);
            acc.lo[l] = (keep && d < acc.lo[l]) ? d : acc.lo[l];
            acc.hi[l] = (keep && d > acc.hi[l]) ? d : acc.hi[l];
            acc.k[l] += keep ? 1.0 : 0.0;
            acc.nan_seen[l] = keep ? acc.nan_seen[l] : 1.0;
            acc.pos_inf[l] = v == inf ? 1.0 : acc.pos_inf[l];
            acc.neg_inf[l] = v == -inf ? 1.0 : acc.neg_inf[l];
        }
    }
}

__attribute__((target_clones("avx2", "default"))) void accumulate_lanes_all(const double* x, std::size_t len,
                                                                             Accumulators<lanes>& acc) noexcept {
    accumulate<lanes, false>(x, len, acc);
}
__attribute__((target_clones("avx2", "default"))) void accumulate_lanes_skip(const double* x, std::size_t len,
                                                                              Accumulators<lanes>& acc) noexcept {
    accumulate<lanes, true>(x, len, acc);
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
    double m;          // divisor count
    bool location;     // mean, minimum, maximum
    bool spread;       // variance and standard deviation
    double count;      // the count output
};

template <std::size_t L>
inline void emit(const Accumulators<L>& acc, std::size_t l, const Usable& u, const MultiOutputs& out,
                 std::size_t at) noexcept {
    const double m = u.m;
    if (double* o = out[static_cast<std::size_t>(Stat::mean)]) {
        double mean = acc.s[l] / m;
        // The compensation of a sum that met an infinity is NaN; the mean of
        // the window's values is the infinity it holds (NaN with both signs).
        if (acc.pos_inf[l] != 0.0 || acc.neg_inf[l] != 0.0)
            mean = (acc.pos_inf[l] != 0.0 && acc.neg_inf[l] != 0.0) ? nan : (acc.pos_inf[l] != 0.0 ? inf : -inf);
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
    if (double* o = out[static_cast<std::size_t>(Stat::min)]) o[at] = u.location ? acc.shift[l] + acc.lo[l] : nan;
    if (double* o = out[static_cast<std::size_t>(Stat::max)]) o[at] = u.location ? acc.shift[l] + acc.hi[l] : nan;
}

// Trailing windows: every window has the full length w.
void trailing(std::span<const double> x, const MultiConfig& cfg, const MultiOutputs& out) {
    const std::size_t w = cfg.window;
    const std::size_t windows = x.size() - w + 1;
    const bool propagate = cfg.nan_policy == NanPolicy::propagate;
    const double required = static_cast<double>(cfg.min_periods != 0 ? cfg.min_periods : w);
    const auto usable = [&](double k, bool had_nan) {
        if (propagate) {
            // min_periods plays no part: a window is whole or NaN.
            if (had_nan) return Usable{static_cast<double>(w), false, false, nan};
            return Usable{static_cast<double>(w), true, true, static_cast<double>(w)};
        }
        return Usable{k, k >= required, k >= std::max(required, 2.0), k};
    };
    const double* data = x.data();
    std::size_t i = 0;
    if (windows >= lanes) {
        Accumulators<lanes> acc;
        for (; i + lanes <= windows; i += lanes) {
            for (std::size_t l = 0; l < lanes; ++l) acc.shift[l] = window_shift(data + i + l, w);
            if (propagate) accumulate_lanes_all(data + i, w, acc);
            else accumulate_lanes_skip(data + i, w, acc);
            for (std::size_t l = 0; l < lanes; ++l) emit(acc, l, usable(acc.k[l], acc.nan_seen[l] != 0.0), out, i + l);
        }
    }
    Accumulators<1> one;
    for (; i < windows; ++i) {
        one.shift[0] = window_shift(data + i, w);
        if (propagate) accumulate<1, false>(data + i, w, one);
        else accumulate<1, true>(data + i, w, one);
        emit(one, 0, usable(one.k[0], one.nan_seen[0] != 0.0), out, i);
    }
}

// Centered windows: x[i - h] ... x[i + h] with h = floor(w / 2), cut at the
// ends of the series.
void centered(std::span<const double> x, const MultiConfig& cfg, const MultiOutputs& out) {
    const std::size_t n = x.size();
    const std::size_t h = cfg.window / 2;
    const bool propagate = cfg.nan_policy == NanPolicy::propagate;
    const auto usable = [&](double k, double positions) {
        const double required = cfg.min_periods != 0 ? static_cast<double>(cfg.min_periods) : positions;
        const bool whole = k == positions || !propagate;
        const bool location = whole && k >= required;
        return Usable{k, location, location && k >= 2.0, k};
    };
    const double* data = x.data();
    Accumulators<1> one;
    const auto single = [&](std::size_t i) {
        const std::size_t lo = i > h ? i - h : 0;
        const std::size_t hi = (n - 1 - i) > h ? i + h : n - 1;
        const std::size_t len = hi - lo + 1;
        one.shift[0] = window_shift(data + lo, len);
        accumulate<1, true>(data + lo, len, one);
        emit(one, 0, usable(one.k[0], static_cast<double>(len)), out, i);
    };
    // Away from the ends every window spans 2h + 1 positions (h < n here).
    if (h >= n || 2 * h + lanes >= n) {
        for (std::size_t i = 0; i < n; ++i) single(i);
        return;
    }
    const std::size_t span = 2 * h + 1;
    const std::size_t full = n - 2 * h;  // windows that start at 0 ... full - 1
    for (std::size_t i = 0; i < h; ++i) single(i);
    Accumulators<lanes> acc;
    std::size_t s = 0;
    for (; s + lanes <= full; s += lanes) {
        for (std::size_t l = 0; l < lanes; ++l) acc.shift[l] = window_shift(data + s + l, span);
        accumulate_lanes_skip(data + s, span, acc);
        for (std::size_t l = 0; l < lanes; ++l) emit(acc, l, usable(acc.k[l], static_cast<double>(span)), out, s + l + h);
    }
    for (; s < full; ++s) single(s + h);
    for (std::size_t i = n - h; i < n; ++i) single(i);
}

}  // namespace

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
