/*
 * Checks groups of doubles, computes one-way ANOVA moments from them, and turns those moments into
 * an F-test or effect sizes. Both public entry points run the same pipeline: check the group
 * count, call validated_groups to get spans over the data, call group_moments once, then derive
 * their record from its k, N, SS_between and SS_within. group_variance feeds a single group
 * through group_moments to reuse its shifted, compensated sum of squares.
 */
#include "infer/anova.hpp"

#include <cmath>

#include "core/sums.hpp"
#include "infer/common.hpp"

namespace tarnel::infer {

Outcome<std::vector<std::span<const double>>> validated_groups(const std::vector<Array1>& groups,
                                                               std::size_t min_size, const char* size_message) {
    std::vector<std::span<const double>> runs;
    runs.reserve(groups.size());
    for (const Array1& group : groups) {
        Outcome<std::span<const double>> values = group.span();
        // The spans point into each Array1's data (or its aligned copy), so `groups` must outlive
        // the returned vector.
        if (!values) return std::move(values).failure();
        if (values->size() < min_size) return value_error(size_message);
        if (auto f = reject_non_finite(*values, "group")) return *std::move(f);
        runs.push_back(*values);
    }
    return runs;
}

GroupMoments group_moments(std::span<const std::span<const double>> groups) {
    GroupMoments g;
    g.k = groups.size();
    // Every value is taken relative to one reference from the data before
    // anything is summed: groups far from zero (a common offset of 1e12, say)
    // differ only in their low digits, which sums of the raw values would
    // round away.  The sums are compensated for the same reason; the moments
    // about the means are invariant under the shift.
    const double reference = groups.empty() || groups[0].empty() ? 0.0 : groups[0][0];
    std::vector<double> means(groups.size());
    sums::Compensated grand_sum;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Each sum is over shifted values, so means[i] is the group mean minus the reference. The
        // grand sum adds these same shifted sums, keeping every mean on one origin.
        const double sum = sums::lane_compensated_sum(groups[i], [reference](double v) { return v - reference; });
        means[i] = sum / static_cast<double>(groups[i].size());
        grand_sum.add(sum);
        g.total += groups[i].size();
    }
    const double grand_mean = grand_sum.value() / static_cast<double>(g.total);
    sums::Compensated between;
    sums::Compensated within;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Both means carry the same shift, so d equals the unshifted m_g - M.
        const double d = means[i] - grand_mean;
        between.add(static_cast<double>(groups[i].size()) * (d * d));
        const double mean = means[i];
        // Subtracting the reference first matches the shifted means: values 1e12+1 and 1e12+3,
        // with reference 1e12+1, shift to 0 and 2, giving mean 1 and deviations -1 and 1.
        within.add(sums::lane_compensated_sum(groups[i], [reference, mean](double v) {
            const double e = (v - reference) - mean;
            return e * e;
        }));
    }
    g.ss_between = between.value();
    g.ss_within = within.value();
    return g;
}

double group_variance(std::span<const double> values) {
    const std::span<const double> one[1] = {values};
    // With a single group SS_between is zero, and SS_within is that group's squared deviations
    // about its own mean.
    return group_moments(one).ss_within / static_cast<double>(values.size() - 1);
}

Outcome<GroupTest> f_ratio_test(const GroupMoments& g) {
    const double df_between = static_cast<double>(g.k - 1);
    const double df_within = static_cast<double>(g.total - g.k);
    if (g.total == g.k) return value_error("insufficient degrees of freedom");
    const double ms_between = g.ss_between / df_between;
    const double ms_within = g.ss_within / df_within;
    double f;
    // NaN is tested first because comparisons with NaN are false, so a NaN MSw would otherwise
    // fall through to the last branch and give 0.
    if (std::isnan(ms_between) || std::isnan(ms_within))
        f = nan;  // the sums of squares overflowed: there is no statistic
    else if (ms_within > 0.0)
        f = ms_between / ms_within;
    else
        f = ms_between > 0.0 ? inf : 0.0;
    double p;
    // +inf comes only from the zero-spread branch; its p-value is set to 0 directly rather than
    // evaluated.
    if (f == inf)
        p = 0.0;
    else if (std::isnan(f) || f < 0.0)
        p = nan;
    else
        p = f_upper_pvalue(df_between, df_within, f);
    using N = Field<double>;
    return record(N{"statistic", f}, N{"pvalue", p}, N{"df_between", df_between}, N{"df_within", df_within});
}

Outcome<GroupTest> f_test_oneway(const std::vector<Array1>& groups) {
    // With fewer than two groups, no array is inspected.
    if (groups.size() < 2) return value_error("f_test_oneway requires at least 2 groups");
    auto runs = validated_groups(groups, 2, "each group must have at least 2 observations");
    if (!runs) return std::move(runs).failure();
    const GroupMoments g = group_moments(*runs);
    return f_ratio_test(g);
}

Outcome<AnovaEffects> anova_effect_sizes(const std::vector<Array1>& groups) {
    if (groups.size() < 2) return value_error("requires at least 2 groups");
    auto runs = validated_groups(groups, 2, "each group must have at least 2 observations");
    if (!runs) return std::move(runs).failure();
    const GroupMoments g = group_moments(*runs);
    const double ss_total = g.ss_between + g.ss_within;
    const double ms_within = g.total == g.k ? 0.0 : g.ss_within / static_cast<double>(g.total - g.k);
    const double eta = ss_total > 0.0 ? g.ss_between / ss_total : 0.0;
    const double denominator = ss_total + ms_within;
    // Worked example: k=2, N=6, SSb=10, SSw=20 gives MSw=5 and SStotal=30, so eta=1/3 and
    // omega=(10-5)/35=1/7.
    double omega = (g.ss_between - static_cast<double>(g.k - 1) * ms_within) / denominator;
    // The negated test also maps a NaN omega, or a negative one, to 0.
    if (!(denominator > 0.0 && omega > 0.0)) omega = 0.0;
    using N = Field<double>;
    return record(N{"eta_squared", eta}, N{"omega_squared", omega}, N{"ss_between", g.ss_between},
                  N{"ss_within", g.ss_within}, N{"ss_total", ss_total});
}

}  // namespace tarnel::infer
