// Covariance and Pearson correlation of two aligned series from shifted sums
// (the sums and finishing formulas are in core/shifted_sums.hpp).
#pragma once

#include <cstdint>
#include <span>
#include <tuple>

#include "core/outcome.hpp"
#include "core/shifted_sums.hpp"

namespace tarnel::pairwise {

// The walks take the shift separately so that a caller may sum a part of the
// series (a first window) with the shift of the whole series.
//
// Sums over every position, NaN included: a NaN turns sx or sy into NaN for
// good, which is how a caller learns that one was present.
template <bool Squares>
ShiftedSums sum_all_pairs(std::span<const double> x, std::span<const double> y, Shift shift) noexcept;
// Sums over the positions where neither value is NaN.
template <bool Squares>
ShiftedSums sum_usable_pairs(std::span<const double> x, std::span<const double> y, Shift shift) noexcept;

// NaN-propagating covariance and correlation: NaN as soon as either series
// holds a NaN.
Outcome<double> cov(std::span<const double> x, std::span<const double> y);
Outcome<double> corr(std::span<const double> x, std::span<const double> y);
// Pairwise deletion: positions where either value is NaN are dropped.
Outcome<double> cov_complete_pairs(std::span<const double> x, std::span<const double> y);
Outcome<double> corr_complete_pairs(std::span<const double> x, std::span<const double> y);
// One-pass (Welford) mean and sample variance of the values that are not NaN,
// with their count.
std::tuple<double, double, std::uint64_t> welford(std::span<const double> a) noexcept;

}  // namespace tarnel::pairwise
