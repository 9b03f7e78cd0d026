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
#include "core/sort.hpp"
#include "core/pool.hpp"
#include "core/sums.hpp"
#include "core/unit_scale.hpp"
#include "kernels/quantile/order_statistics.hpp"

namespace tarnel::resampling {

// Returns nothing when count is within max_resamples, otherwise a value error naming the parameter
// and the limit, as in "n_resamples is too large (at most ...)".
std::optional<Failure> check_count(std::uint64_t count, const char* name) {
    if (count <= max_resamples) return std::nullopt;
    return value_error(std::string(name) + " is too large (at most " + std::to_string(max_resamples) + ")");
}

std::optional<Failure> check_conf(double conf) {
    // Outside (0, 1) the tail share (1 - conf) / 2 is no probability: 1 or more
    // would silently give the extreme draws, less than 0 a reversed interval.
    if (conf > 0.0 && conf < 1.0) return std::nullopt;
    return value_error("conf must be in (0, 1)");
}

// Exact, case-sensitive matches only. Any other name maps to Stat::unknown, which interval_draws
// turns into an error and standard_error_draws turns into a NaN result.
Stat parse_stat(std::string_view stat) noexcept {
    if (stat == "mean") return Stat::mean;
    if (stat == "median") return Stat::median;
    if (stat == "std") return Stat::std;
    return Stat::unknown;
}

// ---------------------------------------------------------------------------
// Intervals

void sort_draws(std::vector<double>& draws) {
    // Only reached from percentile_interval, after its NaN guard, so the draws ordered here hold
    // no NaN.
    core::sort_stable(draws);
}

namespace {

// floor(...) of a position as a signed index: saturating, NaN to 0, then
// clamped into the draws.
std::size_t clamp_position(double h, std::size_t count) noexcept {
    // Traces: NaN gives 0, -3.0 gives 0, 1e30 saturates to the int64 maximum, and every index is
    // then cut to count - 1. With count 1000, h = 1000 gives 999.
    std::int64_t k = 0;
    if (std::isnan(h)) k = 0;
    else if (h >= 9223372036854775808.0) k = std::numeric_limits<std::int64_t>::max();
    else if (h < -9223372036854775808.0) k = std::numeric_limits<std::int64_t>::min();
    else k = static_cast<std::int64_t>(h);
    if (k < 0) k = 0;
    // count must be at least 1, or count - 1 wraps around.
    const auto last = static_cast<std::int64_t>(count - 1);
    return static_cast<std::size_t>(std::min(k, last));
}

}  // namespace

std::pair<double, double> percentile_bounds(std::span<const double> sorted, double conf) {
    const auto count = static_cast<double>(sorted.size());
    // The tail share on each side. With conf 0.5 and 100 draws, a = 0.25, so lo = 25 and hi = 75,
    // and the bounds are sorted[25] and sorted[75].
    const double a = (1.0 - conf) * 0.5;
    const double lo = std::floor(a * count);
    // For conf close enough to 1 that 1 - a rounds to 1.0 (a = 2^-54), hi equals the count, and
    // clamp_position brings it back to the last draw.
    const double hi = std::floor((1.0 - a) * count);
    return {sorted[clamp_position(lo, sorted.size())], sorted[clamp_position(hi, sorted.size())]};
}

Triple percentile_interval(std::vector<double>& draws, double conf) {
    // Taken before sort_draws permutes the vector, so the draws are summed in resample order and
    // the estimate does not depend on the sort.
    const double estimate = sums::sequential_sum(draws) / static_cast<double>(draws.size());
    // A NaN draw has no place in the order of the others: the bounds are as
    // undefined as the estimate it already made NaN.
    if (contains_nan(draws)) return {estimate, nan, nan};
    sort_draws(draws);
    const auto [lower, upper] = percentile_bounds(draws, conf);
    return {estimate, lower, upper};
}

// Requires a non-empty v, sorted. For 5 values and q = 0.3, pos = 1.2, lo = 1, hi = 2 and f = 0.2,
// which gives 0.2*v[2] + 0.8*v[1]. Positions that land on an index return that element as it
// stands.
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

// The NaN guard for one resample. On success work is left permuted by the selection.
double median_of(std::span<double> work) {
    if (contains_nan(work)) return nan;
    return quantile::median_select(work);
}

// ---------------------------------------------------------------------------
// Draws

namespace {

constexpr Triple nan_triple{nan, nan, nan};

// draws[k] = body(generator of resample first + k) over a resolved range.
template <class Body>
std::vector<double> draw_all(const Resamples& range, std::size_t n, std::uint64_t seed, Body&& body) {
    std::vector<double> draws(range.count());
    for_each_resample(range, resample_grain(n), [&](std::uint64_t b, std::size_t k) {
        Pcg64 g = resample_generator(seed, b);
        draws[k] = body(g);
    });
    return draws;
}

// The same with a per-task buffer of n doubles.
template <class Body>
std::vector<double> draw_all_with_buffer(const Resamples& range, std::size_t n, std::uint64_t seed, Body&& body) {
    std::vector<double> draws(range.count());
    for_each_resample_with_scratch(
        range, resample_grain(n), [n] { return std::vector<double>(n); },
        [&](std::uint64_t b, std::size_t k, std::vector<double>& buffer) {
            Pcg64 g = resample_generator(seed, b);
            draws[k] = body(g, buffer);
        });
    return draws;
}

std::vector<double> mean_draws(std::span<const double> x, const Resamples& range, std::uint64_t seed) {
    return draw_all(range, x.size(), seed, [x](Pcg64& g) { return resample_mean(x, g); });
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

// Example: x = {3, NaN, 1, 3} gives order {2, 0, 3, 1}, sorted {1, 3, 3, NaN}, rank {1, 3, 0, 2}
// and ordered 3. Equal values keep their positions' order, so every index has a distinct rank.
RankedSample rank_sample(std::span<const double> x) {
    const std::size_t n = x.size();
    // Total order with every NaN last; equal values by position.
    const std::vector<std::uint32_t> order = core::stable_order_by<std::uint32_t>(
        x, [](double v) { return core::nan_last(v, core::total_order_key(v)); });
    RankedSample r;
    r.sorted.resize(n);
    r.rank.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        r.sorted[k] = x[order[k]];
        // rank is the inverse of order, so ranked.sorted[rank[i]] == x[i].
        r.rank[order[k]] = static_cast<std::uint32_t>(k);
        // NaN sort last, so the final non-NaN slot leaves ordered as the count of values that are
        // not NaN.
        if (!std::isnan(r.sorted[k])) r.ordered = k + 1;
    }
    return r;
}

}  // namespace

std::vector<double> median_draws(std::span<const double> x, const Resamples& range, std::uint64_t seed) {
    const std::size_t n = x.size();
    // Ranks and counts are 32-bit, which holds ranks up to n - 1 only while n fits. Larger samples
    // fall back to gathering each resample and selecting its median.
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        return draw_all_with_buffer(range, n, seed, [x](Pcg64& g, std::vector<double>& values) {
            gather_resample(x, g, values);
            return median_of(values);
        });
    }
    // With no resamples there is nothing to count, and the O(n log n) ranking is skipped.
    if (range.count() == 0) return {};
    const RankedSample ranked = rank_sample(x);
    std::vector<double> draws(range.count());
    for_each_resample_with_scratch(
        range, resample_grain(n), [n] { return std::vector<std::uint32_t>(n); },
        [&](std::uint64_t b, std::size_t slot, std::vector<std::uint32_t>& count) {
            Pcg64 g = resample_generator(seed, b);
            // Cleared for each resample so that the histogram counts only this resample's n picks.
            std::fill(count.begin(), count.end(), 0u);
            std::uint32_t highest = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const std::uint32_t r = ranked.rank[uniform_index(g, n)];
                ++count[r];
                // NaN ranks are all at least ranked.ordered, so the highest rank drawn tells
                // whether any NaN was picked without testing values.
                highest = std::max(highest, r);
            }
            if (highest >= ranked.ordered) {  // the resample holds a NaN
                draws[slot] = nan;
                return;
            }
            // Order statistic k is the first rank whose running count exceeds k.
            const std::size_t k = n % 2 == 1 ? n / 2 : n / 2 - 1;
            // Example with n = 4 and count {2, 0, 1, 1}: k = 1, and the first loop stops at r = 0
            // with seen = 2. The second loop passes r = 1 (seen 2) and stops at r = 2 (seen 3).
            // The median is therefore (sorted[0] + sorted[2]) * 0.5, the middle pair of the
            // resample {s0, s0, s2, s3}.
            std::size_t r = 0, seen = count[0];
            while (seen <= k) seen += count[++r];
            const double lower = ranked.sorted[r];
            if (n % 2 == 1) {
                draws[slot] = lower;
                return;
            }
            while (seen <= k + 1) seen += count[++r];
            // The same (a + b) * 0.5 form as median_sorted, so the counted median matches a sort
            // of the resample bit for bit.
            draws[slot] = (lower + ranked.sorted[r]) * 0.5;
        });
    return draws;
}

namespace {

// One-pass population std: S2/n - (S1/n)^2, clamped to 0 below.
std::vector<double> population_std_draws(std::span<const double> x, const Resamples& range, std::uint64_t seed) {
    return draw_all(range, x.size(), seed, [x](Pcg64& g) {
        const std::uint64_t n = x.size();
        double s1 = 0.0, s2 = 0.0;
        for (std::uint64_t j = 0; j < n; ++j) {
            const double v = x[uniform_index(g, n)];
            s1 += v;
            s2 += v * v;
        }
        const double dn = static_cast<double>(n);
        const double m = s1 / dn;
        // The one-pass difference can fall just below zero by rounding when the resampled values
        // are (nearly) equal.
        const double var = s2 / dn - m * m;
        if (var > 0.0) return std::sqrt(var);
        // Only a NaN variance fails both tests and gives NaN. An infinite variance yields an
        // infinite draw through the branch above.
        return var <= 0.0 ? 0.0 : nan;
    });
}

// The draws of bootstrap_ci and bootstrap_ci_with_draws, or the stat error.
template <class R>
Outcome<Plan<R>> interval_draws(Resamples range, std::span<const double> x, std::string_view stat, std::uint64_t B,
                                double conf, std::uint64_t seed) {
    // The checks run in a fixed order (stat, count, conf, range), so with several bad arguments
    // the stat error is the one reported.
    const Stat s = parse_stat(stat);
    if (s == Stat::unknown) return value_error(unsupported_stat);
    if (auto f = check_count(B, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    if (auto f = range.resolve(B)) return *f;
    Plan<R> plan{.total = B};
    switch (s) {
        case Stat::std: plan.draws = population_std_draws(x, range, seed); break;
        case Stat::median: plan.draws = median_draws(x, range, seed); break;
        // Stat::mean lands here, the only other value left after unknown was rejected.
        default: plan.draws = mean_draws(x, range, seed); break;
    }
    return plan;
}

// The draws of the standard error of a statistic; an unknown name makes
// every draw NaN, and so the result, which needs no draws then.
Outcome<Plan<double>> standard_error_draws(Resamples range, std::span<const double> x, std::string_view stat,
                                           std::uint64_t B, std::uint64_t seed) {
    // Settled before any validation, so an empty x or B of 0 gives NaN even with an over-limit
    // count.
    if (x.empty() || B == 0) return Plan<double>{.settled = nan};
    if (auto f = check_count(B, "n_resamples")) return *f;
    if (auto f = range.resolve(B)) return *f;
    Plan<double> plan{.total = B};
    switch (parse_stat(stat)) {
        case Stat::median: plan.draws = median_draws(x, range, seed); break;
        case Stat::mean:
            // Unlike mean_draws, each resample is gathered into the buffer and then summed.
            plan.draws = draw_all_with_buffer(range, x.size(), seed, [x](Pcg64& g, std::vector<double>& values) {
                gather_resample(x, g, values);
                return sums::sequential_sum(values) / static_cast<double>(values.size());
            });
            break;
        case Stat::std:
            plan.draws = draw_all_with_buffer(range, x.size(), seed, [x](Pcg64& g, std::vector<double>& values) {
                gather_resample(x, g, values);
                return std::sqrt(sums::sample_variance(values));
            });
            break;
        case Stat::unknown: return Plan<double>{.settled = nan};
    }
    return plan;
}

// The sample standard deviation of the draws, with B - 1 in the divisor and 1 when there is a
// single draw. Draws {1, 3} give m = 2, squared deviations 2, and a result of sqrt(2).
double standard_error(const std::vector<double>& draws) {
    const std::size_t B = draws.size();
    const double m = sums::sequential_sum(draws) / static_cast<double>(B);
    return std::sqrt(sums::squared_deviations(draws, m) / static_cast<double>(B > 1 ? B - 1 : 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// The functions

Outcome<Plan<double>> bootstrap_mean_plan(Resamples range, std::span<const double> x, std::uint64_t n_resamples,
                                          Seed random_state) {
    // Empty data or no resamples settle to NaN before the count check runs.
    if (x.empty() || n_resamples == 0) return Plan<double>{.settled = nan};
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = range.resolve(n_resamples)) return *f;
    // An absent seed means seed 0, so unseeded calls repeat their draws.
    return Plan<double>{.draws = mean_draws(x, range, random_state.value_or(0)), .total = n_resamples};
}

double bootstrap_mean_finish(std::vector<double>&& draws, std::span<const double>, std::uint64_t n_resamples, Seed) {
    // Divides by n_resamples, the full resample count, not by the size of the draws vector.
    return sums::sequential_sum(draws) / static_cast<double>(n_resamples);
}

Outcome<double> bootstrap_mean(std::span<const double> x, std::uint64_t n_resamples, Seed random_state) {
    return single_call<bootstrap_mean_plan, bootstrap_mean_finish>(x, n_resamples, random_state);
}

Outcome<Plan<Triple>> bootstrap_mean_ci_plan(Resamples range, std::span<const double> x, std::uint64_t n_resamples,
                                             double conf, Seed random_state) {
    if (x.empty() || n_resamples == 0) return Plan<Triple>{.settled = nan_triple};
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    if (auto f = range.resolve(n_resamples)) return *f;
    return Plan<Triple>{.draws = mean_draws(x, range, random_state.value_or(0)), .total = n_resamples};
}

Triple bootstrap_mean_ci_finish(std::vector<double>&& draws, std::span<const double>, std::uint64_t, double conf,
                                Seed) {
    return percentile_interval(draws, conf);
}

Outcome<Triple> bootstrap_mean_ci(std::span<const double> x, std::uint64_t n_resamples, double conf,
                                  Seed random_state) {
    return single_call<bootstrap_mean_ci_plan, bootstrap_mean_ci_finish>(x, n_resamples, conf, random_state);
}

Outcome<Plan<Triple>> bootstrap_ci_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                        std::uint64_t n_resamples, double conf, Seed random_state) {
    if (x.empty() || n_resamples == 0) return Plan<Triple>{.settled = nan_triple};
    return interval_draws<Triple>(range, x, stat, n_resamples, conf, random_state.value_or(0));
}

Triple bootstrap_ci_finish(std::vector<double>&& draws, std::span<const double>, std::string_view, std::uint64_t,
                           double conf, Seed) {
    return percentile_interval(draws, conf);
}

Outcome<Triple> bootstrap_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             double conf, Seed random_state) {
    return single_call<bootstrap_ci_plan, bootstrap_ci_finish>(x, stat, n_resamples, conf, random_state);
}

Outcome<Plan<WithDraws>> bootstrap_ci_with_draws_plan(Resamples range, std::span<const double> x,
                                                      std::string_view stat, std::uint64_t n_resamples, double conf,
                                                      Seed random_state) {
    // The settled result carries an empty draws vector.
    if (x.empty() || n_resamples == 0) return Plan<WithDraws>{.settled = WithDraws{nan, nan, nan, {}}};
    return interval_draws<WithDraws>(range, x, stat, n_resamples, conf, random_state.value_or(0));
}

WithDraws bootstrap_ci_with_draws_finish(std::vector<double>&& draws, std::span<const double>, std::string_view,
                                         std::uint64_t, double conf, Seed) {
    // percentile_interval sorts its argument, so it gets a copy, and the returned draws keep their
    // resample order.
    std::vector<double> sorted = draws;
    const auto [estimate, lower, upper] = percentile_interval(sorted, conf);
    return WithDraws{estimate, lower, upper, std::move(draws)};
}

Outcome<WithDraws> bootstrap_ci_with_draws(std::span<const double> x, std::string_view stat,
                                           std::uint64_t n_resamples, double conf, Seed random_state) {
    return single_call<bootstrap_ci_with_draws_plan, bootstrap_ci_with_draws_finish>(x, stat, n_resamples, conf,
                                                                                    random_state);
}

Outcome<Plan<double>> bootstrap_se_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                        std::uint64_t n_resamples, Seed random_state) {
    return standard_error_draws(range, x, stat, n_resamples, random_state.value_or(0));
}

double bootstrap_se_finish(std::vector<double>&& draws, std::span<const double>, std::string_view, std::uint64_t,
                           Seed) {
    return standard_error(draws);
}

Outcome<double> bootstrap_se(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             Seed random_state) {
    return single_call<bootstrap_se_plan, bootstrap_se_finish>(x, stat, n_resamples, random_state);
}

Outcome<Plan<double>> bootstrap_var_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                         std::uint64_t n_resamples, Seed random_state) {
    // The square of the standard error: a NaN standard error stays NaN.
    return standard_error_draws(range, x, stat, n_resamples, random_state.value_or(0))
        .and_then([](Plan<double>&& plan) {
            if (plan.settled) *plan.settled = *plan.settled * *plan.settled;
            return std::move(plan);
        });
}

double bootstrap_var_finish(std::vector<double>&& draws, std::span<const double>, std::string_view, std::uint64_t,
                            Seed) {
    const double se = standard_error(draws);
    return se * se;
}

Outcome<double> bootstrap_var(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                              Seed random_state) {
    return single_call<bootstrap_var_plan, bootstrap_var_finish>(x, stat, n_resamples, random_state);
}

Outcome<Plan<Triple>> bootstrap_corr_plan(Resamples range, std::span<const double> x, std::span<const double> y,
                                          std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::size_t n = x.size();
    // Mismatched lengths settle to a NaN triple here instead of raising an error.
    if (n_resamples == 0 || n == 0 || y.size() != n) return Plan<Triple>{.settled = nan_triple};
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    if (auto f = range.resolve(n_resamples)) return *f;
    // Data beyond about 1e+-60 are resampled multiplied by a power of two
    // (exact, and r does not depend on it), so that no sum of squares
    // overflows or loses its digits below the normal range.
    const core::ScaledView xs(x, core::unit_scale_outside(x, core::one_pass_band));
    const core::ScaledView ys(y, core::unit_scale_outside(y, core::one_pass_band));
    // x and y here are the scaled views and shadow the parameters. A single index i is drawn per
    // step and used in both series, which keeps pairs together.
    std::vector<double> draws = draw_all(range, n, random_state.value_or(0), [x = xs.values(), y = ys.values()](Pcg64& g) {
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
        // One-pass population variances of the resample. A resample whose values are all equal
        // makes one of them zero or negative.
        const double vx = sxx / dn - mx * mx;
        const double vy = syy / dn - my * my;
        // Degenerate resamples give a NaN draw instead of dividing by a zero or negative spread.
        if (vx <= 0.0 || vy <= 0.0) return nan;
        return (sxy / dn - mx * my) / std::sqrt(vx * vy);
    });
    return Plan<Triple>{.draws = std::move(draws), .total = n_resamples};
}

Triple bootstrap_corr_finish(std::vector<double>&& draws, std::span<const double>, std::span<const double>,
                             std::uint64_t, double conf, Seed) {
    // NaN and infinite draws are dropped, so the estimate and bounds come from the surviving draws
    // only. For example, 10 NaN draws out of 1000 leave the percentile positions computed over
    // 990.
    std::erase_if(draws, [](double d) { return !std::isfinite(d); });
    if (draws.empty()) return nan_triple;
    return percentile_interval(draws, conf);
}

Outcome<Triple> bootstrap_corr(std::span<const double> x, std::span<const double> y, std::uint64_t n_resamples,
                               double conf, Seed random_state) {
    return single_call<bootstrap_corr_plan, bootstrap_corr_finish>(x, y, n_resamples, conf, random_state);
}

}  // namespace tarnel::resampling
