// The chi-square confidence interval for a variance and a standard deviation.
#pragma once

#include <span>

#include "core/outcome.hpp"

namespace tarnel::infer {

// variance, ci_lower, ci_upper, df, std, std_ci_lower, std_ci_upper
using VarianceInterval = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>,
                                Field<double>, Field<double>>;

Outcome<VarianceInterval> var_ci(std::span<const double> x, double confidence);

}  // namespace tarnel::infer
