// Adjustment of a vector of p-values for multiple testing.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::infer {

// Bonferroni, Holm (step-down) or Benjamini-Hochberg (step-up) adjusted
// p-values, in input order.  `method` is "bonferroni", "holm", or "bh"
// ("fdr_bh", "benjamini-hochberg"), in any letter case.
Outcome<std::vector<double>> p_adjust(std::span<const double> pvalues, std::string_view method);

}  // namespace tarnel::infer
