// Standardised mean differences of two samples and the odds ratio of a 2x2
// table.
#pragma once

#include <span>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::infer {

// Cohen's d: (mean_x - mean_y) over the pooled standard deviation
// (`pooled`) or the root of the average of the two variances; 0 when that
// spread is 0.
Outcome<double> cohens_d(std::span<const double> x, std::span<const double> y, bool pooled);
// Hedges' g: d times the small-sample factor 1 - 3/(4(nx + ny - 2) - 1).
Outcome<double> hedges_g(std::span<const double> x, std::span<const double> y, bool pooled);

using OddsRatio = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>>;

// {odds_ratio, log_odds_ratio, ci_lower, ci_upper, se} of [[a, b], [c, d]],
// with 0.5 added to every cell when any cell is 0.
Outcome<OddsRatio> odds_ratio(const Array2& table, double confidence);

}  // namespace tarnel::infer
