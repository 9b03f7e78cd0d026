// The Dickey-Fuller regression, the ADF test and the further stationarity tests.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> stationarity() {
    return {};
}

}  // namespace tarnel::rows
