// The fused rolling engine, rolling order statistics and counters, rolling pairwise statistics
// and rolling autocorrelation.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> rolling_extended() {
    return {};
}

}  // namespace tarnel::rows
