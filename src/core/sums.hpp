// Sums and the two-pass variance that every family builds on.
//
// Each sum is one accumulator adding the values in index order, starting from
// +0.0: results are reproducible to the last bit, which a pairwise or
// multi-lane sum would not give.
#pragma once

#include <cstddef>
#include <span>

#include "core/ieee.hpp"

namespace tarnel::sums {

// Sequential sum in index order, starting from +0.0.
inline double sequential_sum(std::span<const double> x) noexcept {
    double sum = 0.0;
    for (const double v : x) sum += v;
    return sum;
}

// Sum of (v - centre)^2 in index order.
inline double squared_deviations(std::span<const double> x, double centre) noexcept {
    double ss = 0.0;
    for (const double v : x) {
        const double d = v - centre;
        ss += d * d;
    }
    return ss;
}

// Two-pass sample variance (divisor n - 1) of all values; NaN when n < 2.
inline double sample_variance(std::span<const double> x) noexcept {
    const std::size_t n = x.size();
    if (n < 2) return nan;
    const double m = sequential_sum(x) / static_cast<double>(n);
    return squared_deviations(x, m) / static_cast<double>(n - 1);
}

}  // namespace tarnel::sums

namespace tarnel::sums {

// Kahan compensated sum: a running sum and the low-order part lost by the
// last addition, both starting at 0.0.  The correction is applied before each
// addition, so a long run of small terms added to a large total keeps its
// contribution.  Written out step by step: the build forbids reassociation,
// which would cancel the compensation.
struct Compensated {
    double sum = 0.0;
    double compensation = 0.0;

    void add(double v) noexcept {
        const double y = v - compensation;
        const double t = sum + y;
        compensation = (t - sum) - y;
        sum = t;
    }
    [[nodiscard]] double value() const noexcept { return sum; }
};

// Compensated sum of the values in index order.
inline double compensated_sum(std::span<const double> x) noexcept {
    Compensated acc;
    for (const double v : x) acc.add(v);
    return acc.value();
}

// Compensated sum of (v - centre)^2 in index order.
inline double compensated_squared_deviations(std::span<const double> x, double centre) noexcept {
    Compensated acc;
    for (const double v : x) {
        const double d = v - centre;
        acc.add(d * d);
    }
    return acc.value();
}

}  // namespace tarnel::sums
