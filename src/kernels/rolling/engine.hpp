// The compensated rolling engine: window means and sample standard deviations
// (divisor w - 1) over every full window of a series.
//
// Output layout: for a series of n values and a window of w, entry i describes
// x[i] ... x[i + w - 1]; there are n - w + 1 entries, none when w > n.
//
// Values that are not finite are confined to the windows that hold them: such a
// window has a NaN standard deviation and the IEEE mean of its own values (NaN
// when it holds a NaN or both infinities, otherwise the infinity it holds), and
// the running sums are rebuilt at the first clean window after it, so no later
// window sees it.  A window of one value has the value as its mean and a NaN
// standard deviation.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace tarnel::rolling {

enum class Moments : unsigned char { mean, std_dev, both };

// Consecutive windows: entry t of `mean` and `std_dev` describes the window
// that starts at x[first + t].  Only the moments asked for are filled.
struct WindowBlock {
    std::size_t first;
    std::span<const double> mean;
    std::span<const double> std_dev;
};

// n - window + 1, or 0 when the window is longer than the series.
std::size_t window_count(std::size_t n, std::size_t window) noexcept;

// Hands every full window to `sink`, in blocks, in order.  `window` must be at
// least 1.
void scan_windows(std::span<const double> x, std::size_t window, Moments which,
                  const std::function<void(const WindowBlock&)>& sink);

struct WindowMoments {
    std::vector<double> mean;
    std::vector<double> std_dev;
};

std::vector<double> window_means(std::span<const double> x, std::size_t window);
std::vector<double> window_std_devs(std::span<const double> x, std::size_t window);
// Each standard deviation multiplied by itself, so a variance that rounding
// took below zero reads 0.0.
std::vector<double> window_variances(std::span<const double> x, std::size_t window);
WindowMoments window_moments(std::span<const double> x, std::size_t window);

}  // namespace tarnel::rolling
