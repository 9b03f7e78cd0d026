// Percentiles, quartiles, inter-quartile ranges, medians and MADs of one
// vector, as exported.  The order-statistic rules themselves live in
// order_statistics.hpp.
#pragma once

#include <span>
#include <tuple>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::quantile {

// The q-th percentile (0 <= q <= 100) by the linear rule.  q is validated
// before the layout of `a`, so a bad q is reported even for strided data.
Outcome<double> percentile(const Array1& a, double q);

// (q1, q3, q3 - q1); a single value is its own quartiles.
std::tuple<double, double, double> quartiles(std::span<const double> a);
double quartile_width(std::span<const double> a);
// q3 - q1, but NaN below two values.
double iqr_strict(std::span<const double> a);
// iqr_strict of the finite values.
double iqr_finite(std::span<const double> a);

// The median and the MAD of the finite values.
double median_finite(std::span<const double> a);
double mad_finite(std::span<const double> a);

}  // namespace tarnel::quantile
