// The one-sample Kolmogorov-Smirnov test against a normal, uniform or
// exponential distribution, with p-values exact for finite samples.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::infer {

// statistic, pvalue
using KsTest = Record<Field<double>, Field<double>>;

Outcome<KsTest> ks_1samp(std::span<const double> x, std::string_view cdf, const std::vector<double>& params,
                         std::string_view alternative);

// P(D+ >= d) for a sample of n, by Smirnov's exact formula.
double ks_one_sided_pvalue(std::uint64_t n, double d);
// P(D >= d) for a sample of n: exact up to n = 10000, Kolmogorov's limiting
// distribution with a finite-n correction above.
double ks_two_sided_pvalue(std::uint64_t n, double d);

}  // namespace tarnel::infer
