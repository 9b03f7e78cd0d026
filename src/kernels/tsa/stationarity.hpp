// Unit-root and stationarity tests of one series: ADF, KPSS, Phillips-Perron,
// the variance ratio, Zivot-Andrews with one break, and the wrappers that run
// the ADF regression on differences of a series.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "core/outcome.hpp"

namespace tarnel::tsa {

// (t statistic, p-value) of the ADF regression with max_lag (default 0)
// lagged differences.
Outcome<std::tuple<double, double>> adf_test(std::span<const double> x, std::string_view regression,
                                             std::optional<std::uint64_t> max_lag);

// KPSS statistic and its p-value interpolated in the critical-value table;
// the lag count is chosen from the data when not given.
Outcome<std::tuple<double, double>> kpss_core(std::span<const double> x, std::string_view regression,
                                              std::optional<std::uint64_t> lags);
Outcome<std::tuple<double, double>> kpss_test(std::span<const double> x, std::string_view regression,
                                              std::optional<std::uint64_t> max_lag);
// KPSS around a linear trend: (statistic, p-value, p > 0.05).
std::tuple<double, double, bool> trend_stationarity_test(std::span<const double> x);

// Phillips-Perron Z_t statistic and its Dickey-Fuller p-value.
Outcome<std::tuple<double, double>> pp_test(std::span<const double> x, std::string_view regression);

// Lo-MacKinlay variance ratio of q-period sums of the returns x:
// (ratio, z score, two-sided p-value).
std::tuple<double, double, double> variance_ratio_test(std::span<const double> x, std::uint64_t lags);

// Zivot-Andrews test with a break in intercept and trend:
// (smallest t statistic, break index, p-value).
Outcome<std::tuple<double, std::uint64_t, double>> zivot_andrews_test(std::span<const double> x,
                                                                      std::optional<std::uint64_t> max_lag);

// (level stationary, first difference stationary, ADF t of the level, ADF t
// of the first difference).
std::tuple<bool, bool, double, double> integration_order_test(std::span<const double> x);

// ADF of the lag-differenced series x[i + lag] - x[i]: (t, p, p < 0.05).
std::tuple<double, double, bool> seasonal_diff_adf(std::span<const double> x, std::uint64_t lag);
std::tuple<double, double, bool> seasonal_diff_test(std::span<const double> x, std::uint64_t period);

// ADF of the level and of the period and twice-period differences, as
// (lag, t, p) entries.
List<std::tuple<std::uint64_t, double, double>> seasonal_unit_root_test(std::span<const double> x,
                                                                        std::uint64_t period);

}  // namespace tarnel::tsa
