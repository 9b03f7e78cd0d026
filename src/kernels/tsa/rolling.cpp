#include "kernels/tsa/rolling.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "core/ieee.hpp"
#include "kernels/rolling/anchor.hpp"

namespace tarnel::tsa {

namespace {

// The checks in their fixed order: the layout, the arguments between the
// series and the window (`before_window`), then the window.
template <class Kernel>
Outcome<std::vector<double>> checked(const Array1& a, std::uint64_t window, Kernel kernel,
                                     std::optional<Failure> before_window = std::nullopt) {
    Outcome<std::span<const double>> x = a.span();
    if (!x) return x.failure();
    if (before_window) return *std::move(before_window);
    if (window == 0) return value_error("window must be >= 1");
    if (window > x->size()) return std::vector<double>{};
    return kernel(*x, static_cast<std::size_t>(window));
}

// No value is above a NaN threshold, nor below it: the counts would be zero
// whatever the data.
std::optional<Failure> threshold_failure(double threshold) {
    if (std::isnan(threshold)) return value_error("threshold must not be NaN");
    return std::nullopt;
}

// Candidates for the extreme of the current window, oldest first, in a ring
// whose size is a power of two: indices with their values, the values strictly
// increasing (minimum) or decreasing (maximum) from front to back.  It never
// holds more than w entries, so it is sized by the window or the series,
// whichever is shorter.
template <bool Max>
class MonotonicDeque {
public:
    MonotonicDeque(std::size_t window, std::size_t n)
        : capacity_(std::bit_ceil(std::min(window, n) + 1)), mask_(capacity_ - 1),
          index_(capacity_), value_(capacity_) {}

    // Drops the entries that the window starting at `start` no longer holds.
    void expire(std::size_t start) noexcept {
        while (head_ != tail_ && index_[head_ & mask_] < start) ++head_;
    }
    // The comparison is false when either value is NaN, so a NaN is never
    // removed by a later value and never removes an earlier one; ties keep
    // the newest index.
    void push(std::size_t i, double v) noexcept {
        while (head_ != tail_) {
            const double back = value_[(tail_ - 1) & mask_];
            if (!(Max ? back <= v : back >= v)) break;
            --tail_;
        }
        index_[tail_ & mask_] = i;
        value_[tail_ & mask_] = v;
        ++tail_;
    }
    [[nodiscard]] double front() const noexcept { return value_[head_ & mask_]; }

private:
    std::size_t capacity_, mask_;
    std::vector<std::size_t> index_;
    std::vector<double> value_;
    std::size_t head_ = 0, tail_ = 0;
};

// Whether `a`, the newer value, replaces `b` as the extreme: on a tie the
// newer one is kept, as the deque keeps it (this decides only between -0.0
// and +0.0).
template <bool Max>
[[gnu::always_inline]] inline double newer_extreme(double a, double b) noexcept {
    return (Max ? a >= b : a <= b) ? a : b;
}

// The extremes of a series without NaN, by blocks of w values: a window
// starting inside a block is the tail of that block (its suffix extreme) and
// the head of the next (its prefix extreme).  Three comparisons per value and
// no data-dependent branch, where the deque's pops are unpredictable.  On
// ties the newest value wins, as in the deque, so the results are the same.
template <bool Max>
void block_extremes(std::span<const double> x, std::size_t w, std::vector<double>& suffix, double* out) {
    const std::size_t n = x.size();
    for (std::size_t start = 0; start < n; start += w) {
        const std::size_t end = std::min(start + w, n) - 1;
        suffix[end] = x[end];
        for (std::size_t i = end; i > start; --i) suffix[i - 1] = newer_extreme<Max>(suffix[i], x[i - 1]);
    }
    double prefix = 0.0;
    std::size_t offset = 0;  // position of j inside its block
    for (std::size_t j = 0; j < n; ++j) {
        prefix = offset == 0 ? x[j] : newer_extreme<Max>(x[j], prefix);
        if (j + 1 >= w) {
            const std::size_t i = j + 1 - w;
            // A window that starts a block is that block.
            out[i] = offset == w - 1 ? prefix : newer_extreme<Max>(prefix, suffix[i]);
        }
        if (++offset == w) offset = 0;
    }
}

template <bool Max>
std::vector<double> extremes(std::span<const double> x, std::size_t w) {
    const std::size_t n = x.size();
    std::vector<double> out(n - w + 1);
    if (w > 1 && !contains_nan(x)) {
        std::vector<double> suffix(n);
        block_extremes<Max>(x, w, suffix, out.data());
        return out;
    }
    MonotonicDeque<Max> dq(w, n);
    for (std::size_t i = 0; i < w; ++i) dq.push(i, x[i]);
    out[0] = dq.front();
    for (std::size_t i = w; i < n; ++i) {
        dq.expire(i - w + 1);
        dq.push(i, x[i]);
        out[i - w + 1] = dq.front();
    }
    return out;
}

std::vector<double> ranges(std::span<const double> x, std::size_t w) {
    const std::size_t n = x.size();
    std::vector<double> out(n - w + 1);
    if (w > 1 && !contains_nan(x)) {
        std::vector<double> suffix(n);
        std::vector<double> low(n - w + 1);
        block_extremes<false>(x, w, suffix, low.data());
        block_extremes<true>(x, w, suffix, out.data());
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] - low[i];
        return out;
    }
    MonotonicDeque<false> lo(w, n);
    MonotonicDeque<true> hi(w, n);
    for (std::size_t i = 0; i < w; ++i) {
        lo.push(i, x[i]);
        hi.push(i, x[i]);
    }
    out[0] = hi.front() - lo.front();
    for (std::size_t i = w; i < n; ++i) {
        lo.expire(i - w + 1);
        hi.expire(i - w + 1);
        lo.push(i, x[i]);
        hi.push(i, x[i]);
        out[i - w + 1] = hi.front() - lo.front();
    }
    return out;
}

// The running mean and sum of squared deviations of the current window.
struct Welford {
    double mean = 0.0;
    double m2 = 0.0;
    // The largest m2 carried since the window was built: removing a value
    // leaves an error of about one rounding of the m2 that held it.
    double peak = 0.0;

    // The window x[j] ... x[j + w - 1] from scratch, one value at a time.
    void build(const double* x, std::size_t w) noexcept {
        mean = 0.0;
        m2 = 0.0;
        for (std::size_t k = 1; k <= w; ++k) {
            const double v = x[k - 1];
            const double previous = mean;
            mean = (v - previous) / static_cast<double>(k) + previous;
            m2 = (v - mean) * (v - previous) + m2;
        }
        peak = m2;
    }
    // Replaces `old` by `v` in a window of w values.
    void slide(double old, double v, double w) noexcept {
        const double next = (v - old) / w + mean;
        m2 = m2 + (((v - next) + old) - mean) * (v - old);
        mean = next;
        peak = std::max(peak, m2);
    }
    // The re-anchoring test of the sliding sums (rolling/anchor.hpp), with m2
    // as the window's own sum of squared deviations.
    [[nodiscard]] bool loose(double dof) const noexcept { return rolling::anchor::loose(0.0, peak, m2, mean, dof); }
    [[nodiscard]] bool finite() const noexcept { return std::isfinite(mean) && std::isfinite(m2); }
};

// The threshold below which a mean counts as zero.
constexpr double zero_mean = 1e-10;

std::vector<double> coefficients_of_variation(std::span<const double> x, std::size_t w) {
    const std::size_t n = x.size();
    const std::size_t windows = n - w + 1;
    // One value has no spread: 0/0.
    if (w == 1) return std::vector<double>(windows, nan);
    std::vector<double> out(windows);
    const double count = static_cast<double>(w);
    const double divisor = static_cast<double>(w - 1);
    // A value that is not finite spoils the running moments for good, so the
    // windows that hold one are NaN (their spread is undefined) and the
    // moments are rebuilt at the first window after it.
    std::ptrdiff_t last_bad = -1;
    for (std::size_t k = 0; k + 1 < w; ++k)
        if (!std::isfinite(x[k])) last_bad = static_cast<std::ptrdiff_t>(k);
    Welford moments;
    rolling::anchor::Budget budget(w);
    bool stale = true;
    for (std::size_t j = 0; j < windows; ++j) {
        const std::size_t entering = j + w - 1;
        if (!std::isfinite(x[entering])) [[unlikely]]
            last_bad = static_cast<std::ptrdiff_t>(entering);
        if (last_bad >= static_cast<std::ptrdiff_t>(j)) [[unlikely]] {
            out[j] = nan;
            stale = true;
            continue;
        }
        if (!stale) [[likely]] {
            moments.slide(x[j - 1], x[entering], count);
            stale = !moments.finite();
        }
        if (stale) [[unlikely]] {
            moments.build(x.data() + j, w);
            stale = !moments.finite();
        } else if (moments.loose(divisor) && budget.take(j)) [[unlikely]] {
            moments.build(x.data() + j, w);
            stale = !moments.finite();
        }
        // No clamp: a sum of squares that rounding took below zero gives NaN.
        const double magnitude = std::fabs(moments.mean);
        out[j] = magnitude > zero_mean ? std::sqrt(moments.m2 / divisor) / magnitude : nan;
    }
    return out;
}

template <bool Fraction>
std::vector<double> above(std::span<const double> x, double threshold, std::size_t w) {
    const std::size_t n = x.size();
    std::vector<double> out(n - w + 1);
    // NaN (values or threshold) never compares greater.
    std::size_t count = 0;
    for (std::size_t i = 0; i < w; ++i) count += x[i] > threshold;
    const double wd = static_cast<double>(w);
    const auto emit = [&](std::size_t c) {
        const double v = static_cast<double>(c);
        return Fraction ? v / wd : v;
    };
    out[0] = emit(count);
    for (std::size_t j = 1; j + w <= n; ++j) {
        count += static_cast<std::size_t>(x[j + w - 1] > threshold);
        count -= static_cast<std::size_t>(x[j - 1] > threshold);
        out[j] = emit(count);
    }
    return out;
}

}  // namespace

Outcome<std::vector<double>> rolling_min(const Array1& x, std::uint64_t window) {
    return checked(x, window, [](std::span<const double> v, std::size_t w) { return extremes<false>(v, w); });
}

Outcome<std::vector<double>> rolling_max(const Array1& x, std::uint64_t window) {
    return checked(x, window, [](std::span<const double> v, std::size_t w) { return extremes<true>(v, w); });
}

Outcome<std::vector<double>> rolling_range(const Array1& x, std::uint64_t window) {
    return checked(x, window, [](std::span<const double> v, std::size_t w) { return ranges(v, w); });
}

Outcome<std::vector<double>> rolling_cv(const Array1& x, std::uint64_t window) {
    return checked(x, window,
                   [](std::span<const double> v, std::size_t w) { return coefficients_of_variation(v, w); });
}

Outcome<std::vector<double>> rolling_count_above(const Array1& x, double threshold, std::uint64_t window) {
    return checked(
        x, window, [threshold](std::span<const double> v, std::size_t w) { return above<false>(v, threshold, w); },
        threshold_failure(threshold));
}

Outcome<std::vector<double>> rolling_pct_above(const Array1& x, double threshold, std::uint64_t window) {
    return checked(
        x, window, [threshold](std::span<const double> v, std::size_t w) { return above<true>(v, threshold, w); },
        threshold_failure(threshold));
}

}  // namespace tarnel::tsa
