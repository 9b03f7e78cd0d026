// Trimmed and winsorized means and the trimmed standard deviation.
//
// All of them work on the sorted values and add them in ascending order, one
// accumulator: the order of the additions is part of the result.
#include <cmath>
#include <limits>
#include <vector>

#include "kernels/quantile/order_statistics.hpp"
#include "kernels/robust/robust.hpp"
#include "core/sums.hpp"
#include "core/ieee.hpp"
#include "core/sort.hpp"

namespace tarnel::robust {

namespace {


bool valid_proportion(double p) noexcept { return std::isfinite(p) && p >= 0.0 && p < 0.5; }

// Number of values cut from each end.
std::size_t cut_count(double proportion_to_cut, std::size_t n) noexcept {
    return quantile::position_to_index(std::floor(proportion_to_cut * static_cast<double>(n)));
}

// 2g >= n, written so that a saturated g cannot overflow.
bool nothing_left(std::size_t g, std::size_t n) noexcept { return g >= n || n - g <= g; }

Outcome<double> validated_trimmed_mean(const Array1& a, double proportion_to_cut, bool finite_only) {
    if (!valid_proportion(proportion_to_cut)) return value_error("proportion_to_cut must be in the range [0, 0.5)");
    return a.span().and_then([&](std::span<const double> values) {
        std::vector<double> work;
        if (finite_only) {
            work = quantile::finite_values(values);
        } else {
            bool guarded = false;
            work = quantile::copy_unless_nan(values, guarded);
            if (guarded) return nan;
        }
        if (work.empty()) return nan;
        core::sort_total_order(work);
        return trimmed_mean_sorted(work, proportion_to_cut);
    });
}

}  // namespace

double trimmed_mean_sorted(std::span<const double> sorted, double proportion_to_cut) noexcept {
    const std::size_t n = sorted.size();
    const std::size_t g = cut_count(proportion_to_cut, n);
    if (nothing_left(g, n)) return nan;
    const std::size_t kept = n - 2 * g;
    return sums::sequential_sum(sorted.subspan(g, kept)) / static_cast<double>(kept);
}

Outcome<double> trimmed_mean(const Array1& a, double proportion_to_cut) {
    return validated_trimmed_mean(a, proportion_to_cut, false);
}

Outcome<double> trimmed_mean_finite(const Array1& a, double proportion_to_cut) {
    return validated_trimmed_mean(a, proportion_to_cut, true);
}

double trimmed_std(std::span<const double> a, double proportion_to_cut) {
    const std::size_t n = a.size();
    if (n == 0 || !valid_proportion(proportion_to_cut)) return nan;
    bool guarded = false;
    std::vector<double> v = quantile::copy_unless_nan(a, guarded);
    if (guarded) return nan;
    core::sort_total_order(v);
    const std::size_t g = cut_count(proportion_to_cut, n);
    if (nothing_left(g, n)) return nan;
    const std::size_t m = n - 2 * g;
    if (m < 2) return nan;
    const std::span<const double> kept = std::span<const double>(v).subspan(g, m);
    return std::sqrt(sums::sample_variance(kept));
}

Outcome<double> winsorized_mean(std::span<const double> a, double lower_percentile, double upper_percentile) {
    // A NaN percentile names no position at all.  Crossed or equal percentiles
    // keep their NaN result, a negative one acts as 0 and one above 100 as 100.
    if (std::isnan(lower_percentile) || std::isnan(upper_percentile))
        return value_error("winsorize percentiles must not be NaN");
    const std::size_t n = a.size();
    if (upper_percentile <= lower_percentile || n == 0) return nan;
    bool guarded = false;
    std::vector<double> v = quantile::copy_unless_nan(a, guarded);
    if (guarded) return nan;
    core::sort_total_order(v);
    const double lo = quantile::linear_quantile_sorted(v, lower_percentile / 100.0);
    const double hi = quantile::linear_quantile_sorted(v, upper_percentile / 100.0);
    double sum = 0.0;
    for (const double x : v) sum += lo > x ? lo : (hi < x ? hi : x);
    return sum / static_cast<double>(n);
}

}  // namespace tarnel::robust
