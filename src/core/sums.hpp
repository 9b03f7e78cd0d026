// Sums and the two-pass variance that every family builds on.
//
// Every sum adds its terms in an order fixed by their indices alone, never by
// the thread count or the instruction set, so results are reproducible to the
// last bit.  Most are one accumulator in index order starting from +0.0; the
// laned compensated sum keeps four, each fed its own fixed residue class of
// indices and combined in lane order.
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

// Compensated sum of term(v) over the values, in four interleaved lanes
// (value i feeds lane i mod 4) whose totals are then added in lane order with
// compensation.  Four independent chains keep the processor busy where one
// compensated chain would wait on each addition in turn; the order is fixed,
// so the result is as reproducible as the single-chain sum (though its bits
// differ from it).
template <class Term>
double lane_compensated_sum(std::span<const double> x, Term term) noexcept {
    Compensated lane[4];
    const std::size_t n = x.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t l = 0; l < 4; ++l) lane[l].add(term(x[i + l]));
    for (std::size_t l = 0; i < n; ++i, ++l) lane[l].add(term(x[i]));
    Compensated total;
    for (const Compensated& l : lane) {
        total.add(l.sum);
        total.add(-l.compensation);
    }
    return total.value();
}

}  // namespace tarnel::sums
