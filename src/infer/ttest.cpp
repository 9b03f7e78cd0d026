/*
 * Implements one-sample, two-sample (pooled or Welch) and paired t-tests, a confidence interval
 * for a mean or a difference of means, and one- and two-sample z-tests for proportions. Each entry
 * point checks its input first and returns a value_error Outcome when a check fails. The tests
 * form a statistic from sample_moments or plain sums and turn it into a p-value through
 * student_t_pvalue or normal_pvalue for the parsed alternative. The interval shares pooled_se2 and
 * welch_df with the two-sample test, so both use the same standard error and degrees of freedom.
 */
#include "infer/ttest.hpp"

#include <cmath>
#include <string>

#include "core/sums.hpp"
#include "infer/common.hpp"

namespace tarnel::infer {

namespace {

// d / sqrt(se2), or the limit of that ratio when the standard error is 0:
// +-inf by the sign of d, 0 for d = 0, NaN for a NaN d.
double t_ratio(double d, double se2) noexcept {
    // A nonzero squared standard error is divided through by its root; only an exact zero takes
    // the limit cases below.
    if (se2 != 0.0) return d / std::sqrt(se2);
    if (d > 0.0) return inf;
    if (d < 0.0) return -inf;
    return d == 0.0 ? 0.0 : nan;
}

// Rejects NaN, infinite and negative variances; a variance of exactly zero passes and is handled
// by the zero-spread branches later.
bool usable_variance(double v) noexcept { return std::isfinite(v) && v >= 0.0; }

// Pooled squared standard error of mean(x) - mean(y).
double pooled_se2(double vx, double nx, double vy, double ny) noexcept {
    // Example: vx = 2, nx = 3, vy = 4, ny = 5 gives the pooled variance (16 + 4)/6 = 10/3 and se2
    // = (1/5 + 1/3) * 10/3 = 16/9.
    return (1.0 / ny + 1.0 / nx) * ((vy * (ny - 1.0) + vx * (nx - 1.0)) / (nx + ny - 2.0));
}

// Welch-Satterthwaite degrees of freedom, kept within [1, nx + ny - 2]; the
// pooled count when the denominator vanishes or overflows.
double welch_df(double vx, double nx, double vy, double ny, double se2) noexcept {
    const double pooled_df = nx + ny - 2.0;
    // Both callers require n >= 2 for each sample, so neither n - 1 divisor is zero.
    const double z = vx * vx / (nx * nx * (nx - 1.0)) + vy * vy / (ny * ny * (ny - 1.0));
    if (z == 0.0 || !std::isfinite(z)) return pooled_df;
    // Example: vx = 2, nx = 3, vy = 4, ny = 5 gives z = 2/9 + 4/25 = 86/225 and se2 = 22/15, so df
    // = 484/86 ≈ 5.63, below the cap of 6.
    double df = se2 * se2 / z;
    df = df >= 1.0 ? df : 1.0;  // a NaN ratio becomes 1
    return df < pooled_df ? df : pooled_df;
}

}  // namespace

Outcome<MeanTest> t_test_1samp(std::span<const double> x, double popmean, std::string_view alternative) {
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const std::size_t n = x.size();
    // df = n - 1 must be positive for the Student t p-value.
    if (n < 2) return value_error("t_test_1samp requires n >= 2");
    const SampleMoments m = sample_moments(x);
    const double s2 = m.variance();
    // A zero variance passes here; t_ratio then yields 0 or ±inf by the sign of mean - popmean.
    if (!usable_variance(s2))
        return value_error("variance is not finite: var=" + fixed6(s2) + ", mean=" + fixed6(m.mean) +
                           ", n=" + std::to_string(n));
    const double nd = static_cast<double>(n);
    const double t = t_ratio(m.mean - popmean, s2 / nd);
    // The alternative is parsed after the data checks, so a data error is reported before a bad
    // alternative string.
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    const double df = nd - 1.0;
    return record(Number{"statistic", t}, Number{"pvalue", student_t_pvalue(t, df, *alt)}, Number{"df", df},
                  Number{"mean", m.mean});
}

Outcome<TwoSampleTest> t_test_2samp(std::span<const double> x, std::span<const double> y, bool equal_var,
                                    std::string_view alternative) {
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (auto f = reject_non_finite(y, "y")) return *std::move(f);
    if (x.size() < 2 || y.size() < 2) return value_error("t_test_2samp requires n >= 2 for both samples");
    const SampleMoments mx = sample_moments(x);
    const SampleMoments my = sample_moments(y);
    const double vx = mx.variance();
    const double vy = my.variance();
    if (!usable_variance(vx) || !usable_variance(vy))
        return value_error("variance is not finite: v1=" + fixed6(vx) + ", v2=" + fixed6(vy));
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();

    const double nx = static_cast<double>(x.size());
    const double ny = static_cast<double>(y.size());
    const double d = mx.mean - my.mean;
    // Welch sums the unpooled vx/nx + vy/ny; the pooled form weights each variance by its n - 1.
    const double se2 = equal_var ? pooled_se2(vx, nx, vy, ny) : vy / ny + vx / nx;
    double t;
    // With a zero standard error, any |d| below 1e-15 counts as no difference (t = 0), unlike
    // t_ratio, which takes that path only for an exact zero.
    if (se2 != 0.0)
        t = d / std::sqrt(se2);
    else if (std::fabs(d) < 1e-15)
        t = 0.0;
    else
        t = d > 0.0 ? inf : -inf;
    // Welch's degrees of freedom come from the same se2 as the statistic.
    const double df = equal_var ? nx + ny - 2.0 : welch_df(vx, nx, vy, ny, se2);
    return record(Number{"statistic", t}, Number{"pvalue", student_t_pvalue(t, df, *alt)}, Number{"df", df},
                  Number{"mean_x", mx.mean}, Number{"mean_y", my.mean}, Flag{"equal_var", equal_var});
}

Outcome<MeanTest> t_test_paired(std::span<const double> x, std::span<const double> y, std::string_view alternative) {
    // The length check comes before the finiteness checks, so a mismatch is reported first.
    if (x.size() != y.size()) return value_error("x and y must have the same length");
    const std::size_t n = x.size();
    if (n < 2) return value_error("t_test_paired requires n >= 2");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (auto f = reject_non_finite(y, "y")) return *std::move(f);
    // The differences are formed twice, once per pass, rather than stored:
    // the same subtraction gives the same bits both times.
    double sum = 0.0;
    // The mean uses plain summation; only the squared deviations go through the compensated sum.
    for (std::size_t i = 0; i < n; ++i) sum += x[i] - y[i];
    const double nd = static_cast<double>(n);
    const double mean = sum / nd;
    sums::Compensated ss;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = (x[i] - y[i]) - mean;
        ss.add(e * e);
    }
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    // ss/(n-1) is the variance of the differences, and dividing by n gives the squared standard
    // error of their mean; an exactly zero sum sends t_ratio to its limits.
    const double t = t_ratio(mean, ss.value() / (nd - 1.0) / nd);
    const double df = nd - 1.0;
    return record(Number{"statistic", t}, Number{"pvalue", student_t_pvalue(t, df, *alt)}, Number{"df", df},
                  Number{"mean", mean});
}

Outcome<std::tuple<double, double>> mean_diff_ci(std::span<const double> x, const std::optional<Array1>& y,
                                                 double alpha, bool equal_var) {
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (x.size() < 2) return value_error("x must have n>=2");
    const SampleMoments mx = sample_moments(x);
    const double nx = static_cast<double>(x.size());
    double estimate;
    double se;
    double df;
    // Without y the interval is for the mean of x alone, with n - 1 degrees of freedom.
    if (!y) {
        estimate = mx.mean;
        se = std::sqrt(mx.ss / (nx - 1.0) / nx);
        df = nx - 1.0;
    } else {
        Outcome<std::span<const double>> ys = y->span();
        // A failure from y->span() is passed on unchanged.
        if (!ys) return std::move(ys).failure();
        if (auto f = reject_non_finite(*ys, "y")) return *std::move(f);
        if (ys->size() < 2) return value_error("y must have n>=2");
        const SampleMoments my = sample_moments(*ys);
        const double ny = static_cast<double>(ys->size());
        const double vx = mx.variance();
        const double vy = my.variance();
        estimate = mx.mean - my.mean;
        if (equal_var) {
            se = std::sqrt(pooled_se2(vx, nx, vy, ny));
            df = nx + ny - 2.0;
        } else {
            const double se2 = vy / ny + vx / nx;
            se = std::sqrt(se2);
            df = welch_df(vx, nx, vy, ny, se2);
        }
    }
    // The critical value cuts off an upper tail of alpha/2, which must be a
    // probability.
    if (!(alpha >= 0.0 && alpha <= 2.0)) return value_error("alpha must be in [0, 2]");
    // The interval is estimate ± q·se; alpha = 0.05, for example, asks for the quantile with an
    // upper tail of 0.025.
    const double q = student_t_upper_quantile(df, alpha / 2.0);
    return std::tuple<double, double>(estimate - q * se, estimate + q * se);
}

Outcome<ProportionTest> proportion_ztest(double count, double nobs, double value, std::string_view alternative) {
    // !(nobs > 0) also rejects NaN, and isinf rejects +inf.
    if (!(nobs > 0.0) || std::isinf(nobs)) return value_error("nobs must be a positive finite number");
    if (!std::isfinite(count) || count < 0.0 || count > nobs) return value_error("count must be in [0, nobs]");
    if (value <= 0.0 || value >= 1.0) return value_error("value must be in (0, 1)");
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    // The standard error uses the hypothesized value, not the observed proportion. Example: value
    // = 0.5, nobs = 100 gives v = 0.0025 and se = 0.05, and count 60 gives z = 0.1/0.05 = 2.
    const double v = (1.0 - value) * value / nobs;
    // With value strictly inside (0, 1) and nobs finite, v is zero only when the division
    // underflows.
    if (v == 0.0) return value_error("standard error is zero (degenerate case)");
    const double proportion = count / nobs;
    const double z = (proportion - value) / std::sqrt(v);
    return record(Number{"statistic", z}, Number{"pvalue", normal_pvalue(z, *alt)},
                  Number{"proportion", proportion});
}

Outcome<TwoProportionsTest> two_proportions_ztest(double count1, double nobs1, double count2, double nobs2,
                                                  std::string_view alternative) {
    const auto positive_finite = [](double v) { return v > 0.0 && !std::isinf(v); };
    if (!positive_finite(nobs1) || !positive_finite(nobs2)) return value_error("nobs must be positive finite numbers");
    if (!std::isfinite(count1) || count1 < 0.0 || count1 > nobs1) return value_error("count1 must be in [0, nobs1]");
    if (!std::isfinite(count2) || count2 < 0.0 || count2 > nobs2) return value_error("count2 must be in [0, nobs2]");
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    // pooled is the common proportion under the null of equal proportions and enters both variance
    // terms.
    const double pooled = (count1 + count2) / (nobs1 + nobs2);
    const double p1 = count1 / nobs1;
    const double p2 = count2 / nobs2;
    const double diff = p1 - p2;
    // No successes or no failures at all: the samples cannot differ.
    if (pooled <= 0.0 || pooled >= 1.0)
        return record(Number{"statistic", 0.0}, Number{"pvalue", 1.0}, Number{"proportion1", p1},
                      Number{"proportion2", p2}, Number{"diff", diff});
    // Example: 30 of 100 against 20 of 100 gives pooled 0.25, v = 0.02 * 0.1875 = 0.00375, se ≈
    // 0.0612 and z ≈ 1.63.
    const double v = (1.0 / nobs2 + 1.0 / nobs1) * ((1.0 - pooled) * pooled);
    if (v == 0.0) return value_error("standard error is zero");
    const double z = diff / std::sqrt(v);
    return record(Number{"statistic", z}, Number{"pvalue", normal_pvalue(z, *alt)}, Number{"proportion1", p1},
                  Number{"proportion2", p2}, Number{"diff", diff});
}

}  // namespace tarnel::infer
