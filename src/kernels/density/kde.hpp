// The Gaussian kernel density estimate on a regular grid.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::kde {

// (grid, density): `points` evenly spaced points over [min − 3h, max + 3h]
// and the density there; h is `bandwidth`, or Scott's rule
// n^(−1/5) · std(x, ddof=1) when it is absent.
Outcome<std::tuple<std::vector<double>, std::vector<double>>> gaussian(std::span<const double> x,
                                                                        std::uint64_t points,
                                                                        std::optional<double> bandwidth);

}  // namespace tarnel::kde
