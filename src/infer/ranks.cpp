#include "infer/ranks.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

namespace tarnel::infer {

namespace {

// An unsigned key whose order is the numeric order of the value.  Adding +0.0
// first turns -0.0 into +0.0, so the two zeros get one key and tie.
std::uint64_t rank_key(double v) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(v + 0.0);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

struct Keyed {
    std::uint64_t key;
    std::size_t position;
};

// Below this size a comparison sort beats eight counting passes.
constexpr std::size_t radix_threshold = 512;

// Sorts by key.  Ranks depend only on which values tie, not on the order of
// equal keys, so stability is not needed for the result; the radix sort is
// stable anyway.
void sort_by_key(std::vector<Keyed>& items) {
    const std::size_t n = items.size();
    if (n < radix_threshold) {
        std::sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        return;
    }
    constexpr int digits = 8;
    std::array<std::array<std::size_t, 256>, digits> counts{};
    for (const Keyed& item : items)
        for (int d = 0; d < digits; ++d) ++counts[d][(item.key >> (8 * d)) & 0xFF];
    std::vector<Keyed> scratch(n);
    for (int d = 0; d < digits; ++d) {
        auto& bucket = counts[d];
        const int shift = 8 * d;
        if (bucket[(items[0].key >> shift) & 0xFF] == n) continue;  // every key shares this byte
        std::size_t start = 0;
        for (std::size_t& c : bucket) {
            const std::size_t count = c;
            c = start;
            start += count;
        }
        for (const Keyed& item : items) scratch[bucket[(item.key >> shift) & 0xFF]++] = item;
        items.swap(scratch);
    }
}

std::vector<double> ranks_of_sorted(const std::vector<Keyed>& sorted) {
    const std::size_t n = sorted.size();
    std::vector<double> ranks(n);
    std::size_t j = 0;
    while (j < n) {
        std::size_t k = j + 1;
        while (k < n && sorted[k].key == sorted[j].key) ++k;
        // Sorted positions j+1 .. k (1-based); the sum is an exact integer.
        const double rank = static_cast<double>(j + 1 + k) / 2.0;
        for (std::size_t i = j; i < k; ++i) ranks[sorted[i].position] = rank;
        j = k;
    }
    return ranks;
}

}  // namespace

std::vector<double> average_ranks(std::span<const double> x) { return average_ranks(x, {}); }

std::vector<double> average_ranks(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = x.size() + y.size();
    std::vector<Keyed> items(n);
    for (std::size_t i = 0; i < x.size(); ++i) items[i] = {rank_key(x[i]), i};
    for (std::size_t i = 0; i < y.size(); ++i) items[x.size() + i] = {rank_key(y[i]), x.size() + i};
    sort_by_key(items);
    return ranks_of_sorted(items);
}

bool is_constant(std::span<const double> x) noexcept {
    return std::all_of(x.begin(), x.end(), [first = x.empty() ? 0.0 : x[0]](double v) { return v == first; });
}

}  // namespace tarnel::infer
