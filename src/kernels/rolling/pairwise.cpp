#include "kernels/rolling/pairwise.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <cstddef>
#include <span>

#include "core/ieee.hpp"
#include "core/simd.hpp"
#include "core/shifted_sums.hpp"
#include "kernels/rolling/anchor.hpp"
#include "kernels/rolling/power_scale.hpp"

namespace tarnel::rolling {

namespace {

using pairwise::Shift;
using pairwise::ShiftedSums;

inline constexpr const char* same_length_message = "x and y must have the same length";
inline constexpr const char* length_mismatch_message = "length mismatch";

struct Pair {
    std::span<const double> x;
    std::span<const double> y;
};

// The checks in their fixed order: layout of x, then of y, the lengths, the
// window.  Nothing to compute (an empty result) is signalled by empty spans.
Outcome<Pair> checked(const Array1& a, const Array1& b, std::uint64_t window, const char* length_message) {
    Outcome<std::span<const double>> x = a.span();
    if (!x) return x.failure();
    Outcome<std::span<const double>> y = b.span();
    if (!y) return y.failure();
    if (x->size() != y->size()) return value_error(length_message);
    if (window == 0) return value_error("window must be >= 1");
    if (window > x->size()) return Pair{};
    return Pair{*x, *y};
}

// The running sums of the current window.  `SkipNan`: a pair with a NaN is
// left out (and counted out); otherwise every pair is summed.
template <bool SkipNan, bool Squares>
class SlidingPairs {
public:
    SlidingPairs(Pair p, std::size_t window) noexcept
        : x_(p.x.data()), y_(p.y.data()), w_(window), shift_(pairwise::shift_of(p.x, p.y)) {}

    [[nodiscard]] const ShiftedSums& sums() const noexcept { return s_; }
    [[nodiscard]] Shift shift() const noexcept { return shift_; }

    // Window j from scratch: the pairs in index order, each sum from 0.
    void rebuild(std::size_t j) noexcept {
        s_ = pairwise::walk_pairs<Squares, SkipNan>(std::span<const double>(x_ + j, w_),
                                                    std::span<const double>(y_ + j, w_), shift_);
        peak_x_ = peak_y_ = 0.0;
        for (std::size_t i = j; i < j + w_; ++i) note_peak(i);
    }

    // Window j summed afresh around its newest pair of finite values (see
    // anchor.hpp); a window without one keeps its origin.
    void reanchor(std::size_t j) noexcept {
        for (std::size_t i = j + w_; i-- > j;)
            if (std::isfinite(x_[i]) && std::isfinite(y_[i])) {
                shift_ = {x_[i], y_[i]};
                break;
            }
        rebuild(j);
    }

    // Whether the sums of the current window fail the re-anchoring test on
    // either series; a window of fewer than two pairs has no spread to lose.
    [[nodiscard]] bool loose() const noexcept {
        if (s_.k < 2 && SkipNan) return false;
        const double k = SkipNan ? static_cast<double>(s_.k) : static_cast<double>(w_);
        return loose_at(s_.sx, s_.sxx, s_.sy, s_.syy, k, peak_x_, peak_y_, shift_);
    }

    static bool loose_at(double sx, double sxx, double sy, double syy, double k, double px, double py,
                         Shift c) noexcept {
        return anchor::loose(sxx, px, sxx - sx * sx / k, c.cx + sx / k, k - 1.0) |
               anchor::loose(syy, py, syy - sy * sy / k, c.cy + sy / k, k - 1.0);
    }

    [[nodiscard]] double peak_x() const noexcept { return peak_x_; }
    [[nodiscard]] double peak_y() const noexcept { return peak_y_; }
    void set_peaks(double px, double py) noexcept {
        peak_x_ = px;
        peak_y_ = py;
    }

    // From window j - 1 to window j.
    void slide(std::size_t j) noexcept {
        const std::size_t in = j + w_ - 1;
        const std::size_t out = j - 1;
        const double dx_in = x_[in] - shift_.cx, dy_in = y_[in] - shift_.cy;
        const double dx_out = x_[out] - shift_.cx, dy_out = y_[out] - shift_.cy;
        if constexpr (SkipNan) {
            // The leaving pair goes out before the entering one comes in.
            if (pairwise::usable(x_[out], y_[out])) {
                s_.sx -= dx_out;
                s_.sy -= dy_out;
                s_.sxy -= dx_out * dy_out;
                if constexpr (Squares) {
                    s_.sxx -= dx_out * dx_out;
                    s_.syy -= dy_out * dy_out;
                }
                --s_.k;
            }
            if (pairwise::usable(x_[in], y_[in])) {
                s_.sx += dx_in;
                s_.sy += dy_in;
                s_.sxy += dx_in * dy_in;
                if constexpr (Squares) {
                    s_.sxx += dx_in * dx_in;
                    s_.syy += dy_in * dy_in;
                }
                ++s_.k;
            }
        } else {
            // Each difference is formed before it is added.
            s_.sx = s_.sx + (dx_in - dx_out);
            s_.sy = s_.sy + (dy_in - dy_out);
            s_.sxy = s_.sxy + (dx_in * dy_in - dx_out * dy_out);
            if constexpr (Squares) {
                s_.sxx = s_.sxx + (dx_in * dx_in - dx_out * dx_out);
                s_.syy = s_.syy + (dy_in * dy_in - dy_out * dy_out);
            }
        }
    }

    // v - v is 0.0 for every finite v and NaN otherwise, so one comparison
    // tells whether all the sums are finite.
    [[nodiscard]] bool finite() const noexcept {
        double probe = (s_.sx - s_.sx) + (s_.sy - s_.sy) + (s_.sxy - s_.sxy);
        if constexpr (Squares) probe += (s_.sxx - s_.sxx) + (s_.syy - s_.syy);
        return probe == 0.0;
    }

    // Whether a pair spoils the running sums: any value that is not finite,
    // or in the NaN-skipping forms an infinity in a pair that is used.
    [[nodiscard]] bool spoils(std::size_t i) const noexcept {
        const double x = x_[i], y = y_[i];
        if ((x - x) + (y - y) == 0.0) [[likely]]
            return false;
        if constexpr (SkipNan) return pairwise::usable(x, y);  // then one of them is infinite
        return true;
    }

    // The largest squares of the shifted values the sums have carried; a
    // pair left out carries nothing.  Noted for each pair that enters.
    void note_peak(std::size_t i) noexcept {
        if (SkipNan && !pairwise::usable(x_[i], y_[i])) return;
        const double dx = x_[i] - shift_.cx, dy = y_[i] - shift_.cy;
        peak_x_ = std::max(peak_x_, dx * dx);
        peak_y_ = std::max(peak_y_, dy * dy);
    }

private:
    const double* x_;
    const double* y_;
    std::size_t w_;
    Shift shift_;
    ShiftedSums s_;
    double peak_x_ = 0.0;
    double peak_y_ = 0.0;
};

// The sums of consecutive windows, as the finishing steps read them; `clean`
// is 0.0 for a window that holds a spoiling value (its entry stays NaN).
constexpr std::size_t block_size = 256;
struct Block {
    double sx[block_size], sy[block_size], sxx[block_size], syy[block_size], sxy[block_size];
    double k[block_size];
    double clean[block_size];
    // The origins of each window, filled when the block was walked window
    // by window (a re-anchoring may move them); otherwise the block shares
    // the origin handed to `finish`.
    double cx[block_size], cy[block_size];
    bool own_shifts;
};

// One pass over the pairs that enter a block, for what the block needs to
// know before and after it slides: whether they are all finite, whether any
// lies beyond the range where the sums are safe (the test of power_scale.hpp,
// on magnitudes), and the largest squares of their shifted values, from the
// peaks `px`, `py` carried so far (meaningful only when all are finite).
struct EnteringPairs {
    bool finite;
    bool extreme;
    double px, py;
};
[[gnu::always_inline]] inline EnteringPairs entering_pairs_body(const double* xs, const double* ys, std::size_t len,
                                                                Shift c, double px, double py) noexcept {
    using Lanes = double __attribute__((vector_size(32)));
    using Masks = std::int64_t __attribute__((vector_size(32)));
    constexpr std::size_t lanes = 4;
    constexpr double above = 0x1p400, below = 0x1p-400;
    const Lanes zero = {0.0, 0.0, 0.0, 0.0};
    Masks spoilt = {0, 0, 0, 0};
    Masks far = {0, 0, 0, 0};
    Lanes qx = {px, px, px, px}, qy = {py, py, py, py};
    const Lanes cx = {c.cx, c.cx, c.cx, c.cx}, cy = {c.cy, c.cy, c.cy, c.cy};
    std::size_t t = 0;
    for (; t + lanes <= len; t += lanes) {
        Lanes x, y;
        __builtin_memcpy(&x, xs + t, sizeof x);
        __builtin_memcpy(&y, ys + t, sizeof y);
        // v - v is 0.0 for every finite v and NaN otherwise
        spoilt |= (x - x != zero) | (y - y != zero);
        const Lanes ax = x < 0.0 ? -x : x, ay = y < 0.0 ? -y : y;
        far |= ((ax >= above) & (ax < inf)) | ((ax < below) & (ax != 0.0)) | ((ay >= above) & (ay < inf)) |
               ((ay < below) & (ay != 0.0));
        const Lanes dx = x - cx, dy = y - cy;
        const Lanes sx2 = dx * dx, sy2 = dy * dy;
        qx = qx < sx2 ? sx2 : qx;
        qy = qy < sy2 ? sy2 : qy;
    }
    bool finite = (spoilt[0] | spoilt[1] | spoilt[2] | spoilt[3]) == 0;
    bool beyond = (far[0] | far[1] | far[2] | far[3]) != 0;
    double mx = qx[0], my = qy[0];
    for (std::size_t l = 1; l < lanes; ++l) {
        mx = mx < qx[l] ? qx[l] : mx;
        my = my < qy[l] ? qy[l] : my;
    }
    for (; t < len; ++t) {
        const double x = xs[t], y = ys[t];
        finite &= (x - x == 0.0) & (y - y == 0.0);
        const double ax = std::fabs(x), ay = std::fabs(y);
        beyond |= ((ax >= above) & (ax < inf)) | ((ax < below) & (ax != 0.0)) | ((ay >= above) & (ay < inf)) |
                  ((ay < below) & (ay != 0.0));
        const double dx = x - c.cx, dy = y - c.cy;
        mx = mx < dx * dx ? dx * dx : mx;
        my = my < dy * dy ? dy * dy : my;
    }
    return {finite, beyond, mx, my};
}
[[gnu::target("avx2")]] EnteringPairs entering_pairs_avx2(const double* xs, const double* ys, std::size_t len,
                                                          Shift c, double px, double py) noexcept {
    return entering_pairs_body(xs, ys, len, c, px, py);
}
EnteringPairs entering_pairs_baseline(const double* xs, const double* ys, std::size_t len, Shift c, double px,
                                      double py) noexcept {
    return entering_pairs_body(xs, ys, len, c, px, py);
}
// The path core::simd_level() names; both give the same answer.
EnteringPairs entering_pairs(const double* xs, const double* ys, std::size_t len, Shift c, double px,
                             double py) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return entering_pairs_avx2(xs, ys, len, c, px, py);
    return entering_pairs_baseline(xs, ys, len, c, px, py);
}

// Whether any window of a block that was slid without tests may fail the
// re-anchoring test.  The largest squares that entered up to the end of the
// block, `mx_peak` and `my_peak`, stand in for those carried up to each
// window, and the test is run with a ratio a little below the true one
// through a reciprocal of the count: it fails wherever the exact test fails,
// and the block is then redone window by window with the exact test.  Built
// without branches over the block.
template <bool SkipNan>
[[gnu::always_inline]] inline bool block_loose_body(const Block& b, std::size_t len, double wd, Shift c,
                                                    double mx_peak, double my_peak) noexcept {
    constexpr double r = anchor::ratio - 1.0;
    const double inv_w = 1.0 / wd;
    // The first half of the test alone, which most blocks never pass, in
    // whole vectors (k times the excess where k varies, without a division:
    // the rounding it moves is far inside the margin the lower ratio
    // leaves); the whole test only for a block that does.
    using Lanes = double __attribute__((vector_size(32)));
    using Masks = std::int64_t __attribute__((vector_size(32)));
    constexpr std::size_t lanes = 4;
    Masks near_lanes = {0, 0, 0, 0};
    std::size_t t0 = 0;
    for (; t0 + lanes <= len; t0 += lanes) {
        Lanes sx, sxx, sy, syy;
        __builtin_memcpy(&sx, b.sx + t0, sizeof sx);
        __builtin_memcpy(&sxx, b.sxx + t0, sizeof sxx);
        __builtin_memcpy(&sy, b.sy + t0, sizeof sy);
        __builtin_memcpy(&syy, b.syy + t0, sizeof syy);
        if constexpr (SkipNan) {
            Lanes k;
            __builtin_memcpy(&k, b.k + t0, sizeof k);
            const Lanes ex = k * (sxx + mx_peak) - r * (k * sxx - sx * sx);
            const Lanes ey = k * (syy + my_peak) - r * (k * syy - sy * sy);
            near_lanes |= (k >= 2.0) & ((ex > 0.0) | (ey > 0.0));
        } else {
            const Lanes ex = sxx + mx_peak - r * (sxx - sx * sx * inv_w);
            const Lanes ey = syy + my_peak - r * (syy - sy * sy * inv_w);
            near_lanes |= (ex > 0.0) | (ey > 0.0);
        }
    }
    bool near = (near_lanes[0] | near_lanes[1] | near_lanes[2] | near_lanes[3]) != 0;
    for (; t0 < len; ++t0) {
        const double k = SkipNan ? b.k[t0] : wd;
        const double ex = SkipNan ? k * (b.sxx[t0] + mx_peak) - r * (k * b.sxx[t0] - b.sx[t0] * b.sx[t0])
                                  : b.sxx[t0] + mx_peak - r * (b.sxx[t0] - b.sx[t0] * b.sx[t0] * inv_w);
        const double ey = SkipNan ? k * (b.syy[t0] + my_peak) - r * (k * b.syy[t0] - b.sy[t0] * b.sy[t0])
                                  : b.syy[t0] + my_peak - r * (b.syy[t0] - b.sy[t0] * b.sy[t0] * inv_w);
        near |= (k >= 2.0) & ((ex > 0.0) | (ey > 0.0));
    }
    if (!near) return false;
    std::uint64_t loose = 0;
    for (std::size_t t = 0; t < len; ++t) {
        const double k = SkipNan ? b.k[t] : wd;
        const double inv = SkipNan ? 1.0 / k : inv_w;
        const double dof = k - 1.0;
        const double vx = b.sxx[t] - b.sx[t] * b.sx[t] * inv;
        const double vy = b.syy[t] - b.sy[t] * b.sy[t] * inv;
        const double mx = c.cx + b.sx[t] * inv;
        const double my = c.cy + b.sy[t] * inv;
        const double ex = b.sxx[t] + mx_peak - r * vx;
        const double ey = b.syy[t] + my_peak - r * vy;
        const bool lx = (ex > 0.0) & (ex * ex > ((r * r) * (mx * mx)) * (vx * dof));
        const bool ly = (ey > 0.0) & (ey * ey > ((r * r) * (my * my)) * (vy * dof));
        loose |= std::uint64_t{0} - static_cast<std::uint64_t>((k >= 2.0) & (lx | ly));
    }
    return loose != 0;
}
template <bool SkipNan>
[[gnu::target("avx2")]] bool block_loose_avx2(const Block& b, std::size_t len, double wd, Shift c, double px,
                                              double py) noexcept {
    return block_loose_body<SkipNan>(b, len, wd, c, px, py);
}
template <bool SkipNan>
bool block_loose_baseline(const Block& b, std::size_t len, double wd, Shift c, double px, double py) noexcept {
    return block_loose_body<SkipNan>(b, len, wd, c, px, py);
}
// The path core::simd_level() names; both give the same answer.
template <bool SkipNan>
bool block_loose(const Block& b, std::size_t len, double wd, Shift c, double px, double py) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return block_loose_avx2<SkipNan>(b, len, wd, c, px, py);
    return block_loose_baseline<SkipNan>(b, len, wd, c, px, py);
}

// Walks every window, handing the sums to `finish(block, len, first)` block by
// block: entry t of the block describes window first + t.
//
// Returns whether any value lies beyond the range where the sums are safe
// (power_scale.hpp): the caller then considers scaling the series.
template <bool SkipNan, bool Squares, class Finish>
bool walk_windows(Pair p, std::size_t w, Finish finish) {
    const std::size_t windows = p.x.size() - w + 1;
    bool beyond = extreme(p.x.data(), w - 1) | extreme(p.y.data(), w - 1);
    SlidingPairs<SkipNan, Squares> pairs(p, w);
    anchor::Budget budget(w);
    std::ptrdiff_t last_bad = -1;
    for (std::size_t k = 0; k + 1 < w; ++k)
        if (pairs.spoils(k)) last_bad = static_cast<std::ptrdiff_t>(k);
    bool stale = true;
    bool test_each = false;
    // On the stack, so that the compiler sees that writing the block cannot
    // change the running sums, which then stay in registers.
    Block block_storage;
    Block* const block = &block_storage;
    const auto store = [block](std::size_t t, const ShiftedSums& s) {
        block->sx[t] = s.sx;
        block->sy[t] = s.sy;
        if constexpr (Squares) {
            block->sxx[t] = s.sxx;
            block->syy[t] = s.syy;
        }
        block->sxy[t] = s.sxy;
        // Through a signed integer: one conversion instruction.
        if constexpr (SkipNan) block->k[t] = static_cast<double>(static_cast<std::int64_t>(s.k));
    };
    const double* xs = p.x.data();
    const double* ys = p.y.data();
    for (std::size_t first = 0; first < windows; first += block_size) {
        const std::size_t len = std::min(block_size, windows - first);
        // A block whose entering values are all finite, after a window whose
        // sums are good, slides without a test per window: a sum that leaves
        // the double range never comes back, so finite sums at the end of the
        // block mean finite sums throughout; otherwise the block is redone
        // window by window.
        // After a block that had to be walked window by window for a
        // re-anchoring, the next one is walked so straight away, until a
        // block passes without one.
        bool fast = !stale && !test_each && last_bad < static_cast<std::ptrdiff_t>(first);
        const std::size_t anchored_before = budget.used();
        const std::size_t from = first + w - 1;
        const EnteringPairs entering =
            entering_pairs(xs + from, ys + from, len, pairs.shift(), pairs.peak_x(), pairs.peak_y());
        beyond |= entering.extreme;
        fast = fast && entering.finite;
        if (fast) {
            const SlidingPairs<SkipNan, Squares> saved = pairs;
            for (std::size_t t = 0; t < len; ++t) {
                pairs.slide(first + t);
                store(t, pairs.sums());
                block->clean[t] = 1.0;
            }
            // The re-anchoring test of every window of the block, with the
            // largest squares of the whole block standing in for those
            // carried up to each window: if no window fails it so, none fails
            // it window by window; otherwise the block is redone that way.
            if (!pairs.finite() || block_loose<SkipNan>(*block, len, static_cast<double>(w), pairs.shift(),
                                                       entering.px, entering.py)) [[unlikely]] {
                pairs = saved;
                fast = false;
            } else {
                pairs.set_peaks(entering.px, entering.py);
            }
        }
        block->own_shifts = !fast;
        for (std::size_t t = 0; !fast && t < len; ++t) {
            const std::size_t j = first + t;
            const std::size_t in = j + w - 1;
            if (pairs.spoils(in)) [[unlikely]]
                last_bad = static_cast<std::ptrdiff_t>(in);
            if (last_bad >= static_cast<std::ptrdiff_t>(j)) [[unlikely]] {
                stale = true;
                block->clean[t] = 0.0;
                block->sx[t] = block->sy[t] = block->sxx[t] = block->syy[t] = block->sxy[t] = nan;
                block->k[t] = 0.0;
                continue;
            }
            if (!stale) [[likely]] {
                pairs.note_peak(in);
                pairs.slide(j);
                stale = !pairs.finite();
            }
            if (stale) [[unlikely]] {
                pairs.rebuild(j);
                stale = !pairs.finite();
            }
            if (!stale && pairs.loose() && budget.take(j)) [[unlikely]] {
                pairs.reanchor(j);
                stale = !pairs.finite();
            }
            store(t, pairs.sums());
            block->cx[t] = pairs.shift().cx;
            block->cy[t] = pairs.shift().cy;
            block->clean[t] = 1.0;
        }
        test_each = !fast && budget.used() != anchored_before;
        finish(*block, len, first, pairs.shift());
    }
    return beyond;
}

// The variances and covariance of window t from its shifted sums, in the
// arithmetic of the propagating or the complete-pairs form.
template <bool Propagating>
[[gnu::always_inline]] inline void window_moments(const Block& b, std::size_t t, double wd, double divisor, double& vx,
                                                  double& vy, double& cov) noexcept {
    if constexpr (Propagating) {
        const double mx = b.sx[t] / wd;
        const double my = b.sy[t] / wd;
        vx = (b.sxx[t] - mx * (mx * wd)) / divisor;
        vy = (b.syy[t] - my * (my * wd)) / divisor;
        cov = (b.sxy[t] - (wd * mx) * my) / divisor;
    } else {
        vx = (b.sxx[t] - b.sx[t] * b.sx[t] / wd) / divisor;
        vy = (b.syy[t] - b.sy[t] * b.sy[t] / wd) / divisor;
        cov = (b.sxy[t] - b.sx[t] * b.sy[t] / wd) / divisor;
    }
}

// Pearson r of a block of windows, as pairwise::correlation computes it from
// the covariance and the two variances: NaN unless both variances are
// positive and finite and the covariance is finite; cov/√(vx·vy) when vx·vy
// is a finite normal number, else cov/(√vx·√vy); clamped to [−1, 1].  The
// loop has no branches, so it is built for wide vectors where the processor
// has them; the rare windows that need the second form are finished after.
//
// `Propagating`: the covariance and variances of the NaN-propagating form,
// over w pairs; otherwise those of the NaN-skipping form, which needs all w
// pairs of the window.
template <bool Propagating>
[[gnu::always_inline]] inline void block_correlations(const Block& b, std::size_t len, double wd, double divisor,
                                                      double* out, unsigned char* second_form) noexcept {
    constexpr double smallest_normal = std::numeric_limits<double>::min();
    for (std::size_t t = 0; t < len; ++t) {
        double vx, vy, cov;
        window_moments<Propagating>(b, t, wd, divisor, vx, vy, cov);
        const bool usable = Propagating ? b.clean[t] != 0.0 : (b.clean[t] != 0.0) & (b.k[t] == wd);
        const bool valid = usable & (vx > 0.0) & (vx < inf) & (vy > 0.0) & (vy < inf) & (cov - cov == 0.0);
        const double product = vx * vy;
        const bool normal = (product >= smallest_normal) & (product < inf);
        double r = cov / std::sqrt(product);
        r = r > 1.0 ? 1.0 : r;
        r = r < -1.0 ? -1.0 : r;
        out[t] = pick(valid, r, nan);
        second_form[t] = static_cast<unsigned char>(valid & !normal);
    }
}

[[gnu::always_inline]] inline void propagating_correlations_body(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    block_correlations<true>(b, len, wd, divisor, out, second);
}
[[gnu::target("avx2")]] void propagating_correlations_avx2(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    propagating_correlations_body(b, len, wd, divisor, out, second);
}
void propagating_correlations_baseline(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    propagating_correlations_body(b, len, wd, divisor, out, second);
}
// The path core::simd_level() names; both give the same bits.
void propagating_correlations(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) propagating_correlations_avx2(b, len, wd, divisor, out, second);
    else propagating_correlations_baseline(b, len, wd, divisor, out, second);
}
[[gnu::always_inline]] inline void complete_correlations_body(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    block_correlations<false>(b, len, wd, divisor, out, second);
}
[[gnu::target("avx2")]] void complete_correlations_avx2(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    complete_correlations_body(b, len, wd, divisor, out, second);
}
void complete_correlations_baseline(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    complete_correlations_body(b, len, wd, divisor, out, second);
}
// The path core::simd_level() names; both give the same bits.
void complete_correlations(
    const Block& b, std::size_t len, double wd, double divisor, double* out, unsigned char* second) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) complete_correlations_avx2(b, len, wd, divisor, out, second);
    else complete_correlations_baseline(b, len, wd, divisor, out, second);
}

// The windows whose vx·vy left the normal range, through pairwise::correlation.
template <bool Propagating>
void finish_second_form(const Block& b, std::size_t len, double wd, double divisor, double* out,
                        const unsigned char* second) noexcept {
    for (std::size_t t = 0; t < len; ++t) {
        if (!second[t]) [[likely]]
            continue;
        double vx, vy, cov;
        window_moments<Propagating>(b, t, wd, divisor, vx, vy, cov);
        out[t] = pairwise::correlation(cov, vx, vy);
    }
}

}  // namespace

namespace {

// The rolling covariances and correlations: validate, lay out the full-window
// result and let `finish(block, len, w, w - 1, out)` fill each block of
// windows.  One pair has no degrees of freedom (the divisor is 0), so a window
// of one is NaN throughout.
//
// Series beyond the range of power_scale.hpp are scaled first; a covariance
// (`Product`) is scaled back, a correlation needs nothing.
template <bool Complete, bool Product, class Finish>
Outcome<Series> pair_moments(const Array1& x, const Array1& y, std::uint64_t window, const char* length_message,
                             Finish finish) {
    Outcome<Pair> p = checked(x, y, window, length_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    if (w == 1) return out;
    const double wd = static_cast<double>(w);
    const double divisor = static_cast<double>(w - 1);
    const auto run = [&](Pair q) {
        return walk_windows<Complete, true>(q, w, [&](const Block& b, std::size_t len, std::size_t first, Shift) {
            finish(b, len, wd, divisor, out.data() + first);
        });
    };
    if (run(*p)) [[unlikely]] {
        const ScaledSeries sx(p->x), sy(p->y);
        if (sx.exponent() != 0 || sy.exponent() != 0) {
            run(Pair{sx.values(), sy.values()});
            if constexpr (Product) unscale(out, -sx.exponent() - sy.exponent());
        }
    }
    return out;
}

}  // namespace

Outcome<Series> rolling_cov(const Array1& x, const Array1& y, std::uint64_t window) {
    return pair_moments<false, true>(x, y, window, same_length_message,
                                      [](const Block& b, std::size_t len, double wd, double divisor, double* o) {
        for (std::size_t t = 0; t < len; ++t)
            o[t] = pick(b.clean[t] != 0.0, (b.sxy[t] - ((b.sx[t] / wd) * wd) * (b.sy[t] / wd)) / divisor, nan);
    });
}

Outcome<Series> rolling_corr(const Array1& x, const Array1& y, std::uint64_t window) {
    return pair_moments<false, false>(x, y, window, same_length_message,
                                     [](const Block& b, std::size_t len, double wd, double divisor, double* o) {
        unsigned char second[block_size];
        propagating_correlations(b, len, wd, divisor, o, second);
        finish_second_form<true>(b, len, wd, divisor, o, second);
    });
}

Outcome<Series> rolling_cov_complete(const Array1& x, const Array1& y, std::uint64_t window) {
    return pair_moments<true, true>(x, y, window, length_mismatch_message,
                                     [](const Block& b, std::size_t len, double wd, double divisor, double* o) {
        for (std::size_t t = 0; t < len; ++t)
            o[t] = pick((b.clean[t] != 0.0) & (b.k[t] == wd), (b.sxy[t] - b.sy[t] * b.sx[t] / wd) / divisor, nan);
    });
}

Outcome<Series> rolling_corr_complete(const Array1& x, const Array1& y, std::uint64_t window) {
    return pair_moments<true, false>(x, y, window, length_mismatch_message,
                                    [](const Block& b, std::size_t len, double wd, double divisor, double* o) {
        unsigned char second[block_size];
        complete_correlations(b, len, wd, divisor, o, second);
        finish_second_form<false>(b, len, wd, divisor, o, second);
    });
}

namespace {

// A slope of y on x (cov / var(x)) is defined when the window is clean, at
// least two pairs remain and var(x) is positive and finite.  k - 1 is exact
// as a double, as it is as an integer.
inline bool defined_slope(double clean, double k, double var) noexcept {
    return (clean != 0.0) & (k >= 2.0) & (var > 0.0) & (var < inf);
}

}  // namespace

Outcome<Series> rolling_beta(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    const auto run = [&](Pair q) {
        return walk_windows<true, true>(q, w, [&](const Block& b, std::size_t len, std::size_t first, Shift) {
        double* o = out.data() + first;
        for (std::size_t t = 0; t < len; ++t) {
            const double k = b.k[t];
            const double divisor = k - 1.0;
            const double var = (b.sxx[t] - b.sx[t] * b.sx[t] / k) / divisor;
            const double slope = ((b.sxy[t] - b.sy[t] * b.sx[t] / k) / divisor) / var;
            o[t] = pick(defined_slope(b.clean[t], k, var), slope, nan);
        }
    });
    };
    if (run(*p)) [[unlikely]] {
        const ScaledSeries sx(p->x), sy(p->y);
        if (sx.exponent() != 0 || sy.exponent() != 0) {
            run(Pair{sx.values(), sy.values()});
            unscale(out, sx.exponent() - sy.exponent());
        }
    }
    return out;
}

Outcome<std::tuple<Series, Series>> rolling_linreg(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return std::tuple<Series, Series>{};
    const std::size_t w = window;
    Series slopes(p->x.size() - w + 1, nan);
    Series intercepts(p->x.size() - w + 1, nan);
    const auto run = [&](Pair q) {
        return walk_windows<true, true>(q, w, [&](const Block& b, std::size_t len, std::size_t first,
                                                  Shift shared) {
        double* os = slopes.data() + first;
        double* oi = intercepts.data() + first;
        for (std::size_t t = 0; t < len; ++t) {
            const Shift c = b.own_shifts ? Shift{b.cx[t], b.cy[t]} : shared;
            const double k = b.k[t];
            const double divisor = k - 1.0;
            const double var = (b.sxx[t] - b.sx[t] * b.sx[t] / k) / divisor;
            const double slope = ((b.sxy[t] - b.sx[t] * b.sy[t] / k) / divisor) / var;
            // mean(y) - slope * mean(x), through the shifted sums.
            const double intercept = ((b.sy[t] / k - (b.sx[t] / k) * slope) + c.cy) - slope * c.cx;
            const bool defined = defined_slope(b.clean[t], k, var);
            os[t] = pick(defined, slope, nan);
            oi[t] = pick(defined, intercept, nan);
        }
    });
    };
    if (run(*p)) [[unlikely]] {
        const ScaledSeries sx(p->x), sy(p->y);
        if (sx.exponent() != 0 || sy.exponent() != 0) {
            run(Pair{sx.values(), sy.values()});
            unscale(slopes, sx.exponent() - sy.exponent());
            unscale(intercepts, -sy.exponent());
        }
    }
    return std::tuple<Series, Series>(std::move(slopes), std::move(intercepts));
}

}  // namespace tarnel::rolling
