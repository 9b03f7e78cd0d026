// The Qn scale: an order statistic of all absolute pairwise differences.
//
// With the values sorted, y[j] - y[i] (i < j) is the absolute difference of a
// pair, and the differences form an implicit triangular matrix whose rows
// (fixed i, growing j) and columns (fixed j, growing i) are sorted; rounding
// is monotone, so this holds for the computed differences too.  The k-th
// smallest is found without writing the matrix down: every row keeps a
// window [left, right] of candidate columns, the weighted median of the row
// medians (weighted by window size) is taken as a trial value, and one sweep
// counts how many differences lie below and at or below it.  Either the trial
// value is the answer, or every candidate on the wrong side of it is dropped,
// which is at least a quarter of them.  That gives O(n log n) time and O(n)
// memory, where listing all n(n-1)/2 differences would need quadratic memory.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kernels/quantile/order_statistics.hpp"
#include "kernels/robust/robust.hpp"
#include "core/ieee.hpp"

namespace tarnel::robust {

namespace {


std::uint64_t pair_count(std::uint64_t n) noexcept { return n % 2 == 0 ? (n / 2) * (n - 1) : n * ((n - 1) / 2); }

struct RowMedian {
    double value;
    std::uint64_t weight;
};

// The lower weighted median: the smallest value whose cumulative weight
// reaches half the total.  Linear expected time by repeated selection.
double weighted_median(std::vector<RowMedian>& items, std::uint64_t total) {
    const std::uint64_t target = total / 2 + total % 2;
    auto first = items.begin();
    auto last = items.end();
    std::uint64_t below = 0;  // weight already known to lie before `first`
    const auto by_value = [](const RowMedian& a, const RowMedian& b) { return a.value < b.value; };
    while (last - first > 1) {
        const auto mid = first + (last - first) / 2;
        std::nth_element(first, mid, last, by_value);
        std::uint64_t left_weight = 0;
        for (auto it = first; it != mid; ++it) left_weight += it->weight;
        if (below + left_weight >= target) {
            last = mid;
        } else if (below + left_weight + mid->weight >= target) {
            return mid->value;
        } else {
            below += left_weight + mid->weight;
            first = mid + 1;
        }
    }
    return first->value;
}

// Below this many candidates, listing them and selecting directly is cheaper
// than another counting sweep.
constexpr std::uint64_t direct_selection_limit = 2048;

// The k-th smallest (0-based) difference z[j] - z[i], i < j, of sorted finite
// values.
double finite_pairwise_select(std::span<const double> z, std::uint64_t k) {
    const std::size_t m = z.size();
    // Candidate columns of row i are left[i] ..= right[i]; an empty row has
    // left[i] == right[i] + 1.
    std::vector<std::size_t> left(m);
    std::vector<std::size_t> right(m, m - 1);
    for (std::size_t i = 0; i < m; ++i) left[i] = i + 1;
    std::uint64_t remaining = pair_count(m);
    const std::uint64_t limit = std::max<std::uint64_t>(m, direct_selection_limit);

    std::vector<RowMedian> medians;
    std::vector<std::size_t> first_not_below;  // per row: first column with difference >= trial
    std::vector<std::size_t> first_above;      // per row: first column with difference > trial
    if (remaining > limit) {
        medians.reserve(m);
        first_not_below.resize(m);
        first_above.resize(m);
    }
    while (remaining > limit) {
        medians.clear();
        for (std::size_t i = 0; i < m; ++i) {
            if (left[i] > right[i]) continue;
            const std::size_t mid = left[i] + (right[i] - left[i]) / 2;
            medians.push_back({z[mid] - z[i], right[i] - left[i] + 1});
        }
        const double trial = weighted_median(medians, remaining);

        // Moving down the rows the differences shrink, so both boundaries
        // only move right: one sweep counts the whole matrix.
        std::uint64_t below = 0;
        std::uint64_t not_above = 0;
        std::size_t j_below = 1;
        std::size_t j_above = 1;
        for (std::size_t i = 0; i < m; ++i) {
            j_below = std::max(j_below, i + 1);
            while (j_below < m && z[j_below] - z[i] < trial) ++j_below;
            j_above = std::max(j_above, j_below);
            while (j_above < m && z[j_above] - z[i] <= trial) ++j_above;
            first_not_below[i] = j_below;
            first_above[i] = j_above;
            below += j_below - (i + 1);
            not_above += j_above - (i + 1);
        }

        if (k < below) {
            for (std::size_t i = 0; i < m; ++i) right[i] = std::min(right[i], first_not_below[i] - 1);
        } else if (k >= not_above) {
            for (std::size_t i = 0; i < m; ++i) left[i] = std::max(left[i], first_above[i]);
        } else {
            return trial;
        }
        remaining = 0;
        for (std::size_t i = 0; i < m; ++i)
            if (left[i] <= right[i]) remaining += right[i] - left[i] + 1;
    }

    std::vector<double> candidates;
    candidates.reserve(remaining);
    std::uint64_t dropped_below = 0;
    for (std::size_t i = 0; i < m; ++i) {
        dropped_below += left[i] - (i + 1);
        for (std::size_t j = left[i]; j <= right[i] && j < m; ++j) candidates.push_back(z[j] - z[i]);
    }
    const auto rank = static_cast<std::ptrdiff_t>(k - dropped_below);
    std::nth_element(candidates.begin(), candidates.begin() + rank, candidates.end());
    return candidates[static_cast<std::size_t>(rank)];
}

}  // namespace

double pairwise_difference_order_statistic(std::span<const double> sorted, std::uint64_t k) {
    // Infinities sit at the two ends.  A finite difference never exceeds +inf,
    // an infinity paired with anything but an equal infinity gives +inf, and
    // inf - inf is NaN, which ranks after +inf in the total order.
    const std::size_t n = sorted.size();
    std::size_t lo = 0;
    while (lo < n && sorted[lo] == -inf) ++lo;
    std::size_t hi = n;
    while (hi > lo && sorted[hi - 1] == inf) --hi;
    const std::uint64_t finite = hi - lo;
    const std::uint64_t infinite = n - finite;
    const std::uint64_t finite_pairs = pair_count(finite);
    if (k < finite_pairs) return finite_pairwise_select(sorted.subspan(lo, finite), k);
    const std::uint64_t negative_infinities = lo;
    const std::uint64_t positive_infinities = n - hi;
    const std::uint64_t infinite_pairs = finite * infinite + negative_infinities * positive_infinities;
    if (k < finite_pairs + infinite_pairs) return inf;
    return nan;
}

double qn_scale(std::span<const double> a) {
    const std::size_t n = a.size();
    if (n < 2 || contains_nan(a)) return nan;
    if (n == 2) return std::fabs(a[0] - a[1]) * qn_pair_consistency;
    const std::vector<double> sorted = quantile::sorted_copy(a);
    return pairwise_difference_order_statistic(sorted, pair_count(n) / 4) * qn_consistency;
}

}  // namespace tarnel::robust
