// Tests of equal variances: Levene's test centred on the group medians,
// Bartlett's test, and the two-sample variance-ratio F-test.
#pragma once

#include <span>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"
#include "infer/anova.hpp"

namespace tarnel::infer {

// statistic, pvalue, df
using BartlettTest = Record<Field<double>, Field<double>, Field<double>>;
// statistic, pvalue, df1, df2
using VarianceRatioTest = Record<Field<double>, Field<double>, Field<double>, Field<double>>;

Outcome<GroupTest> levene_test(const std::vector<Array1>& groups);
Outcome<BartlettTest> bartlett_test(const std::vector<Array1>& groups);
Outcome<VarianceRatioTest> f_test_var(std::span<const double> x, std::span<const double> y);

}  // namespace tarnel::infer
