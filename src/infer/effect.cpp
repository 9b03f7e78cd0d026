/*
 * Computes standardised mean differences (Cohen's d and Hedges' g) from per-sample means and
 * compensated variances, and the odds ratio of a 2x2 table with a normal interval on its
 * logarithm.
 */
#include "infer/effect.hpp"

#include <cmath>

#include "infer/common.hpp"
#include "infer/ranks.hpp"

namespace tarnel::infer {

namespace {

// Sample variance with the compensated sum of squares; exactly 0 for constant
// data, whose inexact mean would otherwise leave a tiny positive variance and
// turn a zero spread into an enormous d.
struct MeanVariance {
    double mean;
    double variance;
};
MeanVariance mean_variance(std::span<const double> x) noexcept {
    const SampleMoments m = sample_moments(x);
    return {m.mean, is_constant(x) ? 0.0 : m.variance()};
}

double standardised_difference(std::span<const double> x, std::span<const double> y, bool pooled) noexcept {
    const double nx = static_cast<double>(x.size());
    const double ny = static_cast<double>(y.size());
    const MeanVariance mx = mean_variance(x);
    const MeanVariance my = mean_variance(y);
    // Pooled weights each variance by its degrees of freedom, while the other form averages the
    // two equally. For example nx = 3, ny = 5 and variances 2 and 4 give (4*4 + 2*2)/6 = 3.33
    // pooled, against 3 plain.
    const double v = pooled ? ((ny - 1.0) * my.variance + (nx - 1.0) * mx.variance) / (nx + ny - 2.0)
                            : (my.variance + mx.variance) * 0.5;
    // A zero spread gives 0 even when the means differ, so constant samples never produce an
    // infinite d.
    if (v == 0.0) return 0.0;
    return (mx.mean - my.mean) / std::sqrt(v);
}

std::optional<Failure> check_samples(std::span<const double> x, std::span<const double> y, const char* size_message) {
    if (auto f = reject_non_finite(x, "x")) return f;
    if (auto f = reject_non_finite(y, "y")) return f;
    // Finiteness is checked before sizes, so a non-finite value is reported ahead of a too-short
    // sample; each variance needs n >= 2.
    if (x.size() <= 1 || y.size() <= 1) return value_error(size_message);
    return std::nullopt;
}

}  // namespace

Outcome<double> cohens_d(std::span<const double> x, std::span<const double> y, bool pooled) {
    if (auto f = check_samples(x, y, "cohens_d requires n>=2 for both samples")) return *std::move(f);
    return standardised_difference(x, y, pooled);
}

Outcome<double> hedges_g(std::span<const double> x, std::span<const double> y, bool pooled) {
    if (auto f = check_samples(x, y, "hedges_g requires n>=2 for both samples")) return *std::move(f);
    const double d = standardised_difference(x, y, pooled);
    const double df = static_cast<double>(x.size() + y.size() - 2);
    // For example nx = ny = 5: df = 8, and the factor is 1 - 3/31 = 0.903.
    return (1.0 - 3.0 / (4.0 * df - 1.0)) * d;
}

Outcome<OddsRatio> odds_ratio(const Array2& table, double confidence) {
    if (table.rows != 2 || table.cols != 2) return value_error("table must be a 2x2 array");
    if (!(confidence > 0.0 && confidence < 1.0)) return value_error("confidence must be in (0, 1)");
    constexpr auto item = static_cast<std::ptrdiff_t>(sizeof(double));
    // Strides are in bytes: one double between columns and two between rows, which is a
    // C-contiguous 2x2.
    if (table.col_stride != item || table.row_stride != 2 * item) return value_error("table must be C-contiguous");
    double a = table(0, 0), b = table(0, 1), c = table(1, 0), d = table(1, 1);
    // NaN and infinities are not refused here: they flow into the results.
    if (a < 0.0 || b < 0.0 || c < 0.0 || d < 0.0) return value_error("table entries must be non-negative");
    // For example [[3, 0], [1, 4]] becomes [[3.5, 0.5], [1.5, 4.5]], ratio 15.75/0.75 = 21; [[10,
    // 5], [2, 8]] has no zero and keeps 80/10 = 8.
    if (a == 0.0 || b == 0.0 || c == 0.0 || d == 0.0) {
        // Haldane-Anscombe: keeps the ratio and its standard error finite.
        a += 0.5;
        b += 0.5;
        c += 0.5;
        d += 0.5;
    }
    const double ratio = a * d / (b * c);
    const double log_ratio = std::log(ratio);
    const double se = std::sqrt(1.0 / a + 1.0 / b + 1.0 / c + 1.0 / d);
    // q cuts off (1 - confidence)/2 in the upper tail; the interval is symmetric on the log scale
    // and then exponentiated back.
    const double q = normal_upper_quantile((1.0 - confidence) / 2.0);
    return record(Field<double>{"odds_ratio", ratio}, Field<double>{"log_odds_ratio", log_ratio},
                  Field<double>{"ci_lower", std::exp(log_ratio - q * se)},
                  Field<double>{"ci_upper", std::exp(q * se + log_ratio)}, Field<double>{"se", se});
}

}  // namespace tarnel::infer
