/*
 * Percentiles, quartiles and the spread measures built on the selection kernels of
 * order_statistics. Each function copies its input into a scratch vector, applies either the NaN
 * guard or the finite filter, and selects order statistics from that copy, so the caller's data is
 * never permuted. Both quartiles come from one call to linear_quantiles_select, whose second
 * selection reuses the partition left by the first.
 */
#include "kernels/quantile/quantiles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "kernels/quantile/order_statistics.hpp"
#include "core/ieee.hpp"

namespace tarnel::quantile {

namespace {
// Must stay ascending, as linear_quantiles_select requires.
constexpr std::array<double, 2> quartile_fractions = {0.25, 0.75};

// q3 - q1 of values already free of NaN; `work` is scratch.
std::tuple<double, double, double> quartiles_of(std::span<double> work) {
    const std::vector<double> q = linear_quantiles_select(work, quartile_fractions);
    return {q[0], q[1], q[1] - q[0]};
}
}  // namespace

Outcome<double> percentile(const Array1& a, double q) {
    // Written as a negated test so that a NaN q, which fails both comparisons, is rejected too.
    if (!(q >= 0.0 && q <= 100.0))
        return value_error("q must be in the range [0, 100] (numpy.percentile semantics)");
    return a.span().and_then([q](std::span<const double> x) {
        if (x.empty() || contains_nan(x)) return nan;
        // A single value is every percentile of itself, with no copy or selection.
        if (x.size() == 1) return x[0];
        std::vector<double> work(x.begin(), x.end());
        return linear_quantile_select(work, std::clamp(q, 0.0, 100.0) / 100.0);
    });
}

std::tuple<double, double, double> quartiles(std::span<const double> a) {
    bool guarded = false;
    std::vector<double> work = copy_unless_nan(a, guarded);
    if (guarded || work.empty()) return {nan, nan, nan};
    return quartiles_of(work);
}

double quartile_width(std::span<const double> a) { return std::get<2>(quartiles(a)); }

double iqr_strict(std::span<const double> a) {
    // Unlike quartiles, a single value gives NaN here rather than a width of 0.
    if (a.size() < 2) return nan;
    return std::get<2>(quartiles(a));
}

double iqr_finite(std::span<const double> a) {
    std::vector<double> work = finite_values(a);
    if (work.size() < 2) return nan;
    return std::get<2>(quartiles_of(work));
}

double median_finite(std::span<const double> a) {
    std::vector<double> work = finite_values(a);
    return median_select(work);
}

double mad_finite(std::span<const double> a) {
    std::vector<double> work = finite_values(a);
    return median_and_mad_select(work).mad;
}

}  // namespace tarnel::quantile
