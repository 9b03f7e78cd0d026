// The registration table: each family contributes its rows, each row carrying
// its position in the module's registration order.
#pragma once

#include <span>

#include "lib/frame.hpp"

namespace tarnel::rows {

using frame::ClassRow;
using frame::FunctionRow;

std::span<const FunctionRow> moments();
std::span<const FunctionRow> pairwise();
std::span<const FunctionRow> rolling();
std::span<const FunctionRow> distributions();
std::span<const FunctionRow> quantiles();
std::span<const FunctionRow> robust_policies();
std::span<const FunctionRow> transforms();
std::span<const FunctionRow> rolling_extended();
std::span<const FunctionRow> matrices();
std::span<const FunctionRow> mean_variance_rank_tests();
std::span<const FunctionRow> association_normality_tests();
std::span<const FunctionRow> resampling();
std::span<const FunctionRow> autocorrelation_frequency();
std::span<const FunctionRow> stationarity();

// Exported classes, each registered after the function its row names.
std::span<const ClassRow> robust_policy_classes();

}  // namespace tarnel::rows
