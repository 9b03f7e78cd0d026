#include "kernels/matrix/corr.hpp"

#include <cmath>
#include <string_view>

#include "core/ieee.hpp"
#include "kernels/matrix/cov.hpp"
#include "kernels/matrix/gram.hpp"

namespace tarnel::matrix {

namespace {

// Turns the upper triangle of a covariance matrix into correlations, in
// place, and mirrors it.  A column's standard deviation exists when its
// variance is positive and finite; a pair without both gets NaN, and so does
// a pair whose product of deviations is zero (underflow) or NaN.  The quotient
// is clamped to [−1, 1], since rounding can carry it just past 1.
void covariance_to_correlation(Matrix& m) {
    const std::size_t n = m.rows;
    double* c = m.data.data();
    std::vector<double> sd(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double v = c[k * n + k];
        sd[k] = v > 0.0 && std::isfinite(v) ? std::sqrt(v) : tarnel::nan;
    }
    for (std::size_t i = 0; i < n; ++i) {
        double* row = c + i * n;
        for (std::size_t j = i; j < n; ++j) {
            const double t = sd[j] * sd[i];
            double r = tarnel::nan;
            if (t != 0.0 && !std::isnan(t)) {
                r = row[j] / t;
                if (r > 1.0) r = 1.0;
                else if (r < -1.0) r = -1.0;
            }
            row[j] = r;
        }
        row[i] = !std::isnan(sd[i]) && sd[i] != 0.0 ? 1.0 : tarnel::nan;
    }
    mirror_upper(c, n);
}

Outcome<Matrix> correlation(OwnedMatrix& a, std::string_view name) {
    if (a.rows < 2 || a.cols == 0) return detail::square(a.cols, 0.0, name);
    auto out = detail::square(a.cols, 0.0, name);
    if (!out) return out;
    detail::centred_products(a, static_cast<double>(a.rows - 1), *out);
    covariance_to_correlation(*out);
    return out;
}

}  // namespace

Outcome<Matrix> corr_matrix(OwnedMatrix a) { return correlation(a, "corr_matrix_np"); }

Outcome<Matrix> corr_matrix_skipna(OwnedMatrix a) {
    constexpr std::string_view name = "corr_matrix_skipna_np";
    if (a.rows < 2 || a.cols == 0) return detail::square(a.cols, 0.0, name);
    auto out = detail::square(a.cols, 0.0, name, 5);
    if (!out) return out;
    detail::skipna_covariance(a, *out);
    covariance_to_correlation(*out);
    return out;
}

Outcome<Matrix> corr_distance(OwnedMatrix a) {
    const bool degenerate = a.rows < 2 || a.cols == 0;
    auto out = correlation(a, "corr_distance_np");
    if (!out || degenerate) return out;
    const std::size_t n = out->rows;
    double* c = out->data.data();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            double& v = c[i * n + j];
            v = std::isnan(v) ? tarnel::nan : 1.0 - v;
        }
        double& d = c[i * n + i];
        d = std::isnan(d) ? tarnel::nan : 0.0;
    }
    return out;
}

Outcome<std::vector<double>> diag(OwnedMatrix a) {
    if (a.rows != a.cols) return value_error("diag_np expects a square 2D array");
    std::vector<double> d(a.rows);
    for (std::size_t k = 0; k < a.rows; ++k) d[k] = a[k * a.cols + k];
    return d;
}

Outcome<double> trace(OwnedMatrix a) {
    if (a.rows != a.cols) return value_error("trace_np expects a square 2D array");
    double s = 0.0;
    for (std::size_t k = 0; k < a.rows; ++k) s += a[k * a.cols + k];
    return s;
}

bool is_symmetric(OwnedMatrix a, double tol) {
    if (a.rows != a.cols) return false;
    const std::size_t n = a.rows;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (tol < std::fabs(a[i * n + j] - a[j * n + i])) return false;
    return true;
}

}  // namespace tarnel::matrix
