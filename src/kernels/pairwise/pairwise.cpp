#include "kernels/pairwise/pairwise.hpp"

#include <optional>

#include "core/unit_scale.hpp"

namespace tarnel::pairwise {

template <bool Squares>
ShiftedSums sum_all_pairs(std::span<const double> x, std::span<const double> y, Shift shift) noexcept {
    return walk_pairs<Squares, false>(x, y, shift);
}

template <bool Squares>
ShiftedSums sum_usable_pairs(std::span<const double> x, std::span<const double> y, Shift shift) noexcept {
    return walk_pairs<Squares, true>(x, y, shift);
}

template ShiftedSums sum_all_pairs<false>(std::span<const double>, std::span<const double>, Shift) noexcept;
template ShiftedSums sum_all_pairs<true>(std::span<const double>, std::span<const double>, Shift) noexcept;
template ShiftedSums sum_usable_pairs<false>(std::span<const double>, std::span<const double>, Shift) noexcept;
template ShiftedSums sum_usable_pairs<true>(std::span<const double>, std::span<const double>, Shift) noexcept;

namespace {

inline constexpr const char* same_length_message = "x and y must have the same length";
inline constexpr const char* length_mismatch_message = "length mismatch";

// The sums of a NaN-propagating walk, or nothing when a NaN was met.  The walk
// runs without testing elements; a NaN anywhere leaves sx or sy NaN, and only
// then are the series searched, so the common case pays no test per element.
// Without a NaN the sums are those of a walk that would have stopped at one.
template <bool Squares>
std::optional<ShiftedSums> propagating_sums(std::span<const double> x, std::span<const double> y) noexcept {
    const ShiftedSums s = sum_all_pairs<Squares>(x, y, shift_of(x, y));
    if ((std::isnan(s.sx) || std::isnan(s.sy)) && (contains_nan(x) || contains_nan(y))) return std::nullopt;
    return s;
}

// A correlation's sums again over the series multiplied by powers of two
// (core/unit_scale.hpp) when they left the range: a sum of squares
// overflowed or fell where subnormal terms cost digits, or the product of
// the two variances is not a normal number.  r does not depend on such
// scales, so every power-of-two scale of the data gives the result of the
// data in range, bit for bit; sums in range are kept as they are.
template <bool Usable>
ShiftedSums rescaled_for_correlation(std::span<const double> x, std::span<const double> y, const ShiftedSums& s) {
    const bool in_range = !core::squares_out_of_range(s.sxx) && !core::squares_out_of_range(s.syy) &&
                          std::isnormal(variance_x(s) * variance_y(s));
    if (in_range) return s;
    const double ax = core::unit_scale(x), ay = core::unit_scale(y);
    if (ax == 1.0 && ay == 1.0) return s;
    const core::ScaledView xs(x, ax), ys(y, ay);
    return walk_pairs<true, Usable>(xs.values(), ys.values(), shift_of(xs.values(), ys.values()));
}

}  // namespace

Outcome<double> cov(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size()) return value_error(same_length_message);
    if (x.size() < 2) return nan;
    const auto s = propagating_sums<false>(x, y);
    return s ? covariance(*s) : nan;
}

Outcome<double> corr(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size()) return value_error(same_length_message);
    if (x.size() < 2) return nan;
    const auto s = propagating_sums<true>(x, y);
    return s ? correlation(rescaled_for_correlation<false>(x, y, *s)) : nan;
}

Outcome<double> cov_complete_pairs(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size()) return value_error(length_mismatch_message);
    const ShiftedSums s = sum_usable_pairs<false>(x, y, shift_of(x, y));
    return s.k > 1 ? covariance(s) : nan;
}

Outcome<double> corr_complete_pairs(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size()) return value_error(length_mismatch_message);
    const ShiftedSums s = sum_usable_pairs<true>(x, y, shift_of(x, y));
    return s.k > 1 ? correlation(rescaled_for_correlation<true>(x, y, s)) : nan;
}

std::tuple<double, double, std::uint64_t> welford(std::span<const double> a) noexcept {
    std::uint64_t count = 0;
    double mean = 0.0;
    double m2 = 0.0;
    for (const double v : a) {
        if (std::isnan(v)) continue;
        const double delta = v - mean;
        ++count;
        mean += delta / static_cast<double>(count);
        m2 += (v - mean) * delta;  // the new mean against the old difference
    }
    if (count == 0) return {nan, nan, 0};
    if (count == 1) return {mean, nan, 1};
    return {mean, m2 / static_cast<double>(count - 1), count};
}

}  // namespace tarnel::pairwise
