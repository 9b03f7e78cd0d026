// Transforms built on the sorted order: the empirical distribution function
// and equal-count quantile bins.
//
// Neither applies a NaN guard: NaN takes its place in the IEEE total order
// (after +inf with the sign bit clear, before -inf with it set).
#include <cstdint>
#include <limits>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "kernels/transform/transforms.hpp"

namespace tarnel::transform {

namespace {

// Writes bin numbers into `bins` at each value's own position, from the
// sorted positions in `order`.
template <class Index>
void assign_bins(const std::vector<Index>& order, std::uint64_t n_bins, std::vector<std::int64_t>& bins) {
    using wide = unsigned __int128;
    const std::uint64_t n = order.size();
    if (n_bins <= n) {
        // Bin k covers sorted positions floor(n k / n_bins) up to
        // floor(n (k + 1) / n_bins); the products need 128 bits.
        std::uint64_t start = 0;
        for (std::uint64_t k = 0; k < n_bins; ++k) {
            const auto end = k + 1 == n_bins ? n : static_cast<std::uint64_t>(wide{n} * (k + 1) / n_bins);
            for (std::uint64_t p = start; p < end; ++p) bins[order[p]] = static_cast<std::int64_t>(k);
            start = end;
        }
        return;
    }
    // More bins than values: most bins are empty, so each sorted position p
    // finds its bin directly, the largest k with floor(n k / n_bins) <= p,
    // that is k = floor(((p + 1) n_bins - 1) / n).
    for (std::uint64_t p = 0; p < n; ++p) {
        const wide k = ((wide{p} + 1) * n_bins - 1) / n;
        bins[order[p]] = static_cast<std::int64_t>(static_cast<std::uint64_t>(k));
    }
}

}  // namespace

std::tuple<FreshArray, FreshArray> ecdf(std::span<const double> a) {
    const std::size_t n = a.size();
    FreshArray sorted(a.begin(), a.end());
    core::sort_total_order(std::span<double>(sorted));
    FreshArray fractions(n);
    const auto count = static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) fractions[i] = static_cast<double>(i + 1) / count;
    return {std::move(sorted), std::move(fractions)};
}

Outcome<Int64Array> quantile_bins(const Array1& a, std::uint64_t n_bins) {
    if (n_bins == 0) return value_error("n_bins must be >= 1");
    // Bin numbers run up to n_bins - 1 and must fit the int64 result.
    constexpr auto most_bins = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (n_bins > most_bins) return value_error("n_bins must be <= 9223372036854775808");
    return a.span().and_then([&](std::span<const double> x) {
        Int64Array bins{std::vector<std::int64_t>(x.size())};
        // Equal values keep their input order, so ties split across a bin
        // edge by position.
        if (x.size() <= std::numeric_limits<std::uint32_t>::max())
            assign_bins(core::stable_order_by<std::uint32_t>(x, core::total_order_key), n_bins, bins.data);
        else
            assign_bins(core::stable_order_by<std::uint64_t>(x, core::total_order_key), n_bins, bins.data);
        return bins;
    });
}

}  // namespace tarnel::transform
