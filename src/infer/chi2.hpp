// Chi-square goodness-of-fit and independence tests, and the normality
// diagnostics built on the third and fourth moments (Jarque-Bera) and on the
// empirical distribution of the standardised values (Anderson-Darling).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::infer {

using Chi2Test = Record<Field<double>, Field<double>, Field<double>>;

// {statistic, pvalue, df} of observed counts against expected counts (equal
// counts O/k when `expected` is absent).  With `sum_check` the two totals
// must agree to a relative 2^-26; the expected counts are never rescaled.
Outcome<Chi2Test> chi2_gof(std::span<const double> observed, const std::optional<Array1>& expected, bool sum_check);
// {statistic, pvalue, df} of an r x c contingency table (row-major,
// contiguous), without continuity correction.
Outcome<Chi2Test> chi2_independence(const Array2& table);

using JarqueBera = Record<Field<double>, Field<double>, Field<double>, Field<double>>;
// {statistic, pvalue, skewness, kurtosis}; kurtosis is not excess.
Outcome<JarqueBera> jarque_bera(std::span<const double> x);

using AndersonDarling = Record<Field<double>>;
// {statistic}: A^2 against the normal with the sample mean and standard
// deviation, times the small-sample factor 1 + 4/n - 25/n^2.
Outcome<AndersonDarling> anderson_darling(std::span<const double> x);

using NormalitySummary = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>,
                                Field<double>, Field<std::uint64_t>>;
// {skewness, kurtosis, excess_kurtosis, jb_statistic, jb_pvalue,
// ad_statistic, n} from one set of central moments.
Outcome<NormalitySummary> normality_summary(std::span<const double> x);

}  // namespace tarnel::infer
