// Pairwise covariance and correlation of two series, and the one-pass
// mean and variance.
#include "lib/pairwise.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace p = pairwise;

std::span<const FunctionRow> pairwise() {
    static const FunctionRow table[] = {
        row<"cov_np(x, y)", p::cov>(64, "Sample covariance (ddof=1) of two series; NaN if either holds a NaN."),
        row<"corr_np(x, y)", p::corr>(65, "Pearson correlation of two series; NaN if either holds a NaN."),
        row<"welford_np(a)", p::welford>(
            82, "One-pass mean and sample variance (ddof=1) of the values that are not NaN: (mean, var, count)."),
        row<"cov_nan_np(x, y)", p::cov_complete_pairs>(
            83, "Sample covariance (ddof=1) over the pairs where neither value is NaN."),
        row<"corr_nan_np(x, y)", p::corr_complete_pairs>(
            84, "Pearson correlation over the pairs where neither value is NaN."),
        row<"cov_skipna(x, y)", p::cov_complete_pairs>(
            87, "Sample covariance (ddof=1) over the pairs where neither value is NaN."),
        row<"corr_skipna(x, y)", p::corr_complete_pairs>(
            88, "Pearson correlation over the pairs where neither value is NaN."),
    };
    return table;
}

}  // namespace tarnel::rows
