// Pearson and Spearman correlation tests of two paired series, and the
// Pearson correlation that the Fisher-z interval shares with them.
#pragma once

#include <span>

#include "core/outcome.hpp"

namespace tarnel::infer {

// The centred sums of two equal-length series: means by left-to-right sums
// divided by n, then plain index-order sums of the squared and crossed
// deviations.
struct CentredSums {
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
};
CentredSums centred_sums(std::span<const double> x, std::span<const double> y) noexcept;

// r = Sxy/sqrt(Sxx*Syy), not clamped.  Beyond about 1e+-77 in the data the
// product Sxx*Syy overflows or underflows; whenever it is not a finite normal
// number the square roots are taken first (Sxy/(sqrt Sxx * sqrt Syy)), which
// stays in range and leaves every other result bit for bit as it was.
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
