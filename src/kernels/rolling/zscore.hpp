// The rolling z-score: each full window's oldest value scored against that
// window's mean and sample standard deviation.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tarnel::rolling {

// out[i] = (oldest[i] - mean[i]) / sd[i]; NaN where sd[i] is not finite and
// 0.0 where it is zero.  All four runs have the same length.
void score_oldest(std::span<const double> oldest, std::span<const double> mean, std::span<const double> sd,
                  double* out) noexcept;

// Entry i scores x[i], the first value of the window x[i] ... x[i + w - 1];
// n - w + 1 entries, none when w > n.  `window` must be at least 1.
std::vector<double> oldest_value_zscores(std::span<const double> x, std::size_t window);

}  // namespace tarnel::rolling
