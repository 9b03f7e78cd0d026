#include "infer/var_ci.hpp"

#include <cmath>

#include "infer/common.hpp"

namespace tarnel::infer {

Outcome<VarianceInterval> var_ci(std::span<const double> x, double confidence) {
    if (x.size() < 2) return value_error("var_ci requires n >= 2");
    if (!(confidence > 0.0 && confidence < 1.0)) return value_error("confidence must be in (0, 1)");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const SampleMoments m = sample_moments(x);
    const double s2 = m.variance();
    if (s2 <= 0.0) return value_error("sample variance is zero");
    const double df = static_cast<double>(x.size() - 1);
    const double a = (1.0 - confidence) / 2.0;
    // Each bound from the tail it cuts off: the upper chi-square quantile is
    // the complement's quantile at a, not the quantile at 1 - a.
    const double chi2_lo = chi2_quantile(df, a);
    const double chi2_hi = chi2_upper_quantile(df, a);
    const double lower = s2 * df / chi2_hi;
    const double upper = s2 * df / chi2_lo;
    using N = Field<double>;
    return record(N{"variance", s2}, N{"ci_lower", lower}, N{"ci_upper", upper}, N{"df", df},
                  N{"std", std::sqrt(s2)}, N{"std_ci_lower", std::sqrt(lower)}, N{"std_ci_upper", std::sqrt(upper)});
}

}  // namespace tarnel::infer
