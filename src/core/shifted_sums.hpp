// Shifted sums of two aligned series: the shift finder, the sums, and the
// finishing formulas of covariance, variance and Pearson correlation.
//
// Every series is shifted by its first finite element before anything is
// summed: data sitting far from zero (prices, timestamps) would otherwise lose
// most of their digits in Σx² − (Σx)²/k.  The shift is taken over the whole
// series, including positions later dropped for a NaN, so that it does not
// depend on which pairs are used; the scalar and the rolling forms share the
// same shift and the same finishing formulas, which is why they live here.
//
// Each sum is a single accumulator fed in index order, with no compensation;
// the finishing formulas below fix the rounding of every result.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "core/ieee.hpp"

namespace tarnel::pairwise {

struct Shift {
    double cx = 0.0;
    double cy = 0.0;
};

inline Shift shift_of(std::span<const double> x, std::span<const double> y) noexcept {
    return {first_finite(x), first_finite(y)};
}

// Sums of dx = x − cx and dy = y − cy over the pairs used, and their count.
// sxx and syy stay 0.0 unless the walk asked for squares.
struct ShiftedSums {
    double sx = 0.0;
    double sy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    std::uint64_t k = 0;
};

// A pair is used by the NaN-deleting forms when neither value is NaN;
// infinities are values and flow through the arithmetic.
inline bool usable(double x, double y) noexcept { return !std::isnan(x) && !std::isnan(y); }

// The finishing formulas take k as a double and k − 1 converted on its own,
// which is exact for every count an array can hold.
inline double shifted_covariance(double sxy, double sx, double sy, std::uint64_t k) noexcept {
    return (sxy - sx * sy / static_cast<double>(k)) / static_cast<double>(k - 1);
}
inline double shifted_variance(double sxx, double sx, std::uint64_t k) noexcept {
    return (sxx - sx * sx / static_cast<double>(k)) / static_cast<double>(k - 1);
}

inline double covariance(const ShiftedSums& s) noexcept { return shifted_covariance(s.sxy, s.sx, s.sy, s.k); }
inline double variance_x(const ShiftedSums& s) noexcept { return shifted_variance(s.sxx, s.sx, s.k); }
inline double variance_y(const ShiftedSums& s) noexcept { return shifted_variance(s.syy, s.sy, s.k); }

// Pearson r from a covariance and the two variances: NaN unless both variances
// are positive (subnormals included) and finite and the covariance is finite;
// otherwise clamped to [−1, 1], since rounding can carry |r| just past 1.
//
// cov/√(vx·vy) is the reference form.  Beyond about 1e±77 in the data the
// product vx·vy overflows or underflows, so when it is not a finite normal
// number the square roots are taken first; they cannot leave the range, and
// the result then no longer depends on a power-of-two scale of the data.
inline double correlation(double cov, double vx, double vy) noexcept {
    const bool valid = vx > 0.0 && std::isfinite(vx) && vy > 0.0 && std::isfinite(vy) && std::isfinite(cov);
    if (!valid) return nan;
    const double product = vx * vy;
    const double r = std::isnormal(product) ? cov / std::sqrt(product) : cov / (std::sqrt(vx) * std::sqrt(vy));
    if (r > 1.0) return 1.0;
    if (r < -1.0) return -1.0;
    return r;  // a NaN quotient stays NaN
}

inline double correlation(const ShiftedSums& s) noexcept {
    return correlation(covariance(s), variance_x(s), variance_y(s));
}

// Five separate chains, each fed in index order: the adds of one element
// overlap with those of the next without changing any sum's rounding.
//
// With `DropNan`, a dropped pair adds +0.0 to every sum instead of branching.
// The sums start at +0.0 and so can never hold −0.0, and s + 0.0 is then s
// itself (NaN and infinities included): the result is that of skipping the pair.
template <bool Squares, bool DropNan>
ShiftedSums walk_pairs(std::span<const double> x, std::span<const double> y, Shift shift) noexcept {
    double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    std::uint64_t k = 0;
    const std::size_t n = x.size();
    const double* xp = x.data();
    const double* yp = y.data();
    for (std::size_t i = 0; i < n; ++i) {
        const bool use = !DropNan || usable(xp[i], yp[i]);
        const double dx = use ? xp[i] - shift.cx : 0.0;
        const double dy = use ? yp[i] - shift.cy : 0.0;
        sx += dx;
        sy += dy;
        sxy += dy * dx;
        if constexpr (Squares) {
            sxx += dx * dx;
            syy += dy * dy;
        }
        k += use;
    }
    return {sx, sy, sxx, syy, sxy, k};
}

}  // namespace tarnel::pairwise
