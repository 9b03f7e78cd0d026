// MAD-based scale estimates: the normal-consistent MAD and the biweight
// midvariance.
#include <cmath>
#include <limits>

#include "kernels/quantile/order_statistics.hpp"
#include "kernels/robust/robust.hpp"
#include "core/ieee.hpp"

namespace tarnel::robust {

namespace {
constexpr double default_biweight_c = 9.0;
}  // namespace

double mad_std(std::span<const double> a) { return quantile::mad(a) * mad_normal_consistency; }

Outcome<double> biweight_midvariance(std::span<const double> a, std::optional<double> c) {
    const double tuning = c.value_or(default_biweight_c);
    // A zero or negative width (or NaN) leaves no element inside the biweight.
    if (!(tuning > 0.0)) return value_error("c must be positive");
    const std::size_t n = a.size();
    // Fewer than two values give NaN, not an error; the tuning check above still runs first, so a
    // bad c fails even on empty input.
    if (n < 2) return nan;
    const quantile::MedianMad centre = quantile::median_and_mad(a);
    const double d_mad = centre.mad;
    // A zero or non-finite MAD would make the width zero or infinite, so every u would be
    // undefined or zero; NaN is returned instead.
    if (d_mad == 0.0 || !std::isfinite(d_mad)) return nan;
    const double width = tuning * d_mad;
    double numerator = 0.0;
    double denominator = 0.0;
    for (const double x : a) {
        const double d = x - centre.median;
        const double u = d / width;
        // Values at or beyond c·MAD from the median add nothing to either sum, yet n below still
        // counts them.
        if (std::fabs(u) < 1.0) {
            const double u2 = u * u;
            const double w = 1.0 - u2;
            numerator += (w * w) * (w * w) * (d * d);
            denominator += w * (u2 * -5.0 + 1.0);
        }
    }
    if (denominator == 0.0) return nan;
    // n·Σw⁴d² / (Σw(1−5u²))²; e.g. {1,2,3}: median 2, MAD 1, width 9, giving about 0.701.
    return static_cast<double>(n) * numerator / (denominator * denominator);
}

}  // namespace tarnel::robust
