// Bootstrap statistics and intervals of one sample (or of paired samples).
//
// Every resample seeds its own generator from (random_state, resample index)
// and writes only its own slot of the draws, so the draws, and everything
// reduced from them afterwards on the calling thread in index order, are the
// same for any number of workers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/outcome.hpp"
#include "kernels/resampling/random.hpp"
#include "kernels/resampling/ranges.hpp"

namespace tarnel::resampling {

using Triple = std::tuple<double, double, double>;
using Seed = std::optional<std::uint64_t>;

// More resamples than this are refused: the draws alone would take gigabytes
// and the run would not finish in any useful time.
inline constexpr std::uint64_t max_resamples = std::uint64_t{1} << 24;
// "<name> is too large (at most 16777216)" when count exceeds max_resamples.
std::optional<Failure> check_count(std::uint64_t count, const char* name);
// "conf must be in (0, 1)" unless 0 < conf < 1: the interval functions that
// compute bounds from conf examine it after their earlier arguments, once the
// sample is known to need draws.
std::optional<Failure> check_conf(double conf);

// --- shared by the interval functions ----------------------------------------

// (mean of the draws, lower, upper): the mean in index order, then a stable
// ascending sort of `draws` (in place) and the order statistics at
// floor(a * B) and floor((1 - a) * B), a = (1 - conf) / 2, clamped to the
// draws.  Requires at least one draw.
Triple percentile_interval(std::vector<double>& draws, double conf);
// The bounds of the same rule on already sorted values.
std::pair<double, double> percentile_bounds(std::span<const double> sorted, double conf);
// Ascending sort whose only comparison is a < b, stable (NaN keeps its place
// relative to the values it is not ordered against).
void sort_draws(std::vector<double>& draws);
// Linear interpolation between order statistics of sorted values (m >= 1);
// q <= 0 gives the first, q >= 1 the last value.
double interpolated_quantile(std::span<const double> sorted, double q) noexcept;

// Median of values gathered into `work` (left permuted); NaN when one of them
// is NaN.
double median_of(std::span<double> work);
// The median of each resample of a resolved range (generator of resample b
// for draw b - first).
std::vector<double> median_draws(std::span<const double> x, const Resamples& range, std::uint64_t seed);

// --- basic bootstrap -------------------------------------------------------------

Outcome<double> bootstrap_mean(std::span<const double> x, std::uint64_t n_resamples, Seed random_state);
Outcome<Triple> bootstrap_mean_ci(std::span<const double> x, std::uint64_t n_resamples, double conf,
                                  Seed random_state);
Outcome<Triple> bootstrap_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             double conf, Seed random_state);
Outcome<std::tuple<double, double, double, std::vector<double>>> bootstrap_ci_with_draws(
    std::span<const double> x, std::string_view stat, std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<double> bootstrap_se(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                             Seed random_state);
Outcome<double> bootstrap_var(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                              Seed random_state);
Outcome<Triple> bootstrap_corr(std::span<const double> x, std::span<const double> y, std::uint64_t n_resamples,
                               double conf, Seed random_state);

// The parts of the per-resample-seeded functions (ranges.hpp): F is
// single_call<F_plan, F_finish>.
using WithDraws = std::tuple<double, double, double, std::vector<double>>;
Outcome<Plan<double>> bootstrap_mean_plan(Resamples range, std::span<const double> x, std::uint64_t n_resamples,
                                          Seed random_state);
double bootstrap_mean_finish(std::vector<double>&& draws, std::span<const double> x, std::uint64_t n_resamples,
                             Seed random_state);
Outcome<Plan<Triple>> bootstrap_mean_ci_plan(Resamples range, std::span<const double> x, std::uint64_t n_resamples,
                                             double conf, Seed random_state);
Triple bootstrap_mean_ci_finish(std::vector<double>&& draws, std::span<const double> x, std::uint64_t n_resamples,
                                double conf, Seed random_state);
Outcome<Plan<Triple>> bootstrap_ci_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                        std::uint64_t n_resamples, double conf, Seed random_state);
Triple bootstrap_ci_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat,
                           std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Plan<WithDraws>> bootstrap_ci_with_draws_plan(Resamples range, std::span<const double> x,
                                                      std::string_view stat, std::uint64_t n_resamples, double conf,
                                                      Seed random_state);
WithDraws bootstrap_ci_with_draws_finish(std::vector<double>&& draws, std::span<const double> x,
                                         std::string_view stat, std::uint64_t n_resamples, double conf,
                                         Seed random_state);
Outcome<Plan<double>> bootstrap_se_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                        std::uint64_t n_resamples, Seed random_state);
double bootstrap_se_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat,
                           std::uint64_t n_resamples, Seed random_state);
Outcome<Plan<double>> bootstrap_var_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                         std::uint64_t n_resamples, Seed random_state);
double bootstrap_var_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat,
                            std::uint64_t n_resamples, Seed random_state);
Outcome<Plan<Triple>> bootstrap_corr_plan(Resamples range, std::span<const double> x, std::span<const double> y,
                                          std::uint64_t n_resamples, double conf, Seed random_state);
Triple bootstrap_corr_finish(std::vector<double>&& draws, std::span<const double> x, std::span<const double> y,
                             std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Plan<Triple>> bootstrap_t_ci_mean_plan(Resamples range, std::span<const double> x,
                                               std::uint64_t n_resamples, double conf, Seed random_state);
Triple bootstrap_t_ci_mean_finish(std::vector<double>&& draws, std::span<const double> x, std::uint64_t n_resamples,
                                  double conf, Seed random_state);
Outcome<Plan<Triple>> bootstrap_bca_ci_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                            std::uint64_t n_resamples, double conf, Seed random_state);
Triple bootstrap_bca_ci_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat,
                               std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Plan<Triple>> bayesian_bootstrap_ci_plan(Resamples range, std::span<const double> x, std::string_view stat,
                                                 std::uint64_t n_resamples, double conf, Seed random_state);
Triple bayesian_bootstrap_ci_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat,
                                    std::uint64_t n_resamples, double conf, Seed random_state);

// --- advanced intervals ------------------------------------------------------------

// Rational approximation of the standard normal quantile (relative error
// about 1e-9); NaN outside (0, 1).
double inverse_normal_approx(double p) noexcept;
// Polynomial approximation of the standard normal distribution function
// (absolute error below 7.5e-8).
double normal_cdf_approx(double z) noexcept;

Outcome<Triple> bootstrap_t_ci_mean(std::span<const double> x, std::uint64_t n_resamples, double conf,
                                    Seed random_state);
Outcome<Triple> bootstrap_bca_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                                 double conf, Seed random_state);
Outcome<Triple> bayesian_bootstrap_ci(std::span<const double> x, std::string_view stat,
                                      std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Triple> moving_block_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                               std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Triple> circular_block_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                                 std::uint64_t n_resamples, double conf, Seed random_state);
Outcome<Triple> stationary_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                             std::uint64_t n_resamples, double conf, Seed random_state);

// --- internal helpers shared by the sources ----------------------------------------

inline constexpr const char* unsupported_stat = "Unsupported stat. Use 'mean', 'median', or 'std'.";
enum class Stat { mean, median, std, unknown };
Stat parse_stat(std::string_view stat) noexcept;

// Resamples worth one parallel task when each costs about n index draws.
inline std::size_t resample_grain(std::size_t n) noexcept {
    constexpr std::size_t draws_per_task = 4096;
    return n >= draws_per_task ? 1 : draws_per_task / (n == 0 ? 1 : n);
}

// Mean of one resample, accumulated while drawing (no buffer).
inline double resample_mean(std::span<const double> x, Pcg64& g) noexcept {
    const std::uint64_t n = x.size();
    double sum = 0.0;
    for (std::uint64_t j = 0; j < n; ++j) sum += x[uniform_index(g, n)];
    return sum / static_cast<double>(n);
}

// Fills `out` (n values) with one resample of x.
inline void gather_resample(std::span<const double> x, Pcg64& g, std::span<double> out) noexcept {
    const std::uint64_t n = x.size();
    for (double& v : out) v = x[uniform_index(g, n)];
}

}  // namespace tarnel::resampling
