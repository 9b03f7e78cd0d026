// Bootstrap, jackknife and permutation resampling.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> resampling() {
    return {};
}

}  // namespace tarnel::rows
