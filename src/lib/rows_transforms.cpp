// Element-wise transforms: outlier masks, scaling, winsorizing, differences, cumulative sums, bins.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> transforms() {
    return {};
}

}  // namespace tarnel::rows
