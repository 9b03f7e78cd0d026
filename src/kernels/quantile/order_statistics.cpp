#include "kernels/quantile/order_statistics.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include "core/ieee.hpp"
#include "core/sort.hpp"

namespace tarnel::quantile {

namespace {


// ---------------------------------------------------------------------------
// Signed zeros
//
// Sorting and selecting with the numeric `<` orders every value correctly
// except that -0.0 and +0.0 compare equal.  Rather than paying for a
// total-order comparator in every comparison, the kernels order numerically
// and settle the sign of a zero afterwards: in the total order exactly the
// values with the sign bit set (the negatives and -0.0) come before +0.0.

double zero_at_rank(std::span<const double> v, std::size_t k) noexcept {
    std::size_t sign_bit_set = 0;
    for (const double x : v) sign_bit_set += std::signbit(x) ? 1U : 0U;
    return k < sign_bit_set ? -0.0 : 0.0;
}

// ---------------------------------------------------------------------------
// Selection
//
// Floyd and Rivest's algorithm: before partitioning a large range it recurses
// on a small sample around the sought rank, so the pivot lands close to the
// k-th value and each pass discards most of the range.  It does roughly half
// the comparisons of median-of-3 introselect.  The partition itself is
// numeric; signed zeros are settled by the caller.  A pass budget guards
// against pathological inputs by handing over to the library's introselect.

void floyd_rivest_select(double* a, std::ptrdiff_t left, std::ptrdiff_t right, std::ptrdiff_t k, int budget) {
    while (right > left) {
        if (--budget < 0) {
            std::nth_element(a + left, a + k, a + right + 1);
            return;
        }
        if (right - left > 600) {
            const double n = static_cast<double>(right - left + 1);
            const double i = static_cast<double>(k - left + 1);
            const double z = std::log(n);
            const double s = 0.5 * std::exp(2.0 * z / 3.0);
            const double sd = 0.5 * std::sqrt(z * s * (n - s) / n) * (i < n / 2.0 ? -1.0 : 1.0);
            const auto sample_left = std::max(left, static_cast<std::ptrdiff_t>(static_cast<double>(k) - i * s / n + sd));
            const auto sample_right =
                std::min(right, static_cast<std::ptrdiff_t>(static_cast<double>(k) + (n - i) * s / n + sd));
            floyd_rivest_select(a, sample_left, sample_right, k, budget);
        }
        const double t = a[k];
        std::ptrdiff_t i = left;
        std::ptrdiff_t j = right;
        std::swap(a[left], a[k]);
        if (a[right] > t) std::swap(a[right], a[left]);
        while (i < j) {
            std::swap(a[i], a[j]);
            ++i;
            --j;
            while (a[i] < t) ++i;
            while (a[j] > t) --j;
        }
        if (a[left] == t) {
            std::swap(a[left], a[j]);
        } else {
            ++j;
            std::swap(a[j], a[right]);
        }
        if (j <= k) left = j + 1;
        if (k <= j) right = j - 1;
    }
}

// Numeric selection of rank k within work[from ..], which must hold exactly
// the values of rank >= from; the returned value has its total-order sign.
double select_from(std::span<double> work, std::size_t from, std::size_t k) {
    const std::size_t n = work.size();
    const int budget = 16 + 4 * std::bit_width(n);
    floyd_rivest_select(work.data(), static_cast<std::ptrdiff_t>(from), static_cast<std::ptrdiff_t>(n - 1),
                        static_cast<std::ptrdiff_t>(k), budget);
    const double v = work[k];
    return v == 0.0 ? zero_at_rank(work, k) : v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Non-finite data

std::vector<double> copy_unless_nan(std::span<const double> x, bool& guarded) {
    guarded = contains_nan(x);
    if (guarded) return {};
    return {x.begin(), x.end()};
}

std::vector<double> finite_values(std::span<const double> x) {
    std::vector<double> kept;
    kept.reserve(x.size());
    for (const double v : x)
        if (std::isfinite(v)) kept.push_back(v);
    return kept;
}

// ---------------------------------------------------------------------------
// Sorted copies and selection

std::vector<double> sorted_copy(std::span<const double> x) {
    std::vector<double> v(x.begin(), x.end());
    core::sort_total_order(v);
    return v;
}

double select_total_order(std::span<double> work, std::size_t k) { return select_from(work, 0, k); }

double next_order_statistic(std::span<const double> work, std::size_t k) {
    double smallest = work[k + 1];
    for (std::size_t i = k + 2; i < work.size(); ++i) smallest = work[i] < smallest ? work[i] : smallest;
    return smallest == 0.0 ? zero_at_rank(work, k + 1) : smallest;
}

// ---------------------------------------------------------------------------
// The linear quantile rule

std::size_t position_to_index(double h) noexcept {
    if (!(h > 0.0)) return 0;  // NaN, negative and zero positions
    constexpr double beyond = 18446744073709551616.0;  // 2^64
    if (h >= beyond) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(h);
}

QuantilePosition linear_position(double q, std::size_t n) noexcept {
    const double h = q * static_cast<double>(n - 1);
    const std::size_t lo = position_to_index(std::floor(h));
    const std::size_t hi = position_to_index(std::ceil(h));
    if (lo == hi || hi >= n) {
        const std::size_t at = std::min(lo, n - 1);
        return {at, at, 0.0, false};
    }
    return {lo, hi, h - static_cast<double>(lo), true};
}

double linear_quantile_sorted(std::span<const double> sorted, double q) noexcept {
    const QuantilePosition p = linear_position(q, sorted.size());
    if (!p.interpolate) return sorted[p.lo];
    return interpolate_linear(sorted[p.lo], sorted[p.hi], p.fraction);
}

double linear_quantile_select(std::span<double> work, double q) {
    const QuantilePosition p = linear_position(q, work.size());
    const double lo = select_total_order(work, p.lo);
    if (!p.interpolate) return lo;
    return interpolate_linear(lo, next_order_statistic(work, p.lo), p.fraction);
}

std::vector<double> linear_quantiles_select(std::span<double> work, std::span<const double> qs) {
    std::vector<double> out;
    out.reserve(qs.size());
    std::size_t from = 0;  // work[from ..] holds exactly the values of rank >= from
    std::size_t last_rank = 0;
    double last_value = 0.0;
    bool have_last = false;
    for (const double q : qs) {
        const QuantilePosition p = linear_position(q, work.size());
        if (!have_last || p.lo != last_rank) {
            last_value = select_from(work, from, p.lo);
            last_rank = p.lo;
            from = p.lo + 1;
            have_last = true;
        }
        out.push_back(p.interpolate
                          ? interpolate_linear(last_value, next_order_statistic(work, p.lo), p.fraction)
                          : last_value);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Median and MAD

double median_sorted(std::span<const double> sorted) noexcept {
    const std::size_t n = sorted.size();
    if (n == 0) return nan;
    if (n % 2 == 1) return sorted[(n - 1) / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5;
}

double median_select(std::span<double> work) {
    const std::size_t n = work.size();
    if (n == 0) return nan;
    if (n % 2 == 1) return select_total_order(work, (n - 1) / 2);
    const double lower = select_total_order(work, n / 2 - 1);
    return (lower + next_order_statistic(work, n / 2 - 1)) * 0.5;
}

MedianMad median_and_mad_select(std::span<double> work) {
    const double m = median_select(work);
    if (std::isnan(m)) return {m, nan};
    // An infinite median leaves NaN deviations (inf - inf); the MAD then falls
    // under the NaN guard like any other median of NaN-bearing data.
    unsigned undefined = 0;
    for (double& v : work) {
        v = std::fabs(v - m);
        undefined |= static_cast<unsigned>(v != v);
    }
    if (undefined != 0) return {m, nan};
    return {m, median_select(work)};
}

double median(std::span<const double> x) {
    bool guarded = false;
    std::vector<double> work = copy_unless_nan(x, guarded);
    return guarded ? nan : median_select(work);
}

MedianMad median_and_mad(std::span<const double> x) {
    bool guarded = false;
    std::vector<double> work = copy_unless_nan(x, guarded);
    if (guarded) return {nan, nan};
    return median_and_mad_select(work);
}

double mad(std::span<const double> x) { return median_and_mad(x).mad; }

}  // namespace tarnel::quantile
