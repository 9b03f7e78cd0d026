// Tests for serial dependence in a series or in regression residuals: the
// Ljung-Box and Box-Pierce portmanteau tests, Durbin-Watson, Breusch-Godfrey
// and the runs test about the median.
//
// These do not scan their input for NaN or infinity; what cannot be computed
// comes back as NaN.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::tsa {

using TestResult = std::tuple<double, double>;  // (statistic, pvalue)

TestResult ljung_box(std::span<const double> x, std::uint64_t lags);
TestResult box_pierce(std::span<const double> x, std::uint64_t lags);
double durbin_watson(std::span<const double> x);
// The auxiliary regression of the residuals on the regressors (exog, or an
// intercept) and max_lag of their own lags, zero-padded before the sample.
Outcome<TestResult> bg_test(std::span<const double> resid, std::uint64_t max_lag, const std::optional<Array2>& exog);
// (number of runs, z, two-sided p-value).
std::tuple<std::uint64_t, double, double> runs_test(std::span<const double> x);

}  // namespace tarnel::tsa
