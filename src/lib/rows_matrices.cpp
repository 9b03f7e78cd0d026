// Covariance, correlation, Gram and distance matrices, and the Gaussian kernel density estimate.
#include "lib/table.hpp"

namespace tarnel::rows {

std::span<const FunctionRow> matrices() {
    return {};
}

}  // namespace tarnel::rows
