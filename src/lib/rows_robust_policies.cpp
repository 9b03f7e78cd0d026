// Robust fitting and scoring under a configurable policy, and the rolling median.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> robust_policies() {
    return {};
}

}  // namespace tarnel::rows
