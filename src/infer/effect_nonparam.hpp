// Rank-based effect sizes of two samples: the rank-biserial correlation and
// Cliff's delta.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/outcome.hpp"

namespace tarnel::infer {

using RankBiserial = Record<Field<double>, Field<double>>;

// {rank_biserial, u_statistic}: U of x from the average ranks of x followed
// by y, and 1 - 2U/(nx ny) (signed: +1 when every x lies below every y).
Outcome<RankBiserial> rank_biserial(std::span<const double> x, std::span<const double> y);

using CliffsDelta = Record<Field<double>, Field<std::uint64_t>, Field<std::uint64_t>, Field<std::string>>;

// {delta, dominance_greater, dominance_less, magnitude}: the pairs with
// x > y and with x < y (ties in neither), delta = (G - L)/(nx ny).
Outcome<CliffsDelta> cliffs_delta(std::span<const double> x, std::span<const double> y);

}  // namespace tarnel::infer
