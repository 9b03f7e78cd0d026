// Moments: whole-array mean, variance, standard deviation, z-scores, skewness,
// kurtosis and the axis means.
#include "lib/moments.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace m = moments;

std::span<const FunctionRow> moments() {
    static const FunctionRow table[] = {
        row<"mean_np(a)", m::mean>(1, "Arithmetic mean; NaN propagates."),
        row<"mean_skipna_np(a)", m::mean_skipna>(2, "Mean of the values that are not NaN."),
        row<"mean_nan_np(a)", m::mean_skipna>(3, "Mean of the values that are not NaN."),
        row<"var_np(a)", m::variance>(4, "Sample variance (ddof=1); NaN propagates."),
        row<"var_skipna_np(a)", m::variance_skipna>(5, "Sample variance (ddof=1) of the values that are not NaN."),
        row<"var_nan_np(a)", m::variance_skipna>(6, "Sample variance (ddof=1) of the values that are not NaN."),
        row<"std_np(a)", m::std_dev>(7, "Sample standard deviation (ddof=1); NaN propagates."),
        row<"std_skipna_np(a)", m::std_dev_skipna>(8, "Sample standard deviation (ddof=1) ignoring NaN."),
        row<"std_nan_np(a)", m::std_dev_skipna>(9, "Sample standard deviation (ddof=1) ignoring NaN."),
        row<"zscore_np(a)", m::zscore>(10, "Z-scores (ddof=1); all NaN when the spread is zero or undefined."),
        row<"zscore_skipna_np(a)", m::zscore_skipna>(11, "Z-scores over the values that are not NaN."),
        row<"skew_np(a)", m::skewness>(12, "Biased Fisher-Pearson skewness g1."),
        row<"kurtosis_np(a)", m::excess_kurtosis>(13, "Biased excess kurtosis g2."),
        row<"mean_axis_np(x, axis, skipna=None)", m::mean_along_axis>(
            34, "Mean of a 1-D array (axis 0) or of each column (axis 0) or row (axis 1) of a 2-D array."),
        row<"mean_over_last_axis_dyn_np(arr)", m::mean_over_last_axis>(
            35, "Mean over the last axis of an array of any rank, flattened over the leading axes."),
    };
    return table;
}

}  // namespace tarnel::rows
