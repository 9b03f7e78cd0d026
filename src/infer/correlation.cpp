/*
 * Builds the centred sums of two paired series, taking them again over power-of-two scaled data
 * when they leave the normal range. The sums give r, and r gives a t statistic on n - 2 degrees of
 * freedom. Pearson works on the data and Spearman on their average ranks. Both refuse mismatched
 * lengths, fewer than three values, non-finite data and zero spread.
 */
#include "infer/correlation.hpp"

#include <cmath>
#include <vector>

#include "core/unit_scale.hpp"
#include "infer/common.hpp"
#include "infer/ranks.hpp"

namespace tarnel::infer {

namespace {

CentredSums plain_centred_sums(std::span<const double> x, std::span<const double> y) noexcept {
    const std::size_t n = x.size();
    const double* xp = x.data();
    const double* yp = y.data();
    // Two chains in one walk: each sum still adds its elements in index order.
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += xp[i];
        sy += yp[i];
    }
    const double mx = sx / static_cast<double>(n);
    const double my = sy / static_cast<double>(n);
    CentredSums s;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = xp[i] - mx;
        const double dy = yp[i] - my;
        s.sxx += dx * dx;
        s.syy += dy * dy;
        s.sxy += dx * dy;
    }
    return s;
}

}  // namespace

CentredSums centred_sums(std::span<const double> x, std::span<const double> y) {
    const CentredSums s = plain_centred_sums(x, y);
    // Sums out of range are taken again over the series multiplied by
    // powers of two; r, t and z do not depend on such scales.
    const bool in_range = !core::squares_out_of_range(s.sxx) && !core::squares_out_of_range(s.syy) &&
                          std::isnormal(s.sxx * s.syy);
    if (in_range) return s;
    const double ax = core::unit_scale(x), ay = core::unit_scale(y);
    // Factors of 1 mean both series are already at unit scale, so a second pass would only
    // reproduce the same sums.
    if (ax == 1.0 && ay == 1.0) return s;
    // Each series is seen multiplied by its factor; r is unchanged because ax and ay cancel
    // between Sxy and sqrt(Sxx Syy).
    const core::ScaledView xs(x, ax), ys(y, ay);
    return plain_centred_sums(xs.values(), ys.values());
}

double pearson_r(const CentredSums& s) noexcept {
    if (!(std::isfinite(s.sxx) && std::isfinite(s.syy) && std::isfinite(s.sxy))) return nan;
    const double product = s.sxx * s.syy;
    if (std::isnormal(product)) return s.sxy / std::sqrt(product);
    return s.sxy / (std::sqrt(s.sxx) * std::sqrt(s.syy));
}

bool zero_spread(const CentredSums& s, std::span<const double> x, std::span<const double> y) noexcept {
    return s.sxx == 0.0 || s.syy == 0.0 || is_constant(x) || is_constant(y);
}

namespace {

Outcome<CorrelationTest> finish_test(double r, std::size_t n) {
    const double df = static_cast<double>(n - 2);
    double t;
    // |r| can reach or pass 1 by rounding; t is then an infinity with r's sign, and p is set to 0
    // directly instead of going through the t tail.
    if (std::fabs(r) >= 1.0) {
        t = std::copysign(inf, r);
    } else {
        // For example r = 0.6 and n = 10: df = 8, 8/0.64 = 12.5, and t = 3.536 * 0.6 = 2.121.
        t = std::sqrt(df / (1.0 - r * r)) * r;
    }
    double p;
    if (std::isinf(t)) {
        p = 0.0;
    } else {
        p = student_t_pvalue(t, df, Alternative::two_sided);
    }
    return record(Field<double>{"correlation", r}, Field<double>{"statistic", t}, Field<double>{"pvalue", p},
                  Field<double>{"df", df});
}

// Lengths come first, and n >= 3 keeps df = n - 2 positive; finiteness is checked on x before y,
// so the first bad argument names the failure.
std::optional<Failure> check_pair(std::span<const double> x, std::span<const double> y, const char* size_message) {
    if (x.size() != y.size()) return value_error("x and y must have same length");
    if (x.size() <= 2) return value_error(size_message);
    if (auto f = reject_non_finite(x, "x")) return f;
    return reject_non_finite(y, "y");
}

}  // namespace

Outcome<CorrelationTest> pearson_corr_test(std::span<const double> x, std::span<const double> y) {
    if (auto f = check_pair(x, y, "pearson_corr_test requires n >= 3")) return *std::move(f);
    const CentredSums s = centred_sums(x, y);
    if (zero_spread(s, x, y)) return value_error("zero variance in x or y");
    return finish_test(pearson_r(s), x.size());
}

Outcome<CorrelationTest> spearman_corr_test(std::span<const double> x, std::span<const double> y) {
    if (auto f = check_pair(x, y, "spearman_corr_test requires n >= 3")) return *std::move(f);
    // Each series is ranked on its own, then goes through the same sums and test as Pearson; zero
    // spread is judged on the ranks.
    const std::vector<double> rx = average_ranks(x);
    const std::vector<double> ry = average_ranks(y);
    const CentredSums s = centred_sums(rx, ry);
    if (zero_spread(s, rx, ry)) return value_error("zero variance in ranks");
    return finish_test(pearson_r(s), x.size());
}

}  // namespace tarnel::infer
