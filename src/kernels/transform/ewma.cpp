/*
 * Smooths a series with one left-to-right recurrence, seeded with its first value; each output is
 * the running level after taking in its input.
 */
#include "kernels/transform/ewma.hpp"

namespace tarnel::smoothing {

std::vector<double> ewma(std::span<const double> x, double alpha) {
    const std::size_t n = x.size();
    std::vector<double> y(n);
    if (n == 0) return y;
    const double keep = 1.0 - alpha;
    // Seeding with x[0] gives no start-up pull toward zero: alpha 0.5 and x = {4, 2} give {4, 3}.
    double level = x[0];
    y[0] = level;
    for (std::size_t i = 1; i < n; ++i) {
        level = level * keep + x[i] * alpha;
        y[i] = level;
    }
    return y;
}

}  // namespace tarnel::smoothing
