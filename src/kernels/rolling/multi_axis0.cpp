/*
 * Computes the fused rolling statistics down each column of a 2-D array and returns one matrix per
 * requested statistic, in the caller's order, with one row per window position and one column per
 * input column. Options and statistic names are validated first. Matrices with 16 or more columns
 * go to fused_columns in one call. Narrower ones are processed one column at a time through
 * fused_windows, and the results are scattered back with stride cols. A statistic listed more than
 * once shares one buffer.
 */
#include "kernels/rolling/multi_axis0.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "kernels/rolling/multi.hpp"

namespace tarnel::rolling {

Outcome<TupleOf<Matrix>> rolling_multi_axis0(const Array2& x, std::uint64_t window,
                                             std::optional<std::uint64_t> min_periods, std::string_view alignment,
                                             std::string_view nan_policy,
                                             std::optional<std::vector<std::string_view>> stats) {
    const std::size_t rows = x.rows;
    const std::size_t cols = x.cols;
    // Only a non-empty array has to be C-contiguous; an array with zero rows or columns passes
    // with any layout.
    if (rows > 0 && cols > 0 && !x.c_contiguous) return value_error("Array must be contiguous");
    Outcome<MultiConfig> cfg = multi_config(window, min_periods, alignment, nan_policy);
    if (!cfg) return cfg.failure();
    Outcome<std::vector<Stat>> order = select_stats(stats);
    if (!order) return order.failure();

    const std::size_t len = multi_output_length(rows, *cfg);
    std::array<std::vector<double>, stat_count> buffers;  // len * cols each, row-major
    std::array<std::vector<double>, stat_count> column_out;
    MultiOutputs out{};
    for (const Stat s : *order) {
        const auto at = static_cast<std::size_t>(s);
        // A non-null slot means this statistic was already allocated, so duplicates in the list
        // allocate only once.
        if (out[at]) continue;
        buffers[at].assign(len * cols, 0.0);
        column_out[at].assign(len, 0.0);
        out[at] = column_out[at].data();
    }
    if (len > 0 && cols >= 16) {
        MultiOutputs rows_out{};
        // Here out serves only as the mask of selected statistics; the kernel writes straight into
        // the full row-major buffers.
        for (std::size_t at = 0; at < stat_count; ++at) rows_out[at] = out[at] ? buffers[at].data() : nullptr;
        // The kernel reads rows as runs of doubles; a buffer that is not
        // aligned for doubles is copied once.
        const double* data = reinterpret_cast<const double*>(x.data);
        std::vector<double> aligned;
        if (reinterpret_cast<std::uintptr_t>(x.data) % alignof(double) != 0) {
            aligned.resize(rows * cols);
            std::memcpy(aligned.data(), x.data, aligned.size() * sizeof(double));
            data = aligned.data();
        }
        fused_columns(data, rows, cols, *cfg, rows_out);
    } else if (len > 0 && cols > 0) {
        // Too few columns to fill the lanes: each column is copied into one
        // run and its windows go side by side instead.
        std::vector<double> series(rows);
        for (std::size_t c = 0; c < cols; ++c) {
            for (std::size_t r = 0; r < rows; ++r) series[r] = x(r, c);
            for (std::size_t at = 0; at < stat_count; ++at)
                if (out[at]) std::fill(column_out[at].begin(), column_out[at].end(), 0.0);
            fused_windows(series, *cfg, out);
            for (std::size_t at = 0; at < stat_count; ++at) {
                if (!out[at]) continue;
                double* dst = buffers[at].data() + c;
                // Window t of column c lands at index t * cols + c; for example, with 3 columns, c
                // = 1 and t = 2 give index 7.
                for (std::size_t t = 0; t < len; ++t) dst[t * cols] = column_out[at][t];
            }
        }
    }

    // No window position gives an empty (0, 0) matrix.
    const std::size_t out_cols = len == 0 ? 0 : cols;
    std::array<std::size_t, stat_count> remaining{};
    // These occurrence counts let the last use of a statistic take its buffer; for the order mean,
    // std, mean, the first mean is copied and the second is moved.
    for (const Stat s : *order) ++remaining[static_cast<std::size_t>(s)];
    TupleOf<Matrix> result;
    result.items.reserve(order->size());
    for (const Stat s : *order) {
        const auto at = static_cast<std::size_t>(s);
        Matrix m{len, out_cols, {}};
        if (--remaining[at] == 0) m.data = std::move(buffers[at]);
        else m.data = buffers[at];
        result.items.push_back(std::move(m));
    }
    return result;
}

}  // namespace tarnel::rolling
