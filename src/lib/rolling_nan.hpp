// Rolling statistics that skip NaN, in the same-length layout: entry i describes
// the trailing window x[max(0, i - w + 1)] ... x[i] (shorter at the start), and
// an entry that cannot be computed is NaN.
//
// An infinity stays inside the windows that hold it: those windows have the
// IEEE mean of their non-NaN values and NaN spread, and the running sums are
// rebuilt from the first window without it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tarnel::rolling_nan {

// `window` must be at least 1.
std::vector<double> means(std::span<const double> x, std::size_t window);
std::vector<double> std_devs(std::span<const double> x, std::size_t window);
// The z-score of the newest value of each window against that window.
std::vector<double> zscores(std::span<const double> x, std::size_t window);

}  // namespace tarnel::rolling_nan
