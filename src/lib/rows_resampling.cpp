// Bootstrap, jackknife and permutation resampling.
#include "kernels/resampling/bootstrap.hpp"
#include "kernels/resampling/jackknife.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace rs = resampling;

std::span<const FunctionRow> resampling() {
    static const FunctionRow table[] = {
        row<"bootstrap_mean(x, n_resamples, random_state=None)", rs::bootstrap_mean>(
            123, "Mean of n_resamples bootstrap means (seeded; None means seed 0)."),
        row<"bootstrap_mean_ci(x, n_resamples, conf=0.95, random_state=None)", rs::bootstrap_mean_ci>(
            124, "Percentile bootstrap interval of the mean as (estimate, lower, upper)."),
        row<"bootstrap_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)", rs::bootstrap_ci>(
            125, "Percentile bootstrap interval of 'mean', 'median' or 'std' as (estimate, lower, upper)."),
        row<"bootstrap_ci_with_draws(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bootstrap_ci_with_draws>(
            126, "bootstrap_ci plus the array of draws in generation order."),
        row<"bootstrap_corr(x, y, n_resamples, conf=0.95, random_state=None)", rs::bootstrap_corr>(
            127, "Percentile interval of the correlation over resampled pairs (finite draws only)."),
        row<"jackknife_mean(x)", rs::jackknife_mean>(
            128, "Jackknife of the mean as (estimate, bias, standard_error)."),
        row<"jackknife_mean_ci(x, conf=0.95)", rs::jackknife_mean_ci>(
            129, "Jackknife estimate of the mean with percentile bounds of the leave-one-out means."),
        row<"bootstrap_se(x, stat=\"mean\", n_resamples=1000, random_state=None)", rs::bootstrap_se>(
            130, "Bootstrap standard error of 'mean', 'median' or 'std' (sample std)."),
        row<"bootstrap_var(x, stat=\"mean\", n_resamples=1000, random_state=None)", rs::bootstrap_var>(
            131, "Square of bootstrap_se."),
        row<"bootstrap_t_ci_mean(x, n_resamples=1000, conf=0.95, random_state=None)", rs::bootstrap_t_ci_mean>(
            132, "Studentized (bootstrap-t) interval of the mean as (mean, lower, upper)."),
        row<"bootstrap_bca_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bootstrap_bca_ci>(
            133, "Bias-corrected and accelerated bootstrap interval as (estimate, lower, upper)."),
        row<"bayesian_bootstrap_ci(x, stat=\"mean\", n_resamples=1000, conf=0.95, random_state=None)",
            rs::bayesian_bootstrap_ci>(
            134, "Bayesian bootstrap (Dirichlet weights) interval as (estimate, lower, upper)."),
        row<"moving_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::moving_block_bootstrap_mean_ci>(
            135, "Moving-block bootstrap interval of a series mean as (mean, lower, upper)."),
        row<"circular_block_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::circular_block_bootstrap_mean_ci>(
            136, "Circular-block bootstrap interval of a series mean as (mean, lower, upper)."),
        row<"stationary_bootstrap_mean_ci(x, block_len, n_resamples=1000, conf=0.95, random_state=None)",
            rs::stationary_bootstrap_mean_ci>(
            137, "Stationary (random block length) bootstrap interval of a series mean."),
        row<"permutation_corr_test(x, y, n_permutations=1000, alternative=\"two-sided\", random_state=None)",
            rs::permutation_corr_test>(
            138, "Permutation test of the correlation as (observed_corr, p_value)."),
        row<"permutation_mean_diff_test(x, y, n_permutations=1000, alternative=\"two-sided\", random_state=None)",
            rs::permutation_mean_diff_test>(
            139, "Permutation test of the difference of means as (observed_diff, p_value)."),
        row<"influence_mean(x)", rs::influence_mean>(140, "Influence values (n - 1) * (mean - leave-one-out mean)."),
        row<"delete_d_jackknife_mean(x, d)", rs::delete_d_jackknife_mean>(
            141, "Delete-a-block jackknife of the mean over blocks of d as (estimate, bias, standard_error)."),
        row<"jackknife_after_bootstrap_se_mean(x, n_resamples=200, random_state=None)",
            rs::jackknife_after_bootstrap_se_mean>(
            142, "Jackknife spread of the bootstrap standard error of the mean."),
    };
    return table;
}

}  // namespace tarnel::rows
