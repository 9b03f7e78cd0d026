#include "kernels/tsa/rolling_autocorr.hpp"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "core/ieee.hpp"
#include "core/lanes.hpp"
#include "kernels/rolling/power_scale.hpp"

namespace tarnel::tsa {

namespace {

// Windows evaluated side by side, one per lane: lane l holds window i + l and
// adds its terms in index order from 0, exactly as the window summed alone.
// The lanes only let independent windows share the vector units.
constexpr std::size_t lanes = 16;

// The mean and the sum of squared deviations of the windows x[l] ...
// x[l + w - 1] for lanes first ... first + G * width - 1.
template <class V, std::size_t G>
[[gnu::always_inline]] inline void centre(const double* x, std::size_t w, double* mean, double* ss,
                                          std::size_t first) noexcept {
    constexpr std::size_t width = sizeof(V) / sizeof(double);
    using lanes::load_as;
    x += first;
    V sum[G];
    for (std::size_t g = 0; g < G; ++g) sum[g] = lanes::splat_as<V>(0.0);
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t g = 0; g < G; ++g) sum[g] += load_as<V>(x + k + width * g);
    const V count = lanes::splat_as<V>(static_cast<double>(w));
    V m[G], sq[G];
    for (std::size_t g = 0; g < G; ++g) {
        m[g] = sum[g] / count;
        sq[g] = lanes::splat_as<V>(0.0);
    }
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t g = 0; g < G; ++g) {
            const V d = load_as<V>(x + k + width * g) - m[g];
            sq[g] += d * d;
        }
    for (std::size_t g = 0; g < G; ++g) {
        lanes::store_as(mean + first + width * g, m[g]);
        lanes::store_as(ss + first + width * g, sq[g]);
    }
}

// Σ_{k < w - lag} (x[k] - m)(x[k + lag] - m) for each lane.
template <class V, std::size_t G>
[[gnu::always_inline]] inline void lagged(const double* x, std::size_t w, std::size_t lag, const double* mean,
                                          double* c, std::size_t first) noexcept {
    constexpr std::size_t width = sizeof(V) / sizeof(double);
    using lanes::load_as;
    x += first;
    V m[G], acc[G];
    for (std::size_t g = 0; g < G; ++g) {
        m[g] = load_as<V>(mean + first + width * g);
        acc[g] = lanes::splat_as<V>(0.0);
    }
    for (std::size_t k = 0; k + lag < w; ++k)
        for (std::size_t g = 0; g < G; ++g)
            acc[g] += (load_as<V>(x + k + width * g) - m[g]) * (load_as<V>(x + k + lag + width * g) - m[g]);
    for (std::size_t g = 0; g < G; ++g) lanes::store_as(c + first + width * g, acc[g]);
}

// The two-series sums of windows a[l] ..., b[l] ...: Σ(a - ma)², Σ(b - mb)²
// and Σ(a - ma)(b - mb), each from 0 in index order after the means.
template <class V, std::size_t G>
[[gnu::always_inline]] inline void co_moments(const double* a, const double* b, std::size_t w, double* sxx,
                                              double* syy, double* sxy, std::size_t first) noexcept {
    constexpr std::size_t width = sizeof(V) / sizeof(double);
    using lanes::load_as;
    a += first;
    b += first;
    V sa[G], sb[G];
    for (std::size_t g = 0; g < G; ++g) sa[g] = sb[g] = lanes::splat_as<V>(0.0);
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t g = 0; g < G; ++g) {
            sa[g] += load_as<V>(a + k + width * g);
            sb[g] += load_as<V>(b + k + width * g);
        }
    const V count = lanes::splat_as<V>(static_cast<double>(w));
    V ma[G], mb[G], xx[G], yy[G], xy[G];
    for (std::size_t g = 0; g < G; ++g) {
        ma[g] = sa[g] / count;
        mb[g] = sb[g] / count;
        xx[g] = yy[g] = xy[g] = lanes::splat_as<V>(0.0);
    }
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t g = 0; g < G; ++g) {
            const V da = load_as<V>(a + k + width * g) - ma[g];
            const V db = load_as<V>(b + k + width * g) - mb[g];
            xx[g] += da * da;
            yy[g] += db * db;
            xy[g] += da * db;
        }
    for (std::size_t g = 0; g < G; ++g) {
        lanes::store_as(sxx + first + width * g, xx[g]);
        lanes::store_as(syy + first + width * g, yy[g]);
        lanes::store_as(sxy + first + width * g, xy[g]);
    }
}

// The scalar forms, for the windows after the last full group of lanes.
inline void centre_one(const double* x, std::size_t w, double& mean, double& ss) noexcept {
    double sum = 0.0;
    for (std::size_t k = 0; k < w; ++k) sum += x[k];
    mean = sum / static_cast<double>(w);
    double sq = 0.0;
    for (std::size_t k = 0; k < w; ++k) {
        const double d = x[k] - mean;
        sq += d * d;
    }
    ss = sq;
}
inline double lagged_one(const double* x, std::size_t w, std::size_t lag, double mean) noexcept {
    double acc = 0.0;
    for (std::size_t k = 0; k + lag < w; ++k) acc += (x[k] - mean) * (x[k + lag] - mean);
    return acc;
}
inline void co_moments_one(const double* a, const double* b, std::size_t w, double& sxx, double& syy,
                           double& sxy) noexcept {
    double sa = 0.0, sb = 0.0;
    for (std::size_t k = 0; k < w; ++k) {
        sa += a[k];
        sb += b[k];
    }
    const double ma = sa / static_cast<double>(w), mb = sb / static_cast<double>(w);
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (std::size_t k = 0; k < w; ++k) {
        const double da = a[k] - ma, db = b[k] - mb;
        xx += da * da;
        yy += db * db;
        xy += da * db;
    }
    sxx = xx, syy = yy, sxy = xy;
}

// Each kernel as a type, so that one dispatcher serves all three.
struct Centre {
    template <class V, std::size_t G>
    [[gnu::always_inline]] static void run(std::size_t first, const double* x, std::size_t w, double* mean,
                                           double* ss) noexcept {
        centre<V, G>(x, w, mean, ss, first);
    }
};
struct Lagged {
    template <class V, std::size_t G>
    [[gnu::always_inline]] static void run(std::size_t first, const double* x, std::size_t w, std::size_t lag,
                                           const double* mean, double* c) noexcept {
        lagged<V, G>(x, w, lag, mean, c, first);
    }
};
struct CoMoments {
    template <class V, std::size_t G>
    [[gnu::always_inline]] static void run(std::size_t first, const double* a, const double* b, std::size_t w,
                                           double* sxx, double* syy, double* sxy) noexcept {
        co_moments<V, G>(a, b, w, sxx, syy, sxy, first);
    }
};

// Sixteen lanes: two 512-bit vectors where the processor has them; else
// passes of two 256-bit vectors, so that the sums stay in registers.
template <class K, class... A>
__attribute__((target("avx512f,avx512vl,avx512dq"))) void run_avx512(A... a) noexcept {
    K::template run<lanes::V8, 2>(0, a...);
}
template <class K, class... A>
__attribute__((target("avx2"))) void run_avx2(A... a) noexcept {
    K::template run<lanes::V4, 2>(0, a...);
    K::template run<lanes::V4, 2>(8, a...);
}
template <class K, class... A>
void run_baseline(A... a) noexcept {
    for (std::size_t first = 0; first < lanes; first += 4) K::template run<lanes::V4, 1>(first, a...);
}
template <class K, class... A>
void run_lanes(A... a) noexcept {
    switch (lanes::detected_isa()) {
        case lanes::Isa::avx512: return run_avx512<K>(a...);
        case lanes::Isa::avx2: return run_avx2<K>(a...);
        case lanes::Isa::baseline: return run_baseline<K>(a...);
    }
}

inline double autocorrelation(double c, double ss) noexcept { return ss <= 0.0 ? nan : c / ss; }

// sxy / √(syy·sxx), NaN for a window without spread.  Beyond about 1e±77 in
// the spread the product leaves the normal range (overflowing to +inf, which
// would read as correlation 0, or underflowing to 0, which would read as no
// spread), so then the square roots are taken first.
inline double correlation(double sxx, double syy, double sxy) noexcept {
    const double p = syy * sxx;
    if (std::isnormal(p)) return sxy / std::sqrt(p);
    if (sxx == 0.0 || syy == 0.0) return nan;
    return sxy / (std::sqrt(syy) * std::sqrt(sxx));
}

Outcome<std::span<const double>> layout_and_window(const Array1& x, std::uint64_t window) {
    Outcome<std::span<const double>> v = x.span();
    if (!v) return v.failure();
    if (window == 0) return value_error("window must be >= 1");
    return *v;
}

}  // namespace

Outcome<std::vector<double>> rolling_autocorr(const Array1& x, std::uint64_t lag, std::uint64_t window) {
    Outcome<std::span<const double>> v = layout_and_window(x, window);
    if (!v) return v.failure();
    if (lag >= window) return value_error("lag must be smaller than window");
    if (window > v->size()) return std::vector<double>{};
    const std::size_t w = window;
    const std::size_t windows = v->size() - w + 1;
    std::vector<double> out(windows);
    const double* data = v->data();
    std::size_t i = 0;
    double mean[lanes], ss[lanes], c[lanes];
    for (; i + lanes <= windows; i += lanes) {
        run_lanes<Centre>(data + i, w, +mean, +ss);
        run_lanes<Lagged>(data + i, w, std::size_t{lag}, +mean, +c);
        for (std::size_t l = 0; l < lanes; ++l) out[i + l] = autocorrelation(c[l], ss[l]);
    }
    for (; i < windows; ++i) {
        centre_one(data + i, w, mean[0], ss[0]);
        out[i] = autocorrelation(lagged_one(data + i, w, lag, mean[0]), ss[0]);
    }
    return out;
}

Outcome<std::vector<double>> rolling_correlation(const Array1& x, const Array1& y, std::uint64_t window) {
    Outcome<std::span<const double>> a = x.span();
    if (!a) return a.failure();
    Outcome<std::span<const double>> b = y.span();
    if (!b) return b.failure();
    if (a->size() != b->size()) return value_error("x and y must have same length");
    if (window == 0) return value_error("window must be >= 1");
    if (window > a->size()) return std::vector<double>{};
    const std::size_t w = window;
    const std::size_t windows = a->size() - w + 1;
    std::vector<double> out(windows);
    // Every window from its own values; a window whose sums of squares left
    // the range where they are exact (overflowed, or fell to or near the
    // subnormal range, as a constant window's zero does) is noted.
    const auto run = [&](const double* xp, const double* yp) {
        constexpr double low = 0x1p-900, high = 0x1p900;
        bool noted = false;
        const auto emit = [&](std::size_t at, double xx, double yy, double xy) {
            out[at] = correlation(xx, yy, xy);
            noted |= !((xx >= low) & (xx <= high) & (yy >= low) & (yy <= high));
        };
        double sxx[lanes], syy[lanes], sxy[lanes];
        std::size_t i = 0;
        for (; i + lanes <= windows; i += lanes) {
            run_lanes<CoMoments>(xp + i, yp + i, w, +sxx, +syy, +sxy);
            for (std::size_t l = 0; l < lanes; ++l) emit(i + l, sxx[l], syy[l], sxy[l]);
        }
        for (; i < windows; ++i) {
            co_moments_one(xp + i, yp + i, w, sxx[0], syy[0], sxy[0]);
            emit(i, sxx[0], syy[0], sxy[0]);
        }
        return noted;
    };
    // Then, series whose squares leave the double range are scaled by a
    // power of two and the windows recomputed, which leaves every
    // correlation as it is.
    if (run(a->data(), b->data())) [[unlikely]] {
        const rolling::ScaledSeries xs(*a), ys(*b);
        if (xs.exponent() != 0 || ys.exponent() != 0) run(xs.values().data(), ys.values().data());
    }
    return out;
}

Outcome<Matrix> rolling_autocorr_multi(const Array1& x, const std::vector<std::uint64_t>& lags,
                                       std::uint64_t window) {
    Outcome<std::span<const double>> v = layout_and_window(x, window);
    if (!v) return v.failure();
    for (const std::uint64_t lag : lags)
        if (lag >= window) return value_error("all lags must be smaller than window, got lag=" + std::to_string(lag));
    const std::size_t nl = lags.size();
    if (window > v->size()) return Matrix{0, nl, {}};
    const std::size_t w = window;
    const std::size_t windows = v->size() - w + 1;
    Matrix m{windows, nl, std::vector<double>(windows * nl)};
    if (nl == 0) return m;
    const double* data = v->data();
    double mean[lanes], ss[lanes], c[lanes];
    // The mean and the denominator of a window serve every lag.
    const auto store = [&](std::size_t row, double ssl, double cl, std::size_t q) {
        m.data[row * nl + q] = ssl <= 0.0 ? nan : cl / ssl;
    };
    std::size_t i = 0;
    for (; i + lanes <= windows; i += lanes) {
        run_lanes<Centre>(data + i, w, +mean, +ss);
        for (std::size_t q = 0; q < nl; ++q) {
            run_lanes<Lagged>(data + i, w, std::size_t{lags[q]}, +mean, +c);
            for (std::size_t l = 0; l < lanes; ++l) store(i + l, ss[l], c[l], q);
        }
    }
    for (; i < windows; ++i) {
        centre_one(data + i, w, mean[0], ss[0]);
        for (std::size_t q = 0; q < nl; ++q) store(i, ss[0], lagged_one(data + i, w, lags[q], mean[0]), q);
    }
    return m;
}

}  // namespace tarnel::tsa
