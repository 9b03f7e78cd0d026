// Element-wise transforms: outlier masks, scaling, winsorizing, differences, cumulative sums, bins.
#include "kernels/transform/transforms.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace t = transform;

std::span<const FunctionRow> transforms() {
    static const FunctionRow table[] = {
        row<"iqr_outliers_np(a, k=1.5)", t::iqr_outliers>(
            50, "Boolean mask of values below q1 - k*IQR or above q3 + k*IQR; all False if any NaN."),
        row<"zscore_outliers_np(a, threshold=3.0)", t::zscore_outliers>(
            51, "Boolean mask of values whose |z-score| (ddof=1) exceeds threshold."),
        row<"minmax_scale_np(a)", t::minmax_scale>(
            52, "Scale to [0, 1] as (a - min) / (max - min); returns (scaled, min, max)."),
        row<"robust_scale_np(a, scale_factor)", t::robust_scale>(
            53, "Scale as (a - median) / (scale_factor * MAD); returns (scaled, median, MAD)."),
        row<"winsorize_np(a, lower_q, upper_q)", t::winsorize>(
            54, "Clip to the lower_q and upper_q quantiles (fractions in [0, 1])."),
        row<"winsorize_clip_np(a, lower, upper)", t::winsorize_clip>(55, "Clip to the bounds lower and upper."),
        row<"diff_np(a, periods=1)", t::diff>(
            56, "a[i] - a[i - periods], NaN where there is no earlier value; same length as a."),
        row<"pct_change_np(a, periods)", t::pct_change>(
            57, "(a[i] - b) / b with b = a[i - periods]; NaN where b is missing or zero."),
        row<"cumsum_np(a)", t::cumsum>(58, "Cumulative sum."),
        row<"cummean_np(a)", t::cummean>(59, "Cumulative mean."),
        row<"ecdf_np(a)", t::ecdf>(60, "Empirical distribution function as (sorted values, (i + 1) / n)."),
        row<"quantile_bins_np(a, n_bins)", t::quantile_bins>(
            61, "Equal-count bin number (0 to n_bins - 1) of each value, as int64."),
        row<"sign_mask_np(a)", t::sign_mask>(62, "Sign of each value (-1, 0, +1) as int8; NaN gives 0."),
        row<"demean_with_signs_np(a)", t::demean_with_signs>(
            63, "Deviations from the mean and their signs: (a - mean, int8 signs)."),
        row<"pad_nan_np(n)", t::pad_nan>(206, "Array of n NaN values."),
    };
    return table;
}

}  // namespace tarnel::rows
