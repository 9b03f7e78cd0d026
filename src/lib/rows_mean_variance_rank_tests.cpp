// Mean and proportion tests, variance and ANOVA tests, rank and Kolmogorov-Smirnov tests.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> mean_variance_rank_tests() {
    return {};
}

}  // namespace tarnel::rows
