/*
 * Exports the rolling statistics behind a common order of argument checks. Each window function
 * refuses a window of 0 before the array's layout is examined, then asks the array for its
 * contiguous span and runs the matching kernel on it. Failures come back through `Outcome`, so the
 * kernel runs only when both checks pass. The NaN-skipping variants go to `rolling_nan` and the
 * others to `rolling`. `ewma` takes a smoothing factor instead of a window and checks only that
 * factor before the span.
 */
#include "lib/rolling.hpp"

#include <span>
#include <utility>

#include "kernels/transform/ewma.hpp"
#include "kernels/rolling/engine.hpp"
#include "kernels/rolling/zscore.hpp"
#include "lib/rolling_nan.hpp"

namespace tarnel::rolling_api {

namespace {

// Runs `kernel(x)` once the window is known to be usable and the series
// contiguous, in that order.
template <class Kernel>
auto checked(const Array1& a, std::uint64_t window, Kernel kernel)
    -> Outcome<decltype(kernel(std::span<const double>{}))> {
    if (window == 0) return value_error("window must be >= 1");
    return a.span().and_then(kernel);
}

}  // namespace

Outcome<Series> mean(const Array1& a, std::uint64_t window) {
    // `window` is captured by reference, which is safe because `checked` calls the lambda before
    // this function returns.
    return checked(a, window, [&](std::span<const double> x) { return rolling::window_means(x, window); });
}

Outcome<Series> var(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling::window_variances(x, window); });
}

Outcome<Series> std_dev(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling::window_std_devs(x, window); });
}

Outcome<std::tuple<Series, Series>> mean_std(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) {
        rolling::WindowMoments m = rolling::window_moments(x, window);
        // The two series are moved out of the moments struct, so each is handed over without a
        // second copy.
        return std::tuple<Series, Series>(std::move(m.mean), std::move(m.std_dev));
    });
}

Outcome<Series> zscore(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling::oldest_value_zscores(x, window); });
}

Outcome<Series> mean_nan(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling_nan::means(x, window); });
}

Outcome<Series> std_nan(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling_nan::std_devs(x, window); });
}

Outcome<Series> zscore_nan(const Array1& a, std::uint64_t window) {
    return checked(a, window, [&](std::span<const double> x) { return rolling_nan::zscores(x, window); });
}

Outcome<Series> ewma(const Array1& a, double alpha) {
    // Written so that NaN fails too.
    if (!(alpha > 0.0 && alpha <= 1.0)) return value_error("alpha must satisfy 0 < alpha <= 1");
    // The alpha check comes first, so a bad alpha is reported even for an array whose span request
    // would fail.
    return a.span().and_then([alpha](std::span<const double> x) { return smoothing::ewma(x, alpha); });
}

}  // namespace tarnel::rolling_api
