// Transforms that keep each value in its place: masks, rescalings, clipping,
// differences, running sums and signs.
#include "kernels/transform/transforms.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/ieee.hpp"
#include "core/sums.hpp"
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/quantile/quantiles.hpp"

namespace tarnel::transform {

namespace {

// |periods| without overflow: -2^63 has no int64 magnitude.
std::uint64_t magnitude(std::int64_t periods) noexcept {
    return periods < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(periods) : static_cast<std::uint64_t>(periods);
}

std::int8_t sign_of(double v) noexcept {
    return static_cast<std::int8_t>(static_cast<int>(v > 0.0) - static_cast<int>(v < 0.0));
}

// The first value numerically equal to `v`: the scans below keep the first of
// equal values, which only matters for the sign of a zero.
double first_equal(std::span<const double> a, double v) noexcept {
    if (v != 0.0) return v;
    for (const double x : a)
        if (x == 0.0) return x;
    return v;
}

struct Extremes {
    double min;
    double max;
};

// The minimum and maximum of a left-to-right scan from a[0] in which a value
// replaces the current one only when strictly smaller (larger): NaN never
// replaces anything, and a NaN a[0] is never replaced.  The lanes below give
// the same values as that scan (a strict comparison is order-free), except
// which of several zeros wins, which first_equal settles.
Extremes scan_extremes(std::span<const double> a) noexcept {
    const std::size_t n = a.size();
    const double* x = a.data();
    double mn = x[0];
    double mx = x[0];
    std::size_t i = 1;
#if defined(__SSE2__)
    // minpd(v, m) is exactly `v < m ? v : m` (the second operand wins on NaN
    // and on equal values), and likewise maxpd.
    if (n >= 9) {
        __m128d lo[4];
        __m128d hi[4];
        for (int j = 0; j < 4; ++j) lo[j] = hi[j] = _mm_set1_pd(x[0]);
        for (; i + 8 <= n; i += 8) {
            for (int j = 0; j < 4; ++j) {
                const __m128d v = _mm_loadu_pd(x + i + 2 * j);
                lo[j] = _mm_min_pd(v, lo[j]);
                hi[j] = _mm_max_pd(v, hi[j]);
            }
        }
        alignas(16) double lanes_lo[8];
        alignas(16) double lanes_hi[8];
        for (int j = 0; j < 4; ++j) {
            _mm_store_pd(lanes_lo + 2 * j, lo[j]);
            _mm_store_pd(lanes_hi + 2 * j, hi[j]);
        }
        for (int j = 0; j < 8; ++j) {
            mn = lanes_lo[j] < mn ? lanes_lo[j] : mn;
            mx = lanes_hi[j] > mx ? lanes_hi[j] : mx;
        }
    }
#endif
    for (; i < n; ++i) {
        mn = x[i] < mn ? x[i] : mn;
        mx = x[i] > mx ? x[i] : mx;
    }
    return {first_equal(a, mn), first_equal(a, mx)};
}

}  // namespace

BoolArray iqr_outliers(std::span<const double> a, double k) {
    BoolArray mask{std::vector<std::uint8_t>(a.size(), 0)};
    const auto [q1, q3, iqr] = quantile::quartiles(a);
    if (std::isnan(iqr)) return mask;
    const double lower = q1 - k * iqr;
    const double upper = q3 + k * iqr;
    std::uint8_t* out = mask.data.data();
    const double* x = a.data();
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = static_cast<std::uint8_t>((upper < x[i]) | (x[i] < lower));
    return mask;
}

BoolArray zscore_outliers(std::span<const double> a, double threshold) {
    const std::size_t n = a.size();
    BoolArray mask{std::vector<std::uint8_t>(n, 0)};
    if (n < 2) return mask;
    const double mean = sums::sequential_sum(a) / static_cast<double>(n);
    const double variance = sums::squared_deviations(a, mean) / static_cast<double>(n - 1);
    if (!(variance > 0.0)) return mask;
    const double sd = std::sqrt(variance);
    std::uint8_t* out = mask.data.data();
    const double* x = a.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(threshold < std::fabs((x[i] - mean) / sd));
    return mask;
}

std::tuple<FreshArray, double, double> minmax_scale(std::span<const double> a) {
    const std::size_t n = a.size();
    if (n == 0) return {FreshArray{}, nan, nan};
    const Extremes e = scan_extremes(a);
    FreshArray scaled(n);
    if (e.min == e.max) {
        // No spread: every value sits at the bottom of the range, but a
        // missing value stays missing.
        for (std::size_t i = 0; i < n; ++i) scaled[i] = pick(a[i] != a[i], nan, 0.0);  // NOLINT
    } else {
        const double range = e.max - e.min;
        for (std::size_t i = 0; i < n; ++i) scaled[i] = (a[i] - e.min) / range;
    }
    return {std::move(scaled), e.min, e.max};
}

Outcome<std::tuple<FreshArray, double, double>> robust_scale(std::span<const double> a, double scale_factor) {
    using Scaled = std::tuple<FreshArray, double, double>;
    // A zero or negative factor (or NaN) would flip or void every score.
    if (!(scale_factor > 0.0)) return value_error("scale_factor must be positive");
    const std::size_t n = a.size();
    if (n == 0) return Scaled{FreshArray{}, nan, nan};
    if (contains_nan(a)) return Scaled{FreshArray(n, nan), nan, nan};
    const quantile::MedianMad centre = quantile::median_and_mad(a);
    // A zero MAD is replaced by a tiny scale rather than dividing by zero.
    const double scale = centre.mad == 0.0 ? 1e-12 : scale_factor * centre.mad;
    FreshArray scaled(n);
    for (std::size_t i = 0; i < n; ++i) scaled[i] = (a[i] - centre.median) / scale;
    return Scaled{std::move(scaled), centre.median, centre.mad};
}

Outcome<FreshArray> winsorize(const Array1& a, double lower_q, double upper_q) {
    if (!(lower_q >= 0.0 && lower_q <= 1.0 && upper_q >= 0.0 && upper_q <= 1.0 && lower_q < upper_q))
        return value_error("winsorize quantiles must satisfy 0 <= lower_q < upper_q <= 1");
    return a.span().and_then([&](std::span<const double> x) {
        const std::size_t n = x.size();
        if (n == 0 || contains_nan(x)) return FreshArray(x.begin(), x.end());
        double lo = x[0];
        double hi = x[0];
        if (n > 1) {
            // The percentiles at lower_q * 100 and upper_q * 100, as the
            // percentile function computes them: the fraction is the
            // percentage divided by 100, which is not always lower_q itself.
            const std::array<double, 2> fractions = {std::clamp(lower_q * 100.0, 0.0, 100.0) / 100.0,
                                                     std::clamp(upper_q * 100.0, 0.0, 100.0) / 100.0};
            std::vector<double> work(x.begin(), x.end());
            const std::vector<double> q = quantile::linear_quantiles_select(work, fractions);
            lo = q[0];
            hi = q[1];
        }
        FreshArray out(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = x[i];
            out[i] = lo > v ? lo : (v > hi ? hi : v);
        }
        return out;
    });
}

FreshArray winsorize_clip(std::span<const double> a, double lower, double upper) {
    const double hi = upper >= lower ? upper : lower;
    const double lo = upper >= lower ? lower : upper;
    FreshArray out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double v = a[i];
        out[i] = lo > v ? lo : (hi < v ? hi : v);
    }
    return out;
}

FreshArray diff(std::span<const double> a, std::int64_t periods) {
    const std::size_t n = a.size();
    if (periods == 0 || n == 0) return FreshArray(n, 0.0);
    const std::uint64_t m = magnitude(periods);
    if (m >= n) return FreshArray(n, nan);
    FreshArray out(n);
    const double* x = a.data();
    double* o = out.data();
    if (periods > 0) {
        std::fill_n(o, m, nan);
        for (std::size_t i = m; i < n; ++i) o[i] = x[i] - x[i - m];
    } else {
        for (std::size_t i = 0; i < n - m; ++i) o[i] = x[i] - x[i + m];
        std::fill_n(o + (n - m), m, nan);
    }
    return out;
}

FreshArray pct_change(std::span<const double> a, std::int64_t periods) {
    const std::size_t n = a.size();
    const std::uint64_t m = magnitude(periods);
    if (periods == 0 || n == 0 || m >= n) return FreshArray(n, nan);
    FreshArray out(n);
    const double* x = a.data();
    double* o = out.data();
    // A zero base gives NaN rather than a division by zero.
    auto change = [](double v, double base) { return pick(base == 0.0, nan, (v - base) / base); };
    if (periods > 0) {
        std::fill_n(o, m, nan);
        for (std::size_t i = m; i < n; ++i) o[i] = change(x[i], x[i - m]);
    } else {
        for (std::size_t i = 0; i < n - m; ++i) o[i] = change(x[i], x[i + m]);
        std::fill_n(o + (n - m), m, nan);
    }
    return out;
}

FreshArray cumsum(std::span<const double> a) {
    FreshArray out(a.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i];
        out[i] = sum;
    }
    return out;
}

FreshArray cummean(std::span<const double> a) {
    FreshArray out(a.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i];
        out[i] = sum / static_cast<double>(i + 1);
    }
    return out;
}

Int8Array sign_mask(std::span<const double> a) {
    Int8Array signs{std::vector<std::int8_t>(a.size())};
    std::int8_t* out = signs.data.data();
    const double* x = a.data();
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = sign_of(x[i]);
    return signs;
}

std::tuple<FreshArray, Int8Array> demean_with_signs(std::span<const double> a) {
    const std::size_t n = a.size();
    const double mean = sums::sequential_sum(a) / static_cast<double>(n);
    FreshArray d(n);
    Int8Array signs{std::vector<std::int8_t>(n)};
    std::int8_t* s = signs.data.data();
    double* dev = d.data();
    const double* x = a.data();
    for (std::size_t i = 0; i < n; ++i) {
        dev[i] = x[i] - mean;
        s[i] = sign_of(dev[i]);
    }
    return {std::move(d), std::move(signs)};
}

Outcome<FreshArray> pad_nan(std::uint64_t n) {
    // No array can hold more bytes than the largest signed size.
    constexpr std::uint64_t largest = static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) /
                                      sizeof(double);
    if (n > largest) return value_error("n is too large for an array of float64 values");
    return FreshArray(static_cast<std::size_t>(n), nan);
}

}  // namespace tarnel::transform
