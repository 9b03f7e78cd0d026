// Order statistics of a vector of doubles: sorted copies and selection,
// the linear quantile rule, the median and the median absolute deviation, and
// the two ways of treating non-finite data (the NaN guard and the finite
// filter).
//
// Everything that ranks values ranks them by the IEEE-754 total order, so
// -0.0 comes before +0.0 and a result never depends on where the sort or the
// selection happened to leave a signed zero.  NaN never takes part in an
// ordering: callers apply the NaN guard or the finite filter first.
//
// Functions taking `std::span<double> work` use the buffer as scratch and
// leave it permuted; functions taking `std::span<const double>` copy what they
// need and never touch the caller's data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/ieee.hpp"

namespace tarnel::quantile {

// ---------------------------------------------------------------------------
// Non-finite data

// The NaN guard is tarnel::contains_nan (ieee.hpp).
// A copy of the data, or an empty vector when the NaN guard trips.
// `guarded` is set to true in that case.
std::vector<double> copy_unless_nan(std::span<const double> x, bool& guarded);
// The finite filter: the finite values in index order (NaN, +inf, -inf dropped).
std::vector<double> finite_values(std::span<const double> x);

// ---------------------------------------------------------------------------
// Sorted copies and selection (sorting itself is core::sort_total_order)

// A copy sorted ascending by the total order.
std::vector<double> sorted_copy(std::span<const double> x);

// The k-th smallest value (0-based) of `work` in the total order.  On return
// every element before position k is <= work[k] and every element after it is
// >= work[k] (numerically), so further statistics above k can be selected
// from work[k + 1 ..] alone.  Requires k < work.size() and no NaN.
double select_total_order(std::span<double> work, std::size_t k);
// The (k+1)-th smallest value once `work` is partitioned around k (by the call
// above, or by a sort); requires k + 1 < work.size().
double next_order_statistic(std::span<const double> work, std::size_t k);

// ---------------------------------------------------------------------------
// The linear quantile rule

// A position h >= 0 as an index: floor or ceil first, then saturating, so that
// NaN and negative positions give 0 and positions beyond the integer range give
// the largest index.
std::size_t position_to_index(double h) noexcept;

// Where the quantile at fraction q of n sorted values lies.  `lo` is never
// beyond the last element: a position past the end is clamped to it.
struct QuantilePosition {
    std::size_t lo = 0;
    std::size_t hi = 0;        // lo + 1 when interpolating, else lo
    double fraction = 0.0;     // weight of v[hi]
    bool interpolate = false;  // false: the quantile is v[lo] itself
};
QuantilePosition linear_position(double q, std::size_t n) noexcept;

// f*v[hi] + (1-f)*v[lo]: this exact form, and not v[lo] + f*(v[hi] - v[lo]),
// fixes the last bits of every quantile.
inline double interpolate_linear(double lo_value, double hi_value, double f) noexcept {
    return f * hi_value + (1.0 - f) * lo_value;
}

// The linear quantile of sorted values (n >= 1).
double linear_quantile_sorted(std::span<const double> sorted, double q) noexcept;
// The same value found by selection; `work` (n >= 1) is left permuted.
double linear_quantile_select(std::span<double> work, double q);
// Several linear quantiles found by selection, one buffer partitioned once per
// order statistic; `qs` must be ascending.  `work` (n >= 1) is left permuted.
std::vector<double> linear_quantiles_select(std::span<double> work, std::span<const double> qs);

// ---------------------------------------------------------------------------
// Median and median absolute deviation (no NaN guard: callers apply it)

// NaN for no values; odd n: the middle value; even n: the mean of the two
// middle values, as (a + b) * 0.5.
double median_sorted(std::span<const double> sorted) noexcept;
double median_select(std::span<double> work);

// The median and the MAD of the same data (median of |x - median|, no scale
// factor), with one scratch buffer.
struct MedianMad {
    double median;
    double mad;
};
MedianMad median_and_mad_select(std::span<double> work);

// With the NaN guard: NaN when any value is NaN or there are no values.
double median(std::span<const double> x);
double mad(std::span<const double> x);
MedianMad median_and_mad(std::span<const double> x);

}  // namespace tarnel::quantile
