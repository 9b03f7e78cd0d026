// The Dickey-Fuller regression, solved by Householder QR.
//
// The normal equations X'X b = X'y square the condition number of the design,
// and for a series far from zero (1e8 plus a random walk) the intercept and
// the lagged level are so nearly collinear that X'X keeps no correct digit.
// Two exact reparametrisations remove that collinearity before the QR: the
// lagged level is measured from its first value and the trend from its mean.
// Both change only the intercept, so the lagged-level coefficient, its
// standard error and the t statistic are those of the stated design.
#include "kernels/tsa/unit_root.hpp"

#include <Eigen/Core>
#include <Eigen/QR>

#include <cmath>
#include <string>

#include "core/ieee.hpp"
#include "kernels/math/functions.hpp"
#include "kernels/math/tails.hpp"
#include "kernels/tsa/scaled_columns.hpp"

namespace tarnel::tsa {

Outcome<RegressionKind> normalize_regression(std::string_view regression) {
    if (regression == "c" || regression.empty()) return RegressionKind::constant;
    if (regression == "ct") return RegressionKind::constant_trend;
    if (regression == "n" || regression == "nc") return RegressionKind::none;
    return value_error("regression must be one of 'c', 'ct', 'n' (got '" + std::string(regression) + "')");
}

std::size_t deterministic_columns(RegressionKind kind) noexcept {
    switch (kind) {
        case RegressionKind::constant: return 1;
        case RegressionKind::constant_trend: return 2;
        case RegressionKind::none: return 0;
    }
    return 1;
}

std::optional<Failure> check_regression_size(std::size_t nobs, std::size_t k, std::string_view parameter) {
    // A design of a few columns is never refused: it is no larger than a few
    // copies of the series itself.  Beyond that, 2^27 cells (1 GiB) or 2^36
    // floating-point operations of QR is far past any sensible lag count.
    const double cells = static_cast<double>(nobs) * static_cast<double>(k);
    if (k > 3 && (cells > 134217728.0 || cells * static_cast<double>(k) > 68719476736.0))
        return value_error(std::string(parameter) + " is too large: the regression would need " +
                           std::to_string(nobs) + " x " + std::to_string(k) + " values");
    return std::nullopt;
}

std::optional<UnitRootFit> unit_root_ols(std::span<const double> x, RegressionKind kind, std::uint64_t p) {
    const std::size_t n = x.size();
    if (p >= n || n - p <= 2) return std::nullopt;  // n <= p + 2
    const std::size_t lags = static_cast<std::size_t>(p);
    const std::size_t d = deterministic_columns(kind);
    const std::size_t nobs = n - lags - 1;
    const std::size_t k = d + lags + 1;
    if (nobs <= k) return std::nullopt;

    // Factorisation order: deterministic columns, lagged differences, and the
    // lagged level last, so that its diagonal element of (X'X)^-1 is 1/R_kk^2.
    // The response rides along as column k, so that the factorisation also
    // yields Q'y.
    Eigen::MatrixXd X(static_cast<Eigen::Index>(nobs), static_cast<Eigen::Index>(k + 1));
    auto y = X.col(static_cast<Eigen::Index>(k));
    const double* base = x.data();
    for (std::size_t j = 0; j < nobs; ++j) {
        const std::size_t t = lags + 1 + j;
        y[static_cast<Eigen::Index>(j)] = base[t] - base[t - 1];
    }
    std::size_t col = 0;
    auto column = [&](std::size_t c) { return X.col(static_cast<Eigen::Index>(c)).data(); };
    if (d >= 1) X.col(static_cast<Eigen::Index>(col++)).setOnes();
    if (d == 2) {
        // t = p+1 ... n-1 measured from its mean (p + n) / 2, a multiple of
        // one half, so every value is exact.
        const double centre = (static_cast<double>(lags) + static_cast<double>(n)) * 0.5;
        double* c = column(col++);
        for (std::size_t j = 0; j < nobs; ++j) c[j] = static_cast<double>(lags + 1 + j) - centre;
    }
    for (std::size_t i = 1; i <= lags; ++i) {
        double* c = column(col++);
        for (std::size_t j = 0; j < nobs; ++j) {
            const std::size_t t = lags + 1 + j;
            c[j] = base[t - i] - base[t - i - 1];
        }
    }
    {
        double* c = column(col++);
        const double origin = d >= 1 ? base[lags] : 0.0;
        for (std::size_t j = 0; j < nobs; ++j) c[j] = base[lags + j] - origin;
    }

    bool finite = true;
    std::vector<int> exponents(k);
    Eigen::VectorXd norms(static_cast<Eigen::Index>(k));
    for (std::size_t c = 0; c < k; ++c) {
        bool ok = true;
        exponents[c] = detail::equilibrate(column(c), nobs, ok);
        finite = finite && ok;
        norms[static_cast<Eigen::Index>(c)] = X.col(static_cast<Eigen::Index>(c)).norm();
    }
    bool y_finite = true;
    const int y_exponent = detail::equilibrate(y.data(), nobs, y_finite);
    if (!finite || !y_finite) return std::nullopt;

    // In place: the design is not needed again, as the residuals come from
    // the factorisation itself.
    const Eigen::HouseholderQR<Eigen::Ref<Eigen::MatrixXd>> qr(X);
    const auto& packed = qr.matrixQR();
    const double tol = detail::rank_tolerance(nobs, k);
    for (std::size_t c = 0; c < k; ++c) {
        const auto i = static_cast<Eigen::Index>(c);
        if (!(std::fabs(packed(i, i)) > tol * norms[i])) return std::nullopt;
    }
    const auto ki = static_cast<Eigen::Index>(k);
    const Eigen::VectorXd beta =
        packed.topLeftCorner(ki, ki).triangularView<Eigen::Upper>().solve(packed.col(ki).head(ki));

    UnitRootFit fit;
    fit.nobs = nobs;
    fit.k = k;
    // The residual y - X beta is Q applied to the part of Q'y outside the
    // column space: with y factorised as column k, that is R_yy e_k.
    // The reflections H_i = I - tau_i v_i v_i' (v_i = [1, essential part]) are
    // applied last to first.
    fit.residuals.assign(nobs, 0.0);
    Eigen::Map<Eigen::VectorXd> residual(fit.residuals.data(), static_cast<Eigen::Index>(nobs));
    residual[ki] = packed(ki, ki);
    const auto& tau = qr.hCoeffs();
    const auto rows = static_cast<Eigen::Index>(nobs);
    for (Eigen::Index i = ki; i >= 0; --i) {
        const auto tail = rows - i - 1;
        const auto essential = packed.col(i).tail(tail);
        const double w = tau[i] * (residual[i] + essential.dot(residual.tail(tail)));
        residual[i] -= w;
        residual.tail(tail) -= w * essential;
    }
    double rss = 0.0;
    for (const double e : fit.residuals) rss += e * e;
    const double s2 = rss / static_cast<double>(nobs - k);
    const double r_kk = packed(ki - 1, ki - 1);
    const double v = s2 / (r_kk * r_kk);
    if (!(v > 0.0)) return std::nullopt;
    const double se = std::sqrt(v);
    const double b = beta[ki - 1];

    // Back to the units of the data: the scaled level column was multiplied
    // by 2^a and the response by 2^c, so the coefficient and its standard
    // error carry 2^(a - c), the residuals and sigma 2^(-c).
    const int level_shift = exponents[k - 1] - y_exponent;
    fit.t_stat = b / se;
    fit.coefficient = std::ldexp(b, level_shift);
    fit.std_error = std::ldexp(se, level_shift);
    fit.sigma = std::ldexp(std::sqrt(s2), -y_exponent);
    detail::scale_by_power_of_two(fit.residuals.data(), nobs, -y_exponent);
    return fit;
}

double standard_normal_cdf(double z) noexcept { return tails::normal_lower(z); }

namespace {

struct PValueRow {
    double upper, lower, knot;
    double a0, a1, a2;
    double b0, b1, b2, b3;
};

// MacKinnon (1994), one regressor.  The switch point of "ct" is the published
// -2.89, where the two polynomials agree within 4e-4 in p; at -2.21 they
// differ by 0.005, and switching there would make p jump.
constexpr PValueRow constant_row{2.74, -18.83, -1.61, 2.1659, 1.4412, 0.038269, 1.7339, 0.93202, -0.12745, -0.010368};
constexpr PValueRow none_row{1.51, -19.04, -1.04, 0.6344, 1.2378, 0.032496, 0.4797, 0.93557, -0.06999, 0.033066};
constexpr PValueRow trend_row{0.7, -16.18, -2.89, 3.2512, 1.6047, 0.049588, 2.5261, 0.61654, -0.37956, -0.060285};

}  // namespace

double df_pvalue(double t, RegressionKind kind) noexcept {
    const PValueRow& r = kind == RegressionKind::none             ? none_row
                         : kind == RegressionKind::constant_trend ? trend_row
                                                                  : constant_row;
    if (t > r.upper) return 1.0;
    if (t < r.lower) return 0.0;
    const double z = t <= r.knot ? ((r.a2 * t) * t) + (r.a0 + r.a1 * t)
                                 : (((r.b3 * t) * t) * t) + (((r.b2 * t) * t) + (r.b0 + r.b1 * t));
    return standard_normal_cdf(z);
}

Outcome<std::tuple<double, double>> adf_core(std::span<const double> x, std::string_view regression,
                                             std::uint64_t p) {
    Outcome<RegressionKind> kind = normalize_regression(regression);
    if (!kind) return std::move(kind).failure();
    const std::size_t n = x.size();
    if (p < n && n - p > 2) {
        const std::size_t nobs = n - static_cast<std::size_t>(p) - 1;
        const std::size_t k = deterministic_columns(*kind) + static_cast<std::size_t>(p) + 1;
        if (nobs > k)
            if (auto refused = check_regression_size(nobs, k, "max_lag")) return *std::move(refused);
    }
    const std::optional<UnitRootFit> fit = unit_root_ols(x, *kind, p);
    if (!fit) return std::tuple<double, double>{nan, nan};
    return std::tuple<double, double>{fit->t_stat, df_pvalue(fit->t_stat, *kind)};
}

}  // namespace tarnel::tsa
