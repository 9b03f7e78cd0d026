#include "kernels/matrix/corr.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/ieee.hpp"
#include "core/unit_scale.hpp"
#include "kernels/matrix/cov.hpp"
#include "kernels/matrix/gram.hpp"

namespace tarnel::matrix {

namespace detail {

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

}  // namespace detail

namespace {

// Multiplies every column whose variance (on the diagonal of `cov`) left the
// range -- overflowed, or fell below 2^-900 where subnormal products cost
// digits -- by the power of two that brings its largest finite value into
// [1, 2) (core/unit_scale.hpp), and tells whether any column changed.  The
// columns hold the deviations the covariances were summed from; scaling
// them is exact, so the sums taken again are those of the scaled data, and
// correlations do not depend on such scales.  Columns in range are left as
// they are, and so are their correlations with each other, bit for bit.
// A NaN variance is that of a column holding a NaN where `nan_is_data`
// (nothing to mend), and of sums that overflowed otherwise.
bool rescale_columns(OwnedMatrix& a, const Matrix& cov, bool nan_is_data) {
    const std::size_t rows = a.rows, cols = a.cols;
    std::vector<double> scale(cols, 1.0);
    bool any = false;
    std::vector<double> column(rows);
    for (std::size_t c = 0; c < cols; ++c) {
        const double v = cov.data[c * cols + c];
        if ((nan_is_data && std::isnan(v)) || !core::squares_out_of_range(v)) continue;
        for (std::size_t r = 0; r < rows; ++r) column[r] = a[r * cols + c];
        scale[c] = core::unit_scale(column);
        any = any || scale[c] != 1.0;
    }
    if (!any) return false;
    for (std::size_t r = 0; r < rows; ++r) {
        double* row = a.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) row[c] = row[c] * scale[c];
    }
    return true;
}

Outcome<Matrix> correlation(OwnedMatrix& a, std::string_view name) {
    if (a.rows < 2 || a.cols == 0) return detail::square(a.cols, 0.0, name);
    auto out = detail::square(a.cols, 0.0, name);
    if (!out) return out;
    const double divisor = static_cast<double>(a.rows - 1);
    detail::centred_products(a, divisor, *out);
    if (rescale_columns(a, *out, true)) detail::products_of_centred(a, divisor, *out);
    detail::covariance_to_correlation(*out);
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
    if (rescale_columns(a, *out, false)) detail::pair_covariances(a, *out);
    detail::covariance_to_correlation(*out);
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
