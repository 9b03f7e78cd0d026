// Autocorrelation functions, serial-correlation diagnostics and spectral analysis.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> autocorrelation_spectral() {
    return {};
}

}  // namespace tarnel::rows
