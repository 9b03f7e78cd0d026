// Trailing-window order statistics and counters over one series: minimum,
// maximum and range kept with monotonic deques, the coefficient of variation
// kept with running (Welford) moments, and the count and fraction of values
// above a threshold kept with a running counter.  Every function is O(n)
// whatever the window.
//
// Output layout: entry i describes x[i] ... x[i + w - 1]; n - w + 1 entries,
// none when w > n.
#pragma once

#include <cstdint>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::tsa {

Outcome<std::vector<double>> rolling_min(const Array1& x, std::uint64_t window);
Outcome<std::vector<double>> rolling_max(const Array1& x, std::uint64_t window);
Outcome<std::vector<double>> rolling_range(const Array1& x, std::uint64_t window);
Outcome<std::vector<double>> rolling_cv(const Array1& x, std::uint64_t window);
Outcome<std::vector<double>> rolling_count_above(const Array1& x, double threshold, std::uint64_t window);
Outcome<std::vector<double>> rolling_pct_above(const Array1& x, double threshold, std::uint64_t window);

}  // namespace tarnel::tsa
