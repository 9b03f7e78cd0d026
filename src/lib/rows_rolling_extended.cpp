// The fused rolling engine, rolling order statistics and counters, rolling pairwise statistics
// and rolling autocorrelation.
#include "kernels/rolling/axis0.hpp"
#include "kernels/rolling/multi.hpp"
#include "kernels/rolling/multi_axis0.hpp"
#include "kernels/rolling/pairwise.hpp"
#include "kernels/tsa/rolling.hpp"
#include "kernels/tsa/rolling_autocorr.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace r = rolling;

std::span<const FunctionRow> rolling_extended() {
    static const FunctionRow table[] = {
        row<"rolling_mean_std_axis0_np(x, window)", r::rolling_mean_std_axis0>(
            41, "Means and sample standard deviations (ddof=1) of every full trailing window of each column."),
        row<"rolling_mean_axis0_np(x, window)", r::rolling_mean_axis0>(
            42, "Mean of every full trailing window of each column."),
        row<"rolling_std_axis0_np(x, window)", r::rolling_std_axis0>(
            43, "Sample standard deviation (ddof=1) of every full trailing window of each column."),
        row<"rolling_multi_np(x, window, min_periods=None, alignment=\"trailing\", nan_policy=\"propagate\", "
            "stats=None)",
            r::rolling_multi>(
            48,
            "Unified fused rolling statistics function (1D).\n\n"
            "stats: any of \"mean\", \"std\", \"var\", \"count\", \"min\", \"max\" (default [\"mean\"]); the result\n"
            "is a tuple with one array per entry, in the order given."),
        row<"rolling_multi_axis0_np(x, window, min_periods=None, alignment=\"trailing\", nan_policy=\"propagate\", "
            "stats=None)",
            r::rolling_multi_axis0>(
            49,
            "Unified fused rolling statistics function (2D axis=0).\n\n"
            "Each column of a row-major 2-D array is rolled down its rows; one 2-D array per entry of stats."),
        row<"rolling_cov_np(x, y, window)", r::rolling_cov>(
            80, "Sample covariance (ddof=1) of every full window; NaN for windows holding a NaN."),
        row<"rolling_corr_np(x, y, window)", r::rolling_corr>(
            81, "Pearson correlation of every full window; NaN for windows holding a NaN."),
        row<"rolling_cov_nan_np(x, y, window)", r::rolling_cov_complete>(
            85, "Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."),
        row<"rolling_corr_nan_np(x, y, window)", r::rolling_corr_complete>(
            86, "Pearson correlation of every full window; NaN for windows that contain a NaN."),
        row<"rolling_cov_skipna(x, y, window)", r::rolling_cov_complete>(
            89, "Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."),
        row<"rolling_corr_skipna(x, y, window)", r::rolling_corr_complete>(
            90, "Pearson correlation of every full window; NaN for windows that contain a NaN."),
        row<"rolling_beta_skipna(x, y, window)", r::rolling_beta>(
            91, "Regression slope cov(x, y) / var(x) over the pairs of each window without a NaN."),
        row<"rolling_linreg_skipna(x, y, window)", r::rolling_linreg>(
            92, "Least-squares line y = intercept + slope * x over the pairs of each window without a NaN: "
                "(slopes, intercepts)."),
        row<"rolling_autocorr(x, lag=1, window=50)", tsa::rolling_autocorr>(
            165, "Rolling autocorrelation over a sliding window.\n\n"
                 "Each window is centred on its own mean; the lagged products over the sum of squares."),
        row<"rolling_correlation(x, y, window=50)", tsa::rolling_correlation>(
            166, "Rolling correlation between two series\n\nEach window evaluated from its own values (not clamped)."),
        row<"rolling_autocorr_multi(x, lags, window=50)", tsa::rolling_autocorr_multi>(
            167, "Rolling autocorrelation at multiple lags\n\nOne column per lag, in the order given."),
        row<"rolling_min(x, window=20)", tsa::rolling_min>(
            168, "Rolling minimum using monotonic deque (O(1) amortized)\n\n"
                 "Python signature:\n    rolling_min(x, window=20)"),
        row<"rolling_max(x, window=20)", tsa::rolling_max>(
            169, "Rolling maximum using monotonic deque (O(1) amortized)\n\n"
                 "Python signature:\n    rolling_max(x, window=20)"),
        row<"rolling_range(x, window=20)", tsa::rolling_range>(
            170, "Rolling range (max - min) using two monotonic deques\n\n"
                 "Python signature:\n    rolling_range(x, window=20)"),
        row<"rolling_cv(x, window=20)", tsa::rolling_cv>(
            171, "Rolling coefficient of variation (std / mean) using Welford\n\n"
                 "Python signature:\n    rolling_cv(x, window=20)"),
        row<"rolling_count_above(x, threshold=0.0, window=20)", tsa::rolling_count_above>(
            172, "Rolling count of values above threshold (O(1) updates)\n\n"
                 "Python signature:\n    rolling_count_above(x, threshold=0.0, window=20)"),
        row<"rolling_pct_above(x, threshold=0.0, window=20)", tsa::rolling_pct_above>(
            173, "Rolling percent above threshold (O(1) updates)\n\n"
                 "Python signature:\n    rolling_pct_above(x, threshold=0.0, window=20)"),
    };
    return table;
}

}  // namespace tarnel::rows
