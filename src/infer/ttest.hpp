// Tests about means and proportions: the one-sample, two-sample (pooled or
// Welch) and paired t-tests, the t interval for a mean or a difference of
// means, and the one- and two-sample z-tests for proportions.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::infer {

using Number = Field<double>;
using Flag = Field<bool>;

// statistic, pvalue, df, mean
using MeanTest = Record<Number, Number, Number, Number>;
// statistic, pvalue, df, mean_x, mean_y, equal_var
using TwoSampleTest = Record<Number, Number, Number, Number, Number, Flag>;
// statistic, pvalue, proportion
using ProportionTest = Record<Number, Number, Number>;
// statistic, pvalue, proportion1, proportion2, diff
using TwoProportionsTest = Record<Number, Number, Number, Number, Number>;

Outcome<MeanTest> t_test_1samp(std::span<const double> x, double popmean, std::string_view alternative);
Outcome<TwoSampleTest> t_test_2samp(std::span<const double> x, std::span<const double> y, bool equal_var,
                                    std::string_view alternative);
Outcome<MeanTest> t_test_paired(std::span<const double> x, std::span<const double> y, std::string_view alternative);

// (lower, upper) t interval for the mean of x, or for mean(x) - mean(y).
Outcome<std::tuple<double, double>> mean_diff_ci(std::span<const double> x, const std::optional<Array1>& y,
                                                 double alpha, bool equal_var);

Outcome<ProportionTest> proportion_ztest(double count, double nobs, double value, std::string_view alternative);
Outcome<TwoProportionsTest> two_proportions_ztest(double count1, double nobs1, double count2, double nobs2,
                                                  std::string_view alternative);

}  // namespace tarnel::infer
