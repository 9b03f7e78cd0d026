// Pearson and Spearman correlation tests of two paired series, and the
// Pearson correlation that the Fisher-z interval shares with them.
#pragma once

#include <span>

#include "core/outcome.hpp"

namespace tarnel::infer {

// The centred sums of two equal-length series: means by left-to-right sums
// divided by n, then plain index-order sums of the squared and crossed
// deviations.  When a sum of squares overflows or falls below 2^-900, or
// their product is not a normal number, the sums are taken again over each
// series multiplied by the power of two that brings its largest value into
// [1, 2) (core/unit_scale.hpp): they are then the sums of the scaled series,
// and every quotient of them (r, t, z) is that of data in range, bit for bit.
struct CentredSums {
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
};
CentredSums centred_sums(std::span<const double> x, std::span<const double> y);

// r = Sxy/sqrt(Sxx*Syy), not clamped; NaN when a sum is not finite.  Where
// Sxx*Syy is still not a finite normal number (sums of a series with no
// spread to scale) the square roots are taken first, Sxy/(sqrt Sxx * sqrt Syy).
double pearson_r(const CentredSums& s) noexcept;

// Zero spread of either series: a zero sum of squares, or data that are
// constant although their inexact mean left a tiny positive sum.
bool zero_spread(const CentredSums& s, std::span<const double> x, std::span<const double> y) noexcept;

using CorrelationTest = Record<Field<double>, Field<double>, Field<double>, Field<double>>;

// {correlation, statistic, pvalue, df}: t = sqrt(df/(1 - r^2))*r on n - 2
// degrees of freedom (+-inf once |r| reaches 1), two-sided p-value.
Outcome<CorrelationTest> pearson_corr_test(std::span<const double> x, std::span<const double> y);
// The same test on the average ranks of x and of y.
Outcome<CorrelationTest> spearman_corr_test(std::span<const double> x, std::span<const double> y);

}  // namespace tarnel::infer
