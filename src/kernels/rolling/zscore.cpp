#include "kernels/rolling/zscore.hpp"

#include <cmath>
#include <limits>

#include "core/ieee.hpp"
#include "core/simd.hpp"
#include "kernels/rolling/engine.hpp"

namespace tarnel::rolling {

// Built for wide vectors where the processor has them; every operation is a
// correctly rounded IEEE one, so the results do not depend on the width.
[[gnu::always_inline]] inline void score_oldest_body(
    std::span<const double> oldest, std::span<const double> mean, std::span<const double> sd, double* out) noexcept {
    const std::size_t len = sd.size();
    for (std::size_t i = 0; i < len; ++i) {
        const double s = sd[i];
        // Computed for every entry so that the loop needs no branch; a
        // constant window scores 0.0 rather than 0/0.
        const double centred = (oldest[i] - mean[i]) / s;
        out[i] = pick(std::isfinite(s), pick(s > 0.0, centred, 0.0), nan);
    }
}
[[gnu::target("avx2")]] void score_oldest_avx2(
    std::span<const double> oldest, std::span<const double> mean, std::span<const double> sd, double* out) noexcept {
    score_oldest_body(oldest, mean, sd, out);
}
void score_oldest_baseline(
    std::span<const double> oldest, std::span<const double> mean, std::span<const double> sd, double* out) noexcept {
    score_oldest_body(oldest, mean, sd, out);
}
// The path core::simd_level() names; both give the same bits.
void score_oldest(
    std::span<const double> oldest, std::span<const double> mean, std::span<const double> sd, double* out) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) score_oldest_avx2(oldest, mean, sd, out);
    else score_oldest_baseline(oldest, mean, sd, out);
}

std::vector<double> oldest_value_zscores(std::span<const double> x, std::size_t window) {
    std::vector<double> z;
    z.reserve(window_count(x.size(), window));
    scan_windows(x, window, Moments::both, [&](const WindowBlock& b) {
        // Growing block by block touches each cache line of the result once.
        z.resize(b.first + b.mean.size());
        score_oldest(x.subspan(b.first, b.mean.size()), b.mean, b.std_dev, z.data() + b.first);
    });
    return z;
}

}  // namespace tarnel::rolling
