// Whole-array moments under the propagate and skip NaN policies.
//
// Every sum here is one accumulator adding the values in index order, so the
// results are reproducible to the last bit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::moments {

// The values that are not NaN, in index order.
std::vector<double> drop_nan(std::span<const double> x);

// Propagate policy: NaN flows through the arithmetic.
double mean(std::span<const double> x) noexcept;
double variance(std::span<const double> x) noexcept;
double std_dev(std::span<const double> x) noexcept;
std::vector<double> zscore(std::span<const double> x);
double skewness(std::span<const double> x) noexcept;
double excess_kurtosis(std::span<const double> x) noexcept;

// Skip policy: NaN dropped, infinities kept.
double mean_skipna(std::span<const double> x) noexcept;
double variance_skipna(std::span<const double> x);
double std_dev_skipna(std::span<const double> x);
std::vector<double> zscore_skipna(std::span<const double> x);

// Lane means of 1-D and 2-D arrays, along `axis`.
Outcome<std::vector<double>> mean_along_axis(const ArrayND& x, std::int64_t axis, std::optional<bool> skipna);
// Means over the last axis of an array of any rank, one per lane in C order.
std::vector<double> mean_over_last_axis(const ArrayND& arr);

}  // namespace tarnel::moments
