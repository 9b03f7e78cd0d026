// Power-of-two scales for sums of squares and products that would leave the
// range of the doubles.
//
// A sum of squared deviations overflows once the data reach about 1e154 and
// loses digits to subnormal terms once they fall below about 1e-154.
// Multiplying a series by a power of two is exact, and correlations (and
// every other quotient of such sums) do not depend on it, so a series whose
// sums came out of range is scaled to magnitudes near 1 and summed again.
// Data whose sums stay in range are never scaled, and keep their results bit
// for bit.
#pragma once

#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace tarnel::core {

// Whether a sum of squared deviations left the safe range: not finite, or
// below 2^-900, where subnormal terms may have cost digits (each such term
// errs by at most 2^-1075, which stays below 2^-120 of a sum of 2^-900 for
// any count of values an array can hold).  Zero counts: a series of one
// repeated value scales to nothing new, and the caller finds that out.
inline bool squares_out_of_range(double sum_of_squares) noexcept {
    return !(sum_of_squares >= 0x1p-900 && sum_of_squares <= std::numeric_limits<double>::max());
}

// 2^-e where 2^e <= the largest finite |v| < 2^(e+1) (2^1023 when that
// value is subnormal); 1.0 when no value is finite and non-zero.  NaN and infinities are passed over.
inline double unit_scale(std::span<const double> v) noexcept {
    double largest = 0.0;
    for (const double x : v) {
        const double a = std::fabs(x);
        largest = a > largest && a <= std::numeric_limits<double>::max() ? a : largest;
    }
    if (largest == 0.0) return 1.0;
    // A subnormal largest value is brought as far as 2^1023 can take it.
    const int e = std::ilogb(largest);
    return std::ldexp(1.0, e < -1023 ? 1023 : -e);
}

// unit_scale(v) when the largest finite |v| lies outside [2^-band, 2^band),
// else 1.0: for sums whose range is known from the data alone, the band
// within which they cannot leave it.
inline double unit_scale_outside(std::span<const double> v, int band) noexcept {
    const double scale = unit_scale(v);
    return std::ilogb(scale) >= -band && std::ilogb(scale) <= band - 1 ? 1.0 : scale;
}

// The band for one-pass moments (Σx², Σxy) whose two variances are
// multiplied: data within [2^-200, 2^200) keep the product of the variances
// of up to 2^60 values finite and normal.
inline constexpr int one_pass_band = 200;

// v * scale, element by element.
inline std::vector<double> scaled(std::span<const double> v, double scale) {
    std::vector<double> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = v[i] * scale;
    return out;
}

// A series multiplied by a scale, held only when the scale is not 1.0.
class ScaledView {
public:
    ScaledView(std::span<const double> v, double scale) : view_(v) {
        if (scale != 1.0) {
            copy_ = scaled(v, scale);
            view_ = copy_;
        }
    }
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;
    [[nodiscard]] std::span<const double> values() const noexcept { return view_; }

private:
    std::vector<double> copy_;
    std::span<const double> view_;
};

}  // namespace tarnel::core
