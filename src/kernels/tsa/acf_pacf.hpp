// Autocovariance, autocorrelation, cross-correlation and the partial
// autocorrelation estimators of one series.
//
// Every lag sum is a direct sum over the data in increasing time, one
// accumulator per lag: the results do not depend on the length's
// factorisation as a transform-based estimate would.  With nlags = L the
// effective number of lags is min(L, n - 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::tsa {

// The largest scratch table (in doubles, 2 GiB) that a recursion or a linear
// system may ask for.  Beyond it a request for that many lags is refused with
// a ValueError rather than ending in an allocation the machine cannot make.
inline constexpr std::size_t largest_work_table = std::size_t{1} << 28;

// s[k - first] = sum_{t=0}^{n-k-1} a[t] * b[t+k] for k = first ... last, each
// summed in increasing t; requires first <= last < n = a.size() = b.size().
void lag_product_sums(std::span<const double> a, std::span<const double> b, std::size_t first, std::size_t last,
                      double* s);

// x minus its mean (the left-to-right sum over n).
std::vector<double> deviations_from_mean(std::span<const double> x, double& mean);

// The shared autocorrelation kernel: r[0 ... lags], lags <= n - 1, n >= 1.
// A constant series or a non-positive variance gives [1, NaN, ..., NaN].
std::vector<double> acf_values(std::span<const double> x, std::size_t lags);

std::vector<double> acf(std::span<const double> x, std::uint64_t nlags);
std::vector<double> acovf(std::span<const double> x, std::uint64_t nlags);
std::tuple<std::vector<double>, std::vector<double>, std::vector<double>> acf_with_ci(std::span<const double> x,
                                                                                      std::uint64_t nlags,
                                                                                      double alpha);
std::vector<double> ccf(std::span<const double> x, std::span<const double> y, std::uint64_t nlags);
std::vector<double> pacf(std::span<const double> x, std::uint64_t nlags);
Outcome<std::vector<double>> pacf_yw(std::span<const double> x, std::uint64_t nlags);
Outcome<std::vector<double>> pacf_innovations(std::span<const double> x, std::uint64_t nlags);
std::vector<double> pacf_burg(std::span<const double> x, std::uint64_t nlags);
std::optional<std::uint64_t> acf_zero_crossing(std::span<const double> x, std::uint64_t max_lag);

}  // namespace tarnel::tsa
