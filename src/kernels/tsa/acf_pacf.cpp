#include "kernels/tsa/acf_pacf.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <Eigen/Dense>

#include "core/ieee.hpp"
#include "core/sums.hpp"

namespace tarnel::tsa {

namespace {

std::size_t effective_lags(std::size_t n, std::uint64_t nlags) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(nlags, n - 1));
}

bool constant_series(std::span<const double> x) {
    const double first = x[0];
    unsigned same = 1;
    for (const double v : x) same &= static_cast<unsigned>(v == first);
    return same != 0;
}

bool positive_finite(double v) { return v > 0.0 && std::isfinite(v); }

double sum_of_squares(const std::vector<double>& d) {
    double ss = 0.0;
    for (const double v : d) ss += v * v;
    return ss;
}

}  // namespace

namespace {

// Two doubles as one value: GCC and Clang map it onto the vector registers
// of whatever target is compiled for, element-wise IEEE arithmetic included.
typedef double Pair __attribute__((vector_size(16)));

// Lags k0 ... k0 + B - 1 in one pass over the data: each keeps its own
// accumulator and adds its terms in increasing t, exactly as a pass per lag
// would, but the B independent additions fill the floating-point pipeline
// (two lags to a vector) that a single dependent chain leaves idle.
template <std::size_t B>
void lag_block(const double* pa, const double* pb, std::size_t n, std::size_t k0, double* s) {
    double acc[B] = {};
    const std::size_t common = n - (k0 + B - 1);  // t below this is in range for every lag
    if constexpr (B % 2 == 0) {
        Pair lanes[B / 2] = {};
        for (std::size_t t = 0; t < common; ++t) {
            const Pair at = {pa[t], pa[t]};
            const double* bt = pb + t + k0;
            for (std::size_t i = 0; i < B / 2; ++i) {
                Pair b;
                std::memcpy(&b, bt + 2 * i, sizeof b);
                lanes[i] += at * b;
            }
        }
        for (std::size_t i = 0; i < B / 2; ++i) {
            acc[2 * i] = lanes[i][0];
            acc[2 * i + 1] = lanes[i][1];
        }
    } else {
        for (std::size_t t = 0; t < common; ++t)
            for (std::size_t i = 0; i < B; ++i) acc[i] += pa[t] * pb[t + k0 + i];
    }
    for (std::size_t i = 0; i < B; ++i) {
        const std::size_t k = k0 + i;
        for (std::size_t t = common; t < n - k; ++t) acc[i] += pa[t] * pb[t + k];
        s[i] = acc[i];
    }
}

}  // namespace

void lag_product_sums(std::span<const double> a, std::span<const double> b, std::size_t first, std::size_t last,
                      double* s) {
    const std::size_t n = a.size();
    std::size_t k = first;
    const auto run = [&]<std::size_t B>() {
        for (; k + B - 1 <= last; k += B) lag_block<B>(a.data(), b.data(), n, k, s + (k - first));
    };
    run.template operator()<16>();
    if (k <= last && last + 1 - first >= 16) {
        // The last few lags as one more full block ending at `last`: lags it
        // repeats come out the same, and a lone lag's dependent chain of
        // additions would cost as much as the whole block.
        lag_block<16>(a.data(), b.data(), n, last - 15, s + (last - 15 - first));
        return;
    }
    run.template operator()<8>();
    run.template operator()<4>();
    run.template operator()<2>();
    run.template operator()<1>();
}

std::vector<double> deviations_from_mean(std::span<const double> x, double& mean) {
    mean = sums::sequential_sum(x) / static_cast<double>(x.size());
    std::vector<double> d(x.size());
    for (std::size_t t = 0; t < x.size(); ++t) d[t] = x[t] - mean;
    return d;
}

std::vector<double> acf_values(std::span<const double> x, std::size_t lags) {
    const std::size_t n = x.size();
    std::vector<double> r(lags + 1, nan);
    const auto degenerate = [&] {
        std::fill(r.begin() + 1, r.end(), nan);
        r[0] = 1.0;
        return r;
    };
    if (constant_series(x)) return degenerate();
    double mean;
    const std::vector<double> d = deviations_from_mean(x, mean);
    // The lag-0 sum is the sum of squares, accumulated in the same order.
    lag_product_sums(d, d, 0, lags, r.data());
    const double c0 = r[0] / static_cast<double>(n);
    if (c0 <= 0.0) return degenerate();
    const double denominator = c0 * static_cast<double>(n);
    r[0] = 1.0;
    for (std::size_t k = 1; k <= lags; ++k) r[k] /= denominator;
    return r;
}

std::vector<double> acf(std::span<const double> x, std::uint64_t nlags) {
    if (x.empty()) return {};
    return acf_values(x, effective_lags(x.size(), nlags));
}

std::vector<double> acovf(std::span<const double> x, std::uint64_t nlags) {
    const std::size_t n = x.size();
    if (n == 0) return {};
    const std::size_t lags = effective_lags(n, nlags);
    double mean;
    const std::vector<double> d = deviations_from_mean(x, mean);
    std::vector<double> out(lags + 1);
    lag_product_sums(d, d, 0, lags, out.data());
    for (double& v : out) v /= static_cast<double>(n);
    return out;
}

std::tuple<std::vector<double>, std::vector<double>, std::vector<double>> acf_with_ci(std::span<const double> x,
                                                                                      std::uint64_t nlags,
                                                                                      double alpha) {
    if (x.empty()) return {};
    std::vector<double> r = acf_values(x, effective_lags(x.size(), nlags));
    // Two-sided normal quantiles for the three supported levels; anything
    // above 0.05 (and a NaN alpha) takes the 90% band.
    const double z = alpha <= 0.01 ? 2.576 : alpha <= 0.05 ? 1.96 : 1.645;
    const double n = static_cast<double>(x.size());
    std::vector<double> lower(r.size()), upper(r.size());
    lower[0] = upper[0] = 1.0;
    // Bartlett's variance of r[k] under a moving average of order k - 1.
    double h = 1.0;
    for (std::size_t k = 1; k < r.size(); ++k) {
        if (k >= 2) h += 2.0 * (r[k - 1] * r[k - 1]);
        const double w = std::sqrt(h / n) * z;
        lower[k] = r[k] - w;
        upper[k] = r[k] + w;
    }
    return {std::move(r), std::move(lower), std::move(upper)};
}

std::vector<double> ccf(std::span<const double> x, std::span<const double> y, std::uint64_t nlags) {
    const std::size_t n = x.size();
    if (n == 0 || y.size() != n) return {};
    const std::size_t lags = effective_lags(n, nlags);
    std::vector<double> out(2 * lags + 1, nan);
    double mx, my;
    const std::vector<double> dx = deviations_from_mean(x, mx);
    const std::vector<double> dy = deviations_from_mean(y, my);
    const double dn = static_cast<double>(n);
    const double vx = sum_of_squares(dx) / dn;
    const double vy = sum_of_squares(dy) / dn;
    if (vx == 0.0 || vy == 0.0) return out;
    const double norm = (std::sqrt(vx) * dn) * std::sqrt(vy);
    // Positive h: x leads y by h steps, sum_s dy[s] dx[s + h]; negative h:
    // y leads, sum_t dx[t] dy[t + |h|].
    std::vector<double> ahead(lags + 1), behind(lags + 1);
    lag_product_sums(dy, dx, 0, lags, ahead.data());
    lag_product_sums(dx, dy, 0, lags, behind.data());
    for (std::size_t h = 0; h <= lags; ++h) {
        out[lags + h] = ahead[h] / norm;
        out[lags - h] = behind[h] / norm;
    }
    return out;
}

std::vector<double> pacf(std::span<const double> x, std::uint64_t nlags) {
    if (x.empty()) return {};
    const std::size_t lags = effective_lags(x.size(), nlags);
    const std::vector<double> r = acf_values(x, lags);
    std::vector<double> out(lags + 1, nan);
    out[0] = 1.0;
    if (lags == 0 || std::isnan(r[1])) return out;
    // Durbin-Levinson: phi[1 ... i] are the AR(i) coefficients, v the
    // one-step prediction-error variance relative to r[0].
    std::vector<double> phi(lags + 1, 0.0), next(lags + 1, 0.0);
    phi[1] = r[1];
    out[1] = r[1];
    double v = 1.0 - r[1] * r[1];
    if (!positive_finite(v)) return out;
    for (std::size_t i = 1; i < lags; ++i) {
        double s = 0.0;
        for (std::size_t j = 1; j <= i; ++j) s += phi[j] * r[i + 1 - j];
        const double kappa = (r[i + 1] - s) / v;
        if (!std::isfinite(kappa)) return out;
        for (std::size_t j = 1; j <= i; ++j) next[j] = phi[j] - kappa * phi[i + 1 - j];
        next[i + 1] = kappa;
        std::swap(phi, next);
        out[i + 1] = kappa;
        v = v * (1.0 - kappa * kappa);
        if (!positive_finite(v)) return out;
    }
    return out;
}

Outcome<std::vector<double>> pacf_yw(std::span<const double> x, std::uint64_t nlags) {
    if (x.empty()) return std::vector<double>{};
    const std::size_t lags = effective_lags(x.size(), nlags);
    const std::vector<double> r = acf_values(x, lags);
    std::vector<double> out(lags + 1, nan);
    out[0] = 1.0;
    // A constant or NaN-carrying series has no autocorrelation beyond lag 0,
    // and systems built from NaN solve to NaN: no need to factorise them.
    if (std::all_of(r.begin() + 1, r.end(), [](double v) { return std::isnan(v); })) return out;
    if (lags > largest_work_table / lags)
        return value_error("nlags too large: the Yule-Walker system of order " + std::to_string(lags) +
                           " would need more than " + std::to_string(largest_work_table) + " values");
    for (std::size_t k = 1; k <= lags; ++k) {
        const auto size = static_cast<Eigen::Index>(k);
        Eigen::MatrixXd toeplitz(size, size);
        Eigen::VectorXd rhs(size);
        for (Eigen::Index i = 0; i < size; ++i) {
            for (Eigen::Index j = 0; j < size; ++j) toeplitz(i, j) = r[static_cast<std::size_t>(i > j ? i - j : j - i)];
            rhs(i) = r[static_cast<std::size_t>(i) + 1];
        }
        const Eigen::PartialPivLU<Eigen::MatrixXd> lu(toeplitz);
        // Partial pivoting meets a zero pivot only when the whole remaining
        // column is zero: the matrix is singular and this lag has no value.
        if ((lu.matrixLU().diagonal().array() == 0.0).any()) continue;
        const Eigen::VectorXd phi = lu.solve(rhs);
        out[k] = phi(size - 1);
    }
    return out;
}

Outcome<std::vector<double>> pacf_innovations(std::span<const double> x, std::uint64_t nlags) {
    if (x.empty()) return std::vector<double>{};
    const std::size_t lags = effective_lags(x.size(), nlags);
    const std::vector<double> r = acf_values(x, lags);
    std::vector<double> out(lags + 1, nan);
    out[0] = 1.0;
    // A NaN r[1] ends the recursion at its first step, whatever the lags.
    if (lags == 0 || std::isnan(r[1])) return out;
    if (lags / 2 + 1 > largest_work_table / lags)
        return value_error("nlags too large: the innovations recursion over " + std::to_string(lags) +
                           " lags would need more than " + std::to_string(largest_work_table) + " values");
    // theta row i (the coefficients of the order-(i+1) predictor on the past
    // innovations, most distant first) holds i + 1 values; rows are stored
    // one after another.
    std::vector<double> theta;
    theta.reserve(lags * (lags + 1) / 2);
    std::vector<std::size_t> row_start(lags, 0);
    std::vector<double> v(lags + 1, 1.0);
    for (std::size_t j = 1; j <= lags; ++j) {
        row_start[j - 1] = theta.size();
        theta.resize(theta.size() + j, 0.0);
        double* current = theta.data() + row_start[j - 1];
        for (std::size_t k = 0; k < j; ++k) {
            double d = r[j - k];
            if (k > 0) {
                const double* earlier = theta.data() + row_start[k - 1];
                for (std::size_t m = 0; m < k; ++m) d -= (earlier[m] * current[m]) * v[m];
            }
            current[k] = d / v[k];
        }
        double vj = r[0];
        for (std::size_t l = 0; l < j; ++l) vj -= (current[l] * current[l]) * v[l];
        v[j] = vj;
        const double coefficient = current[j - 1];
        out[j] = std::fabs(coefficient) > 1.0 ? nan : coefficient;
        if (!positive_finite(vj)) return out;
    }
    return out;
}

std::vector<double> pacf_burg(std::span<const double> x, std::uint64_t nlags) {
    const std::size_t n = x.size();
    if (n == 0) return {};
    const std::size_t lags = effective_lags(n, nlags);
    std::vector<double> out(lags + 1, nan);
    out[0] = 1.0;
    if (lags == 0 || constant_series(x)) return out;
    double mean;
    std::vector<double> f = deviations_from_mean(x, mean);
    std::vector<double> b = f;
    for (std::size_t j = 1; j <= lags; ++j) {
        double num = 0.0;
        double den = 0.0;
        for (std::size_t t = j; t < n; ++t) {
            num += f[t] * b[t - 1];
            den += b[t - 1] * b[t - 1] + f[t] * f[t];
        }
        if (den == 0.0 || !std::isfinite(den)) return out;
        const double kappa = (2.0 * num) / den;
        out[j] = kappa;
        // Downwards, so that b[t - 1] is still the previous error when f[t]
        // and b[t] are replaced.
        for (std::size_t t = n - 1; t >= j; --t) {
            const double ft = f[t];
            const double bt1 = b[t - 1];
            f[t] = ft - kappa * bt1;
            b[t] = bt1 - kappa * ft;
        }
        f[j - 1] = 0.0;
        b[j - 1] = 0.0;
    }
    return out;
}

std::optional<std::uint64_t> acf_zero_crossing(std::span<const double> x, std::uint64_t max_lag) {
    const std::size_t n = x.size();
    if (n <= 1) return std::nullopt;
    double mean;
    const std::vector<double> d = deviations_from_mean(x, mean);
    const double ss = sum_of_squares(d);
    const double c0 = ss / static_cast<double>(n);
    // A NaN variance makes every autocorrelation NaN, and NaN never crosses.
    if (c0 <= 0.0 || std::isnan(c0)) return std::nullopt;
    const std::size_t last = effective_lags(n, max_lag);
    const double denominator = c0 * static_cast<double>(n);
    // Lags are summed a block at a time and tested in order, so a crossing
    // found early costs no more than the block it lies in.
    constexpr std::size_t block = 32;
    double sums[block];
    double prev = 1.0;
    for (std::size_t k0 = 1; k0 <= last; k0 += block) {
        const std::size_t k1 = std::min(last, k0 + block - 1);
        lag_product_sums(d, d, k0, k1, sums);
        for (std::size_t k = k0; k <= k1; ++k) {
            const double rho = sums[k - k0] / denominator;
            if (prev > 0.0 && rho <= 0.0) return k;
            prev = rho;
        }
    }
    return std::nullopt;
}

}  // namespace tarnel::tsa
