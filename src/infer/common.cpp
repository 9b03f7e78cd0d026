#include "infer/common.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/sums.hpp"

namespace tarnel::infer {

std::string non_finite_message(std::string_view name) {
    std::string text(name);
    text += " contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    return text;
}

bool all_finite(std::span<const double> x) noexcept {
    // v - v is 0 for a finite v and NaN for NaN or an infinity; the flags are
    // or-ed without a branch so the loop runs on packed compares.
    unsigned bad = 0;
    for (const double v : x) {
        const double d = v - v;
        bad |= static_cast<unsigned>(d != d);
    }
    return bad == 0;
}

std::optional<Failure> reject_non_finite(std::span<const double> x, std::string_view name) {
    if (all_finite(x)) return std::nullopt;
    return value_error(non_finite_message(name));
}

Outcome<Alternative> parse_alternative(std::string_view text) {
    if (text == "two-sided" || text == "two_sided") return Alternative::two_sided;
    if (text == "less") return Alternative::less;
    if (text == "greater") return Alternative::greater;
    return value_error(alternative_message);
}

double sample_mean(std::span<const double> x) noexcept {
    return sums::sequential_sum(x) / static_cast<double>(x.size());
}

SampleMoments sample_moments(std::span<const double> x) noexcept {
    SampleMoments m;
    m.n = x.size();
    m.sum = sums::sequential_sum(x);
    m.mean = m.sum / static_cast<double>(m.n);
    m.ss = sums::compensated_squared_deviations(x, m.mean);
    return m;
}

double student_t_pvalue(double t, double df, Alternative alternative) {
    const double f = student_t_cdf(df, t);
    double p = nan;
    switch (alternative) {
        case Alternative::two_sided: p = f < 0.5 ? 2.0 * f : 2.0 * (1.0 - f); break;
        case Alternative::less: p = f; break;
        case Alternative::greater: p = 1.0 - f; break;
    }
    return clamp_probability(p);
}

double normal_cdf(double z) noexcept { return 0.5 * special::erfc(-z / 1.4142135623730951); }
double normal_sf(double z) noexcept { return 0.5 * special::erfc(z / 1.4142135623730951); }

double normal_pvalue(double z, Alternative alternative) noexcept {
    double p = nan;
    switch (alternative) {
        case Alternative::two_sided: p = 2.0 * normal_sf(std::fabs(z)); break;
        case Alternative::less: p = normal_cdf(z); break;
        case Alternative::greater: p = normal_sf(z); break;
    }
    return clamp_probability(p);
}

double chi2_upper_pvalue(double df, double x) { return clamp_probability(1.0 - chi2_cdf(df, x)); }

double f_upper_pvalue(double df1, double df2, double x) { return clamp_probability(1.0 - f_cdf(df1, df2, x)); }

std::string fixed6(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0.0 ? "inf" : "-inf";
    // The widest finite double needs 309 digits before the point.
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.6f", v);
    if (written < 0) return "nan";
    return std::string(buffer, static_cast<std::size_t>(written) < sizeof buffer ? static_cast<std::size_t>(written) : sizeof buffer - 1);
}

}  // namespace tarnel::infer
