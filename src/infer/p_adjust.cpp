#include "infer/p_adjust.hpp"

#include <algorithm>
#include <cstring>

#include "infer/common.hpp"
#include "infer/common_extra.hpp"
#include "infer/ranks.hpp"

namespace tarnel::infer {

namespace {

enum class Adjustment { bonferroni, holm, benjamini_hochberg };

// True when 0 <= p <= 1 for every p (so no NaN or infinity either).  Written
// on two-lane vectors: the compiler does not turn an or-reduction of scalar
// comparisons into packed compares, and this scan is most of the cost of a
// Bonferroni adjustment.
bool all_probabilities(std::span<const double> p) noexcept {
    using Lanes = double __attribute__((vector_size(16)));
    using Masks = long long __attribute__((vector_size(16)));
    const std::size_t n = p.size();
    const double* data = p.data();
    Masks good = {-1, -1};
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        Lanes v;
        std::memcpy(&v, data + i, sizeof v);
        good &= (v >= 0.0) & (v <= 1.0);
    }
    bool ok = (good[0] & good[1]) != 0;
    for (; i < n; ++i) ok &= data[i] >= 0.0 && data[i] <= 1.0;
    return ok;
}

}  // namespace

Outcome<std::vector<double>> p_adjust(std::span<const double> pvalues, std::string_view method) {
    if (pvalues.empty()) return std::vector<double>{};
    // Every p in [0, 1] is also finite: one scan clears both checks in the
    // usual case, and only a failing array is scanned again for its message.
    if (!all_probabilities(pvalues)) {
        if (auto f = reject_non_finite(pvalues, "pvalues")) return *std::move(f);
        return value_error("p-values must be in [0, 1]");
    }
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
            with_value_order(pvalues, [&](const auto& order) {
                for (const auto i : order) {
                    const double v = std::min(static_cast<double>(c) * pvalues[i], 1.0);
                    if (v > running) running = v;
                    adjusted[i] = running;
                    --c;
                }
            });
            break;
        }
        case Adjustment::benjamini_hochberg: {
            // Step-up from the largest p: p n / rank, kept monotone by the
            // running minimum.
            double running = 1.0;
            std::size_t w = n;
            // Descending and stable: runs of equal p from the largest down,
            // each run walked in input order.
            with_value_order(pvalues, [&](const auto& order) {
                std::size_t end = n;
                while (end > 0) {
                    const double p = pvalues[order[end - 1]];
                    std::size_t begin = end - 1;
                    while (begin > 0 && pvalues[order[begin - 1]] == p) --begin;
                    for (std::size_t k = begin; k < end; ++k) {
                        const auto i = order[k];
                        const double v = std::min(pvalues[i] * count / static_cast<double>(w), 1.0);
                        if (v < running) running = v;
                        adjusted[i] = running;
                        --w;
                    }
                    end = begin;
                }
            });
            break;
        }
    }
    return adjusted;
}

}  // namespace tarnel::infer
