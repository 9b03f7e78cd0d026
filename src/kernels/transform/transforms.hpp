// Element-wise transforms of one series: outlier masks, rescalings,
// winsorizing and clipping, differences and percentage changes, running sums
// and means, the empirical distribution function, quantile bins and signs.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::transform {

// Values beyond the quartiles by more than k inter-quartile ranges; all False
// when the inter-quartile range is NaN.
BoolArray iqr_outliers(std::span<const double> a, double k);
// |z| > threshold with the sample standard deviation; all False below two
// values or without a positive variance.
BoolArray zscore_outliers(std::span<const double> a, double threshold);

// ((a - min) / (max - min), min, max).
std::tuple<FreshArray, double, double> minmax_scale(std::span<const double> a);
// ((a - median) / (scale_factor * MAD), median, MAD); scale_factor must be > 0.
Outcome<std::tuple<FreshArray, double, double>> robust_scale(std::span<const double> a, double scale_factor);

// Clips at the linear quantiles lower_q and upper_q (fractions); the two are
// validated before the layout of `a`.
Outcome<FreshArray> winsorize(const Array1& a, double lower_q, double upper_q);
// Clips at the two bounds, taken in either order.
FreshArray winsorize_clip(std::span<const double> a, double lower, double upper);

FreshArray diff(std::span<const double> a, std::int64_t periods);
FreshArray pct_change(std::span<const double> a, std::int64_t periods);
FreshArray cumsum(std::span<const double> a);
FreshArray cummean(std::span<const double> a);

// (values sorted by the total order, (i + 1) / n).
std::tuple<FreshArray, FreshArray> ecdf(std::span<const double> a);

// Equal-count bins of the stably sorted order; n_bins is validated before the
// layout of `a`.
Outcome<Int64Array> quantile_bins(const Array1& a, std::uint64_t n_bins);

Int8Array sign_mask(std::span<const double> a);
std::tuple<FreshArray, Int8Array> demean_with_signs(std::span<const double> a);

Outcome<FreshArray> pad_nan(std::uint64_t n);

}  // namespace tarnel::transform
