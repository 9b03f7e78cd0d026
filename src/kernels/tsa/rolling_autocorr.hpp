// Autocorrelation and correlation over sliding windows, each window evaluated
// from its own values: its mean first, then the deviations from it, every sum
// in index order.  A value affects only the windows that hold it.
//
// Output layout: entry (row) i describes x[i] ... x[i + w - 1]; n - w + 1
// entries, none when w > n.
#pragma once

#include <cstdint>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::tsa {

// Σ(v_k - m)(v_{k+lag} - m) over the pairs inside the window, over Σ(v_k - m)²;
// NaN for a window without spread.
Outcome<std::vector<double>> rolling_autocorr(const Array1& x, std::uint64_t lag, std::uint64_t window);
// Pearson correlation of the pairs of each window (not clamped).
Outcome<std::vector<double>> rolling_correlation(const Array1& x, const Array1& y, std::uint64_t window);
// One column per lag, in the caller's order.
Outcome<Matrix> rolling_autocorr_multi(const Array1& x, const std::vector<std::uint64_t>& lags,
                                       std::uint64_t window);

}  // namespace tarnel::tsa
