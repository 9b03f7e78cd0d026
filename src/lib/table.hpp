// The registration table: each family contributes its rows, each row carrying
// its position in the module's registration order.
#pragma once

#include <span>

#include "frame.hpp"

namespace tarnel::rows {

using frame::FunctionRow;

std::span<const FunctionRow> moments();
std::span<const FunctionRow> pairwise();
std::span<const FunctionRow> rolling();
std::span<const FunctionRow> distributions();
std::span<const FunctionRow> quantiles();

}  // namespace tarnel::rows
