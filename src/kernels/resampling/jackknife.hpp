// Jackknife estimates of the mean, the jackknife-after-bootstrap diagnostic
// and Monte-Carlo permutation tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"
#include "kernels/resampling/bootstrap.hpp"

namespace tarnel::resampling {

// (jackknife estimate, bias, standard error) of the mean from the n
// leave-one-out means.
Triple jackknife_mean(std::span<const double> x);
// (jackknife estimate, lower, upper): percentile bounds of the leave-one-out means.
Outcome<Triple> jackknife_mean_ci(std::span<const double> x, double conf);
// (n - 1) * (mean - leave-one-out mean i) for every i.
std::vector<double> influence_mean(std::span<const double> x);
// Delete-a-block jackknife over consecutive blocks of d elements.
Triple delete_d_jackknife_mean(std::span<const double> x, std::uint64_t d);
// Spread, over the deleted index, of the bootstrap standard error of the mean.
Outcome<double> jackknife_after_bootstrap_se_mean(std::span<const double> x, std::uint64_t n_resamples,
                                                  Seed random_state);

using TestResult = std::tuple<double, double>;  // (statistic, p-value)
Outcome<TestResult> permutation_corr_test(std::span<const double> x, std::span<const double> y,
                                          std::uint64_t n_permutations, std::string_view alternative,
                                          Seed random_state);
Outcome<TestResult> permutation_mean_diff_test(std::span<const double> x, std::span<const double> y,
                                               std::uint64_t n_permutations, std::string_view alternative,
                                               Seed random_state);

// The parts of the permutation tests (ranges.hpp): the draws of a range are
// the number of its permutations that count towards the p-value.
Outcome<Plan<TestResult, std::uint64_t>> permutation_corr_test_plan(Resamples range, std::span<const double> x,
                                                                    std::span<const double> y,
                                                                    std::uint64_t n_permutations,
                                                                    std::string_view alternative,
                                                                    Seed random_state);
TestResult permutation_corr_test_finish(std::uint64_t&& hits, std::span<const double> x, std::span<const double> y,
                                        std::uint64_t n_permutations, std::string_view alternative,
                                        Seed random_state);
Outcome<Plan<TestResult, std::uint64_t>> permutation_mean_diff_test_plan(Resamples range, std::span<const double> x,
                                                                         std::span<const double> y,
                                                                         std::uint64_t n_permutations,
                                                                         std::string_view alternative,
                                                                         Seed random_state);
TestResult permutation_mean_diff_test_finish(std::uint64_t&& hits, std::span<const double> x,
                                             std::span<const double> y, std::uint64_t n_permutations,
                                             std::string_view alternative, Seed random_state);

}  // namespace tarnel::resampling
