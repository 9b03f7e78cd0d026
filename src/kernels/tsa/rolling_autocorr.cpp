#include "kernels/tsa/rolling_autocorr.hpp"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "core/ieee.hpp"

namespace tarnel::tsa {

namespace {

// Windows evaluated side by side, one per lane: lane l holds window i + l and
// adds its terms in index order from 0, exactly as the window summed alone.
// The lanes only let independent windows share the vector units.
constexpr std::size_t lanes = 8;

// The mean and the sum of squared deviations of windows x[l] ... x[l + w - 1].
template <std::size_t L>
[[gnu::always_inline]] inline void centre(const double* x, std::size_t w, double* mean, double* ss) noexcept {
    double sum[L] = {};
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t l = 0; l < L; ++l) sum[l] += x[k + l];
    const double count = static_cast<double>(w);
    for (std::size_t l = 0; l < L; ++l) mean[l] = sum[l] / count;
    double sq[L] = {};
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t l = 0; l < L; ++l) {
            const double d = x[k + l] - mean[l];
            sq[l] += d * d;
        }
    for (std::size_t l = 0; l < L; ++l) ss[l] = sq[l];
}

// Σ_{k < w - lag} (x[k] - m)(x[k + lag] - m) for each lane.
template <std::size_t L>
[[gnu::always_inline]] inline void lagged(const double* x, std::size_t w, std::size_t lag, const double* mean,
                                          double* c) noexcept {
    double acc[L] = {};
    for (std::size_t k = 0; k + lag < w; ++k)
        for (std::size_t l = 0; l < L; ++l) acc[l] += (x[k + l] - mean[l]) * (x[k + lag + l] - mean[l]);
    for (std::size_t l = 0; l < L; ++l) c[l] = acc[l];
}

__attribute__((target_clones("avx2", "default"))) void centre_lanes(const double* x, std::size_t w, double* mean,
                                                                     double* ss) noexcept {
    centre<lanes>(x, w, mean, ss);
}
__attribute__((target_clones("avx2", "default"))) void lagged_lanes(const double* x, std::size_t w, std::size_t lag,
                                                                     const double* mean, double* c) noexcept {
    lagged<lanes>(x, w, lag, mean, c);
}

// The two-series sums of windows a[l] ..., b[l] ...: Σ(a - ma)², Σ(b - mb)²
// and Σ(a - ma)(b - mb), each from 0 in index order after the means.
template <std::size_t L>
[[gnu::always_inline]] inline void co_moments(const double* a, const double* b, std::size_t w, double* sxx,
                                              double* syy, double* sxy) noexcept {
    double sa[L] = {}, sb[L] = {};
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t l = 0; l < L; ++l) {
            sa[l] += a[k + l];
            sb[l] += b[k + l];
        }
    const double count = static_cast<double>(w);
    double ma[L], mb[L];
    for (std::size_t l = 0; l < L; ++l) {
        ma[l] = sa[l] / count;
        mb[l] = sb[l] / count;
    }
    double xx[L] = {}, yy[L] = {}, xy[L] = {};
    for (std::size_t k = 0; k < w; ++k)
        for (std::size_t l = 0; l < L; ++l) {
            const double da = a[k + l] - ma[l];
            const double db = b[k + l] - mb[l];
            xx[l] += da * da;
            yy[l] += db * db;
            xy[l] += da * db;
        }
    for (std::size_t l = 0; l < L; ++l) {
        sxx[l] = xx[l];
        syy[l] = yy[l];
        sxy[l] = xy[l];
    }
}

__attribute__((target_clones("avx2", "default"))) void co_moment_lanes(const double* a, const double* b,
                                                                        std::size_t w, double* sxx, double* syy,
                                                                        double* sxy) noexcept {
    co_moments<lanes>(a, b, w, sxx, syy, sxy);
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
        centre_lanes(data + i, w, mean, ss);
        lagged_lanes(data + i, w, lag, mean, c);
        for (std::size_t l = 0; l < lanes; ++l) out[i + l] = autocorrelation(c[l], ss[l]);
    }
    for (; i < windows; ++i) {
        centre<1>(data + i, w, mean, ss);
        lagged<1>(data + i, w, lag, mean, c);
        out[i] = autocorrelation(c[0], ss[0]);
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
    double sxx[lanes], syy[lanes], sxy[lanes];
    std::size_t i = 0;
    for (; i + lanes <= windows; i += lanes) {
        co_moment_lanes(a->data() + i, b->data() + i, w, sxx, syy, sxy);
        for (std::size_t l = 0; l < lanes; ++l) out[i + l] = correlation(sxx[l], syy[l], sxy[l]);
    }
    for (; i < windows; ++i) {
        co_moments<1>(a->data() + i, b->data() + i, w, sxx, syy, sxy);
        out[i] = correlation(sxx[0], syy[0], sxy[0]);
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
        centre_lanes(data + i, w, mean, ss);
        for (std::size_t q = 0; q < nl; ++q) {
            lagged_lanes(data + i, w, lags[q], mean, c);
            for (std::size_t l = 0; l < lanes; ++l) store(i + l, ss[l], c[l], q);
        }
    }
    for (; i < windows; ++i) {
        centre<1>(data + i, w, mean, ss);
        for (std::size_t q = 0; q < nl; ++q) {
            lagged<1>(data + i, w, lags[q], mean, c);
            store(i, ss[0], c[0], q);
        }
    }
    return m;
}

}  // namespace tarnel::tsa
