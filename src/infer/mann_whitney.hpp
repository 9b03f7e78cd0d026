// The Mann-Whitney U test by its normal approximation, with the tie and
// continuity corrections.
#pragma once

#include <span>
#include <string_view>

#include "core/outcome.hpp"

namespace tarnel::infer {

// statistic, pvalue
using RankTest = Record<Field<double>, Field<double>>;

Outcome<RankTest> mann_whitney_u(std::span<const double> x, std::span<const double> y, std::string_view alternative);

}  // namespace tarnel::infer
