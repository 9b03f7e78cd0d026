#include "kernels/rolling/pairwise.hpp"

#include <cmath>
#include <cstddef>
#include <span>

#include "core/ieee.hpp"
#include "core/shifted_sums.hpp"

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
    void rebuild(std::size_t j) noexcept { s_ = pairwise::walk_pairs<Squares, SkipNan>(
            std::span<const double>(x_ + j, w_), std::span<const double>(y_ + j, w_), shift_); }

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

    [[nodiscard]] bool finite() const noexcept {
        bool ok = std::isfinite(s_.sx) && std::isfinite(s_.sy) && std::isfinite(s_.sxy);
        if constexpr (Squares) ok = ok && std::isfinite(s_.sxx) && std::isfinite(s_.syy);
        return ok;
    }

    // Whether a pair spoils the running sums: any value that is not finite,
    // or in the NaN-skipping forms an infinity in a pair that is used.
    [[nodiscard]] bool spoils(std::size_t i) const noexcept {
        if constexpr (SkipNan) return pairwise::usable(x_[i], y_[i]) && (std::isinf(x_[i]) || std::isinf(y_[i]));
        return !std::isfinite(x_[i]) || !std::isfinite(y_[i]);
    }

private:
    const double* x_;
    const double* y_;
    std::size_t w_;
    Shift shift_;
    ShiftedSums s_;
};

// Walks every window; `emit(j, sums)` is called for the windows free of
// spoiling values (the others keep the NaN they were filled with).
template <bool SkipNan, bool Squares, class Emit>
void walk_windows(Pair p, std::size_t w, Emit emit) {
    const std::size_t windows = p.x.size() - w + 1;
    SlidingPairs<SkipNan, Squares> pairs(p, w);
    std::ptrdiff_t last_bad = -1;
    for (std::size_t k = 0; k + 1 < w; ++k)
        if (pairs.spoils(k)) last_bad = static_cast<std::ptrdiff_t>(k);
    bool stale = true;
    for (std::size_t j = 0; j < windows; ++j) {
        const std::size_t entering = j + w - 1;
        if (pairs.spoils(entering)) [[unlikely]]
            last_bad = static_cast<std::ptrdiff_t>(entering);
        if (last_bad >= static_cast<std::ptrdiff_t>(j)) [[unlikely]] {
            stale = true;
            continue;
        }
        if (!stale) [[likely]] {
            pairs.slide(j);
            stale = !pairs.finite();
        }
        if (stale) [[unlikely]] {
            pairs.rebuild(j);
            stale = !pairs.finite();
        }
        emit(j, pairs.sums(), pairs.shift());
    }
}

inline double clamp_unit(double r) noexcept {
    if (r > 1.0) return 1.0;
    if (r < -1.0) return -1.0;
    return r;
}

}  // namespace

Outcome<Series> rolling_cov(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, same_length_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    // One pair has no degrees of freedom: the divisor is 0.
    if (w == 1) return out;
    const double wd = static_cast<double>(w);
    const double divisor = static_cast<double>(w - 1);
    walk_windows<false, false>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift) {
        out[j] = (s.sxy - ((s.sx / wd) * wd) * (s.sy / wd)) / divisor;
    });
    return out;
}

Outcome<Series> rolling_corr(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, same_length_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    if (w == 1) return out;
    const double wd = static_cast<double>(w);
    const double divisor = static_cast<double>(w - 1);
    walk_windows<false, true>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift) {
        const double mx = s.sx / wd;
        const double my = s.sy / wd;
        const double vx = (s.sxx - mx * (mx * wd)) / divisor;
        const double vy = (s.syy - my * (my * wd)) / divisor;
        const double cov = (s.sxy - (wd * mx) * my) / divisor;
        out[j] = pairwise::correlation(cov, vx, vy);
    });
    return out;
}

Outcome<Series> rolling_cov_complete(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    const double wd = static_cast<double>(w);
    walk_windows<true, false>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift) {
        if (s.k == w && s.k >= 2) out[j] = (s.sxy - s.sy * s.sx / wd) / static_cast<double>(w - 1);
    });
    return out;
}

Outcome<Series> rolling_corr_complete(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    walk_windows<true, true>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift) {
        if (s.k == w && s.k >= 2) out[j] = pairwise::correlation(s);
    });
    return out;
}

namespace {

// Slope of y on x over the usable pairs of a window: cov / var(x), defined
// when at least two pairs remain and var(x) is positive and finite.
inline bool slope_of(const ShiftedSums& s, double& slope) noexcept {
    if (s.k < 2) return false;
    const double k = static_cast<double>(s.k);
    const double divisor = static_cast<double>(s.k - 1);
    const double var = (s.sxx - s.sx * s.sx / k) / divisor;
    if (!(var > 0.0) || !std::isfinite(var)) return false;
    slope = ((s.sxy - s.sx * s.sy / k) / divisor) / var;
    return true;
}

}  // namespace

Outcome<Series> rolling_beta(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return Series{};
    const std::size_t w = window;
    Series out(p->x.size() - w + 1, nan);
    walk_windows<true, true>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift) {
        if (s.k < 2) return;
        const double k = static_cast<double>(s.k);
        const double divisor = static_cast<double>(s.k - 1);
        const double var = (s.sxx - s.sx * s.sx / k) / divisor;
        if (!(var > 0.0) || !std::isfinite(var)) return;
        out[j] = ((s.sxy - s.sy * s.sx / k) / divisor) / var;
    });
    return out;
}

Outcome<std::tuple<Series, Series>> rolling_linreg(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<Pair> p = checked(x, y, window, length_mismatch_message);
    if (!p) return p.failure();
    if (p->x.empty()) return std::tuple<Series, Series>{};
    const std::size_t w = window;
    Series slopes(p->x.size() - w + 1, nan);
    Series intercepts(p->x.size() - w + 1, nan);
    walk_windows<true, true>(*p, w, [&](std::size_t j, const ShiftedSums& s, Shift c) {
        double slope;
        if (!slope_of(s, slope)) return;
        const double k = static_cast<double>(s.k);
        slopes[j] = slope;
        // mean(y) - slope * mean(x), through the shifted sums.
        intercepts[j] = ((s.sy / k - (s.sx / k) * slope) + c.cy) - slope * c.cx;
    });
    return std::tuple<Series, Series>(std::move(slopes), std::move(intercepts));
}

}  // namespace tarnel::rolling
