// Small IEEE-754 helpers shared by the kernels: the non-finite constants, a
// branch-free select, and the scans that decide how a series' NaN and
// infinities are treated.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace tarnel {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();

// `cond ? a : b` as a bit blend.  Written as a conditional, the optimiser may
// move the arithmetic producing `a` into a branch (or thread a condition that
// is tested again later), and a loop with a branch is not vectorised.
[[gnu::always_inline]] inline double pick(bool cond, double a, double b) noexcept {
    const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(cond);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}

// True when any value is NaN (infinities are ordinary values).  A branch-free
// reduction, which the compiler turns into packed compares.
inline bool contains_nan(std::span<const double> x) noexcept {
    unsigned found = 0;
    for (const double v : x) found |= static_cast<unsigned>(v != v);
    return found != 0;
}

// The first element that is neither NaN nor infinite, or 0.0 when there is
// none: the origin that shifted sums of a series are taken from.
inline double first_finite(std::span<const double> x) noexcept {
    for (const double v : x)
        if (std::isfinite(v)) return v;
    return 0.0;
}

}  // namespace tarnel
