#include "infer/var_ci.hpp"

#include <cmath>

#include "infer/common.hpp"

namespace tarnel::infer {

double chi2_quantile_by_bisection(double df, double p) {
    if (std::isnan(p) || std::isnan(df)) return nan;
    if (p <= 0.0) return 0.0;
    if (p >= 1.0) return inf;
    double low = -2.0;
    double high = 2.0;
    // The distribution function is 0 on the negative axis, so `low` never
    // moves; `high` reaches +inf after about 1024 doublings at the most, where
    // the distribution function is 1 >= p.
    while (chi2_cdf(df, low) > p) low *= 2.0;
    while (chi2_cdf(df, high) < p) high *= 2.0;
    for (int halving = 0; halving < 16; ++halving) {
        const double mid = (low + high) / 2.0;
        if (chi2_cdf(df, mid) >= p)
            high = mid;
        else
            low = mid;
    }
    return (low + high) / 2.0;
}

Outcome<VarianceInterval> var_ci(std::span<const double> x, double confidence) {
    if (x.size() < 2) return value_error("var_ci requires n >= 2");
    if (!(confidence > 0.0 && confidence < 1.0)) return value_error("confidence must be in (0, 1)");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const SampleMoments m = sample_moments(x);
    const double s2 = m.variance();
    if (s2 <= 0.0) return value_error("sample variance is zero");
    const double df = static_cast<double>(x.size() - 1);
    const double a = (1.0 - confidence) / 2.0;
    const double chi2_lo = chi2_quantile_by_bisection(df, a);
    const double chi2_hi = chi2_quantile_by_bisection(df, 1.0 - a);
    const double lower = s2 * df / chi2_hi;
    const double upper = s2 * df / chi2_lo;
    using N = Field<double>;
    return record(N{"variance", s2}, N{"ci_lower", lower}, N{"ci_upper", upper}, N{"df", df},
                  N{"std", std::sqrt(s2)}, N{"std_ci_lower", std::sqrt(lower)}, N{"std_ci_upper", std::sqrt(upper)});
}

}  // namespace tarnel::infer
