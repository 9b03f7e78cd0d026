// Mean and proportion tests, variance and ANOVA tests, rank and Kolmogorov-Smirnov tests.
#include "infer/anova.hpp"
#include "infer/ks.hpp"
#include "infer/mann_whitney.hpp"
#include "infer/ttest.hpp"
#include "infer/var_ci.hpp"
#include "infer/variance_tests.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace t = infer;

std::span<const FunctionRow> mean_variance_rank_tests() {
    static const FunctionRow table[] = {
        row<"t_test_1samp_np(x, popmean, alternative=\"two-sided\")", t::t_test_1samp>(
            94, "One-sample t-test of mean(x) = popmean; dict of statistic, pvalue, df, mean."),
        row<"t_test_2samp_np(x, y, equal_var, alternative=\"two-sided\")", t::t_test_2samp>(
            95, "Two-sample t-test, pooled (equal_var=True) or Welch; dict of statistic, pvalue, df, mean_x, "
                "mean_y, equal_var."),
        row<"mean_diff_ci_np(x, y=None, alpha=0.05, equal_var=True)", t::mean_diff_ci>(
            98, "t interval (lower, upper) for mean(x), or for mean(x) - mean(y) (pooled or Welch)."),
        row<"mann_whitney_u_np(x, y, alternative=\"two-sided\")", t::mann_whitney_u>(
            101, "Mann-Whitney U test, normal approximation with tie and continuity corrections."),
        row<"ks_1samp_np(x, cdf, params, alternative=\"two-sided\")", t::ks_1samp>(
            102, "One-sample Kolmogorov-Smirnov test against 'norm', 'uniform' or 'expon' with params=[loc, scale]."),
        row<"f_test_oneway_np(groups)", t::f_test_oneway>(
            103, "One-way ANOVA F-test over a sequence of groups; dict of statistic, pvalue, df_between, df_within."),
        row<"levene_test_np(groups)", t::levene_test>(
            104, "Levene's test of equal variances, deviations from the group medians."),
        row<"f_test_var_np(x, y)", t::f_test_var>(
            109, "Two-sided F-test of equal variances, larger variance on top; dict of statistic, pvalue, df1, df2."),
        row<"bartlett_test_np(groups)", t::bartlett_test>(
            110, "Bartlett's test of equal variances; dict of statistic, pvalue, df."),
        row<"t_test_paired_np(x, y, alternative=\"two-sided\")", t::t_test_paired>(
            111, "Paired t-test on x - y; dict of statistic, pvalue, df, mean."),
        row<"proportion_ztest_np(count, nobs, value=0.5, alternative=\"two-sided\")", t::proportion_ztest>(
            113, "One-sample z-test of a proportion; dict of statistic, pvalue, proportion."),
        row<"two_proportions_ztest_np(count1, nobs1, count2, nobs2, alternative=\"two-sided\")",
            t::two_proportions_ztest>(
            114, "Two-sample z-test of proportions, pooled; dict of statistic, pvalue, proportion1, proportion2, "
                 "diff."),
        row<"var_ci_np(x, confidence=0.95)", t::var_ci>(
            116, "Chi-square confidence interval for the variance and the standard deviation."),
        row<"anova_effect_sizes_np(groups)", t::anova_effect_sizes>(
            120, "Eta-squared and omega-squared of a one-way ANOVA with its sums of squares."),
    };
    return table;
}

}  // namespace tarnel::rows
