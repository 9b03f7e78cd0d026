// Robust location and scale estimators built on the order statistics:
// trimmed and winsorized means, the trimmed standard deviation, the scaled
// MAD, the biweight midvariance, the Qn scale and Huber's M-estimate of
// location.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::robust {

// Normal-consistency factor of the MAD reported as a standard deviation:
// 1 / Phi^-1(3/4) to double precision.
inline constexpr double mad_normal_consistency = 1.482602218505602;
// The rounded factor that scales the MAD inside the Huber iteration.
inline constexpr double huber_mad_consistency = 1.4826;
// Qn factors: the asymptotic one, and the one for a single pair.
inline constexpr double qn_consistency = 2.2219;
inline constexpr double qn_pair_consistency = 0.8224;

// Mean of the sorted values left after cutting floor(proportion * n) from each
// end, summed in ascending order; NaN when nothing is left.
double trimmed_mean_sorted(std::span<const double> sorted, double proportion_to_cut) noexcept;

// proportion_to_cut must be finite and in [0, 0.5); it is validated before the
// layout of `a`.  The NaN guard applies; the finite flavour filters first.
Outcome<double> trimmed_mean(const Array1& a, double proportion_to_cut);
Outcome<double> trimmed_mean_finite(const Array1& a, double proportion_to_cut);

// Sample standard deviation (divisor m - 1) of the m kept values; an invalid
// proportion gives NaN rather than an error.
double trimmed_std(std::span<const double> a, double proportion_to_cut);

// Mean after clipping the sorted values to the linear quantiles at the two
// percentiles (0 to 100 scale), which must satisfy
// 0 <= lower_percentile < upper_percentile <= 100.
Outcome<double> winsorized_mean(std::span<const double> a, double lower_percentile, double upper_percentile);

// MAD x 1.482602218505602.
double mad_std(std::span<const double> a);

// Biweight midvariance with tuning constant c > 0 (9.0 when omitted).
Outcome<double> biweight_midvariance(std::span<const double> a, std::optional<double> c);

// The rank-floor(P/4) order statistic (0-based, total order) of the
// P = n(n-1)/2 absolute pairwise differences x 2.2219; a single pair gives
// its difference x 0.8224.
double qn_scale(std::span<const double> a);
// The k-th smallest (0-based) of the n(n-1)/2 differences sorted[j] - sorted[i],
// i < j, of total-order-sorted NaN-free values, in O(n log n) time and O(n)
// memory.  Differences of two equal infinities are NaN and rank last.
double pairwise_difference_order_statistic(std::span<const double> sorted, std::uint64_t k);

// Huber M-estimate of location with a fixed MAD-based scale, started at the
// median (k = 1.345 and max_iter = 30 when omitted); k must be > 0.
Outcome<double> huber_location(std::span<const double> a, std::optional<double> k,
                               std::optional<std::uint64_t> max_iter);

}  // namespace tarnel::robust
