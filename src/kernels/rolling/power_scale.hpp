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

#include <cmath>
#include <span>
#include <vector>

namespace tarnel::rolling {

// The exponent e such that x · 2^e has its largest finite magnitude in [1, 2),
// or 0 when no scaling is needed.
inline int scale_exponent(std::span<const double> x) noexcept {
    double m = 0.0;
    double least = INFINITY;
    for (const double v : x) {
        const double a = std::fabs(v);
        m = a < INFINITY && a > m ? a : m;
        least = a > 0.0 && a < least ? a : least;
    }
    if (m == 0.0 || (m >= 0x1p-400 && m <= 0x1p400)) return 0;
    const int e = -std::ilogb(m);
    return std::ldexp(least, e) >= 0x1p-400 ? e : 0;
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
