// Correlation tests, effect sizes, p-value adjustment, chi-square and normality tests.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> association_normality_tests() {
    return {};
}

}  // namespace tarnel::rows
