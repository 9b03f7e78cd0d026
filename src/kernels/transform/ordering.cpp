// Transforms built on the sorted order: the empirical distribution function
// and equal-count quantile bins.
//
// Neither applies a NaN guard: NaN takes its place in the IEEE total order
// (after +inf with the sign bit clear, before -inf with it set), which the
// integer keys below give directly.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>

#include "core/ieee.hpp"
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/transform/transforms.hpp"

namespace tarnel::transform {

namespace {

std::uint64_t total_order_key(double v) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Positions 0 .. n-1 of `a` in stable total order: an LSD radix sort of the
// keys with 11-bit digits (six passes, fewer when a digit is shared by every
// key), each pass stable, carrying the positions along.
template <class Index>
std::vector<Index> stable_total_order(std::span<const double> a) {
    const std::size_t n = a.size();
    std::vector<Index> order(n);
    std::iota(order.begin(), order.end(), Index{0});
    constexpr std::size_t small = 512;
    if (n < small) {
        std::vector<std::uint64_t> keys(n);
        for (std::size_t i = 0; i < n; ++i) keys[i] = total_order_key(a[i]);
        std::stable_sort(order.begin(), order.end(), [&](Index x, Index y) { return keys[x] < keys[y]; });
        return order;
    }
    constexpr int bits = 11;
    constexpr int passes = (64 + bits - 1) / bits;
    constexpr std::size_t radix = std::size_t{1} << bits;
    auto keys = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    auto keys_out = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    std::vector<Index> order_out(n);
    std::vector<std::array<std::size_t, radix>> counts(passes);
    for (auto& c : counts) c.fill(0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = total_order_key(a[i]);
        keys[i] = key;
        for (int d = 0; d < passes; ++d) ++counts[d][(key >> (bits * d)) & (radix - 1)];
    }
    for (int d = 0; d < passes; ++d) {
        auto& bucket = counts[d];
        const int shift = bits * d;
        if (bucket[(keys[0] >> shift) & (radix - 1)] == n) continue;  // every key shares this digit
        std::size_t start = 0;
        for (std::size_t& c : bucket) {
            const std::size_t count = c;
            c = start;
            start += count;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t key = keys[i];
            const std::size_t to = bucket[(key >> shift) & (radix - 1)]++;
            keys_out[to] = key;
            order_out[to] = order[i];
        }
        keys.swap(keys_out);
        order.swap(order_out);
    }
    return order;
}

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
    if (n >= 1024) {
        quantile::sort_total_order(std::span<double>(sorted));  // a radix sort of total-order keys: NaN included
    } else {
        std::sort(sorted.begin(), sorted.end(),
                  [](double x, double y) { return total_order_key(x) < total_order_key(y); });
    }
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
        if (x.size() <= std::numeric_limits<std::uint32_t>::max())
            assign_bins(stable_total_order<std::uint32_t>(x), n_bins, bins.data);
        else
            assign_bins(stable_total_order<std::uint64_t>(x), n_bins, bins.data);
        return bins;
    });
}

}  // namespace tarnel::transform
