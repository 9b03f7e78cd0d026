// Quantiles and robust estimators: percentiles, quartiles, medians, MADs,
// trimmed and winsorized means, and robust scales and locations.
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/quantile/quantiles.hpp"
#include "kernels/robust/robust.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace q = quantile;
namespace r = robust;

std::span<const FunctionRow> quantiles() {
    static const FunctionRow table[] = {
        row<"percentile_np(a, q)", q::percentile>(
            14, "Percentile q (0 to 100) by linear interpolation between order statistics; NaN if any NaN."),
        row<"iqr_np(a)", q::quartiles>(15, "Quartiles and inter-quartile range as (q1, q3, q3 - q1)."),
        row<"iqr_width_np(a)", q::quartile_width>(16, "Inter-quartile range q3 - q1; 0.0 for a single value."),
        row<"mad_np(a)", q::mad>(17, "Median absolute deviation from the median, unscaled."),
        row<"trimmed_mean_np(a, proportion_to_cut)", r::trimmed_mean>(
            18, "Mean after cutting proportion_to_cut of the sorted values from each end."),
        row<"median_np(a)", q::median>(19, "Median; NaN if any NaN."),
        row<"iqr_robust_np(a)", q::iqr_strict>(20, "Inter-quartile range q3 - q1; NaN below two values."),
        row<"winsorized_mean_np(a, lower_percentile, upper_percentile)", r::winsorized_mean>(
            21, "Mean after clipping the values to the given percentiles (0 to 100)."),
        row<"trimmed_std_np(a, proportion_to_cut)", r::trimmed_std>(
            22, "Sample standard deviation (ddof=1) of the trimmed values."),
        row<"mad_std_np(a)", r::mad_std>(23, "MAD scaled to a standard deviation (x 1.482602218505602)."),
        row<"biweight_midvariance_np(a, c=None)", r::biweight_midvariance>(
            24, "Biweight midvariance with tuning constant c (default 9.0)."),
        row<"qn_scale_np(a)", r::qn_scale>(25, "Qn scale: first quartile of the pairwise absolute differences x 2.2219."),
        row<"huber_location_np(a, k=None, max_iter=None)", r::huber_location>(
            26, "Huber M-estimate of location (default k=1.345, max_iter=30) with MAD scale."),
        row<"median_skipna_np(a)", q::median_finite>(27, "Median of the finite values."),
        row<"mad_skipna_np(a)", q::mad_finite>(28, "Median absolute deviation of the finite values."),
        row<"trimmed_mean_skipna_np(a, proportion_to_cut)", r::trimmed_mean_finite>(
            29, "Trimmed mean of the finite values."),
        row<"iqr_skipna_np(a)", q::iqr_finite>(30, "Inter-quartile range of the finite values; NaN below two."),
    };
    return table;
}

}  // namespace tarnel::rows
