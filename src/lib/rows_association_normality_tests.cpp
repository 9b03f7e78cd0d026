// Correlation tests, effect sizes, p-value adjustment, chi-square and normality tests.
#include "infer/chi2.hpp"
#include "infer/corr_ci.hpp"
#include "infer/correlation.hpp"
#include "infer/effect.hpp"
#include "infer/effect_nonparam.hpp"
#include "infer/p_adjust.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

std::span<const FunctionRow> association_normality_tests() {
    static const FunctionRow table[] = {
        row<"chi2_gof_np(observed, expected=None, *, sum_check=True)", infer::chi2_gof>(
            96, "Chi-square goodness-of-fit test of observed counts against expected counts (equal by default)."),
        row<"chi2_independence_np(table)", infer::chi2_independence>(
            97, "Chi-square test of independence of an r x c contingency table, without continuity correction."),
        row<"cohens_d_2samp_np(x, y, pooled)", infer::cohens_d>(
            99, "Cohen's d of two samples, with the pooled or the averaged variance."),
        row<"hedges_g_2samp_np2(x, y, pooled)", infer::hedges_g>(
            100, "Hedges' g: Cohen's d with the small-sample correction."),
        row<"jarque_bera_np(x)", infer::jarque_bera>(
            105, "Jarque-Bera normality test from the sample skewness and kurtosis."),
        row<"anderson_darling_np(x)", infer::anderson_darling>(
            106, "Anderson-Darling statistic against the normal, with the small-sample adjustment."),
        row<"pearson_corr_test_np(x, y)", infer::pearson_corr_test>(
            107, "Pearson correlation with its two-sided t test."),
        row<"spearman_corr_test_np(x, y)", infer::spearman_corr_test>(
            108, "Spearman rank correlation with its two-sided t test."),
        row<"p_adjust_np(pvalues, method=\"bh\")", infer::p_adjust>(
            112, "P-values adjusted for multiple testing: 'bonferroni', 'holm' or 'bh'."),
        row<"corr_ci_np(x, y, method=\"pearson\", confidence=0.95)", infer::corr_ci>(
            115, "Fisher-z confidence interval of a Pearson or Spearman correlation."),
        row<"odds_ratio_np(table, confidence=0.95)", infer::odds_ratio>(
            117, "Odds ratio of a 2x2 table with its log-scale confidence interval."),
        row<"rank_biserial_np(x, y)", infer::rank_biserial>(
            118, "Rank-biserial correlation and the Mann-Whitney U of x."),
        row<"cliffs_delta_np(x, y)", infer::cliffs_delta>(
            119, "Cliff's delta with the dominance counts and a magnitude label."),
        row<"normality_summary_np(x)", infer::normality_summary>(
            121, "Skewness, kurtosis, Jarque-Bera and Anderson-Darling statistics from one set of moments."),
    };
    return table;
}

}  // namespace tarnel::rows
