/*
 * Three tests of equal variances that refuse too few groups or observations, non-finite values and
 * zero variances with a value error. Levene's test turns each group into absolute deviations from
 * its median, packs them into one buffer and passes their group moments to the shared F ratio.
 * Bartlett's test compares the log of the pooled variance with the weighted logs of the group
 * variances, against a chi-square with k − 1 df. The F-test divides the larger of two sample
 * variances by the smaller.
 */
#include "infer/variance_tests.hpp"

#include <cmath>

#include "core/sums.hpp"
#include "infer/common.hpp"
#include "kernels/quantile/order_statistics.hpp"

namespace tarnel::infer {

namespace {

// The group median: the middle value, or (a + b) * 0.5 of the two middle
// values of an even group.
double group_median(std::span<const double> values, std::vector<double>& work) {
    // Copying into the reused buffer leaves the caller's group as given, whatever the selection
    // does to work.
    work.assign(values.begin(), values.end());
    return quantile::median_select(work);
}

}  // namespace

Outcome<GroupTest> levene_test(const std::vector<Array1>& groups) {
    if (groups.size() < 2) return value_error("levene_test requires at least 2 groups");
    auto runs = validated_groups(groups, 1, "each group must be non-empty");
    if (!runs) return std::move(runs).failure();

    // Absolute deviations from each group's median, group after group in one
    // buffer.
    std::size_t total = 0;
    for (const auto& r : *runs) total += r.size();
    // The buffer is sized once, before any span into it is taken, so those spans stay valid.
    std::vector<double> deviations(total);
    std::vector<std::span<const double>> deviation_groups;
    deviation_groups.reserve(runs->size());
    std::vector<double> work;
    std::size_t offset = 0;
    for (const auto& r : *runs) {
        const double median = group_median(r, work);
        // For example, the group {1, 2, 10} has median 2 and gives the deviations {1, 0, 8}.
        for (std::size_t i = 0; i < r.size(); ++i) deviations[offset + i] = std::fabs(r[i] - median);
        deviation_groups.emplace_back(deviations.data() + offset, r.size());
        offset += r.size();
    }

    const GroupMoments g = group_moments(deviation_groups);
    // Every group's deviations equal among themselves (no within spread):
    // the spreads differ for certain when the mean deviations differ.
    return f_ratio_test(g);
}

Outcome<BartlettTest> bartlett_test(const std::vector<Array1>& groups) {
    const std::size_t k = groups.size();
    if (k < 2) return value_error("bartlett_test requires at least 2 groups");
    std::vector<double> variances;
    variances.reserve(k);
    std::size_t total = 0;
    for (const Array1& group : groups) {
        Outcome<std::span<const double>> values = group.span();
        if (!values) return std::move(values).failure();
        // At least two observations each keep every n_i − 1 below positive, so 1 / f stays finite.
        if (values->size() < 2) return value_error("each group must have at least 2 observations");
        if (auto f = reject_non_finite(*values, "group")) return *std::move(f);
        const double v = group_variance(*values);
        if (v <= 0.0) return value_error("all group variances must be positive");
        variances.push_back(v);
        total += values->size();
    }
    double weighted = 0.0;
    double dof = 0.0;
    for (std::size_t i = 0; i < k; ++i) {
        // The pooled variance weights each group by n_i − 1; two groups of 3 weigh 2 each.
        const double f = static_cast<double>(groups[i].size - 1);
        weighted += variances[i] * f;
        dof += f;
    }
    const double pooled = weighted / dof;
    if (pooled <= 0.0) return value_error("pooled variance is zero");
    const double df_within = static_cast<double>(total - k);
    double log_sum = 0.0;
    double reciprocal_sum = 0.0;
    for (std::size_t i = 0; i < k; ++i) {
        const double f = static_cast<double>(groups[i].size - 1);
        log_sum += f * std::log(variances[i]);
        reciprocal_sum += 1.0 / f;
    }
    const double numerator = df_within * std::log(pooled) - log_sum;
    // For those two groups, df_within is 4 and reciprocal_sum is 1, so the correction is 1 + (1 −
    // 0.25) / 3 = 1.25.
    const double correction = 1.0 + (reciprocal_sum - 1.0 / df_within) / (3.0 * static_cast<double>(k - 1));
    const double t = numerator / correction;
    const double df = static_cast<double>(k - 1);
    using N = Field<double>;
    return record(N{"statistic", t}, N{"pvalue", chi2_upper_pvalue(df, t)}, N{"df", df});
}

Outcome<VarianceRatioTest> f_test_var(std::span<const double> x, std::span<const double> y) {
    if (x.size() < 2 || y.size() < 2) return value_error("f_test_var requires n >= 2 for both samples");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (auto f = reject_non_finite(y, "y")) return *std::move(f);
    const double vx = group_variance(x);
    const double vy = group_variance(y);
    if (vx <= 0.0 || vy <= 0.0) return value_error("variances must be positive");
    const double dfx = static_cast<double>(x.size() - 1);
    const double dfy = static_cast<double>(y.size() - 1);
    // The larger variance goes on top, so the ratio is at least 1: vx = 2 and vy = 8 give f = 4,
    // with df1 taken from y.
    const bool x_on_top = vx >= vy;
    const double f = x_on_top ? vx / vy : vy / vx;
    const double df1 = x_on_top ? dfx : dfy;
    const double df2 = x_on_top ? dfy : dfx;
    const double p = tails::f_two_sided(df1, df2, f);
    using N = Field<double>;
    return record(N{"statistic", f}, N{"pvalue", p}, N{"df1", df1}, N{"df2", df2});
}

}  // namespace tarnel::infer
