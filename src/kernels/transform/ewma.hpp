// Exponentially weighted moving average.
#pragma once

#include <span>
#include <vector>

namespace tarnel::smoothing {

// y[0] = x[0], y[i] = y[i-1]*(1 - alpha) + x[i]*alpha.  No NaN handling: a NaN
// carries into every later output.  `alpha` must lie in (0, 1].
std::vector<double> ewma(std::span<const double> x, double alpha);

}  // namespace tarnel::smoothing
