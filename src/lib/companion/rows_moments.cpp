// Partial moments of chunked data: the per-chunk kernel, the merge of
// partials and the finishing rules of the moments family, for the companion
// package's reductions (chunk -> merge tree -> finish).
//
// A partial of one series holds, as a column of ten doubles:
//   n, shift, mean, M2, M3, M4, sum, sum_low, sum_exponent, scale
// where mean is the mean of the values times 2^-scale minus shift and M2..M4
// their centred power sums (the moments' state), and (sum + sum_low) *
// 2^sum_exponent is a compensated sum of the values (the mean's state).  A
// partial of a 2-D block has one such column per column of the block (a
// 10 x columns matrix).
//
// The shift of a block is its first finite value, so that data sitting far
// from zero keep their digits in the power sums; two partials merge with the
// exact pairwise update of count, mean and power sums, taking the difference
// of their means as (shift difference) + (difference of shifted means).  The
// mean itself is finished from the compensated sum, so it is at least as
// accurate as the one call's sequential sum whatever the chunking.  Values
// near the largest double would overflow a sum or a difference of shifts:
// then the sum is scaled by a power of two (exact) and the merged shift is
// rebased on the merged mean, so a representable mean stays representable.
// A block holding a finite value of 2^240 or more (whose fourth powers would
// overflow) takes its power sums over the values times 2^-scale, the power
// of two that brings its largest value into [1, 2) (exact bar values far too
// small to count beside it), so that a representable spread stays
// representable too.
//
// Every kernel runs without the interpreter lock.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "core/ieee.hpp"
#include "core/unit_scale.hpp"
#include "lib/companion/table.hpp"

namespace tarnel::rows {

namespace {

using frame::row;

constexpr std::size_t kFields = 10;
// Rows per sub-block inside a chunk: each sub-block's sums run over a short
// run of values, and the sub-blocks merge in a balanced tree.
constexpr std::size_t kSubRows = 128;

struct Part {
    double n = 0.0;
    double shift = 0.0;
    double mean = 0.0;
    double m2 = 0.0;
    double m3 = 0.0;
    double m4 = 0.0;
    double sum = 0.0;
    double sum_low = 0.0;
    double sum_exponent = 0.0;
    double scale = 0.0;
};

// Blocks holding a finite value of 2^kHugeExponent or more take their power
// sums scaled.
constexpr int kHugeExponent = 240;

// The power of two that keeps a sum of `count` finite doubles finite.
int overflow_exponent(double count) { return static_cast<int>(std::ceil(std::log2(std::max(count, 1.0)))) + 1; }

// The exact value a partial's compensated sum stands for, divided by n.
double mean_of_sum(const Part& p) {
    if (!std::isfinite(p.sum)) return p.sum / p.n;  // NaN or an infinity among the values
    return std::ldexp((p.sum + p.sum_low) / p.n, static_cast<int>(p.sum_exponent));
}

// Sums over a sub-block run in kLanes interleaved accumulators, added
// pairwise at the end: shorter chains of roundings than one accumulator, and
// independent lanes the compiler vectorises without reassociating anything.
constexpr std::size_t kLanes = 8;

double lanes_total(const double (&acc)[kLanes]) {
    return ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
}

// s + e = a + b exactly (Knuth's two-sum; no branch, so it vectorises).
inline void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bv = s - a;
    e = (a - (s - bv)) + (b - bv);
}

// Calls body(lane, value, kept) for every value, lane = index % kLanes, in
// blocks of kLanes so that the lanes' accumulators vectorise.
template <bool Skip, class Body>
inline void for_lanes(std::span<const double> values, Body body) {
    const std::size_t m = values.size();
    std::size_t i = 0;
    for (; i + kLanes <= m; i += kLanes)
        for (std::size_t l = 0; l < kLanes; ++l) {
            const double v = values[i + l];
            body(l, v, !(Skip && std::isnan(v)));
        }
    for (std::size_t l = 0; i < m; ++i, ++l) {
        const double v = values[i];
        body(l, v, !(Skip && std::isnan(v)));
    }
}

// The lanes' compensated totals added pairwise, each rounding error kept.
void combine_lanes(const double (&hi)[kLanes], const double (&lo)[kLanes], double& sum, double& low) {
    double h[kLanes], c = lanes_total(lo);
    for (std::size_t l = 0; l < kLanes; ++l) h[l] = hi[l];
    for (std::size_t width = kLanes / 2; width >= 1; width /= 2)
        for (std::size_t l = 0; l < width; ++l) {
            double s, e;
            two_sum(h[2 * l], h[2 * l + 1], s, e);
            h[l] = s;
            c += e;
        }
    sum = h[0];
    low = c;
}

// The laned compensated sum of the kept values, each scaled by `scale` (a
// power of two, so exact): sum + low.
template <bool Skip>
void laned_compensated(std::span<const double> values, double scale, double& sum, double& low) {
    double hi[kLanes] = {}, lo[kLanes] = {};
    for_lanes<Skip>(values, [&](std::size_t l, double v, bool kept) {
        double s, e;
        two_sum(hi[l], kept ? v * scale : 0.0, s, e);
        hi[l] = s;
        lo[l] += e;
    });
    combine_lanes(hi, lo, sum, low);
}

template <bool Skip>
bool all_finite(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v) && !(Skip && std::isnan(v))) return false;
    return true;
}

template <bool Skip>
double shifted_sum(std::span<const double> values, double shift) {
    double acc[kLanes] = {};
    for_lanes<Skip>(values, [&](std::size_t l, double v, bool kept) { acc[l] += kept ? v - shift : 0.0; });
    return lanes_total(acc);
}

template <bool Skip>
Part sub_block_partial_as_is(std::span<const double> values) {
    Part p;
    double shift = 0.0;
    for (const double v : values)
        if (std::isfinite(v)) {
            shift = v;
            break;
        }
    // the count, the shifted sum and the compensated sum in one pass
    double count[kLanes] = {}, shifted_acc[kLanes] = {}, hi[kLanes] = {}, lo[kLanes] = {};
    for_lanes<Skip>(values, [&](std::size_t l, double v, bool kept) {
        count[l] += kept ? 1.0 : 0.0;
        shifted_acc[l] += kept ? v - shift : 0.0;
        double s, e;
        two_sum(hi[l], kept ? v : 0.0, s, e);
        hi[l] = s;
        lo[l] += e;
    });
    p.n = lanes_total(count);
    if (p.n == 0.0) return p;
    double shifted = lanes_total(shifted_acc);
    combine_lanes(hi, lo, p.sum, p.sum_low);
    if (!std::isfinite(p.sum) && all_finite<Skip>(values)) {
        // the sum overflows: sum the values scaled by a power of two
        const int e = overflow_exponent(p.n);
        laned_compensated<Skip>(values, std::ldexp(1.0, -e), p.sum, p.sum_low);
        p.sum_exponent = e;
    }
    if (!std::isfinite(shifted) && all_finite<Skip>(values)) {
        // values spread wider than the largest double: centre on the mean
        shift = mean_of_sum(p);
        shifted = shifted_sum<Skip>(values, shift);
    }
    const double mean = shifted / p.n;
    double res[kLanes] = {}, a2[kLanes] = {}, a3[kLanes] = {}, a4[kLanes] = {};
    for_lanes<Skip>(values, [&](std::size_t l, double v, bool kept) {
        const double d = kept ? (v - shift) - mean : 0.0;
        const double d2 = d * d;
        res[l] += d;
        a2[l] += d2;
        a3[l] += d2 * d;
        a4[l] += d2 * d2;
    });
    // One refinement step: the mean of the residuals c corrects the rounding
    // of the first sum (exact up to the second-order term), and the power sums
    // move to the corrected centre by the binomial expansion, with Σd = n c:
    //   Σ(d-c)² = M2 - n c²,  Σ(d-c)³ = M3 - 3c M2 + 2n c³,
    //   Σ(d-c)⁴ = M4 - 4c M3 + 6c² M2 - 3n c⁴
    // (c is of the order of the rounding, so these terms are tiny).
    double m2 = lanes_total(a2), m3 = lanes_total(a3), m4 = lanes_total(a4);
    const double c = lanes_total(res) / p.n;
    double centre = mean;
    if (std::isfinite(mean) && std::isfinite(c) && c != 0.0) {
        centre = mean + c;
        const double n = p.n, c2 = c * c;
        m4 = m4 - 4.0 * c * m3 + 6.0 * c2 * m2 - 3.0 * n * c2 * c2;
        m3 = m3 - 3.0 * c * m2 + 2.0 * n * c2 * c;
        m2 = m2 - n * c2;
    }
    p.shift = shift;
    p.mean = centre;
    p.m2 = m2;
    p.m3 = m3;
    p.m4 = m4;
    return p;
}

template <bool Skip>
Part sub_block_partial(std::span<const double> values) {
    // unit_scale is 2^-e for the largest finite magnitude in [2^e, 2^(e+1))
    const int scale = -std::ilogb(core::unit_scale(values));
    if (scale < kHugeExponent) return sub_block_partial_as_is<Skip>(values);
    // The compensated sum from the values as they are, the power sums from
    // the values scaled down.
    Part p = sub_block_partial_as_is<Skip>(values);
    double scaled[kSubRows];
    for (std::size_t i = 0; i < values.size(); ++i) scaled[i] = std::ldexp(values[i], -scale);
    const Part q = sub_block_partial_as_is<Skip>({scaled, values.size()});
    p.shift = q.shift;
    p.mean = q.mean;
    p.m2 = q.m2;
    p.m3 = q.m3;
    p.m4 = q.m4;
    p.scale = scale;
    return p;
}

// A partial's moment state at a coarser scale (exact but for underflow).
Part at_scale(Part p, double scale) {
    const int d = static_cast<int>(p.scale - scale);
    if (d == 0) return p;
    p.shift = std::ldexp(p.shift, d);
    p.mean = std::ldexp(p.mean, d);
    p.m2 = std::ldexp(p.m2, 2 * d);
    p.m3 = std::ldexp(p.m3, 3 * d);
    p.m4 = std::ldexp(p.m4, 4 * d);
    p.scale = scale;
    return p;
}

// The compensated sums of a and b brought to one exponent and added.
void merge_sums(const Part& a, const Part& b, Part& out) {
    int e = static_cast<int>(std::max(a.sum_exponent, b.sum_exponent));
    for (;;) {
        const int ea = static_cast<int>(a.sum_exponent) - e, eb = static_cast<int>(b.sum_exponent) - e;
        const double ah = std::ldexp(a.sum, ea), al = std::ldexp(a.sum_low, ea);
        const double bh = std::ldexp(b.sum, eb), bl = std::ldexp(b.sum_low, eb);
        const double s = ah + bh;
        if (!std::isfinite(s) && std::isfinite(ah) && std::isfinite(bh)) {
            ++e;  // the total overflows: halve both (exact) and add again
            continue;
        }
        // the rounding error of s = ah + bh, exactly (Knuth's two-sum)
        const double bv = s - ah;
        const double err = (ah - (s - bv)) + (bh - bv);
        out.sum = s;
        out.sum_low = (al + bl) + err;
        out.sum_exponent = e;
        return;
    }
}

Part merge(const Part& a_in, const Part& b_in) {
    // An empty side leaves the other unchanged (no 0 * inf = NaN leaking in).
    if (b_in.n == 0.0) return a_in;
    if (a_in.n == 0.0) return b_in;
    const double scale = std::max(a_in.scale, b_in.scale);
    const Part a = at_scale(a_in, scale), b = at_scale(b_in, scale);
    Part out;
    out.scale = scale;
    merge_sums(a, b, out);
    const double n = a.n + b.n;
    const bool finite = std::isfinite(a.mean) && std::isfinite(b.mean);
    double delta = finite ? (b.shift - a.shift) + (b.mean - a.mean) : b.mean - a.mean;
    out.n = n;
    out.shift = a.shift;
    if (!finite) {
        // NaN or infinite means: the arithmetic of the means alone (inf + finite, inf - inf)
        out.mean = a.mean + b.mean;
    } else {
        const double stepped = a.mean + delta * (b.n / n);
        if (std::isfinite(stepped)) {
            out.mean = stepped;
        } else {
            // The shifts lie further apart than the largest double: rebase the
            // merged partial on its mean, weighed at a quarter scale (exact).
            const double qa = a.shift * 0.25 + a.mean * 0.25, qb = b.shift * 0.25 + b.mean * 0.25;
            out.shift = (qa + (qb - qa) * (b.n / n)) * 4.0;
            out.mean = 0.0;
        }
    }
    const double d_n = delta / n;
    const double d_n2 = d_n * d_n;
    const double ab = a.n * b.n;
    out.m2 = a.m2 + b.m2 + delta * d_n * ab;
    out.m3 = a.m3 + b.m3 + d_n2 * delta * ab * (a.n - b.n) + 3.0 * d_n * (a.n * b.m2 - b.n * a.m2);
    out.m4 = a.m4 + b.m4 + d_n2 * d_n2 * n * ab * (a.n * a.n - ab + b.n * b.n) +
             6.0 * d_n2 * (a.n * a.n * b.m2 + b.n * b.n * a.m2) + 4.0 * d_n * (a.n * b.m3 - b.n * a.m3);
    return out;
}

// Balanced pairwise merge over the list's order: (0+1), (2+3), ..., then
// the merged pairs, and so on; the arithmetic depends on the list alone.
Part tree_merge(std::vector<Part> level) {
    if (level.empty()) return Part{};
    while (level.size() > 1) {
        std::vector<Part> next;
        next.reserve(level.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) next.push_back(merge(level[i], level[i + 1]));
        if (level.size() % 2) next.push_back(level.back());
        level = std::move(next);
    }
    return level.front();
}

Matrix to_matrix(const std::vector<Part>& parts) {
    Matrix out{kFields, parts.size(), std::vector<double>(kFields * parts.size())};
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const Part& p = parts[j];
        const double fields[kFields] = {p.n,   p.shift,   p.mean,    p.m2,         p.m3,
                                        p.m4, p.sum, p.sum_low, p.sum_exponent, p.scale};
        for (std::size_t f = 0; f < kFields; ++f) out.data[f * parts.size() + j] = fields[f];
    }
    return out;
}

std::vector<Part> from_matrix(const Array2& m) {
    std::vector<Part> parts(m.cols);
    for (std::size_t j = 0; j < m.cols; ++j)
        parts[j] = Part{m(0, j), m(1, j), m(2, j), m(3, j), m(4, j), m(5, j), m(6, j), m(7, j), m(8, j), m(9, j)};
    return parts;
}

Outcome<Matrix> moments_partial(const ArrayND& a, bool skipna) {
    if (a.ndim() != 1 && a.ndim() != 2) return value_error("moments_partial: a must be 1-D or 2-D");
    const std::size_t rows = a.shape[0];
    const std::size_t cols = a.ndim() == 2 ? a.shape[1] : 1;
    const std::ptrdiff_t row_stride = a.strides[0];
    const std::ptrdiff_t col_stride = a.ndim() == 2 ? a.strides[1] : 0;
    UnlockedInterpreter unlocked;
    std::vector<Part> columns(cols);
    std::vector<double> buffer;
    const bool contiguous = row_stride == static_cast<std::ptrdiff_t>(sizeof(double)) &&
                            reinterpret_cast<std::uintptr_t>(a.data) % alignof(double) == 0 &&
                            col_stride % static_cast<std::ptrdiff_t>(alignof(double)) == 0;
    if (!contiguous) buffer.resize(std::min(rows, kSubRows));
    for (std::size_t j = 0; j < cols; ++j) {
        std::vector<Part> subs;
        subs.reserve(rows / kSubRows + 1);
        const char* base = a.data + static_cast<std::ptrdiff_t>(j) * col_stride;
        for (std::size_t start = 0; start < rows; start += kSubRows) {
            const std::size_t len = std::min(kSubRows, rows - start);
            std::span<const double> values;
            if (contiguous) {
                values = {reinterpret_cast<const double*>(base) + start, len};
            } else {
                for (std::size_t i = 0; i < len; ++i)
                    buffer[i] = load_double(base + static_cast<std::ptrdiff_t>(start + i) * row_stride);
                values = {buffer.data(), len};
            }
            subs.push_back(skipna ? sub_block_partial<true>(values) : sub_block_partial<false>(values));
        }
        columns[j] = tree_merge(std::move(subs));
    }
    return to_matrix(columns);
}

Outcome<std::vector<Part>> read_partials(const std::vector<Array2>& parts, std::size_t index, std::size_t cols) {
    const Array2& m = parts[index];
    if (m.rows != kFields || m.cols != cols)
        return value_error("moments_merge: partial " + std::to_string(index) + " has shape (" +
                           std::to_string(m.rows) + ", " + std::to_string(m.cols) + "), expected (" +
                           std::to_string(kFields) + ", " + std::to_string(cols) + ")");
    return from_matrix(m);
}

Outcome<Matrix> moments_merge(const std::vector<Array2>& parts) {
    if (parts.empty()) return value_error("moments_merge: no partials to merge");
    const std::size_t cols = parts.front().cols;
    std::vector<std::vector<Part>> read;
    read.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Outcome<std::vector<Part>> p = read_partials(parts, i, cols);
        if (!p) return std::move(p).failure();
        read.push_back(std::move(*p));
    }
    UnlockedInterpreter unlocked;
    std::vector<Part> merged(cols);
    std::vector<Part> column(read.size());
    for (std::size_t j = 0; j < cols; ++j) {
        for (std::size_t i = 0; i < read.size(); ++i) column[i] = read[i][j];
        merged[j] = tree_merge(column);
    }
    return to_matrix(merged);
}

// The moments family's finishing rules, as the module's functions apply
// them to their sums.
double finish(const Part& p, std::string_view stat) {
    const double n = p.n;
    if (stat == "mean") return n == 0.0 ? nan : mean_of_sum(p);
    if (stat == "var" || stat == "std") {
        if (n < 2.0) return nan;
        // the power sums are those of the values times 2^-scale
        const int e = static_cast<int>(p.scale);
        const double var = p.m2 / (n - 1.0);
        return stat == "std" ? std::ldexp(std::sqrt(var), e) : std::ldexp(var, 2 * e);
    }
    const double m2 = p.m2 / n;
    if (stat == "skew") {
        if (n <= 2.0 || !(m2 > 0.0)) return nan;
        return (p.m3 / n) / std::pow(m2, 1.5);  // pow, as the module: m2 * sqrt(m2) differs in the last bit
    }
    if (n <= 3.0 || !(m2 > 0.0)) return nan;
    return (p.m4 / n) / (m2 * m2) - 3.0;
}

Outcome<std::vector<double>> moments_finish(const Array2& partial, std::string_view stat) {
    if (stat != "mean" && stat != "var" && stat != "std" && stat != "skew" && stat != "kurtosis")
        return value_error("moments_finish: unknown statistic '" + std::string(stat) + "'");
    if (partial.rows != kFields)
        return value_error("moments_finish: a partial has " + std::to_string(kFields) + " rows, got " +
                           std::to_string(partial.rows));
    std::vector<Part> parts = from_matrix(partial);
    UnlockedInterpreter unlocked;
    std::vector<double> out(parts.size());
    for (std::size_t j = 0; j < parts.size(); ++j) out[j] = finish(parts[j], stat);
    return out;
}

}  // namespace

std::span<const frame::FunctionRow> moments_partials() {
    static const frame::FunctionRow table[] = {
        row<"moments_partial(a, skipna)", moments_partial>(
            101, "Partial moments of a 1-D array or of each column of a 2-D one (a 10 x columns array)."),
        row<"moments_merge(parts)", moments_merge>(
            102, "Partial moments merged in a balanced pairwise tree over the list's order."),
        row<"moments_finish(partial, stat)", moments_finish>(
            103, "'mean', 'var', 'std', 'skew' or 'kurtosis' of each column of a partial."),
    };
    return table;
}

}  // namespace tarnel::rows
