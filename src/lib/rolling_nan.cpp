#include "rolling_nan.hpp"

#include <cmath>
#include <cstddef>
#include <limits>

namespace tarnel::rolling_nan {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Positions of the latest infinities, so that "does the window starting at
// `start` hold one" costs one comparison whatever the window length.
struct Infinities {
    std::ptrdiff_t pos = -1;
    std::ptrdiff_t neg = -1;

    void note(double v, std::ptrdiff_t at) noexcept { (v > 0.0 ? pos : neg) = at; }
    [[nodiscard]] bool reach(std::ptrdiff_t start) const noexcept { return pos >= start || neg >= start; }
    // The IEEE mean of non-NaN values that include an infinity.
    [[nodiscard]] double mean_from(std::ptrdiff_t start) const noexcept {
        const bool p = pos >= start;
        const bool q = neg >= start;
        if (p && q) return nan;
        return p ? inf : -inf;
    }
};

std::size_t window_start(std::size_t i, std::size_t window) noexcept {
    return i + 1 >= window ? i + 1 - window : 0;
}

// The trailing-window sums of the non-NaN values, slid one position at a time.
// A skipped NaN contributes +0.0 instead of a branch; the sums start at +0.0
// and so can never be -0.0, which makes adding or removing +0.0 exact.
struct PlainSums {
    double sum = 0.0;
    std::size_t count = 0;

    void add(double v) noexcept {
        const bool keep = !std::isnan(v);
        sum += keep ? v : 0.0;
        count += keep;
    }
    void remove(double v) noexcept {
        const bool keep = !std::isnan(v);
        sum -= keep ? v : 0.0;
        count -= keep;
    }
    void reset() noexcept { *this = PlainSums{}; }
    [[nodiscard]] bool finite() const noexcept { return std::isfinite(sum); }
};

// Sums of the values shifted by m and of their squares; the shift keeps the
// difference s2 - s1^2 / k away from catastrophic cancellation.
struct ShiftedSums {
    double shift = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    std::size_t count = 0;

    void add(double v) noexcept {
        const bool keep = !std::isnan(v);
        const double d = keep ? v - shift : 0.0;
        s1 += d;
        s2 += d * d;
        count += keep;
    }
    void remove(double v) noexcept {
        const bool keep = !std::isnan(v);
        const double d = keep ? v - shift : 0.0;
        s1 -= d;
        s2 -= d * d;
        count -= keep;
    }
    void reset() noexcept { *this = ShiftedSums{.shift = shift}; }
    [[nodiscard]] bool finite() const noexcept { return std::isfinite(s1) & std::isfinite(s2); }
};

// Drives one pass over x: keeps `Sums` describing the trailing window of each
// position and hands them to `emit(i, sums)`, except for windows holding an
// infinity, which go to `emit_infinite(i, start, infinities)`.
template <class Sums, class Emit, class EmitInfinite>
void slide(std::span<const double> x, std::size_t window, Sums sums, Emit emit, EmitInfinite emit_infinite) {
    const std::size_t n = x.size();
    Infinities infinities;
    // `stale`: the carried sums do not describe the previous window (it held an
    // infinity or the sums overflowed), so this window is summed afresh.
    bool stale = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = x[i];
        if (std::isinf(v)) [[unlikely]]
            infinities.note(v, static_cast<std::ptrdiff_t>(i));
        const std::size_t start = window_start(i, window);
        if (infinities.reach(static_cast<std::ptrdiff_t>(start))) [[unlikely]] {
            emit_infinite(i, start, infinities);
            stale = true;
            continue;
        }
        if (!stale) [[likely]] {
            sums.add(v);
            if (i >= window) sums.remove(x[i - window]);
            stale = !sums.finite();
        }
        if (stale) [[unlikely]] {
            sums.reset();
            for (std::size_t t = start; t <= i; ++t) sums.add(x[t]);
            stale = !sums.finite();
        }
        emit(i, sums);
    }
}

// The first element that is neither NaN nor infinite, or 0.0.
double first_finite(std::span<const double> x) noexcept {
    for (const double v : x)
        if (std::isfinite(v)) return v;
    return 0.0;
}

// (s2 - s1^2/k) / (k - 1), the shifted-sums sample variance of k >= 2 values.
double shifted_variance(const ShiftedSums& s) noexcept {
    const double k = static_cast<double>(s.count);
    return (s.s2 - s.s1 * s.s1 / k) / static_cast<double>(s.count - 1);
}

}  // namespace

std::vector<double> means(std::span<const double> x, std::size_t window) {
    std::vector<double> out(x.size(), nan);
    double* o = out.data();
    slide(
        x, window, PlainSums{},
        [o](std::size_t i, const PlainSums& s) {
            if (s.count > 0) o[i] = s.sum / static_cast<double>(s.count);
        },
        [o](std::size_t i, std::size_t start, const Infinities& infs) {
            o[i] = infs.mean_from(static_cast<std::ptrdiff_t>(start));
        });
    return out;
}

std::vector<double> std_devs(std::span<const double> x, std::size_t window) {
    std::vector<double> out(x.size(), nan);
    double* o = out.data();
    slide(
        x, window, ShiftedSums{.shift = first_finite(x)},
        [o](std::size_t i, const ShiftedSums& s) {
            if (s.count < 2) return;
            const double var = shifted_variance(s);
            // An overflowed variance is undefined, not zero; a slightly
            // negative one is rounding and means no spread.
            if (std::isfinite(var)) o[i] = std::sqrt(var > 0.0 ? var : 0.0);
        },
        [](std::size_t, std::size_t, const Infinities&) {});
    return out;
}

std::vector<double> zscores(std::span<const double> x, std::size_t window) {
    std::vector<double> out(x.size(), nan);
    double* o = out.data();
    const double* xs = x.data();
    slide(
        x, window, ShiftedSums{.shift = first_finite(x)},
        [o, xs](std::size_t i, const ShiftedSums& s) {
            const double v = xs[i];
            if (std::isnan(v) || s.count < 2) return;
            const double var = shifted_variance(s);
            if (!(var > 0.0) || !std::isfinite(var)) return;
            const double k = static_cast<double>(s.count);
            o[i] = ((v - s.shift) - s.s1 / k) / std::sqrt(var);
        },
        [](std::size_t, std::size_t, const Infinities&) {});
    return out;
}

}  // namespace tarnel::rolling_nan
