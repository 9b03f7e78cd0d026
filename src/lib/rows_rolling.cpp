// Rolling moments: full-window mean, variance, standard deviation and z-score,
// their NaN-skipping same-length variants, and the exponentially weighted mean.
#include "lib/rolling.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace r = rolling_api;

std::span<const FunctionRow> rolling() {
    static const FunctionRow table[] = {
        row<"rolling_mean_np(a, window)", r::mean>(36, "Mean of every full window (length n - window + 1)."),
        row<"rolling_var_np(a, window)", r::var>(37, "Sample variance (ddof=1) of every full window."),
        row<"rolling_std_np(a, window)", r::std_dev>(38, "Sample standard deviation (ddof=1) of every full window."),
        row<"rolling_mean_std_np(a, window)", r::mean_std>(
            39, "Means and sample standard deviations (ddof=1) of every full window, as a tuple."),
        row<"rolling_zscore_np(a, window)", r::zscore>(
            40, "Z-score of the oldest value of every full window against that window (ddof=1)."),
        row<"rolling_mean_nan_np(a, window)", r::mean_nan>(
            44, "Mean of the non-NaN values of the trailing window at each position (length n)."),
        row<"rolling_std_nan_np(a, window)", r::std_nan>(
            45, "Sample standard deviation (ddof=1) of the non-NaN values of the trailing window at each position."),
        row<"rolling_zscore_nan_np(a, window)", r::zscore_nan>(
            46, "Z-score of each value against the non-NaN values of its trailing window (ddof=1)."),
        row<"ewma_np(a, alpha)", r::ewma>(47, "Exponentially weighted moving average with smoothing factor alpha."),
    };
    return table;
}

}  // namespace tarnel::rows
