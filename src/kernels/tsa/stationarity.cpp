// Further stationarity tests around the Dickey-Fuller regression.
#include "kernels/tsa/stationarity.hpp"

#include <Eigen/Core>
#include <Eigen/QR>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/ieee.hpp"
#include "core/sums.hpp"
#include "kernels/math/tails.hpp"
#include "kernels/tsa/acf_pacf.hpp"
#include "kernels/tsa/scaled_columns.hpp"
#include "kernels/tsa/unit_root.hpp"

namespace tarnel::tsa {

namespace {

using Tuple2 = std::tuple<double, double>;

// out[j] = sum over k of e[k + lag] * e[k] for lag = first + j, j < count,
// each accumulated in index order from 0.0 (the autocovariance kernel's lag
// sums); a lag the series is too short for is 0.
void lagged_products(std::span<const double> e, std::size_t first, std::size_t count, double* out) {
    const std::size_t n = e.size();
    std::size_t served = 0;
    if (count > 0 && first < n) {
        const std::size_t last = std::min(first + count - 1, n - 1);
        lag_product_sums(e, e, first, last, out);
        served = last - first + 1;
    }
    std::fill(out + served, out + count, 0.0);
}

double sum_of_squares(std::span<const double> e) noexcept {
    double s = 0.0;
    for (const double v : e) s += v * v;
    return s;
}

// sum over i = 1..lags of ((1 - i/(lags+1)) * 2) * (products[i-1] / n), one
// accumulator in lag order: the Bartlett-weighted autocovariances that a
// long-run variance adds to the lag-0 term.
double bartlett_sum(const double* products, std::size_t lags, double n) noexcept {
    const double width = static_cast<double>(lags) + 1.0;
    double acc = 0.0;
    for (std::size_t i = 1; i <= lags; ++i)
        acc += ((1.0 - static_cast<double>(i) / width) * 2.0) * (products[i - 1] / n);
    return acc;
}

double bartlett_autocovariances(std::span<const double> e, std::size_t lags, double n) {
    if (lags == 0) return 0.0;
    std::vector<double> products(lags);
    lagged_products(e, 1, lags, products.data());
    return bartlett_sum(products.data(), lags, n);
}

// One pass over the KPSS residuals for the sums a short lag window needs:
// the sum of squared partial sums, the sum of squares and the lagged
// products for lags 1 .. 2V, each its own accumulator in index order.  The
// partial-sum chain is bound by the latency of one addition per element; the
// other sums ride in the same iterations for free.
struct ResidualSums {
    double partial_squares = 0.0;
    double squares = 0.0;
};

template <std::size_t V>
ResidualSums residual_sums(std::span<const double> e, double* products) noexcept {
    using Lanes = double __attribute__((vector_size(16)));
    const std::size_t n = e.size();
    const double* ev = e.data();
    constexpr std::size_t span = 2 * V;
    Lanes acc[V > 0 ? V : 1] = {};
    double partial = 0.0, partial_squares = 0.0, squares = 0.0;
    std::size_t k = 0;
    const std::size_t main_end = n > span ? n - span : 0;  // e[k + span] exists
    for (; k < main_end; ++k) {
        const double v = ev[k];
        partial += v;
        partial_squares += partial * partial;
        squares += v * v;
        if constexpr (V > 0) {
            const Lanes w = {v, v};
            for (std::size_t j = 0; j < V; ++j) {
                Lanes ahead;
                std::memcpy(&ahead, ev + k + 1 + 2 * j, sizeof ahead);
                acc[j] += ahead * w;
            }
        }
    }
    double lane[span > 0 ? span : 1];
    for (std::size_t j = 0; j < V; ++j) {
        lane[2 * j] = acc[j][0];
        lane[2 * j + 1] = acc[j][1];
    }
    for (; k < n; ++k) {
        const double v = ev[k];
        partial += v;
        partial_squares += partial * partial;
        squares += v * v;
        for (std::size_t i = 1; i <= span && k + i < n; ++i) lane[i - 1] += ev[k + i] * v;
    }
    for (std::size_t i = 0; i < span; ++i) products[i] = lane[i];
    return {partial_squares, squares};
}

// residual_sums for the smallest V with 2V >= lags (lags <= 16).
ResidualSums residual_sums_for(std::span<const double> e, std::size_t lags, double* products) noexcept {
    switch ((lags + 1) / 2) {
        case 0: return residual_sums<0>(e, products);
        case 1: return residual_sums<1>(e, products);
        case 2: return residual_sums<2>(e, products);
        case 3: return residual_sums<3>(e, products);
        case 4: return residual_sums<4>(e, products);
        case 5: return residual_sums<5>(e, products);
        case 6: return residual_sums<6>(e, products);
        case 7: return residual_sums<7>(e, products);
        default: return residual_sums<8>(e, products);
    }
}

constexpr std::size_t fused_lags = 16;

}  // namespace

// ---------------------------------------------------------------------------
// ADF

Outcome<Tuple2> adf_test(std::span<const double> x, std::string_view regression,
                         std::optional<std::uint64_t> max_lag) {
    return adf_core(x, regression, max_lag.value_or(0));
}

// ---------------------------------------------------------------------------
// KPSS

namespace {

// Thresholds of the statistic at p = 0.10, 0.05, 0.025, 0.01 (Kwiatkowski
// et al. 1992, table 1).
constexpr double kpss_p[4] = {0.10, 0.05, 0.025, 0.01};
constexpr double kpss_level[4] = {0.347, 0.463, 0.574, 0.739};
constexpr double kpss_trend[4] = {0.119, 0.146, 0.176, 0.216};

double kpss_pvalue(double stat, const double (&c)[4]) noexcept {
    if (stat < c[0]) return kpss_p[0];
    for (int k = 0; k < 3; ++k)
        if (c[k] <= stat && stat < c[k + 1])
            return kpss_p[k] - (kpss_p[k] - kpss_p[k + 1]) * ((stat - c[k]) / (c[k + 1] - c[k]));
    if (stat >= c[3]) return kpss_p[3];
    return nan;
}

// Lag count of the long-run variance chosen from the data (Hobijn, Franses
// and Ooms 2004); `products` holds the lagged products for lags 1 .. c.
std::size_t kpss_automatic_lags(std::size_t n, double ee, std::size_t c, const double* products) {
    const double nd = static_cast<double>(n);
    double s0 = ee / nd;
    double s1 = 0.0;
    for (std::size_t i = 1; i <= c; ++i) {
        const double r = products[i - 1] / (0.5 * nd);
        s0 = s0 + r;
        s1 = s1 + static_cast<double>(i) * r;
    }
    if (!(std::isfinite(s0) && s0 > 0.0)) return 0;
    double g = std::pow((s1 / s0) * (s1 / s0), 0.3333333333333333);
    g = std::pow(nd, 0.3333333333333333) * (g * 1.1447);
    if (!(std::isfinite(g) && g >= 0.0)) return 0;
    const double cap = static_cast<double>(n - 1);
    return g >= cap ? n - 1 : static_cast<std::size_t>(g);
}

}  // namespace

Outcome<Tuple2> kpss_core(std::span<const double> x, std::string_view regression,
                          std::optional<std::uint64_t> lags) {
    const std::size_t n = x.size();
    if (n <= 2) return Tuple2{nan, nan};
    bool trend = false;
    if (regression == "ct") trend = true;
    else if (regression != "c") return value_error("regression must be 'c' or 'ct'");

    const double nd = static_cast<double>(n);
    std::vector<double> e(n);
    if (!trend) {
        const double m = sums::sequential_sum(x) / nd;
        for (std::size_t i = 0; i < n; ++i) e[i] = x[i] - m;
    } else {
        double N = 0.0, T = 0.0, TT = 0.0, X = 0.0, TX = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i + 1);
            N += 1.0;
            T += t;
            TT += t * t;
            X += x[i];
            TX += t * x[i];
        }
        const double D = N * TT - T * T;
        if (std::fabs(D) < 1e-12) return Tuple2{nan, nan};
        const double a = (-T / D) * TX + (TT / D) * X;
        const double b = (N / D) * TX + (-T / D) * X;
        for (std::size_t i = 0; i < n; ++i) e[i] = x[i] - (static_cast<double>(i + 1) * b + a);
    }

    // A given lag count is capped at n - 1, yet n - 1 lags of a long series
    // are n^2 / 2 products: refuse a count beyond 2^36 of them (about a
    // minute) rather than appear to hang.
    if (lags && *lags > 0) {
        const double given = static_cast<double>(std::min<std::uint64_t>(n - 1, *lags));
        if (given * (nd - 0.5 * given) > 68719476736.0)
            return value_error("max_lag is too large: the long-run variance would need " +
                               std::to_string(std::min<std::uint64_t>(n - 1, *lags)) + " autocovariances of " +
                               std::to_string(n) + " values");
    }

    // The lags the first pass serves: the given count, or the c lags of the
    // automatic choice, c = min(n - 1, floor(n^(2/9))).
    const std::size_t first_lags =
        lags ? static_cast<std::size_t>(std::min<std::uint64_t>(n - 1, *lags))
             : std::min<std::size_t>(n - 1, static_cast<std::size_t>(std::floor(std::pow(nd, 0.2222222222222222))));
    std::vector<double> products(std::max(first_lags, fused_lags));
    const ResidualSums sums = residual_sums_for(e, std::min(first_lags, fused_lags), products.data());
    if (first_lags > fused_lags) lagged_products(e, 1, first_lags, products.data());
    const double partial_squares = sums.partial_squares;
    const double ee = sums.squares;

    std::size_t ell = first_lags;
    if (!lags) {
        ell = kpss_automatic_lags(n, ee, first_lags, products.data());
        if (ell > first_lags) {
            products.resize(std::max(ell, products.size()));
            lagged_products(e, 1, ell, products.data());
        }
    }
    const double lambda = ee / nd + bartlett_sum(products.data(), ell, nd);
    if (!(std::isfinite(lambda) && lambda > 0.0)) return Tuple2{nan, nan};
    const double stat = partial_squares / ((nd * nd) * lambda);
    return Tuple2{stat, kpss_pvalue(stat, trend ? kpss_trend : kpss_level)};
}

Outcome<Tuple2> kpss_test(std::span<const double> x, std::string_view regression,
                          std::optional<std::uint64_t> max_lag) {
    return kpss_core(x, regression, max_lag);
}

std::tuple<double, double, bool> trend_stationarity_test(std::span<const double> x) {
    Outcome<Tuple2> r = kpss_core(x, "ct", std::nullopt);
    const auto [stat, p] = *r;  // "ct" is always accepted
    return {stat, p, p > 0.05};
}

// ---------------------------------------------------------------------------
// Phillips-Perron

Outcome<Tuple2> pp_test(std::span<const double> x, std::string_view regression) {
    Outcome<RegressionKind> kind = normalize_regression(regression);
    if (!kind) return std::move(kind).failure();
    const std::optional<UnitRootFit> fit = unit_root_ols(x, *kind, 0);
    if (!fit || fit->residuals.empty()) return Tuple2{nan, nan};

    const std::span<const double> e = fit->residuals;
    const double nobs = static_cast<double>(fit->nobs);
    const double ee = sum_of_squares(e);
    const double gamma0 = ee / nobs;
    // Newey-West bandwidth 12 (nobs/100)^(1/4), at least 1 and below nobs.
    const double bandwidth = std::ceil(12.0 * std::pow(nobs / 100.0, 0.25));
    const double cap = static_cast<double>(fit->nobs - 1);
    const std::size_t ell = static_cast<std::size_t>(std::min(cap, std::max(1.0, bandwidth)));
    const double lambda2 = ee / nobs + bartlett_autocovariances(e, ell, nobs);
    if (!(fit->sigma > 0.0) || !(gamma0 > 0.0) || !(lambda2 > 0.0)) return Tuple2{nan, nan};

    const double z = fit->t_stat * std::sqrt(gamma0 / lambda2) -
                     (fit->std_error * ((lambda2 - gamma0) * nobs)) / (fit->sigma * (2.0 * std::sqrt(lambda2)));
    return Tuple2{z, df_pvalue(z, *kind)};
}

// ---------------------------------------------------------------------------
// Variance ratio

std::tuple<double, double, double> variance_ratio_test(std::span<const double> x, std::uint64_t lags) {
    const std::size_t n = x.size();
    // n < q + 2, written so that a q near 2^64 cannot wrap around
    if (lags <= 1 || n < 2 || lags > n - 2) return {nan, nan, nan};
    const std::size_t q = static_cast<std::size_t>(lags);
    const double nd = static_cast<double>(n);
    const double qd = static_cast<double>(q);

    const double mu = sums::sequential_sum(x) / nd;
    const double var = sums::squared_deviations(x, mu) / (nd - 1.0);
    if (!(std::isfinite(var) && var > 0.0)) return {nan, nan, nan};

    const double q_mu = qd * mu;
    double u = sums::sequential_sum(x.first(q));
    double w = (u - q_mu) * (u - q_mu);
    for (std::size_t i = 0; i + q < n; ++i) {
        u = u + (x[q + i] - x[i]);
        w = w + (u - q_mu) * (u - q_mu);
    }
    const double vr = (w / ((1.0 - qd / nd) * (static_cast<double>(n - q + 1) * qd))) / var;
    const double z = (vr - 1.0) / std::sqrt(((qd - 1.0) * ((2.0 * qd - 1.0) * 2.0)) / ((3.0 * qd) * nd));
    const double p = tails::normal_two_sided(z);
    return {vr, z, p};
}

// ---------------------------------------------------------------------------
// Zivot-Andrews
//
// Every candidate break TB shares the columns 1, t, the lagged differences
// and the lagged level; only DU = [t > TB] and DT = (t - TB)[t > TB] change.
// The shared columns B (all but the level) are factorised once.  By
// Frisch-Waugh-Lovell, the level coefficient and its element of (X'X)^-1 in
// the full regression are those of regressing the B-residual of y on the
// B-residuals of DU, DT and the level: a 3 x 3 Gram matrix.  Its entries need
// only the sums of the orthonormal basis of B (and of the level and response
// residuals) over t > TB, plain and weighted by t - TB, which one backward
// sweep updates per candidate: O(n k) in all, rather than a fresh
// regression of O(n k^2) per break.

namespace {

double za_pvalue(double stat) noexcept {
    if (stat < -5.57) return 0.01;
    if (stat < -5.08) return 0.05;
    if (stat < -4.82) return 0.10;
    return 0.15;
}

}  // namespace

Outcome<std::tuple<double, std::uint64_t, double>> zivot_andrews_test(std::span<const double> x,
                                                                      std::optional<std::uint64_t> max_lag) {
    using Result = std::tuple<double, std::uint64_t, double>;
    const std::size_t n = x.size();
    if (n < 20) return Result{nan, 0, nan};
    const std::uint64_t lag_count =
        max_lag ? *max_lag
                : std::min<std::uint64_t>(12, std::max<std::uint64_t>(1, static_cast<std::uint64_t>(
                                                                          std::floor(std::sqrt(static_cast<double>(n))))));
    if (lag_count >= n || n - lag_count <= 5) return Result{nan, 0, nan};  // n <= d + 5
    const std::size_t d = static_cast<std::size_t>(lag_count);
    const std::size_t t0 = static_cast<std::size_t>(std::floor(0.15 * static_cast<double>(n)));
    if (n - t0 <= t0 + d + 2) return Result{nan, 0, nan};

    const std::size_t nobs = n - d - 1;
    const std::size_t k = d + 5;
    const Result none{inf, t0, za_pvalue(inf)};
    if (nobs <= k) return none;  // df <= 0 for every break
    if (auto refused = check_regression_size(nobs, k, "max_lag")) return *std::move(refused);

    // Columns: 1, t - mean(t), the d lagged differences (the shared B), then
    // the level measured from its first value, then the response.
    const std::size_t kb = d + 2;
    const auto rows = static_cast<Eigen::Index>(nobs);
    Eigen::MatrixXd A(rows, static_cast<Eigen::Index>(kb + 2));
    const double* base = x.data();
    A.col(0).setOnes();
    const double centre = (static_cast<double>(d) + static_cast<double>(n)) * 0.5;
    for (std::size_t j = 0; j < nobs; ++j) A(static_cast<Eigen::Index>(j), 1) = static_cast<double>(d + 1 + j) - centre;
    for (std::size_t i = 1; i <= d; ++i) {
        double* c = A.col(static_cast<Eigen::Index>(1 + i)).data();
        for (std::size_t j = 0; j < nobs; ++j) {
            const std::size_t t = d + 1 + j;
            c[j] = base[t - i] - base[t - i - 1];
        }
    }
    {
        double* level = A.col(static_cast<Eigen::Index>(kb)).data();
        double* response = A.col(static_cast<Eigen::Index>(kb + 1)).data();
        for (std::size_t j = 0; j < nobs; ++j) {
            const std::size_t t = d + 1 + j;
            level[j] = base[t - 1] - base[d];
            response[j] = base[t] - base[t - 1];
        }
    }
    Eigen::VectorXd norms(static_cast<Eigen::Index>(kb + 2));
    for (std::size_t c = 0; c < kb + 2; ++c) {
        bool finite = true;
        (void)detail::equilibrate(A.col(static_cast<Eigen::Index>(c)).data(), nobs, finite);
        if (!finite) return none;  // every regression meets the non-finite value
        norms[static_cast<Eigen::Index>(c)] = A.col(static_cast<Eigen::Index>(c)).norm();
    }

    const Eigen::HouseholderQR<Eigen::Ref<Eigen::MatrixXd>> qr(A);  // in place
    const auto& packed = qr.matrixQR();
    const double tol = detail::rank_tolerance(nobs, k);
    for (std::size_t c = 0; c <= kb; ++c) {
        const auto i = static_cast<Eigen::Index>(c);
        // B or the level dependent on the columns before: every design is singular
        if (!(std::fabs(packed(i, i)) > tol * norms[i])) return none;
    }
    const auto kbi = static_cast<Eigen::Index>(kb);
    const double r_ll = packed(kbi, kbi);
    const double r_ly = packed(kbi, kbi + 1);
    const double r_yy = packed(kbi + 1, kbi + 1);
    const double yy = r_ly * r_ly + r_yy * r_yy;  // |B-residual of y|^2

    // The orthonormal basis of [B, level, y], one observation per row.
    const std::size_t width = kb + 2;
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> Q =
        qr.householderQ() * Eigen::MatrixXd::Identity(rows, static_cast<Eigen::Index>(width));

    const std::size_t first_break = t0;
    const std::size_t last_break = n - t0 - 1;
    const double df = static_cast<double>(nobs - k);
    std::vector<double> stats(last_break - first_break + 1, nan);
    std::vector<double> U(width, 0.0), V(width, 0.0);
    // Sweep TB from n - 2 down: U = sum over t > TB of q_t, V = sum of
    // (t - TB) q_t; lowering TB by one adds row TB + 1 to U and U to V.
    for (std::size_t tb = n - 1; tb-- > first_break;) {
        const std::size_t t = tb + 1;
        if (t >= d + 1) {
            const double* row = Q.row(static_cast<Eigen::Index>(t - d - 1)).data();
            for (std::size_t j = 0; j < width; ++j) U[j] += row[j];
        }
        for (std::size_t j = 0; j < width; ++j) V[j] += U[j];
        if (tb > last_break) continue;

        // DT takes the consecutive values off + 1 ... off + m over the
        // observations after the break (off > 0 only for a break before the
        // first observation, where DU is the constant column).
        const std::size_t first_after = std::max(tb, d) + 1;
        const double m = static_cast<double>(n - first_after);
        const double off = static_cast<double>(first_after - 1 - tb);
        const double du_du = m;
        const double du_dt = m * off + m * (m + 1.0) / 2.0;
        const double dt_dt = m * off * off + off * m * (m + 1.0) + m * (m + 1.0) * (2.0 * m + 1.0) / 6.0;
        double a00 = du_du, a01 = du_dt, a11 = dt_dt;
        for (std::size_t j = 0; j < kb; ++j) {
            a00 -= U[j] * U[j];
            a01 -= U[j] * V[j];
            a11 -= V[j] * V[j];
        }
        if (!(a00 > tol * du_du) || !(a11 > tol * dt_dt)) continue;  // DU or DT in the span of B
        const double det = a00 * a11 - a01 * a01;
        if (!(det > tol * (a00 * a11))) continue;
        const double b0 = r_ll * U[kb], b1 = r_ll * V[kb];
        const double h0 = r_ly * U[kb] + r_yy * U[kb + 1];
        const double h1 = r_ly * V[kb] + r_yy * V[kb + 1];
        const double c = r_ll * r_ll;
        const double h2 = r_ll * r_ly;
        // A^-1 b and A^-1 h for the 2 x 2 block of DU and DT
        const double ab0 = (a11 * b0 - a01 * b1) / det, ab1 = (a00 * b1 - a01 * b0) / det;
        const double ah0 = (a11 * h0 - a01 * h1) / det, ah1 = (a00 * h1 - a01 * h0) / det;
        const double schur = c - (b0 * ab0 + b1 * ab1);  // 1 / (X'X)^-1 at the level
        if (!(schur > tol * c)) continue;
        const double num = h2 - (b0 * ah0 + b1 * ah1);
        const double beta = num / schur;
        const double rss = yy - (h0 * ah0 + h1 * ah1) - num * beta;
        const double v = (rss / df) / schur;
        if (!(std::isfinite(v) && v > 0.0)) continue;
        stats[tb - first_break] = beta / std::sqrt(v);
    }

    double best = inf;
    std::size_t at = t0;
    for (std::size_t i = 0; i < stats.size(); ++i)
        if (stats[i] < best) {  // NaN marks a skipped break and never wins
            best = stats[i];
            at = first_break + i;
        }
    return Result{best, at, za_pvalue(best)};
}

// ---------------------------------------------------------------------------
// Wrappers around the ADF regression

std::tuple<bool, bool, double, double> integration_order_test(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n <= 2) return {false, false, nan, nan};
    std::vector<double> diff(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) diff[i] = x[i + 1] - x[i];
    const auto [t_level, p_level] = *adf_core(x, "c", 0);
    const auto [t_diff, p_diff] = *adf_core(diff, "c", 0);
    const bool level_stationary = p_level < 0.05;
    return {level_stationary, !level_stationary && p_diff < 0.05, t_level, t_diff};
}

std::tuple<double, double, bool> seasonal_diff_adf(std::span<const double> x, std::uint64_t lag) {
    const std::size_t n = x.size();
    if (lag >= n) return {nan, nan, false};
    const std::size_t s = static_cast<std::size_t>(lag);
    std::vector<double> diff(n - s);
    for (std::size_t i = 0; i < n - s; ++i) diff[i] = x[i + s] - x[i];
    const auto [t, p] = *adf_core(diff, "c", 0);
    return {t, p, p < 0.05};
}

std::tuple<double, double, bool> seasonal_diff_test(std::span<const double> x, std::uint64_t period) {
    return seasonal_diff_adf(x, period);
}

List<std::tuple<std::uint64_t, double, double>> seasonal_unit_root_test(std::span<const double> x,
                                                                        std::uint64_t period) {
    List<std::tuple<std::uint64_t, double, double>> out;
    const std::size_t n = x.size();
    // n < 2s, written as s > n / 2 so that a period near 2^64 cannot wrap
    if (period > n / 2) return out;
    const auto [t1, p1] = *adf_core(x, "c", 0);
    out.items.emplace_back(1, t1, p1);
    if (period < n) {
        const auto [t, p, stationary] = seasonal_diff_adf(x, period);
        (void)stationary;
        out.items.emplace_back(period, t, p);
    }
    if (2 * period < n) {
        const auto [t, p, stationary] = seasonal_diff_adf(x, 2 * period);
        (void)stationary;
        out.items.emplace_back(2 * period, t, p);
    }
    return out;
}

}  // namespace tarnel::tsa
