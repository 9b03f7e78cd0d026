// Fisher-z confidence interval for a Pearson or Spearman correlation.
#pragma once

#include <span>
#include <string_view>

#include "core/outcome.hpp"

namespace tarnel::infer {

using CorrelationInterval = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>>;

// {correlation, ci_lower, ci_upper, z, se}; `method` is "pearson" or
// "spearman" in any letter case.
Outcome<CorrelationInterval> corr_ci(std::span<const double> x, std::span<const double> y, std::string_view method,
                                     double confidence);

}  // namespace tarnel::infer
