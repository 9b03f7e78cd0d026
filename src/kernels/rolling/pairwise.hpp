// Trailing-window covariance, correlation, regression slope and least-squares
// line of two aligned series, from running sums of the shifted values (each
// series shifted by its first finite element, as the scalar forms do).
// O(n) whatever the window.
//
// Output layout: entry i describes the pairs at i ... i + w - 1; n - w + 1
// entries, none when w > n.  An entry that cannot be computed is NaN.
//
// A value that is not finite stays inside the windows that hold it (in the
// NaN-skipping forms, an infinity in a pair that is used): those windows are
// NaN, and the running sums are rebuilt at the first window after it.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::rolling {

using Series = std::vector<double>;

// NaN-propagating: a window holding a NaN is NaN.
Outcome<Series> rolling_cov(const Array1& x, const Array1& y, std::uint64_t window);
Outcome<Series> rolling_corr(const Array1& x, const Array1& y, std::uint64_t window);
// NaN-aware: pairs with a NaN are skipped; covariance and correlation need
// every pair of the window, slope and line at least two.
Outcome<Series> rolling_cov_complete(const Array1& x, const Array1& y, std::uint64_t window);
Outcome<Series> rolling_corr_complete(const Array1& x, const Array1& y, std::uint64_t window);
Outcome<Series> rolling_beta(const Array1& x, const Array1& y, std::uint64_t window);
Outcome<std::tuple<Series, Series>> rolling_linreg(const Array1& x, const Array1& y, std::uint64_t window);

}  // namespace tarnel::rolling
