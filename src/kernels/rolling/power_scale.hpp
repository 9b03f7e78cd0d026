// Power-of-two scaling of a series whose products would leave the double range.
//
// Sums of squares and products of values beyond about 1e±154 overflow or fall
// below the normal range.  A series whose largest finite magnitude lies outside
// [2^-400, 2^400] is multiplied by the power of two that brings that magnitude
// to [1, 2): exact, so the scaled statistic is the statistic of the data, up
// to the same power of two.  Only when the smallest nonzero finite magnitude
// stays at or above 2^-400 after scaling, though: a series spanning a wider
// range would lose its small values to scaling, and is used as it is (its
// windows of extreme values are then NaN).  Series inside the range are used
// as they are and keep their bits.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/simd.hpp"

namespace tarnel::rolling {

// The binary exponent fields of the largest finite magnitude and of the least
// nonzero one (0 for a subnormal); NaN, infinities and zeros count as neither.
// Small integer compares, so that the loop runs in vectors.
struct MagnitudeRange {
    std::int32_t largest = 0;
    std::int32_t least = 0x7ff;
};
[[gnu::always_inline]] inline MagnitudeRange magnitude_range_body(const double* x, std::size_t n) noexcept {
    std::int32_t hi = 0, lo = 0x7ff;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x[i]) << 1;  // the sign shifted out
        const auto field = static_cast<std::int32_t>(bits >> 53);
        const std::int32_t finite = field < 0x7ff ? field : 0;
        // a zero (all bits clear) counts as not there; 0x7ff never wins the minimum
        const std::int32_t nonzero = bits == 0 ? 0x7ff : field;
        hi = finite > hi ? finite : hi;
        lo = nonzero < lo ? nonzero : lo;
    }
    return {hi, lo};
}
[[gnu::target("avx2")]] inline MagnitudeRange magnitude_range_avx2(const double* x, std::size_t n) noexcept {
    return magnitude_range_body(x, n);
}
inline MagnitudeRange magnitude_range_baseline(const double* x, std::size_t n) noexcept {
    return magnitude_range_body(x, n);
}
inline MagnitudeRange magnitude_range(std::span<const double> x) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return magnitude_range_avx2(x.data(), x.size());
    return magnitude_range_baseline(x.data(), x.size());
}

// The exponent e such that x · 2^e has its largest finite magnitude in [1, 2),
// or 0 when no scaling is needed.
inline int scale_exponent(std::span<const double> x) noexcept {
    constexpr int bias = 1023;
    const MagnitudeRange r = magnitude_range(x);
    // The largest magnitude lies in [2^(hi - bias), 2^(hi - bias + 1)).
    const int hi = r.largest - bias;
    if (r.largest == 0 || (hi >= -400 && hi < 400)) return 0;
    const int e = -hi;
    // the least nonzero magnitude, scaled, must stay at or above 2^-400
    return r.least - bias + e >= -400 ? e : 0;
}

// Whether any value is finite, nonzero and outside [2^-400, 2^400): the cheap
// test that tells a kernel to look at scaling at all.
[[gnu::always_inline]] inline bool extreme_body(const double* x, std::size_t n) noexcept {
    constexpr std::int32_t bias = 1023;
    unsigned found = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x[i]) << 1;
        const auto field = static_cast<std::int32_t>(bits >> 53);
        found |= static_cast<unsigned>((field >= bias + 400) & (field < 0x7ff)) |
                 static_cast<unsigned>((field < bias - 400) & (bits != 0));
    }
    return found != 0;
}
[[gnu::target("avx2")]] inline bool extreme_avx2(const double* x, std::size_t n) noexcept {
    return extreme_body(x, n);
}
inline bool extreme_baseline(const double* x, std::size_t n) noexcept { return extreme_body(x, n); }
inline bool extreme(const double* x, std::size_t n) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return extreme_avx2(x, n);
    return extreme_baseline(x, n);
}

// A series and its scaled copy, when one is needed.
class ScaledSeries {
public:
    explicit ScaledSeries(std::span<const double> x) : exponent_(scale_exponent(x)) {
        if (exponent_ == 0) {
            view_ = x;
            return;
        }
        copy_.resize(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) copy_[i] = std::ldexp(x[i], exponent_);
        view_ = copy_;
    }
    [[nodiscard]] std::span<const double> values() const noexcept { return view_; }
    [[nodiscard]] int exponent() const noexcept { return exponent_; }

private:
    int exponent_;
    std::vector<double> copy_;
    std::span<const double> view_;
};

// Undoes a scaling of 2^e on every entry (IEEE rounding: an entry beyond
// the range becomes infinite, one below it subnormal or zero).
inline void unscale(std::span<double> out, int e) noexcept {
    if (e == 0) return;
    for (double& v : out) v = std::ldexp(v, e);
}

}  // namespace tarnel::rolling
