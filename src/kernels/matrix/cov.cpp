#include "kernels/matrix/cov.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ieee.hpp"
#include "core/memory.hpp"
#include "core/pool.hpp"
#include "kernels/matrix/gram.hpp"

namespace tarnel::matrix {

namespace detail {

Outcome<Matrix> square(std::size_t n, double fill, std::string_view function, std::size_t copies) {
    if (!fits_in_memory(saturating_product(n, n), sizeof(double), copies))
        return value_error(std::string(function) + ": a " + std::to_string(n) + " x " + std::to_string(n) +
                           " result does not fit in memory");
    Matrix m;
    m.rows = n;
    m.cols = n;
    m.data.assign(n * n, fill);
    return m;
}

}  // namespace detail

namespace {

// Columns per work item of the column-wise passes: each item walks every row
// over its own run of columns, so every column keeps its row order.
constexpr std::size_t column_run = 32;

// Column sums over the rows in row order.
std::vector<double> column_sums(const OwnedMatrix& x) {
    std::vector<double> sums(x.cols, 0.0);
    const std::size_t runs = (x.cols + column_run - 1) / column_run;
    pool::for_each_index(runs, [&](std::size_t run) {
        const std::size_t c0 = run * column_run, c1 = std::min(x.cols, c0 + column_run);
        double* s = sums.data();
        for (std::size_t r = 0; r < x.rows; ++r) {
            const double* row = x.data() + r * x.cols;
            for (std::size_t c = c0; c < c1; ++c) s[c] += row[c];
        }
    });
    return sums;
}

// x[r, c] − centre[c] in place, rows spread over the pool.
void subtract_from_columns(OwnedMatrix& x, const std::vector<double>& centre) {
    const std::size_t grain = std::max<std::size_t>(1, (std::size_t{1} << 14) / std::max<std::size_t>(x.cols, 1));
    pool::for_ranges(x.rows, grain, [&](std::size_t r0, std::size_t r1) {
        for (std::size_t r = r0; r < r1; ++r) {
            double* row = x.data() + r * x.cols;
            for (std::size_t c = 0; c < x.cols; ++c) row[c] = row[c] - centre[c];
        }
    });
}

// Divides the upper triangle, diagonal included, by `divisor`.
void divide_upper(Matrix& m, double divisor) {
    for (std::size_t i = 0; i < m.rows; ++i) {
        double* row = m.data.data() + i * m.cols;
        for (std::size_t j = i; j < m.cols; ++j) row[j] = row[j] / divisor;
    }
}

Outcome<Matrix> gram(const OwnedMatrix& x, std::string_view function) {
    auto out = detail::square(x.cols, 0.0, function);
    if (!out) return out;
    upper_sums(x.data(), x.rows, x.cols, Term::product, out->data.data());
    return out;
}

}  // namespace

namespace detail {

void centred_products(OwnedMatrix& x, double divisor, Matrix& out) {
    // Means are the column sums times 1/R, the reciprocal formed once.
    std::vector<double> means = column_sums(x);
    const double inv_rows = 1.0 / static_cast<double>(x.rows);
    for (double& m : means) m = m * inv_rows;
    subtract_from_columns(x, means);
    products_of_centred(x, divisor, out);
}

void products_of_centred(const OwnedMatrix& x, double divisor, Matrix& out) {
    std::fill(out.data.begin(), out.data.end(), 0.0);
    upper_sums(x.data(), x.rows, x.cols, Term::product, out.data.data());
    divide_upper(out, divisor);
}

void skipna_covariance(OwnedMatrix& x, Matrix& out) {
    const std::size_t rows = x.rows, cols = x.cols;
    // Each column's shift is its first finite value from the top (0.0 when it
    // has none): the sums then hold deviations from a typical value and keep
    // their digits when the data sit far from zero.
    std::vector<double> shift(cols, 0.0);
    std::vector<unsigned char> found(cols, 0);
    std::size_t missing = cols;
    for (std::size_t r = 0; r < rows && missing > 0; ++r) {
        const double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) {
            if (!found[c] && std::isfinite(row[c])) {
                found[c] = 1;
                shift[c] = row[c];
                --missing;
            }
        }
    }
    // Shifted values in place; a value that is not finite becomes NaN, the
    // mark the pair sums skip (a finite value minus a finite shift may
    // overflow to an infinity but is never NaN, so no used value is lost).
    const std::size_t grain = std::max<std::size_t>(1, (std::size_t{1} << 14) / cols);
    pool::for_ranges(rows, grain, [&](std::size_t r0, std::size_t r1) {
        for (std::size_t r = r0; r < r1; ++r) {
            double* row = x.data() + r * cols;
            for (std::size_t c = 0; c < cols; ++c)
                row[c] = pick(std::isfinite(row[c]), row[c] - shift[c], tarnel::nan);
        }
    });
    pair_covariances(x, out);
}

void pair_covariances(const OwnedMatrix& x, Matrix& out) {
    const std::size_t rows = x.rows, cols = x.cols;
    PairSums sums;
    sums.count.assign(cols * cols, 0.0);
    sums.sum_i.assign(cols * cols, 0.0);
    sums.sum_j.assign(cols * cols, 0.0);
    sums.product.assign(cols * cols, 0.0);
    upper_pair_sums(x.data(), rows, cols, sums);
    for (std::size_t i = 0; i < cols; ++i) {
        for (std::size_t j = i; j < cols; ++j) {
            const std::size_t at = i * cols + j;
            const double k = sums.count[at];
            out.data[at] = k < 2.0 ? tarnel::nan
                                   : (sums.product[at] - sums.sum_j[at] * sums.sum_i[at] / k) / (k - 1.0);
        }
    }
}

}  // namespace detail

Outcome<Matrix> cov_matrix(OwnedMatrix x) {
    constexpr std::string_view name = "cov_matrix_np";
    if (x.rows < 2 || x.cols == 0) return detail::square(x.cols, tarnel::nan, name);
    auto out = detail::square(x.cols, 0.0, name);
    if (!out) return out;
    detail::centred_products(x, static_cast<double>(x.rows - 1), *out);
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> cov_matrix_bias(OwnedMatrix x) {
    constexpr std::string_view name = "cov_matrix_bias_np";
    auto out = detail::square(x.cols, 0.0, name);
    if (!out || x.rows == 0 || x.cols == 0) return out;
    detail::centred_products(x, static_cast<double>(x.rows), *out);
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> cov_matrix_centered(OwnedMatrix x) {
    constexpr std::string_view name = "cov_matrix_centered_np";
    if (x.rows < 2 || x.cols == 0) return detail::square(x.cols, 0.0, name);
    auto out = gram(x, name);
    if (!out) return out;
    divide_upper(*out, static_cast<double>(x.rows - 1));
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> cov_matrix_skipna(OwnedMatrix x) {
    constexpr std::string_view name = "cov_matrix_skipna_np";
    if (x.rows < 2 || x.cols == 0) return detail::square(x.cols, 0.0, name);
    // The result and the four arrays of pair sums.
    auto out = detail::square(x.cols, 0.0, name, 5);
    if (!out) return out;
    detail::skipna_covariance(x, *out);
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> xtx_matrix(OwnedMatrix x) {
    auto out = gram(x, "xtx_matrix_np");
    if (!out) return out;
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> xxt_matrix(OwnedMatrix x) {
    constexpr std::string_view name = "xxt_matrix_np";
    auto out = detail::square(x.rows, 0.0, name);
    if (!out || x.rows == 0 || x.cols == 0) return out;
    // XXᵀ is the Gram matrix of Xᵀ: summing over the rows of the transpose
    // walks the columns of X in order.
    const std::vector<double> t = transpose(x.data(), x.rows, x.cols);
    x.values.reset();
    upper_sums(t.data(), x.cols, x.rows, Term::product, out->data.data());
    mirror_upper(out->data.data(), out->rows);
    return out;
}

Outcome<Matrix> pairwise_euclidean_cols(OwnedMatrix x) {
    auto out = detail::square(x.cols, 0.0, "pairwise_euclidean_cols_np");
    if (!out) return out;
    const std::size_t n = x.cols;
    upper_sums(x.data(), x.rows, n, Term::squared_difference, out->data.data());
    for (std::size_t i = 0; i < n; ++i) {
        double* row = out->data.data() + i * n;
        row[i] = 0.0;
        for (std::size_t j = i + 1; j < n; ++j) row[j] = std::sqrt(row[j]);
    }
    mirror_upper(out->data.data(), n);
    return out;
}

Outcome<Matrix> pairwise_cosine_cols(OwnedMatrix x) {
    auto out = gram(x, "pairwise_cosine_cols_np");
    if (!out) return out;
    const std::size_t n = x.cols;
    double* m = out->data.data();
    // The diagonal holds Σ x[r, c]² in row order: the squared column norms.
    std::vector<double> norm(n);
    for (std::size_t c = 0; c < n; ++c) norm[c] = std::sqrt(m[c * n + c]);
    for (std::size_t i = 0; i < n; ++i) {
        double* row = m + i * n;
        row[i] = norm[i] == 0.0 ? tarnel::nan : 0.0;
        for (std::size_t j = i + 1; j < n; ++j) {
            const double p = norm[j] * norm[i];
            row[j] = (p != 0.0 && !std::isnan(p)) ? 1.0 - row[j] / p : tarnel::nan;
        }
    }
    mirror_upper(m, n);
    return out;
}

}  // namespace tarnel::matrix
