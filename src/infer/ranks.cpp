/*
 * Computes average ranks by walking the stable value order from with_value_order in runs of equal
 * values, and tests a series for constancy. The two-sample overload copies x and then y into one
 * joined series, so both samples are ranked together.
 */
#include "infer/ranks.hpp"

#include <algorithm>

namespace tarnel::infer {

std::vector<double> average_ranks(std::span<const double> x) {
    const std::size_t n = x.size();
    std::vector<double> ranks(n);
    with_value_order(x, [&](const auto& order) {
        std::size_t j = 0;
        while (j < n) {
            // k moves to the end of the run that starts at j. Example: values 5, 3, 5 give order
            // 1, 0, 2; the 3 gets rank 1, and the run of 5s has j = 1, k = 3, so both get rank
            // 2.5.
            std::size_t k = j + 1;
            while (k < n && x[order[k]] == x[order[j]]) ++k;
            // Sorted positions j+1 .. k (1-based); the sum is an exact integer.
            const double rank = static_cast<double>(j + 1 + k) / 2.0;
            for (std::size_t i = j; i < k; ++i) ranks[order[i]] = rank;
            j = k;
        }
    });
    return ranks;
}

std::vector<double> average_ranks(std::span<const double> x, std::span<const double> y) {
    std::vector<double> joined;
    joined.reserve(x.size() + y.size());
    joined.insert(joined.end(), x.begin(), x.end());
    joined.insert(joined.end(), y.begin(), y.end());
    return average_ranks(joined);
}

bool is_constant(std::span<const double> x) noexcept {
    return std::all_of(x.begin(), x.end(), [first = x.empty() ? 0.0 : x[0]](double v) { return v == first; });
}

}  // namespace tarnel::infer
