#include "kernels/rolling/engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include "core/ieee.hpp"
#include "core/simd.hpp"
#include "core/sums.hpp"
#include "kernels/rolling/anchor.hpp"

namespace tarnel::rolling {

namespace {


// Windows are handed out in blocks of this many; the block buffers stay in the
// first-level cache.
constexpr std::size_t block_size = 512;

// The running sums are Kahan-compensated.  Removing a value is adding its
// negation, so the compensation carries across the add/remove pair of every
// slide.
using sums::Compensated;

// Where the latest values that are not finite sit, so that "does the window
// starting at j hold one" is a single comparison whatever the window length.
struct NonFinitePositions {
    std::ptrdiff_t any = -1;
    std::ptrdiff_t nan_at = -1;
    std::ptrdiff_t pos_inf = -1;
    std::ptrdiff_t neg_inf = -1;

    void note(double v, std::ptrdiff_t at) noexcept {
        any = at;
        if (std::isnan(v)) nan_at = at;
        else if (v > 0.0) pos_inf = at;
        else neg_inf = at;
    }
    [[nodiscard]] bool reach(std::ptrdiff_t start) const noexcept { return any >= start; }
    // The IEEE mean of a window from `start` that holds a value that is not finite.
    [[nodiscard]] double mean_from(std::ptrdiff_t start) const noexcept {
        if (nan_at >= start) return nan;
        const bool pos = pos_inf >= start;
        const bool neg = neg_inf >= start;
        if (pos && neg) return nan;
        return pos ? inf : -inf;
    }
};

// The running sums of one window.  `WantMean` keeps the raw sum S, `WantSpread`
// the sums A and B of the shifted values and of their squares; a caller that
// needs only one of them does not pay for the other's dependency chain.
template <bool WantMean, bool WantSpread>
class WindowSums {
public:
    WindowSums(std::span<const double> x, std::size_t window) noexcept
        : x_(x),
          window_(window),
          count_(static_cast<double>(window)),
          divisor_(static_cast<double>(window - 1)),
          // The shift only conditions the variance; it stays fixed until the
          // shifted sums are re-anchored.
          shift_(std::isfinite(x[0]) ? x[0] : 0.0) {}

    // Sums of window j built from scratch, value by value in index order.
    void rebuild(std::size_t j) noexcept {
        if constexpr (WantMean) rebuild_raw(j);
        if constexpr (WantSpread) rebuild_spread(j);
    }

    // The raw sum, and the shifted sums, each rebuilt on its own when it
    // fails the re-anchoring test (see anchor.hpp); the shifted sums around
    // the window's newest value.  Each output depends on its own sums only,
    // so the mean and the spread do not depend on which others are asked for.
    void reanchor_raw(std::size_t j) noexcept { rebuild_raw(j); }
    void reanchor_spread(std::size_t j) noexcept {
        shift_ = x_[j + window_ - 1];
        rebuild_spread(j);
    }

    // Moves the sums from window j - 1 to window j: the entering value is
    // added before the leaving one is removed, and the largest magnitudes
    // carried are noted on the way (in the wait on the sums, they cost
    // nothing).
    void slide(std::size_t j) noexcept {
        const double in = x_[j + window_ - 1];
        const double out = x_[j - 1];
        if constexpr (WantMean) {
            raw_.add(in);
            raw_.add(-out);
            mass_ = mass_ + (std::fabs(in) - std::fabs(out));
            peak_abs_ = std::max(peak_abs_, std::fabs(in));
        }
        if constexpr (WantSpread) {
            const double d_in = in - shift_;
            const double d_out = out - shift_;
            shifted_.add(d_in);
            shifted_.add(-d_out);
            squares_.add(d_in * d_in);
            squares_.add(-(d_out * d_out));
            peak_square_ = std::max(peak_square_, d_in * d_in);
        }
    }

    [[nodiscard]] double shifted_sum() const noexcept { return shifted_.sum; }
    [[nodiscard]] double squares_sum() const noexcept { return squares_.sum; }
    [[nodiscard]] double mass() const noexcept { return mass_; }
    [[nodiscard]] double peak_abs() const noexcept { return peak_abs_; }
    [[nodiscard]] double peak_square() const noexcept { return peak_square_; }
    [[nodiscard]] double shift() const noexcept { return shift_; }

    // Whether the carried sums have lost the digits this window needs.
    [[nodiscard]] bool loose_raw() const noexcept { return anchor::loose_sum(peak_abs_, mass_, count_); }
    [[nodiscard]] bool loose_spread() const noexcept {
        const double a = shifted_.sum;
        return anchor::loose(squares_.sum, peak_square_, squares_.sum - (a * a) / count_, shift_ + a / count_,
                             divisor_);
    }

    // A sum that stayed finite through a step leaves either a finite
    // compensation or one that turns the sum non-finite at the next step, so
    // checking the sums alone catches an overflow before it reaches an output.
    [[nodiscard]] bool finite() const noexcept {
        bool ok = true;
        if constexpr (WantMean) ok &= std::isfinite(raw_.sum);
        if constexpr (WantSpread) ok &= std::isfinite(shifted_.sum) & std::isfinite(squares_.sum);
        return ok;
    }

    [[nodiscard]] double mean() const noexcept { return raw_.sum / count_; }

    [[nodiscard]] double std_dev() const noexcept {
        const double a = shifted_.sum;
        const double var = (squares_.sum - (a * a) / count_) / divisor_;
        // A variance that overflowed (A * A or B beyond the double range) is
        // undefined, not zero; cancellation can leave a genuine one a few ulps
        // below zero, which means no spread.
        if (!std::isfinite(var)) return nan;
        return std::sqrt(var > 0.0 ? var : 0.0);
    }

private:
    void rebuild_raw(std::size_t j) noexcept {
        raw_ = {};
        mass_ = 0.0;
        peak_abs_ = 0.0;
        for (std::size_t k = j; k < j + window_; ++k) {
            const double v = x_[k];
            raw_.add(v);
            mass_ += std::fabs(v);
            peak_abs_ = std::max(peak_abs_, std::fabs(v));
        }
    }
    void rebuild_spread(std::size_t j) noexcept {
        shifted_ = {};
        squares_ = {};
        peak_square_ = 0.0;
        for (std::size_t k = j; k < j + window_; ++k) {
            const double d = x_[k] - shift_;
            shifted_.add(d);
            squares_.add(d * d);
            peak_square_ = std::max(peak_square_, d * d);
        }
    }

    std::span<const double> x_;
    std::size_t window_;
    double count_;
    double divisor_;
    double shift_;
    Compensated raw_;
    Compensated shifted_;
    Compensated squares_;
    // For the re-anchoring test: the window's running Σ|x|, and the largest
    // |x| and d² the sums have carried since they were built.
    double mass_ = 0.0;
    double peak_abs_ = 0.0;
    double peak_square_ = 0.0;
};

// Whether any window of a block slid without tests may fail the re-anchoring
// test: the exact test with a ratio a little below the true one, through a
// reciprocal of the count, and with the largest magnitudes carried at the end
// of the block (the sums were not rebuilt inside it, so they only grew),
// fails wherever the exact test fails.  A window that holds a value that is
// not finite parks NaN sums or an infinite mass, which never fail it.
//
// First the first half of the spread test alone, which ordinary blocks never
// pass, and the whole test only for a block that does.
template <bool WantMean, bool WantSpread>
__attribute__((target_clones("avx2", "default"))) bool suspect(const double* shifted, const double* squares,
                                                                const double* mass, std::size_t len, double shift,
                                                                double ps, double pa, double count) noexcept {
    using Lanes = double __attribute__((vector_size(32)));
    using Masks = std::int64_t __attribute__((vector_size(32)));
    constexpr std::size_t lanes = 4;
    constexpr double r = anchor::ratio - 1.0;
    const double inv = 1.0 / count;
    const double dof = count - 1.0;
    Masks near = {0, 0, 0, 0};
    std::size_t k = 0;
    for (; k + lanes <= len; k += lanes) {
        if constexpr (WantSpread) {
            Lanes a, b;
            __builtin_memcpy(&a, shifted + k, sizeof a);
            __builtin_memcpy(&b, squares + k, sizeof b);
            const Lanes e = b + ps - r * (b - a * a * inv);
            near |= e > 0.0;
        }
        if constexpr (WantMean) {
            Lanes m;
            __builtin_memcpy(&m, mass + k, sizeof m);
            near |= count * pa > r * m;
        }
    }
    bool any = (near[0] | near[1] | near[2] | near[3]) != 0;
    for (; k < len; ++k) {
        if constexpr (WantSpread) {
            const double a = shifted[k], b = squares[k];
            any |= b + ps - r * (b - a * a * inv) > 0.0;
        }
        if constexpr (WantMean) any |= count * pa > r * mass[k];
    }
    if (!any) return false;
    std::uint64_t loose = 0;
    for (std::size_t k = 0; k < len; ++k) {
        bool bad = false;
        if constexpr (WantSpread) {
            const double a = shifted[k], b = squares[k];
            const double v = b - a * a * inv;
            const double m = shift + a * inv;
            const double e = b + ps - r * v;
            bad = (e > 0.0) & (e * e > ((r * r) * (m * m)) * (v * dof));
        }
        if constexpr (WantMean) bad = bad | (count * pa > r * mass[k]);
        loose |= std::uint64_t{0} - static_cast<std::uint64_t>(bad);
    }
    return loose != 0;
}

template <bool WantMean, bool WantSpread>
[[gnu::always_inline]] inline void scan_body(std::span<const double> x, std::size_t window,
                                             const std::function<void(const WindowBlock&)>& sink) {
    const std::size_t windows = window_count(x.size(), window);
    if (windows == 0) return;
    double means[WantMean ? block_size : 1];
    double sds[WantSpread ? block_size : 1];
    const auto block = [&](std::size_t first, std::size_t len) {
        sink(WindowBlock{first, WantMean ? std::span<const double>(means, len) : std::span<const double>(),
                         WantSpread ? std::span<const double>(sds, len) : std::span<const double>()});
    };

    // One value per window: the mean is the value itself and the spread has
    // no degrees of freedom.
    if (window == 1) {
        std::fill_n(sds, WantSpread ? block_size : 1, nan);
        for (std::size_t first = 0; first < windows; first += block_size) {
            const std::size_t len = std::min(block_size, windows - first);
            if constexpr (WantMean) std::copy_n(x.begin() + static_cast<std::ptrdiff_t>(first), len, means);
            block(first, len);
        }
        return;
    }

    WindowSums<WantMean, WantSpread> sums(x, window);
    anchor::Budget raw_budget(window), spread_budget(window);
    NonFinitePositions bad;
    for (std::size_t k = 0; k + 1 < window; ++k)
        if (!std::isfinite(x[k])) bad.note(x[k], static_cast<std::ptrdiff_t>(k));

    // `stale`: the carried sums do not describe the previous window (it held a
    // value that is not finite, or the sums overflowed), so the next clean
    // window is summed afresh instead of slid into.
    bool stale = true;
    // What the test after an unchecked block reads: each window's sums (NaN
    // or an infinite mass for a window that holds a value that is not finite,
    // which the test never fails).
    double shifted[WantSpread ? block_size : 1], squares[WantSpread ? block_size : 1];
    double mass[WantMean ? block_size : 1];
    // One block of windows.  `Checked`: each window's sums are put to the
    // re-anchoring test; otherwise they are parked for `suspect` and the
    // return value tells whether they were rebuilt on the way.
    const auto run_block = [&]<bool Checked>(std::size_t first, std::size_t len) __attribute__((always_inline)) {
        bool rebuilt = false;
        for (std::size_t t = 0; t < len; ++t) {
            const std::size_t j = first + t;
            const double entering = x[j + window - 1];
            if (!std::isfinite(entering)) [[unlikely]]
                bad.note(entering, static_cast<std::ptrdiff_t>(j + window - 1));
            const auto start = static_cast<std::ptrdiff_t>(j);
            if (bad.reach(start)) [[unlikely]] {
                if constexpr (WantMean) means[t] = bad.mean_from(start);
                if constexpr (WantSpread) sds[t] = nan;
                if constexpr (!Checked && WantSpread) shifted[t] = squares[t] = nan;
                if constexpr (!Checked && WantMean) mass[t] = inf;
                stale = true;
                continue;
            }
            if (!stale) [[likely]] {
                sums.slide(j);
                // A block slid without tests checks its sums once at its
                // end: sums that went non-finite stay so, and the block is
                // then run again window by window.
                if constexpr (Checked) stale = !sums.finite();
            }
            if (stale) [[unlikely]] {
                sums.rebuild(j);
                stale = !sums.finite();
                rebuilt = true;
            }
            if constexpr (Checked && WantMean) {
                if (!stale && sums.loose_raw() && raw_budget.take(j)) [[unlikely]] {
                    sums.reanchor_raw(j);
                    stale = !sums.finite();
                }
            }
            if constexpr (Checked && WantSpread) {
                if (!stale && sums.loose_spread() && spread_budget.take(j)) [[unlikely]] {
                    sums.reanchor_spread(j);
                    stale = !sums.finite();
                }
            }
            if constexpr (!Checked && WantSpread) {
                shifted[t] = sums.shifted_sum();
                squares[t] = sums.squares_sum();
            }
            if constexpr (!Checked && WantMean) mass[t] = sums.mass();
            if constexpr (WantMean) means[t] = sums.mean();
            if constexpr (WantSpread) sds[t] = sums.std_dev();
        }
        return rebuilt;
    };
    // After a block that had to be tested window by window, the next one is
    // tested so straight away, until a block passes without re-anchoring.
    bool test_each = false;
    for (std::size_t first = 0; first < windows; first += block_size) {
        const std::size_t len = std::min(block_size, windows - first);
        if (test_each) [[unlikely]] {
            const std::size_t before = raw_budget.used() + spread_budget.used();
            run_block.template operator()<true>(first, len);
            test_each = raw_budget.used() + spread_budget.used() != before;
            block(first, len);
            continue;
        }
        const auto saved_sums = sums;
        const NonFinitePositions saved_bad = bad;
        const bool saved_stale = stale;
        const bool rebuilt = run_block.template operator()<false>(first, len);
        if (rebuilt || !sums.finite() ||
            suspect<WantMean, WantSpread>(shifted, squares, mass, len, saved_sums.shift(), sums.peak_square(),
                                          sums.peak_abs(), static_cast<double>(window))) [[unlikely]] {
            sums = saved_sums;
            bad = saved_bad;
            stale = saved_stale;
            const std::size_t before = raw_budget.used() + spread_budget.used();
            run_block.template operator()<true>(first, len);
            test_each = raw_budget.used() + spread_budget.used() != before;
        }
        block(first, len);
    }
}

// The slide loop is bound by the latency of the compensated sums; in the
// three-operand encoding the work around them (the outputs, the parked sums)
// fits in the wait.  Both paths give the same bits.
template <bool WantMean, bool WantSpread>
[[gnu::target("avx2")]] void scan_avx2(std::span<const double> x, std::size_t window,
                                       const std::function<void(const WindowBlock&)>& sink) {
    scan_body<WantMean, WantSpread>(x, window, sink);
}
template <bool WantMean, bool WantSpread>
void scan_baseline(std::span<const double> x, std::size_t window,
                   const std::function<void(const WindowBlock&)>& sink) {
    scan_body<WantMean, WantSpread>(x, window, sink);
}
// The path core::simd_level() names.
template <bool WantMean, bool WantSpread>
void scan(std::span<const double> x, std::size_t window, const std::function<void(const WindowBlock&)>& sink) {
    if (core::simd_level() >= core::SimdLevel::avx2) return scan_avx2<WantMean, WantSpread>(x, window, sink);
    scan_baseline<WantMean, WantSpread>(x, window, sink);
}

// Collects one moment of every window; reserving rather than sizing the
// result spares zero-filling memory that is written anyway.
template <class Pick>
std::vector<double> collect(std::span<const double> x, std::size_t window, Moments which, Pick pick) {
    std::vector<double> out;
    out.reserve(window_count(x.size(), window));
    scan_windows(x, window, which, [&](const WindowBlock& b) {
        const std::span<const double> values = pick(b);
        out.insert(out.end(), values.begin(), values.end());
    });
    return out;
}

}  // namespace

std::size_t window_count(std::size_t n, std::size_t window) noexcept {
    return window > n ? 0 : n - window + 1;
}

void scan_windows(std::span<const double> x, std::size_t window, Moments which,
                  const std::function<void(const WindowBlock&)>& sink) {
    switch (which) {
        case Moments::mean: return scan<true, false>(x, window, sink);
        case Moments::std_dev: return scan<false, true>(x, window, sink);
        case Moments::both: return scan<true, true>(x, window, sink);
    }
}

std::vector<double> window_means(std::span<const double> x, std::size_t window) {
    return collect(x, window, Moments::mean, [](const WindowBlock& b) { return b.mean; });
}

std::vector<double> window_std_devs(std::span<const double> x, std::size_t window) {
    return collect(x, window, Moments::std_dev, [](const WindowBlock& b) { return b.std_dev; });
}

std::vector<double> window_variances(std::span<const double> x, std::size_t window) {
    std::vector<double> out;
    out.reserve(window_count(x.size(), window));
    scan_windows(x, window, Moments::std_dev, [&](const WindowBlock& b) {
        for (const double s : b.std_dev) out.push_back(s * s);
    });
    return out;
}

WindowMoments window_moments(std::span<const double> x, std::size_t window) {
    WindowMoments m;
    const std::size_t len = window_count(x.size(), window);
    m.mean.reserve(len);
    m.std_dev.reserve(len);
    scan_windows(x, window, Moments::both, [&](const WindowBlock& b) {
        m.mean.insert(m.mean.end(), b.mean.begin(), b.mean.end());
        m.std_dev.insert(m.std_dev.end(), b.std_dev.begin(), b.std_dev.end());
    });
    return m;
}

}  // namespace tarnel::rolling
