// Trailing-window mean and sample standard deviation down every column of a
// row-major matrix, from running column sums: O(rows * cols) whatever the
// window.
//
// The result has rows - w + 1 rows (none when w > rows) and one column per
// series.  A value that is not finite stays inside the windows that hold it:
// they have the IEEE mean of their values and NaN spread, and that column's
// sums are rebuilt at its first clean window, so no later window sees it.
#pragma once

#include <cstdint>
#include <tuple>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::rolling {

Outcome<Matrix> rolling_mean_axis0(const Array2& x, std::uint64_t window);
Outcome<Matrix> rolling_std_axis0(const Array2& x, std::uint64_t window);
Outcome<std::tuple<Matrix, Matrix>> rolling_mean_std_axis0(const Array2& x, std::uint64_t window);

}  // namespace tarnel::rolling
