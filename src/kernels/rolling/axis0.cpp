#include "kernels/rolling/axis0.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ieee.hpp"
#include "core/simd.hpp"
#include "kernels/rolling/anchor.hpp"

namespace tarnel::rolling {

namespace {

// Columns are walked in blocks of this many, row by row: each row of a block
// is one run of memory and the block's sums stay in the first-level cache.
constexpr std::size_t block_cols = 64;

enum class Kind : unsigned char { mean, std_dev, both };

// The steps that every clean row of a block takes.  Nothing in them depends
// on another column, so they are built for wide vectors where the processor
// has them; every operation is a correctly rounded IEEE one, so the results
// do not depend on the vector width.
[[gnu::always_inline]] inline void slide_sums_body(
    double* sum, const double* in, const double* old, std::size_t nc, double w, double* out) noexcept {
    for (std::size_t c = 0; c < nc; ++c) {
        sum[c] = sum[c] + (in[c] - old[c]);
        out[c] = sum[c] / w;
    }
}
[[gnu::target("avx2")]] void slide_sums_avx2(
    double* sum, const double* in, const double* old, std::size_t nc, double w, double* out) noexcept {
    slide_sums_body(sum, in, old, nc, w, out);
}
void slide_sums_baseline(
    double* sum, const double* in, const double* old, std::size_t nc, double w, double* out) noexcept {
    slide_sums_body(sum, in, old, nc, w, out);
}
// The path core::simd_level() names; both give the same bits.
void slide_sums(
    double* sum, const double* in, const double* old, std::size_t nc, double w, double* out) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) slide_sums_avx2(sum, in, old, nc, w, out);
    else slide_sums_baseline(sum, in, old, nc, w, out);
}

// Also tracks the largest d² each column's sums have carried and tells
// whether any column now fails the re-anchoring test (rolling/anchor.hpp).
[[gnu::always_inline]] inline bool slide_shifted_body(double* __restrict a, double* __restrict b,
                                                      double* __restrict peak, const double* __restrict shift,
                                                      const double* __restrict in, const double* __restrict old,
                                                      std::size_t nc, double w) noexcept {
    // The first half of the test, with a ratio a little below the true one
    // and through a reciprocal of the count: it fails wherever the exact test
    // does, which then decides column by column.
    constexpr double r = anchor::ratio - 1.0;
    const double inv = 1.0 / w;
    std::uint64_t loose = 0;
    for (std::size_t c = 0; c < nc; ++c) {
        const double dn = in[c] - shift[c];
        const double dout = old[c] - shift[c];
        a[c] = (dn - dout) + a[c];
        b[c] = (dn * dn - dout * dout) + b[c];
        peak[c] = pick(peak[c] < dn * dn, dn * dn, peak[c]);
        const double e = b[c] + peak[c] - r * (b[c] - a[c] * a[c] * inv);
        loose |= std::uint64_t{0} - static_cast<std::uint64_t>(e > 0.0);
    }
    return loose != 0;
}
[[gnu::target("avx2")]] bool slide_shifted_avx2(double* a, double* b, double* peak, const double* shift,
                                                const double* in, const double* old, std::size_t nc,
                                                double w) noexcept {
    return slide_shifted_body(a, b, peak, shift, in, old, nc, w);
}
bool slide_shifted_baseline(double* a, double* b, double* peak, const double* shift, const double* in,
                            const double* old, std::size_t nc, double w) noexcept {
    return slide_shifted_body(a, b, peak, shift, in, old, nc, w);
}
// The path core::simd_level() names; both give the same bits.
bool slide_shifted(double* a, double* b, double* peak, const double* shift, const double* in, const double* old,
                   std::size_t nc, double w) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return slide_shifted_avx2(a, b, peak, shift, in, old, nc, w);
    return slide_shifted_baseline(a, b, peak, shift, in, old, nc, w);
}

// (B - A*A/w) / (w - 1); a variance that is not finite is undefined rather
// than an infinite spread, and one a few ulps below zero is no spread.
inline double spread(double a, double b, double w, double divisor) noexcept {
    const double var = (b - a * a / w) / divisor;
    return std::isfinite(var) ? std::sqrt(var > 0.0 ? var : 0.0) : nan;
}

[[gnu::always_inline]] inline void shifted_outputs_body(
    const double* a, const double* b, const double* shift, std::size_t nc, double w, double divisor,
    double* out_mean, double* out_std) noexcept {
    if (out_mean)
        for (std::size_t c = 0; c < nc; ++c) out_mean[c] = shift[c] + a[c] / w;
    if (out_std)
        for (std::size_t c = 0; c < nc; ++c) {
            const double var = (b[c] - a[c] * a[c] / w) / divisor;
            out_std[c] = pick(std::isfinite(var), std::sqrt(var > 0.0 ? var : 0.0), nan);
        }
}
[[gnu::target("avx2")]] void shifted_outputs_avx2(
    const double* a, const double* b, const double* shift, std::size_t nc, double w, double divisor,
    double* out_mean, double* out_std) noexcept {
    shifted_outputs_body(a, b, shift, nc, w, divisor, out_mean, out_std);
}
void shifted_outputs_baseline(
    const double* a, const double* b, const double* shift, std::size_t nc, double w, double divisor,
    double* out_mean, double* out_std) noexcept {
    shifted_outputs_body(a, b, shift, nc, w, divisor, out_mean, out_std);
}
// The path core::simd_level() names; both give the same bits.
void shifted_outputs(
    const double* a, const double* b, const double* shift, std::size_t nc, double w, double divisor,
    double* out_mean, double* out_std) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2)
        shifted_outputs_avx2(a, b, shift, nc, w, divisor, out_mean, out_std);
    else shifted_outputs_baseline(a, b, shift, nc, w, divisor, out_mean, out_std);
}

[[gnu::always_inline]] inline bool all_finite_body(
    const double* v, std::size_t nc) noexcept {
    unsigned ok = 1;
    for (std::size_t c = 0; c < nc; ++c) ok &= static_cast<unsigned>(std::isfinite(v[c]));
    return ok != 0;
}
[[gnu::target("avx2")]] bool all_finite_avx2(
    const double* v, std::size_t nc) noexcept {
    return all_finite_body(v, nc);
}
bool all_finite_baseline(
    const double* v, std::size_t nc) noexcept {
    return all_finite_body(v, nc);
}
// The path core::simd_level() names; both give the same bits.
bool all_finite(
    const double* v, std::size_t nc) noexcept {
    if (core::simd_level() >= core::SimdLevel::avx2) return all_finite_avx2(v, nc);
    else return all_finite_baseline(v, nc);
}

template <Kind K>
class ColumnBlock {
    static constexpr bool shifted = K != Kind::mean;

public:
    ColumnBlock(const double* x, std::size_t rows, std::size_t cols, std::size_t first_col, std::size_t width,
                std::size_t window) noexcept
        : x_(x), rows_(rows), cols_(cols), c0_(first_col), nc_(width), w_(window),
          count_(static_cast<double>(window)), divisor_(static_cast<double>(window - 1)) {
        for (std::size_t c = 0; c < nc_; ++c) {
            last_nan_[c] = last_pos_inf_[c] = last_neg_inf_[c] = -1;
            stale_[c] = true;
        }
        if constexpr (shifted) find_shifts();
    }

    void run(double* out_mean, double* out_std) noexcept {
        const std::size_t windows = rows_ - w_ + 1;
        for (std::size_t r = 0; r + 1 < w_; ++r) note_row(r);
        bool any_stale = true;
        for (std::size_t r = 0; r < windows; ++r) {
            const std::size_t entering = r + w_ - 1;
            note_row(entering);
            double* om = out_mean ? out_mean + r * cols_ + c0_ : nullptr;
            double* os = out_std ? out_std + r * cols_ + c0_ : nullptr;
            if (!any_stale && newest_bad_ < static_cast<std::ptrdiff_t>(r)) [[likely]] {
                const double* in = row(entering);
                const double* old = row(r - 1);
                if constexpr (shifted) {
                    const bool loose = slide_shifted(a_, b_, peak_, shift_, in, old, nc_, count_);
                    // One row has no spread to protect.
                    if (loose && w_ > 1) [[unlikely]]
                        reanchor_loose(r);
                    shifted_outputs(a_, b_, shift_, nc_, count_, divisor_, om, os);
                    if (all_finite(a_, nc_) && all_finite(b_, nc_)) [[likely]] {
                        if (w_ == 1 && os) std::fill_n(os, nc_, nan);
                        continue;
                    }
                } else {
                    slide_sums(sum_, in, old, nc_, count_, om);
                    if (all_finite(sum_, nc_)) [[likely]] continue;
                }
                // A sum left the double range: those columns start afresh.
                any_stale = false;
                for (std::size_t c = 0; c < nc_; ++c) {
                    if (!sums_finite(c)) {
                        rebuild(c, r);
                        if constexpr (shifted) {
                            if (w_ > 1 && sums_finite(c) && column_loose(c) && take(c, r)) {
                                shift_[c] = row(r + w_ - 1)[c];
                                rebuild(c, r);
                            }
                        }
                    }
                    stale_[c] = !sums_finite(c);
                    any_stale |= stale_[c];
                    emit(c, r, om, os);
                }
                continue;
            }
            any_stale = false;
            for (std::size_t c = 0; c < nc_; ++c) {
                const auto start = static_cast<std::ptrdiff_t>(r);
                if (last_nan_[c] >= start || last_pos_inf_[c] >= start || last_neg_inf_[c] >= start) {
                    if (om) om[c] = window_mean_with_non_finite(c, start);
                    if (os) os[c] = nan;
                    stale_[c] = true;
                    any_stale = true;
                    continue;
                }
                if (!stale_[c]) {
                    slide(c, r);
                    stale_[c] = !sums_finite(c);
                }
                if (stale_[c]) {
                    rebuild(c, r);
                    stale_[c] = !sums_finite(c);
                }
                if constexpr (shifted) {
                    if (w_ > 1 && !stale_[c] && column_loose(c) && take(c, r)) [[unlikely]] {
                        shift_[c] = row(r + w_ - 1)[c];
                        rebuild(c, r);
                        stale_[c] = !sums_finite(c);
                    }
                }
                any_stale |= stale_[c];
                emit(c, r, om, os);
            }
        }
    }

private:
    [[nodiscard]] const double* row(std::size_t r) const noexcept { return x_ + r * cols_ + c0_; }

    [[nodiscard]] bool column_loose(std::size_t c) const noexcept {
        return anchor::loose(b_[c], peak_[c], b_[c] - a_[c] * a_[c] / count_, shift_[c] + a_[c] / count_, divisor_);
    }

    // The re-anchoring budget of rolling/anchor.hpp, one per column.
    bool take(std::size_t c, std::size_t r) noexcept {
        if (w_ * anchored_[c] > r + 4 * w_) return false;
        ++anchored_[c];
        return true;
    }

    // The columns of a clean row whose sums fail the test, each summed
    // afresh around its value in the window's newest row.
    void reanchor_loose(std::size_t r) noexcept {
        for (std::size_t c = 0; c < nc_; ++c) {
            if (!std::isfinite(a_[c]) || !std::isfinite(b_[c])) continue;
            if (!column_loose(c) || !take(c, r)) continue;
            shift_[c] = row(r + w_ - 1)[c];
            rebuild(c, r);
        }
    }

    // Each column's shift is its first finite value, 0.0 for a column with
    // none: a column around 1e6 whose first value is missing would otherwise
    // be summed about 0 and lose its low digits in B - A^2/w.  The scan stops
    // at the row where the last column of the block finds its value, the
    // first row for clean data.
    void find_shifts() noexcept {
        bool found[block_cols];
        std::size_t missing = nc_;
        for (std::size_t c = 0; c < nc_; ++c) found[c] = false;
        for (std::size_t r = 0; r < rows_ && missing > 0; ++r) {
            const double* v = row(r);
            for (std::size_t c = 0; c < nc_; ++c) {
                if (found[c] || !std::isfinite(v[c])) continue;
                shift_[c] = v[c];
                found[c] = true;
                --missing;
            }
        }
    }

    void note_row(std::size_t r) noexcept {
        const double* v = row(r);
        if (all_finite(v, nc_)) [[likely]]
            return;
        const auto at = static_cast<std::ptrdiff_t>(r);
        for (std::size_t c = 0; c < nc_; ++c) {
            if (std::isnan(v[c])) last_nan_[c] = at;
            else if (v[c] == inf) last_pos_inf_[c] = at;
            else if (v[c] == -inf) last_neg_inf_[c] = at;
        }
        newest_bad_ = at;
    }

    // The IEEE mean of a window that holds a value that is not finite.
    [[nodiscard]] double window_mean_with_non_finite(std::size_t c, std::ptrdiff_t start) const noexcept {
        if (last_nan_[c] >= start) return nan;
        const bool pos = last_pos_inf_[c] >= start;
        const bool neg = last_neg_inf_[c] >= start;
        if (pos && neg) return nan;
        return pos ? inf : -inf;
    }

    [[nodiscard]] bool sums_finite(std::size_t c) const noexcept {
        if constexpr (shifted) return std::isfinite(a_[c]) && std::isfinite(b_[c]);
        return std::isfinite(sum_[c]);
    }

    // The sums of window r of column c, from 0 and row by row: the arithmetic
    // of the first window.
    void rebuild(std::size_t c, std::size_t r) noexcept {
        double s = 0.0, a = 0.0, b = 0.0, p = 0.0;
        for (std::size_t t = r; t < r + w_; ++t) {
            const double v = row(t)[c];
            if constexpr (shifted) {
                const double d = v - shift_[c];
                a += d;
                b += d * d;
                p = std::max(p, d * d);
            } else {
                s += v;
            }
        }
        sum_[c] = s;
        a_[c] = a;
        b_[c] = b;
        peak_[c] = p;
    }

    void slide(std::size_t c, std::size_t r) noexcept {
        const double in = row(r + w_ - 1)[c];
        const double old = row(r - 1)[c];
        if constexpr (shifted) {
            const double dn = in - shift_[c];
            const double dout = old - shift_[c];
            a_[c] = (dn - dout) + a_[c];
            b_[c] = (dn * dn - dout * dout) + b_[c];
            peak_[c] = std::max(peak_[c], dn * dn);
        } else {
            sum_[c] = sum_[c] + (in - old);
        }
    }

    void emit(std::size_t c, std::size_t /*r*/, double* om, double* os) const noexcept {
        if constexpr (shifted) {
            if (om) om[c] = shift_[c] + a_[c] / count_;
            if (os) os[c] = w_ == 1 ? nan : spread(a_[c], b_[c], count_, divisor_);
        } else {
            if (om) om[c] = sum_[c] / count_;
        }
    }

    const double* x_;
    std::size_t rows_, cols_, c0_, nc_, w_;
    double count_, divisor_;
    double sum_[block_cols] = {};
    double a_[block_cols] = {};
    double b_[block_cols] = {};
    double shift_[block_cols] = {};
    double peak_[block_cols] = {};
    std::size_t anchored_[block_cols] = {};
    std::ptrdiff_t last_nan_[block_cols];
    std::ptrdiff_t last_pos_inf_[block_cols];
    std::ptrdiff_t last_neg_inf_[block_cols];
    bool stale_[block_cols];
    std::ptrdiff_t newest_bad_ = -1;
};

struct Prepared {
    std::size_t windows = 0;
    bool compute = false;
};

// The checks in their fixed order: window, then (only when there is a
// window to compute) the layout.
Outcome<Prepared> prepare(const Array2& x, std::uint64_t window) {
    if (window == 0) return value_error("window must be >= 1");
    if (x.rows < window) return Prepared{0, false};
    if (x.cols > 0 && !x.c_contiguous) return value_error("array must be contiguous");
    return Prepared{x.rows - window + 1, x.cols > 0};
}

template <Kind K>
void run_all(const Array2& x, std::size_t window, double* out_mean, double* out_std) {
    // The kernel reads the rows as runs of doubles; a buffer that is not
    // aligned for doubles is copied once.
    const double* data = reinterpret_cast<const double*>(x.data);
    std::vector<double> aligned;
    if (reinterpret_cast<std::uintptr_t>(x.data) % alignof(double) != 0) {
        aligned.resize(x.rows * x.cols);
        std::memcpy(aligned.data(), x.data, aligned.size() * sizeof(double));
        data = aligned.data();
    }
    for (std::size_t c0 = 0; c0 < x.cols; c0 += block_cols) {
        auto block = std::make_unique<ColumnBlock<K>>(data, x.rows, x.cols, c0, std::min(block_cols, x.cols - c0),
                                                      window);
        block->run(out_mean, out_std);
    }
}

}  // namespace

Outcome<Matrix> rolling_mean_axis0(const Array2& x, std::uint64_t window) {
    Outcome<Prepared> p = prepare(x, window);
    if (!p) return p.failure();
    Matrix m{p->windows, x.cols, std::vector<double>(p->windows * x.cols)};
    if (p->compute) run_all<Kind::mean>(x, window, m.data.data(), nullptr);
    return m;
}

Outcome<Matrix> rolling_std_axis0(const Array2& x, std::uint64_t window) {
    Outcome<Prepared> p = prepare(x, window);
    if (!p) return p.failure();
    Matrix m{p->windows, x.cols, std::vector<double>(p->windows * x.cols)};
    if (p->compute) run_all<Kind::std_dev>(x, window, nullptr, m.data.data());
    return m;
}

Outcome<std::tuple<Matrix, Matrix>> rolling_mean_std_axis0(const Array2& x, std::uint64_t window) {
    Outcome<Prepared> p = prepare(x, window);
    if (!p) return p.failure();
    Matrix mean{p->windows, x.cols, std::vector<double>(p->windows * x.cols)};
    Matrix sd{p->windows, x.cols, std::vector<double>(p->windows * x.cols)};
    if (p->compute) run_all<Kind::both>(x, window, mean.data.data(), sd.data.data());
    return std::tuple<Matrix, Matrix>(std::move(mean), std::move(sd));
}

}  // namespace tarnel::rolling
