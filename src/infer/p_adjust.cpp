#include "infer/p_adjust.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "infer/common.hpp"
#include "infer/common_extra.hpp"

namespace tarnel::infer {

namespace {

enum class Adjustment { bonferroni, holm, benjamini_hochberg };

struct Keyed {
    std::uint64_t key;
    std::size_t position;
};

// The positions of the p-values in ascending order of p, equal values in
// input order (a stable sort).  Every p lies in [0, 1], so the bit pattern of
// p + 0.0 (which turns -0.0 into +0.0) orders like the value; the top two
// bits are zero, and a byte-wise LSD radix sort skips every byte that all
// keys share.  With `descending` the keys are complemented, which reverses
// the order of distinct values and keeps equal ones in input order.
std::vector<Keyed> stable_order(std::span<const double> p, bool descending) {
    const std::size_t n = p.size();
    const std::uint64_t flip = descending ? ~std::uint64_t{0} : 0;
    std::vector<Keyed> items(n);
    for (std::size_t i = 0; i < n; ++i) items[i] = {std::bit_cast<std::uint64_t>(p[i] + 0.0) ^ flip, i};
    if (n < 256) {
        std::stable_sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        return items;
    }
    constexpr int digits = 8;
    std::array<std::array<std::size_t, 256>, digits> counts{};
    for (const Keyed& item : items)
        for (int d = 0; d < digits; ++d) ++counts[d][(item.key >> (8 * d)) & 0xFF];
    std::vector<Keyed> scratch(n);
    for (int d = 0; d < digits; ++d) {
        auto& bucket = counts[d];
        const int shift = 8 * d;
        if (bucket[(items[0].key >> shift) & 0xFF] == n) continue;
        std::size_t start = 0;
        for (std::size_t& c : bucket) {
            const std::size_t count = c;
            c = start;
            start += count;
        }
        for (const Keyed& item : items) scratch[bucket[(item.key >> shift) & 0xFF]++] = item;
        items.swap(scratch);
    }
    return items;
}

}  // namespace

Outcome<std::vector<double>> p_adjust(std::span<const double> pvalues, std::string_view method) {
    if (pvalues.empty()) return std::vector<double>{};
    if (auto f = reject_non_finite(pvalues, "pvalues")) return *std::move(f);
    for (const double p : pvalues)
        if (p < 0.0 || p > 1.0) return value_error("p-values must be in [0, 1]");
    const auto name = lower_case_option(method);
    Adjustment adjustment;
    if (name && *name == "bonferroni") {
        adjustment = Adjustment::bonferroni;
    } else if (name && *name == "holm") {
        adjustment = Adjustment::holm;
    } else if (name && (*name == "bh" || *name == "fdr_bh" || *name == "benjamini-hochberg")) {
        adjustment = Adjustment::benjamini_hochberg;
    } else {
        return value_error("method must be one of: 'bonferroni', 'holm', 'bh'");
    }

    const std::size_t n = pvalues.size();
    const double count = static_cast<double>(n);
    std::vector<double> adjusted(n);
    switch (adjustment) {
        case Adjustment::bonferroni:
            for (std::size_t i = 0; i < n; ++i) adjusted[i] = std::min(pvalues[i] * count, 1.0);
            break;
        case Adjustment::holm: {
            // Step-down: the smallest p is multiplied by n, the next by n - 1,
            // ..., and the running maximum keeps the result monotone.
            double running = 0.0;
            std::size_t c = n;
            for (const Keyed& item : stable_order(pvalues, false)) {
                const double v = std::min(static_cast<double>(c) * pvalues[item.position], 1.0);
                if (v > running) running = v;
                adjusted[item.position] = running;
                --c;
            }
            break;
        }
        case Adjustment::benjamini_hochberg: {
            // Step-up from the largest p: p n / rank, kept monotone by the
            // running minimum.
            double running = 1.0;
            std::size_t w = n;
            for (const Keyed& item : stable_order(pvalues, true)) {
                const double v = std::min(pvalues[item.position] * count / static_cast<double>(w), 1.0);
                if (v < running) running = v;
                adjusted[item.position] = running;
                --w;
            }
            break;
        }
    }
    return adjusted;
}

}  // namespace tarnel::infer
