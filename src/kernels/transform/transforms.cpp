// Transforms that keep each value in its place: masks, rescalings, clipping,
// differences, running sums and signs.
#include "kernels/transform/transforms.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
    constexpr std::size_t lanes = 8;
    std::array<double, lanes> lo;
    std::array<double, lanes> hi;
    lo.fill(a[0]);
    hi.fill(a[0]);
    std::size_t i = 1;
    for (; i + lanes <= n; i += lanes) {
        for (std::size_t j = 0; j < lanes; ++j) {
            const double v = a[i + j];
            lo[j] = v < lo[j] ? v : lo[j];
            hi[j] = v > hi[j] ? v : hi[j];
        }
    }
    double mn = lo[0];
    double mx = hi[0];
    for (std::size_t j = 1; j < lanes; ++j) {
        mn = lo[j] < mn ? lo[j] : mn;
        mx = hi[j] > mx ? hi[j] : mx;
    }
    for (; i < n; ++i) {
        mn = a[i] < mn ? a[i] : mn;
        mx = a[i] > mx ? a[i] : mx;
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
    for (std::size_t i = 0; i < a.size(); ++i)
        mask.data[i] = static_cast<std::uint8_t>((upper < a[i]) | (a[i] < lower));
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
    for (std::size_t i = 0; i < n; ++i)
        mask.data[i] = static_cast<std::uint8_t>(threshold < std::fabs((a[i] - mean) / sd));
    return mask;
}

std::tuple<std::vector<double>, double, double> minmax_scale(std::span<const double> a) {
    const std::size_t n = a.size();
    if (n == 0) return {std::vector<double>{}, nan, nan};
    const Extremes e = scan_extremes(a);
    std::vector<double> scaled(n);
    if (e.min == e.max) {
        // No spread: every value sits at the bottom of the range, but a
        // missing value stays missing.
        for (std::size_t i = 0; i < n; ++i) scaled[i] = pick(a[i] != a[i], nan, 0.0);
    } else {
        const double range = e.max - e.min;
        for (std::size_t i = 0; i < n; ++i) scaled[i] = (a[i] - e.min) / range;
    }
    return {std::move(scaled), e.min, e.max};
}

std::tuple<std::vector<double>, double, double> robust_scale(std::span<const double> a, double scale_factor) {
    const std::size_t n = a.size();
    if (n == 0) return {std::vector<double>{}, nan, nan};
    if (contains_nan(a)) return {std::vector<double>(n, nan), nan, nan};
    const quantile::MedianMad centre = quantile::median_and_mad(a);
    // A zero MAD is replaced by a tiny scale rather than dividing by zero.
    const double scale = centre.mad == 0.0 ? 1e-12 : scale_factor * centre.mad;
    std::vector<double> scaled(n);
    for (std::size_t i = 0; i < n; ++i) scaled[i] = (a[i] - centre.median) / scale;
    return {std::move(scaled), centre.median, centre.mad};
}

Outcome<std::vector<double>> winsorize(const Array1& a, double lower_q, double upper_q) {
    if (!(lower_q >= 0.0 && lower_q <= 1.0 && upper_q >= 0.0 && upper_q <= 1.0 && lower_q < upper_q))
        return value_error("winsorize quantiles must satisfy 0 <= lower_q < upper_q <= 1");
    return a.span().and_then([&](std::span<const double> x) {
        const std::size_t n = x.size();
        if (n == 0 || contains_nan(x)) return std::vector<double>(x.begin(), x.end());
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
        std::vector<double> out(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = x[i];
            out[i] = lo > v ? lo : (v > hi ? hi : v);
        }
        return out;
    });
}

std::vector<double> winsorize_clip(std::span<const double> a, double lower, double upper) {
    const double hi = upper >= lower ? upper : lower;
    const double lo = upper >= lower ? lower : upper;
    std::vector<double> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double v = a[i];
        out[i] = lo > v ? lo : (hi < v ? hi : v);
    }
    return out;
}

std::vector<double> diff(std::span<const double> a, std::int64_t periods) {
    const std::size_t n = a.size();
    if (periods == 0 || n == 0) return std::vector<double>(n, 0.0);
    const std::uint64_t m = magnitude(periods);
    if (m >= n) return std::vector<double>(n, nan);
    std::vector<double> out(n);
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

std::vector<double> pct_change(std::span<const double> a, std::int64_t periods) {
    const std::size_t n = a.size();
    const std::uint64_t m = magnitude(periods);
    if (periods == 0 || n == 0 || m >= n) return std::vector<double>(n, nan);
    std::vector<double> out(n);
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

std::vector<double> cumsum(std::span<const double> a) {
    std::vector<double> out(a.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i];
        out[i] = sum;
    }
    return out;
}

std::vector<double> cummean(std::span<const double> a) {
    std::vector<double> out(a.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i];
        out[i] = sum / static_cast<double>(i + 1);
    }
    return out;
}

Int8Array sign_mask(std::span<const double> a) {
    Int8Array signs{std::vector<std::int8_t>(a.size())};
    for (std::size_t i = 0; i < a.size(); ++i) signs.data[i] = sign_of(a[i]);
    return signs;
}

std::tuple<std::vector<double>, Int8Array> demean_with_signs(std::span<const double> a) {
    const std::size_t n = a.size();
    const double mean = sums::sequential_sum(a) / static_cast<double>(n);
    std::vector<double> d(n);
    Int8Array signs{std::vector<std::int8_t>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = a[i] - mean;
        signs.data[i] = sign_of(d[i]);
    }
    return {std::move(d), std::move(signs)};
}

Outcome<std::vector<double>> pad_nan(std::uint64_t n) {
    // No array can hold more bytes than the largest signed size.
    constexpr std::uint64_t largest = static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) /
                                      sizeof(double);
    if (n > largest) return value_error("n is too large for an array of float64 values");
    return std::vector<double>(static_cast<std::size_t>(n), nan);
}

}  // namespace tarnel::transform
