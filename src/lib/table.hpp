// The registration table: each family contributes its rows, each row carrying
// its position in the module's registration order.
#pragma once

#include <span>

#include "frame.hpp"

namespace tarnel::rows {

using frame::FunctionRow;

std::span<const FunctionRow> moments();
std::span<const FunctionRow> quantiles();

}  // namespace tarnel::rows
