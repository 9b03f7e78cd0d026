// Huber's M-estimate of location.
//
// The scale is the MAD, fixed before the first step, so every step is a
// Newton-like update of the location alone: mu += s * sum(psi) / sum(weight),
// which is the same fixed point as the weighted-mean (IRLS) form.
#include <cmath>
#include <limits>

#include "kernels/quantile/order_statistics.hpp"
#include "kernels/robust/fixed_point.hpp"
#include "kernels/robust/robust.hpp"
#include "core/ieee.hpp"

namespace tarnel::robust {

namespace {
constexpr double default_huber_k = 1.345;
constexpr std::uint64_t default_huber_iterations = 30;
constexpr double relative_step_tolerance = 1e-6;
}  // namespace

Outcome<double> huber_location(std::span<const double> a, std::optional<double> k,
                               std::optional<std::uint64_t> max_iter) {
    const double kk = k.value_or(default_huber_k);
    // A zero or negative clipping constant (or NaN) has no psi function.
    if (!(kk > 0.0)) return value_error("k must be positive");
    const std::uint64_t iterations = max_iter.value_or(default_huber_iterations);
    if (a.empty()) return nan;
    const quantile::MedianMad start = quantile::median_and_mad(a);
    double mu = start.median;
    if (std::isnan(mu)) return mu;
    if (start.mad == 0.0 || !std::isfinite(start.mad)) return mu;
    const double s = start.mad * huber_mad_consistency;
    return iterate_location(mu, iterations, [&](double& m) {
        double psi_sum = 0.0;
        double weight_sum = 0.0;
        for (const double x : a) {
            const double u = (x - m) / s;
            const double magnitude = std::fabs(u);
            if (kk >= magnitude) {
                psi_sum += u;
                weight_sum += 1.0;
            } else {
                const double sign = u > 0.0 ? 1.0 : (u < 0.0 ? -1.0 : 0.0);
                psi_sum += sign * kk;
                weight_sum += kk / magnitude;
            }
        }
        const double step = psi_sum * s / weight_sum;
        m = m + step;
        return !(std::fabs(step) < relative_step_tolerance * s);
    });
}

}  // namespace tarnel::robust
