// A branch-free choice between two doubles.
#pragma once

#include <bit>
#include <cstdint>

namespace tarnel::rolling {

// cond ? a : b, written so that a loop using it stays vectorisable: with a
// plain conditional the compiler may move the arithmetic producing `a` into a
// branch, and a loop with a branch is not vectorised.
inline double pick(bool cond, double a, double b) noexcept {
    const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(cond);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}

}  // namespace tarnel::rolling
