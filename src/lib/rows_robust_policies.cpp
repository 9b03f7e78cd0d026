// Robust fitting and scoring under a configurable policy, the class that holds
// a parsed policy, and the rolling median.
#include "kernels/robust/policies.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::method;
using frame::row;
namespace r = robust;

std::span<const FunctionRow> robust_policies() {
    static const FunctionRow table[] = {
        row<"robust_fit(x, location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
            "mad_consistent=True)",
            r::robust_fit>(31, "Compute robust location and scale - OPTIMIZED"),
        row<"robust_score(x, location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
            "mad_consistent=True)",
            r::robust_score>(32, "Compute robust z-scores - OPTIMIZED"),
        row<"rolling_median(x, window)", r::rolling_median>(33, "Rolling median with adaptive algorithm - OPTIMIZED"),
    };
    return table;
}

std::span<const ClassRow> robust_policy_classes() {
    static const FunctionRow methods[] = {
        method<"fit($self, x)", r::estimator_fit>(
            "Fit robust location and scale - OPTIMIZED\n\nZero string operations - uses pre-built enum config."),
        method<"score($self, x)", r::estimator_score>(
            "Compute robust z-scores - OPTIMIZED\n\nZero string operations - uses pre-built enum config."),
    };
    static const ClassRow classes[] = {
        frame::class_row<"__new__(location=\"median\", scale=\"mad\", c=1.345, trim=0.1, max_iter=50, tol=1e-6, "
                         "mad_consistent=True)",
                         r::make_robust_estimator, r::describe_robust_estimator>(
            30, "tarnel_stats.RobustStats",
            "Robust statistics estimator with configurable policies - OPTIMIZED\n\n"
            "Location: 'median', 'trimmed_mean' (cutting `trim` from each end) or 'huber' (tuning constant `c`,\n"
            "at most `max_iter` steps, stopping when a step is below `tol` times the scale).\n"
            "Scale: 'mad' (normal-consistent when `mad_consistent`), 'iqr' or 'qn'.\n\n"
            "The configuration is parsed once at construction and stored as enums: fit() and score() do no\n"
            "string operations.",
            methods),
    };
    return classes;
}

}  // namespace tarnel::rows
