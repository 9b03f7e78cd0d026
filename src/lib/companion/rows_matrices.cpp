// Partial covariance sums of tall data, chunked by rows: the per-chunk
// kernel, the merge of partials and the finishing rules of the covariance and
// correlation matrices, for the companion package's reductions (chunk ->
// merge tree -> finish).
//
// A partial of a block with C columns is a 4C x C matrix, four C x C planes
// stacked: for every pair of columns (i, j), over the rows the pair uses
//   count   the number of rows,
//   mean_i  the mean of column i,
//   mean_j  the mean of column j,
//   comoment  the sum of products of deviations from those means.
// Without skipping, every pair uses every row (the count is the block's row
// count everywhere, mean_i the mean of column i along its row); the skip-NaN
// forms use the rows where both values are finite, with exact counts.
//
// A block's sums are the public functions' own: its column means and centred
// products (or its pair sums over values shifted by each column's first
// finite value) come from the same kernels and in the same order, so a single
// chunk gives the one call's bits.  Partials merge entry by entry with the
// exact co-moment update of two groups, in a balanced pairwise tree over the
// list's order, so the result depends on the chunking alone.
//
// Every kernel runs without the interpreter lock.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ieee.hpp"
#include "core/owned_matrix.hpp"
#include "kernels/matrix/corr.hpp"
#include "kernels/matrix/cov.hpp"
#include "kernels/matrix/gram.hpp"
#include "lib/companion/table.hpp"

namespace tarnel::rows {

namespace {

using frame::row;

constexpr std::size_t kPlanes = 4;

// The four planes of a partial, each C x C row-major.
struct Planes {
    std::size_t cols = 0;
    std::vector<double> count, mean_i, mean_j, comoment;

    explicit Planes(std::size_t c)
        : cols(c), count(c * c, 0.0), mean_i(c * c, 0.0), mean_j(c * c, 0.0), comoment(c * c, 0.0) {}
};

Matrix to_matrix(const Planes& p) {
    const std::size_t n = p.cols * p.cols;
    Matrix out{kPlanes * p.cols, p.cols, std::vector<double>(kPlanes * n)};
    std::copy(p.count.begin(), p.count.end(), out.data.begin());
    std::copy(p.mean_i.begin(), p.mean_i.end(), out.data.begin() + static_cast<std::ptrdiff_t>(n));
    std::copy(p.mean_j.begin(), p.mean_j.end(), out.data.begin() + static_cast<std::ptrdiff_t>(2 * n));
    std::copy(p.comoment.begin(), p.comoment.end(), out.data.begin() + static_cast<std::ptrdiff_t>(3 * n));
    return out;
}

Planes from_matrix(const Array2& m) {
    const std::size_t c = m.cols;
    Planes p(c);
    std::vector<double>* planes[kPlanes] = {&p.count, &p.mean_i, &p.mean_j, &p.comoment};
    for (std::size_t k = 0; k < kPlanes; ++k)
        for (std::size_t i = 0; i < c; ++i)
            for (std::size_t j = 0; j < c; ++j) (*planes[k])[i * c + j] = m(k * c + i, j);
    return p;
}

// The call's row-major copy of a block.
OwnedMatrix copy_block(const Array2& a) {
    OwnedMatrix x = OwnedMatrix::uninitialised(a.rows, a.cols);
    for (std::size_t r = 0; r < a.rows; ++r) {
        double* row = x.data() + r * a.cols;
        for (std::size_t c = 0; c < a.cols; ++c) row[c] = a(r, c);
    }
    return x;
}

// Every row of the block: the column means and centred products of the
// sample covariance (sums in row order, the mean the sum times 1/R).
Planes full_partial(OwnedMatrix& x) {
    const std::size_t rows = x.rows, cols = x.cols;
    Planes p(cols);
    if (rows == 0 || cols == 0) return p;
    std::vector<double> means(cols, 0.0);
    for (std::size_t r = 0; r < rows; ++r) {
        const double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) means[c] += row[c];
    }
    const double inv_rows = 1.0 / static_cast<double>(rows);
    for (double& m : means) m = m * inv_rows;
    for (std::size_t r = 0; r < rows; ++r) {
        double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) row[c] = row[c] - means[c];
    }
    Matrix products{cols, cols, std::vector<double>(cols * cols, 0.0)};
    // Divided by 1 (exact): the sums themselves.
    matrix::detail::products_of_centred(x, 1.0, products);
    matrix::mirror_upper(products.data.data(), cols);
    const double n = static_cast<double>(rows);
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = 0; j < cols; ++j) {
            const std::size_t at = i * cols + j;
            p.count[at] = n;
            p.mean_i[at] = means[i];
            p.mean_j[at] = means[j];
        }
    p.comoment = std::move(products.data);
    return p;
}

// The rows where both values of a pair are finite: the pair sums of the
// skip-NaN covariance over values shifted by each column's first finite one.
Planes pair_partial(OwnedMatrix& x) {
    const std::size_t rows = x.rows, cols = x.cols;
    Planes p(cols);
    if (rows == 0 || cols == 0) return p;
    std::vector<double> shift(cols, 0.0);
    std::vector<unsigned char> found(cols, 0);
    std::size_t missing = cols;
    for (std::size_t r = 0; r < rows && missing > 0; ++r) {
        const double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c)
            if (!found[c] && std::isfinite(row[c])) {
                found[c] = 1;
                shift[c] = row[c];
                --missing;
            }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) row[c] = pick(std::isfinite(row[c]), row[c] - shift[c], tarnel::nan);
    }
    matrix::PairSums sums;
    sums.count.assign(cols * cols, 0.0);
    sums.sum_i.assign(cols * cols, 0.0);
    sums.sum_j.assign(cols * cols, 0.0);
    sums.product.assign(cols * cols, 0.0);
    matrix::upper_pair_sums(x.data(), rows, cols, sums);
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = i; j < cols; ++j) {
            const std::size_t at = i * cols + j, mirrored = j * cols + i;
            const double k = sums.count[at];
            if (k == 0.0) continue;  // no joint row: an empty partial for the pair
            // the co-moment as the one call forms it before its divisor
            const double comoment = sums.product[at] - sums.sum_j[at] * sums.sum_i[at] / k;
            const double mi = shift[i] + sums.sum_i[at] / k, mj = shift[j] + sums.sum_j[at] / k;
            p.count[at] = p.count[mirrored] = k;
            p.comoment[at] = p.comoment[mirrored] = comoment;
            p.mean_i[at] = p.mean_j[mirrored] = mi;
            p.mean_j[at] = p.mean_i[mirrored] = mj;
        }
    return p;
}

Outcome<Matrix> gram_partial(const Array2& block, bool skipna) {
    UnlockedInterpreter unlocked;
    OwnedMatrix x = copy_block(block);
    return to_matrix(skipna ? pair_partial(x) : full_partial(x));
}

// Two partials merged entry by entry: counts add, means move towards the
// second by its share of the count, and the co-moments add with the product
// of the means' differences weighed by na nb / n.  An empty side leaves the
// other as it is.
void merge_into(Planes& a, const Planes& b) {
    const std::size_t n2 = a.cols * a.cols;
    for (std::size_t at = 0; at < n2; ++at) {
        const double nb = b.count[at];
        if (nb == 0.0) continue;
        const double na = a.count[at];
        if (na == 0.0) {
            a.count[at] = nb;
            a.mean_i[at] = b.mean_i[at];
            a.mean_j[at] = b.mean_j[at];
            a.comoment[at] = b.comoment[at];
            continue;
        }
        const double n = na + nb;
        const double di = b.mean_i[at] - a.mean_i[at], dj = b.mean_j[at] - a.mean_j[at];
        const double w = nb / n;
        a.count[at] = n;
        a.mean_i[at] = a.mean_i[at] + di * w;
        a.mean_j[at] = a.mean_j[at] + dj * w;
        a.comoment[at] = a.comoment[at] + b.comoment[at] + di * dj * (na * w);
    }
}

// Balanced pairwise merge over the list's order: (0+1), (2+3), ..., then
// the merged pairs, and so on; the arithmetic depends on the list alone.
Planes tree_merge(std::vector<Planes> level) {
    while (level.size() > 1) {
        std::vector<Planes> next;
        next.reserve(level.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            merge_into(level[i], level[i + 1]);
            next.push_back(std::move(level[i]));
        }
        if (level.size() % 2) next.push_back(std::move(level.back()));
        level = std::move(next);
    }
    return std::move(level.front());
}

std::optional<Failure> check_partial(const Array2& m, std::size_t cols, std::string_view function,
                                     std::size_t index) {
    if (m.rows == kPlanes * m.cols && m.cols == cols) return std::nullopt;
    return value_error(std::string(function) + ": partial " + std::to_string(index) + " has shape (" +
                       std::to_string(m.rows) + ", " + std::to_string(m.cols) + "), expected (" +
                       std::to_string(kPlanes * cols) + ", " + std::to_string(cols) + ")");
}

Outcome<Matrix> gram_merge(const std::vector<Array2>& parts) {
    if (parts.empty()) return value_error("gram_merge: no partials to merge");
    const std::size_t cols = parts.front().cols;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (auto f = check_partial(parts[i], cols, "gram_merge", i)) return std::move(*f);
    UnlockedInterpreter unlocked;
    std::vector<Planes> read;
    read.reserve(parts.size());
    for (const Array2& m : parts) read.push_back(from_matrix(m));
    return to_matrix(tree_merge(std::move(read)));
}

// The public functions' finishing rules over the merged sums: their answers
// for fewer than two rows (or none) and no columns, their divisors, and for a
// correlation their rule from covariances (clamped to [-1, 1]).
Outcome<Matrix> gram_finish(const Array2& partial, std::string_view kind, std::int64_t rows) {
    const bool cov = kind == "cov_matrix_np", bias = kind == "cov_matrix_bias_np",
               cov_skip = kind == "cov_matrix_skipna_np", corr = kind == "corr_matrix_np",
               corr_skip = kind == "corr_matrix_skipna_np";
    if (!(cov || bias || cov_skip || corr || corr_skip))
        return value_error("gram_finish: unknown matrix '" + std::string(kind) + "'");
    if (rows < 0) return value_error("gram_finish: rows must be non-negative");
    if (auto f = check_partial(partial, partial.cols, "gram_finish", 0)) return std::move(*f);
    const std::size_t cols = partial.cols;
    UnlockedInterpreter unlocked;
    if (bias ? rows == 0 || cols == 0 : rows < 2 || cols == 0)
        return Matrix{cols, cols, std::vector<double>(cols * cols, cov ? tarnel::nan : 0.0)};
    const Planes p = from_matrix(partial);
    Matrix out{cols, cols, std::vector<double>(cols * cols, 0.0)};
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = i; j < cols; ++j) {
            const std::size_t at = i * cols + j;
            const double k = p.count[at];
            if (bias)
                out.data[at] = p.comoment[at] / k;
            else
                out.data[at] = k < 2.0 ? tarnel::nan : p.comoment[at] / (k - 1.0);
        }
    if (corr || corr_skip)
        matrix::detail::covariance_to_correlation(out);
    else
        matrix::mirror_upper(out.data.data(), cols);
    return out;
}

}  // namespace

std::span<const frame::FunctionRow> gram_partials() {
    static const frame::FunctionRow table[] = {
        row<"gram_partial(block, skipna)", gram_partial>(
            111, "Partial covariance sums of a 2-D block's columns (a 4C x C array: counts, means, co-moments)."),
        row<"gram_merge(parts)", gram_merge>(
            112, "Partial covariance sums merged in a balanced pairwise tree over the list's order."),
        row<"gram_finish(partial, kind, rows)", gram_finish>(
            113, "The covariance or correlation matrix 'kind' of merged partial sums over `rows` rows."),
    };
    return table;
}

}  // namespace tarnel::rows
