// The chi-square confidence interval for a variance and a standard deviation.
#pragma once

#include <span>

#include "core/outcome.hpp"

namespace tarnel::infer {

// variance, ci_lower, ci_upper, df, std, std_ci_lower, std_ci_upper
using VarianceInterval = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>,
                                Field<double>, Field<double>>;

Outcome<VarianceInterval> var_ci(std::span<const double> x, double confidence);

// The chi-square quantile of the interval: a bracket search on the
// distribution function followed by exactly 16 halvings, whose midpoint is
// returned (p = 0 gives 0, p = 1 gives +inf, NaN gives NaN).
double chi2_quantile_by_bisection(double df, double p);

}  // namespace tarnel::infer
