// Partial covariance sums of tall data, chunked by rows: the per-chunk
// kernel, the merge of partials and the finishing rules of the covariance and
// correlation matrices, for the companion package's reductions (chunk ->
// merge tree -> finish).
//
// A partial of a block with C columns is an 8C x C matrix, eight C x C
// planes stacked: for every pair of columns (i, j), over the rows the pair uses
//   count                the number of rows,
//   centre_i, offset_i   the mean of column i, as centre_i + offset_i,
//   centre_j, offset_j   the same for column j,
//   comoment             the sum of products of deviations from those means,
//                        times 2^-(exponent_i + exponent_j),
//   exponent_i, exponent_j  the power-of-two scales of columns i and j.
// Without skipping, every pair uses every row (the count is the block's row
// count everywhere); the skip-NaN forms use the rows where both values are
// finite, with exact counts.
//
// A mean is kept as two doubles because a merge needs the difference of two
// means to the digits of the data's spread, not of their offset: data
// sitting at 1e9 with unit spread would otherwise lose seven digits in every
// co-moment update.  The centre is a value among or near the data (the
// block's rounded mean, or a column's first finite value) and the offset the
// mean of the deviations from it, so that centres of nearby data subtract
// exactly.
//
// A block's sums are the public functions' own: its column means and centred
// products (or its pair sums over values shifted by each column's first
// finite value) come from the same kernels in the same order, so a single
// chunk gives the one call's bits (bar the term n offset_i offset_j that
// moves centred products to the exact means, which reaches the last bit only
// for data far from zero, and then makes the result more accurate).
// The correlations' partials take their products over each column
// multiplied by the power of two that brings its largest deviation into
// [1, 2), as the public functions do for a column whose sums left the range;
// scaling by a power of two is exact, so data in range keep their bits, and
// data near overflow or underflow keep their correlations.  The covariances'
// partials are not scaled (exponents 0).
//
// Partials merge entry by entry with the exact co-moment update of two
// groups, in a balanced pairwise tree over the list's order, so the result
// depends on the chunking alone.
//
// Every kernel runs without the interpreter lock.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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

constexpr std::size_t kPlanes = 8;

// The eight planes of a partial, each C x C row-major.
struct Planes {
    std::size_t cols = 0;
    std::vector<double> count, centre_i, offset_i, centre_j, offset_j, comoment, exponent_i, exponent_j;

    explicit Planes(std::size_t c)
        : cols(c), count(c * c, 0.0), centre_i(c * c, 0.0), offset_i(c * c, 0.0), centre_j(c * c, 0.0),
          offset_j(c * c, 0.0), comoment(c * c, 0.0), exponent_i(c * c, 0.0), exponent_j(c * c, 0.0) {}

    std::vector<double>& plane(std::size_t k) {
        std::vector<double>* planes[kPlanes] = {&count,    &centre_i, &offset_i,   &centre_j,
                                                &offset_j, &comoment, &exponent_i, &exponent_j};
        return *planes[k];
    }
};

// The exponent of a column with no finite non-zero deviation: below every
// other, so that a merge takes the other side's (or that of the difference
// of the means).
constexpr int kNoScale = -1100;

// The exponent e with 2^e <= |v| < 2^(e+1) of a finite non-zero v, else kNoScale.
int exponent_of(double v) { return std::isfinite(v) && v != 0.0 ? std::ilogb(v) : kNoScale; }

// Per column, the exponent e with 2^e <= its largest finite |value| < 2^(e+1)
// (-1023 for a subnormal one, which 2^1023 brings as far as it can; kNoScale
// when no value is finite and non-zero), and the data multiplied by 2^-e.
std::vector<int> scale_to_unit(OwnedMatrix& x) {
    const std::size_t rows = x.rows, cols = x.cols;
    std::vector<double> largest(cols, 0.0);
    for (std::size_t r = 0; r < rows; ++r) {
        const double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) {
            const double a = std::fabs(row[c]);
            largest[c] = a > largest[c] && a <= std::numeric_limits<double>::max() ? a : largest[c];
        }
    }
    std::vector<int> exponent(cols, kNoScale);
    std::vector<double> factor(cols, 1.0);
    bool any = false;
    for (std::size_t c = 0; c < cols; ++c) {
        if (largest[c] == 0.0) continue;
        const int e = std::ilogb(largest[c]);
        exponent[c] = e < -1023 ? -1023 : e;
        factor[c] = std::ldexp(1.0, -exponent[c]);
        any = any || exponent[c] != 0;
    }
    if (!any) return exponent;
    for (std::size_t r = 0; r < rows; ++r) {
        double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) row[c] = row[c] * factor[c];
    }
    return exponent;
}

Matrix to_matrix(Planes& p) {
    const std::size_t n = p.cols * p.cols;
    Matrix out{kPlanes * p.cols, p.cols, std::vector<double>(kPlanes * n)};
    for (std::size_t k = 0; k < kPlanes; ++k)
        std::copy(p.plane(k).begin(), p.plane(k).end(), out.data.begin() + static_cast<std::ptrdiff_t>(k * n));
    return out;
}

Planes from_matrix(const Array2& m) {
    const std::size_t c = m.cols;
    Planes p(c);
    for (std::size_t k = 0; k < kPlanes; ++k) {
        std::vector<double>& dest = p.plane(k);
        for (std::size_t i = 0; i < c; ++i)
            for (std::size_t j = 0; j < c; ++j) dest[i * c + j] = m(k * c + i, j);
    }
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
Planes full_partial(OwnedMatrix& x, bool scaled) {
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
    // the deviations, and their sums: the offset of each mean from its centre
    std::vector<double> offsets(cols, 0.0);
    for (std::size_t r = 0; r < rows; ++r) {
        double* row = x.data() + r * cols;
        for (std::size_t c = 0; c < cols; ++c) {
            row[c] = row[c] - means[c];
            offsets[c] += row[c];
        }
    }
    for (double& o : offsets) o = o / static_cast<double>(rows);
    const std::vector<int> exponent = scaled ? scale_to_unit(x) : std::vector<int>(cols, 0);
    Matrix products{cols, cols, std::vector<double>(cols * cols, 0.0)};
    // Divided by 1 (exact): the sums themselves.
    matrix::detail::products_of_centred(x, 1.0, products);
    matrix::mirror_upper(products.data.data(), cols);
    const double n = static_cast<double>(rows);
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = 0; j < cols; ++j) {
            const std::size_t at = i * cols + j;
            p.count[at] = n;
            p.centre_i[at] = means[i];
            p.offset_i[at] = offsets[i];
            p.centre_j[at] = means[j];
            p.offset_j[at] = offsets[j];
            p.exponent_i[at] = exponent[i];
            p.exponent_j[at] = exponent[j];
            // about the exact means: Σ(x - m - o)(y - m' - o') = Σ(x - m)(y - m') - n o o'
            p.comoment[at] = products.data[at] - n * std::ldexp(offsets[i], -exponent[i]) *
                                                     std::ldexp(offsets[j], -exponent[j]);
        }
    return p;
}

// The rows where both values of a pair are finite: the pair sums of the
// skip-NaN covariance over values shifted by each column's first finite one.
Planes pair_partial(OwnedMatrix& x, bool scaled) {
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
    const std::vector<int> exponent = scaled ? scale_to_unit(x) : std::vector<int>(cols, 0);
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
            const double oi = std::ldexp(sums.sum_i[at] / k, exponent[i]),
                         oj = std::ldexp(sums.sum_j[at] / k, exponent[j]);
            p.count[at] = p.count[mirrored] = k;
            p.comoment[at] = p.comoment[mirrored] = comoment;
            p.centre_i[at] = p.centre_j[mirrored] = shift[i];
            p.offset_i[at] = p.offset_j[mirrored] = oi;
            p.centre_j[at] = p.centre_i[mirrored] = shift[j];
            p.offset_j[at] = p.offset_i[mirrored] = oj;
            p.exponent_i[at] = p.exponent_j[mirrored] = exponent[i];
            p.exponent_j[at] = p.exponent_i[mirrored] = exponent[j];
        }
    return p;
}

Outcome<Matrix> gram_partial(const Array2& block, bool skipna, bool scaled) {
    UnlockedInterpreter unlocked;
    OwnedMatrix x = copy_block(block);
    Planes p = skipna ? pair_partial(x, scaled) : full_partial(x, scaled);
    return to_matrix(p);
}

// Two partials merged entry by entry: counts add, means move towards the
// second by its share of the count (the first's centre kept, its offset
// moved), and the co-moments add with the product of the means' differences
// weighed by na nb / n.  A difference of means is that of the centres (exact
// for nearby ones) plus that of the offsets.  Scaled partials merge at the
// largest of the two scales of each column and that of the difference of its
// means (which may exceed both, say for one-row blocks, whose deviations are
// all zero); the co-moments are brought to it first, exactly but for parts
// far below the last bit.  An empty side leaves the other as it is.
void merge_into(Planes& a, Planes& b, bool scaled) {
    const std::size_t n2 = a.cols * a.cols;
    for (std::size_t at = 0; at < n2; ++at) {
        const double nb = b.count[at];
        if (nb == 0.0) continue;
        const double na = a.count[at];
        if (na == 0.0) {
            for (std::size_t k = 0; k < kPlanes; ++k) a.plane(k)[at] = b.plane(k)[at];
            continue;
        }
        const double n = na + nb;
        const double di = (b.centre_i[at] - a.centre_i[at]) + (b.offset_i[at] - a.offset_i[at]);
        const double dj = (b.centre_j[at] - a.centre_j[at]) + (b.offset_j[at] - a.offset_j[at]);
        const double w = nb / n;
        int ei = static_cast<int>(std::max(a.exponent_i[at], b.exponent_i[at]));
        int ej = static_cast<int>(std::max(a.exponent_j[at], b.exponent_j[at]));
        if (scaled) {
            ei = std::max(ei, exponent_of(di));
            ej = std::max(ej, exponent_of(dj));
        }
        const double ca = std::ldexp(a.comoment[at], static_cast<int>(a.exponent_i[at] + a.exponent_j[at]) - ei - ej);
        const double cb = std::ldexp(b.comoment[at], static_cast<int>(b.exponent_i[at] + b.exponent_j[at]) - ei - ej);
        a.count[at] = n;
        a.offset_i[at] = a.offset_i[at] + di * w;
        a.offset_j[at] = a.offset_j[at] + dj * w;
        a.exponent_i[at] = ei;
        a.exponent_j[at] = ej;
        a.comoment[at] = ca + cb + std::ldexp(di, -ei) * std::ldexp(dj, -ej) * (na * w);
    }
}

// Balanced pairwise merge over the list's order: (0+1), (2+3), ..., then
// the merged pairs, and so on; the arithmetic depends on the list alone.
Planes tree_merge(std::vector<Planes> level, bool scaled) {
    while (level.size() > 1) {
        std::vector<Planes> next;
        next.reserve(level.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            merge_into(level[i], level[i + 1], scaled);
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

Outcome<Matrix> gram_merge(const std::vector<Array2>& parts, bool scaled) {
    if (parts.empty()) return value_error("gram_merge: no partials to merge");
    const std::size_t cols = parts.front().cols;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (auto f = check_partial(parts[i], cols, "gram_merge", i)) return std::move(*f);
    UnlockedInterpreter unlocked;
    std::vector<Planes> read;
    read.reserve(parts.size());
    for (const Array2& m : parts) read.push_back(from_matrix(m));
    Planes merged = tree_merge(std::move(read), scaled);
    return to_matrix(merged);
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
    Planes p = from_matrix(partial);
    // Every co-moment brought to the largest scale of each of its columns
    // (pairs over different rows may have reached different ones), so that
    // the covariances form one matrix of one column scale.
    std::vector<double> scale(cols, -1e300);
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = 0; j < cols; ++j)
            if (p.count[i * cols + j] > 0.0) scale[i] = std::max(scale[i], p.exponent_i[i * cols + j]);
    Matrix out{cols, cols, std::vector<double>(cols * cols, 0.0)};
    for (std::size_t i = 0; i < cols; ++i)
        for (std::size_t j = i; j < cols; ++j) {
            const std::size_t at = i * cols + j;
            const double k = p.count[at];
            const double c =
                k > 0.0 ? std::ldexp(p.comoment[at], static_cast<int>(p.exponent_i[at] + p.exponent_j[at] -
                                                                       scale[i] - scale[j]))
                        : p.comoment[at];
            if (bias)
                out.data[at] = c / k;
            else
                out.data[at] = k < 2.0 ? tarnel::nan : c / (k - 1.0);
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
        row<"gram_partial(block, skipna, scaled)", gram_partial>(
            111, "Partial covariance sums of a 2-D block's columns (an 8C x C array: counts, means, co-moments, "
                 "scales); `scaled` takes the products at each column's power-of-two scale."),
        row<"gram_merge(parts, scaled)", gram_merge>(
            112, "Partial covariance sums merged in a balanced pairwise tree over the list's order."),
        row<"gram_finish(partial, kind, rows)", gram_finish>(
            113, "The covariance or correlation matrix 'kind' of merged partial sums over `rows` rows."),
    };
    return table;
}

}  // namespace tarnel::rows
