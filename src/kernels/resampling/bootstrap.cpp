// The basic bootstrap: mean, percentile intervals of the mean, median and
// population std, the standard error and variance of a statistic, and the
// paired-resample correlation interval.
#include "kernels/resampling/bootstrap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "core/ieee.hpp"
#include "core/pool.hpp"
#include "core/sums.hpp"
#include "kernels/quantile/order_statistics.hpp"

namespace tarnel::resampling {

std::optional<Failure> check_count(std::uint64_t count, const char* name) {
    if (count <= max_resamples) return std::nullopt;
    return value_error(std::string(name) + " is too large (at most " + std::to_string(max_resamples) + ")");
}

Stat parse_stat(std::string_view stat) noexcept {
    if (stat == "mean") return Stat::mean;
    if (stat == "median") return Stat::median;
    if (stat == "std") return Stat::std;
    return Stat::unknown;
}

// ---------------------------------------------------------------------------
// Intervals

void sort_draws(std::vector<double>& draws) {
    std::stable_sort(draws.begin(), draws.end(), [](double a, double b) { return a < b; });
}

namespace {

// floor(...) of a position as a signed index: saturating, NaN to 0, then
// clamped into the draws.
std::size_t clamp_position(double h, std::size_t count) noexcept {
    std::int64_t k = 0;
    if (std::isnan(h)) k = 0;
    else if (h >= 9223372036854775808.0) k = std::numeric_limits<std::int64_t>::max();
    else if (h < -9223372036854775808.0) k = std::numeric_limits<std::int64_t>::min();
    else k = static_cast<std::int64_t>(h);
    if (k < 0) k = 0;
    const auto last = static_cast<std::int64_t>(count - 1);
    return static_cast<std::size_t>(std::min(k, last));
}

}  // namespace

std::pair<double, double> percentile_bounds(std::span<const double> sorted, double conf) {
    const auto count = static_cast<double>(sorted.size());
    const double a = (1.0 - conf) * 0.5;
    const double lo = std::floor(a * count);
    const double hi = std::floor((1.0 - a) * count);
    return {sorted[clamp_position(lo, sorted.size())], sorted[clamp_position(hi, sorted.size())]};
}

Triple percentile_interval(std::vector<double>& draws, double conf) {
    const double estimate = sums::sequential_sum(draws) / static_cast<double>(draws.size());
    // A NaN draw has no place in the order of the others: the bounds are as
    // undefined as the estimate it already made NaN.
    if (contains_nan(draws)) return {estimate, nan, nan};
    sort_draws(draws);
    const auto [lower, upper] = percentile_bounds(draws, conf);
    return {estimate, lower, upper};
}

double interpolated_quantile(std::span<const double> v, double q) noexcept {
    const std::size_t m = v.size();
    if (q <= 0.0) return v[0];
    if (q >= 1.0) return v[m - 1];
    const double pos = q * static_cast<double>(m - 1);
    // q lies in (0, 1) here, or is NaN, which position_to_index sends to 0.
    const std::size_t lo = quantile::position_to_index(std::floor(pos));
    const std::size_t hi = quantile::position_to_index(std::ceil(pos));
    if (lo == hi) return v[lo];
    const double f = pos - static_cast<double>(lo);
    return f * v[hi] + (1.0 - f) * v[lo];
}

double median_of(std::span<double> work) {
    if (contains_nan(work)) return nan;
    return quantile::median_select(work);
}

// ---------------------------------------------------------------------------
// Draws

namespace {

constexpr Triple nan_triple{nan, nan, nan};

// draws[b] = body(generator of resample b) for b in [0, B).
template <class Body>
std::vector<double> draw_all(std::uint64_t B, std::size_t n, std::uint64_t seed, Body&& body) {
    std::vector<double> draws(B);
    pool::for_each_index(
        B, [&](std::size_t b) {
            Pcg64 g = resample_generator(seed, b);
            draws[b] = body(g);
        },
        resample_grain(n));
    return draws;
}

// The same with a per-task buffer of n doubles.
template <class Body>
std::vector<double> draw_all_with_buffer(std::uint64_t B, std::size_t n, std::uint64_t seed, Body&& body) {
    std::vector<double> draws(B);
    pool::for_each_index_with_scratch(
        B, [n] { return std::vector<double>(n); },
        [&](std::size_t b, std::vector<double>& buffer) {
            Pcg64 g = resample_generator(seed, b);
            draws[b] = body(g, buffer);
        },
        resample_grain(n));
    return draws;
}

std::vector<double> mean_draws(std::span<const double> x, std::uint64_t B, std::uint64_t seed) {
    return draw_all(B, x.size(), seed, [x](Pcg64& g) { return resample_mean(x, g); });
}

// Median draws by counting: x is ranked once (NaN last), a resample is then a
// histogram over the ranks, and its middle order statistics are read off the
// running count.  This gives the values a sort of the resample would put in
// the middle, at O(n) per resample with no comparisons.
struct RankedSample {
    std::vector<double> sorted;      // x ascending, NaN last
    std::vector<std::uint32_t> rank; // rank[i]: position of x[i] in `sorted`
    std::size_t ordered = 0;         // values before the NaN
};

RankedSample rank_sample(std::span<const double> x) {
    const std::size_t n = x.size();
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::sort(order.begin(), order.end(), [x](std::uint32_t i, std::uint32_t j) {
        const double a = x[i], b = x[j];
        const bool na = std::isnan(a), nb = std::isnan(b);
        if (na || nb) return !na && nb ? true : (na == nb && i < j);
        if (a != b) return a < b;
        if (std::signbit(a) != std::signbit(b)) return std::signbit(a);
        return i < j;
    });
    RankedSample r;
    r.sorted.resize(n);
    r.rank.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        r.sorted[k] = x[order[k]];
        r.rank[order[k]] = static_cast<std::uint32_t>(k);
        if (!std::isnan(r.sorted[k])) r.ordered = k + 1;
    }
    return r;
}

}  // namespace

std::vector<double> median_draws(std::span<const double> x, std::uint64_t B, std::uint64_t seed) {
    const std::size_t n = x.size();
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        return draw_all_with_buffer(B, n, seed, [x](Pcg64& g, std::vector<double>& values) {
            gather_resample(x, g, values);
            return median_of(values);
        });
    }
    const RankedSample ranked = rank_sample(x);
    std::vector<double> draws(B);
    pool::for_each_index_with_scratch(
        B, [n] { return std::vector<std::uint32_t>(n); },
        [&](std::size_t b, std::vector<std::uint32_t>& count) {
            Pcg64 g = resample_generator(seed, b);
            std::fill(count.begin(), count.end(), 0u);
            std::uint32_t highest = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const std::uint32_t r = ranked.rank[uniform_index(g, n)];
                ++count[r];
                highest = std::max(highest, r);
            }
            if (highest >= ranked.ordered) {  // the resample holds a NaN
                draws[b] = nan;
                return;
            }
            // Order statistic k is the first rank whose running count exceeds k.
            const std::size_t k = n % 2 == 1 ? n / 2 : n / 2 - 1;
            std::size_t r = 0, seen = count[0];
            while (seen <= k) seen += count[++r];
            const double lower = ranked.sorted[r];
            if (n % 2 == 1) {
                draws[b] = lower;
                return;
            }
            while (seen <= k + 1) seen += count[++r];
            draws[b] = (lower + ranked.sorted[r]) * 0.5;
        },
        resample_grain(n));
    return draws;
}

namespace {

// One-pass population std: S2/n - (S1/n)^2, clamped to 0 below.
std::vector<double> population_std_draws(std::span<const double> x, std::uint64_t B, std::uint64_t seed) {
    return draw_all(B, x.size(), seed, [x](Pcg64& g) {
        const std::uint64_t n = x.size();
        double s1 = 0.0, s2 = 0.0;
        for (std::uint64_t j = 0; j < n; ++j) {
            const double v = x[uniform_index(g, n)];
            s1 += v;
            s2 += v * v;
        }
        const double dn = static_cast<double>(n);
        const double m = s1 / dn;
        const double var = s2 / dn - m * m;
        if (var > 0.0) return std::sqrt(var);
        return var <= 0.0 ? 0.0 : nan;
    });
}

// The draws of bootstrap_ci and bootstrap_ci_with_draws, or the stat error.
Outcome<std::vector<double>> interval_draws(std::span<const double> x, std::string_view stat, std::uint64_t B,
                                            std::uint64_t seed) {
    const Stat s = parse_stat(stat);
    if (s == Stat::unknown) return value_error(unsupported_stat);
    if (auto f = check_count(B, "n_resamples")) return *f;
    switch (s) {
        case Stat::std: return population_std_draws(x, B, seed);
        case Stat::median: return median_draws(x, B, seed);
        default: return mean_draws(x, B, seed);
    }
}

// Standard error of the draws of a statistic; an unknown name makes every
// draw NaN.
Outcome<double> standard_error(std::span<const double> x, std::string_view stat, std::uint64_t B,
                               std::uint64_t seed) {
    if (x.empty() || B == 0) return nan;
    if (auto f = check_count(B, "n_resamples")) return *f;
    std::vector<double> draws;
    switch (parse_stat(stat)) {
        case Stat::median: draws = median_draws(x, B, seed); break;
        case Stat::mean:
            draws = draw_all_with_buffer(B, x.size(), seed, [x](Pcg64& g, std::vector<double>& values) {
                gather_resample(x, g, values);
                return sums::sequential_sum(values) / static_cast<double>(values.size());
            });
            break;
        case Stat::std:
            draws = draw_all_with_buffer(B, x.size(), seed, [x](Pcg64& g, std::vector<double>& values) {
                gather_resample(x, g, values);
                return std::sqrt(sums::sample_variance(values));
            });
            break;
        case Stat::unknown: return nan;
    }
    const double m = sums::sequential_sum(draws) / static_cast<double>(B);
    return std::sqrt(sums::squared_deviations(draws, m) / static_cast<double>(B > 1 ? B - 1 : 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// The functions

Outcome<double> bootstrap_mean(std::span<const double> x, std::uint64_t n_resamples, Seed random_state) {
    if (x.empty() || n_resamples == 0) return nan;
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    const std::vector<double> draws = mean_draws(x, n_resamples, random_state.value_or(0));
    return sums::sequential_sum(draws) / static_cast<double>(n_resamples);
}

Outcome<Triple> bootstrap_mean_ci(std::span<const double> x, std::uint64_t n_resamples, double conf,
                                  Seed random_state) {
    if (x.empty() || n_resamples == 0) return nan_triple;
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    std::vector<double> draws = mean_draws(x, n_resamples, random_state.value_or(0));
    return percentile_interval(draws, conf);
}

Outcome<Triple> bootstrap_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             double conf, Seed random_state) {
    if (x.empty() || n_resamples == 0) return nan_triple;
    return interval_draws(x, stat, n_resamples, random_state.value_or(0))
        .and_then([conf](std::vector<double>&& draws) { return percentile_interval(draws, conf); });
}

Outcome<std::tuple<double, double, double, std::vector<double>>> bootstrap_ci_with_draws(
    std::span<const double> x, std::string_view stat, std::uint64_t n_resamples, double conf, Seed random_state) {
    using Result = std::tuple<double, double, double, std::vector<double>>;
    if (x.empty() || n_resamples == 0) return Result{nan, nan, nan, {}};
    return interval_draws(x, stat, n_resamples, random_state.value_or(0))
        .and_then([conf](std::vector<double>&& draws) {
            std::vector<double> sorted = draws;
            const auto [estimate, lower, upper] = percentile_interval(sorted, conf);
            return Result{estimate, lower, upper, std::move(draws)};
        });
}

Outcome<double> bootstrap_se(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             Seed random_state) {
    return standard_error(x, stat, n_resamples, random_state.value_or(0));
}

Outcome<double> bootstrap_var(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                              Seed random_state) {
    return standard_error(x, stat, n_resamples, random_state.value_or(0)).and_then([](double se) {
        return se * se;
    });
}

Outcome<Triple> bootstrap_corr(std::span<const double> x, std::span<const double> y, std::uint64_t n_resamples,
                               double conf, Seed random_state) {
    const std::size_t n = x.size();
    if (n_resamples == 0 || n == 0 || y.size() != n) return nan_triple;
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    std::vector<double> draws = draw_all(n_resamples, n, random_state.value_or(0), [x, y](Pcg64& g) {
        const std::uint64_t n = x.size();
        double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
        for (std::uint64_t j = 0; j < n; ++j) {
            const std::size_t i = uniform_index(g, n);
            const double a = x[i], b = y[i];
            sx += a;
            sy += b;
            sxx += a * a;
            syy += b * b;
            sxy += a * b;
        }
        const double dn = static_cast<double>(n);
        const double mx = sx / dn, my = sy / dn;
        const double vx = sxx / dn - mx * mx;
        const double vy = syy / dn - my * my;
        if (vx <= 0.0 || vy <= 0.0) return nan;
        return (sxy / dn - mx * my) / std::sqrt(vx * vy);
    });
    std::erase_if(draws, [](double d) { return !std::isfinite(d); });
    if (draws.empty()) return nan_triple;
    return percentile_interval(draws, conf);
}

}  // namespace tarnel::resampling
