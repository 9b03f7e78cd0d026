// Average ranks of a series, as the rank correlation and the rank effect
// sizes use them, and the test for constant data that the moment-based tests
// share.
#pragma once

#include <span>
#include <vector>

namespace tarnel::infer {

// Ranks 1..n of the values, ascending; each run of equal values occupying
// sorted positions j+1 .. k shares the rank (j + 1 + k)/2.  -0.0 and +0.0 are
// equal values.  The values must hold no NaN (callers refuse them first).
std::vector<double> average_ranks(std::span<const double> x);

// The same ranks over the concatenation of x and y (x first).
std::vector<double> average_ranks(std::span<const double> x, std::span<const double> y);

// True when every value equals the first (an empty or one-element series is
// constant).  The mean of constant data is not exact in general (ten copies
// of 0.1 have the mean 0.09999999999999999), so the deviations from it are not
// zero and a sum of their squares is a tiny positive number rather than the
// zero the data have; the tests use this to take their zero-spread path.
bool is_constant(std::span<const double> x) noexcept;

}  // namespace tarnel::infer
