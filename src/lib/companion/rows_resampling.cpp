// Range and finishing entries of the per-resample-seeded resampling functions.
//
// For a function F of the exported module, F_draws(<F's parameters>, start,
// stop) validates exactly as F does (same conversions, same checks, same
// messages) and returns None when F's result needs no draws, otherwise the
// draws of resamples [start, stop) in index order (for the permutation tests,
// how many of those permutations count towards the p-value).  The range runs
// on the calling thread with the interpreter lock released: the process that
// calls it is one of many sharing the work.  F_finish(<F's parameters>,
// draws) turns all B draws, joined in index order, into F's result.  Both
// are the two halves of F's own kernel (see kernels/resampling/ranges.hpp).
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernels/resampling/bootstrap.hpp"
#include "kernels/resampling/jackknife.hpp"
#include "lib/companion/table.hpp"

namespace tarnel::rows {

namespace {

namespace rs = resampling;
using frame::row;

template <auto PlanFn, auto FinishFn>
struct Ranged;

template <class R, class D, class... A, Outcome<rs::Plan<R, D>> (*PlanFn)(rs::Resamples, A...),
          R (*FinishFn)(D&&, A...)>
struct Ranged<PlanFn, FinishFn> {
    static constexpr bool per_resample = std::is_same_v<D, std::vector<double>>;
    // The joined draws as the finishing entry receives them: a float64 array,
    // or the summed count of the permutation tests.
    using Joined = std::conditional_t<per_resample, std::span<const double>, D>;

    static Outcome<std::optional<D>> draws(A... args, std::uint64_t start, std::uint64_t stop) {
        Outcome<rs::Plan<R, D>> plan = [&] {
            UnlockedInterpreter unlocked;
            return PlanFn(rs::Resamples::serial(start, stop), args...);
        }();
        if (!plan) return std::move(plan).failure();
        if (plan->settled) return std::optional<D>();
        return std::optional<D>(std::move(plan->draws));
    }

    static Outcome<R> finish(A... args, Joined joined) {
        // The plan of no resamples still reads the whole sample (the estimate,
        // the jackknife of BCa): it too runs without the interpreter lock.
        Outcome<rs::Plan<R, D>> plan = [&] {
            UnlockedInterpreter unlocked;
            return PlanFn(rs::Resamples::serial(0, 0), args...);
        }();
        if (!plan) return std::move(plan).failure();
        if (plan->settled) return std::move(*plan->settled);
        const std::uint64_t total = plan->total;
        D all{};
        if constexpr (per_resample) {
            if (joined.size() != total)
                return value_error("expected " + std::to_string(total) + " draws, got " +
                                   std::to_string(joined.size()));
            all.assign(joined.begin(), joined.end());
        } else {
            if (joined > total)
                return value_error("more hits (" + std::to_string(joined) + ") than permutations (" +
                                   std::to_string(total) + ")");
            all = joined;
        }
        UnlockedInterpreter unlocked;
        return FinishFn(std::move(all), args...);
    }
};

#define TARNEL_RANGED(name) Ranged<rs::name##_plan, rs::name##_finish>

}  // namespace

std::span<const frame::FunctionRow> resampling_ranges() {
    static const frame::FunctionRow table[] = {
        row<"bootstrap_mean_draws(x, n_resamples, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_mean)::draws>(1, "Draws of bootstrap_mean for resamples [start, stop)."),
        row<"bootstrap_mean_finish(x, n_resamples, random_state, draws)",
            TARNEL_RANGED(bootstrap_mean)::finish>(2, "bootstrap_mean from all its draws."),
        row<"bootstrap_mean_ci_draws(x, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_mean_ci)::draws>(3, "Draws of bootstrap_mean_ci for resamples [start, stop)."),
        row<"bootstrap_mean_ci_finish(x, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_mean_ci)::finish>(4, "bootstrap_mean_ci from all its draws."),
        row<"bootstrap_ci_draws(x, stat, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_ci)::draws>(5, "Draws of bootstrap_ci for resamples [start, stop)."),
        row<"bootstrap_ci_finish(x, stat, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_ci)::finish>(6, "bootstrap_ci from all its draws."),
        row<"bootstrap_ci_with_draws_draws(x, stat, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_ci_with_draws)::draws>(
            7, "Draws of bootstrap_ci_with_draws for resamples [start, stop)."),
        row<"bootstrap_ci_with_draws_finish(x, stat, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_ci_with_draws)::finish>(8, "bootstrap_ci_with_draws from all its draws."),
        row<"bootstrap_se_draws(x, stat, n_resamples, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_se)::draws>(9, "Draws of bootstrap_se for resamples [start, stop)."),
        row<"bootstrap_se_finish(x, stat, n_resamples, random_state, draws)",
            TARNEL_RANGED(bootstrap_se)::finish>(10, "bootstrap_se from all its draws."),
        row<"bootstrap_var_draws(x, stat, n_resamples, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_var)::draws>(11, "Draws of bootstrap_var for resamples [start, stop)."),
        row<"bootstrap_var_finish(x, stat, n_resamples, random_state, draws)",
            TARNEL_RANGED(bootstrap_var)::finish>(12, "bootstrap_var from all its draws."),
        row<"bootstrap_corr_draws(x, y, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_corr)::draws>(13, "Draws of bootstrap_corr for resamples [start, stop)."),
        row<"bootstrap_corr_finish(x, y, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_corr)::finish>(14, "bootstrap_corr from all its draws."),
        row<"bootstrap_t_ci_mean_draws(x, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_t_ci_mean)::draws>(
            15, "Studentized draws of bootstrap_t_ci_mean for resamples [start, stop)."),
        row<"bootstrap_t_ci_mean_finish(x, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_t_ci_mean)::finish>(16, "bootstrap_t_ci_mean from all its draws."),
        row<"bootstrap_bca_ci_draws(x, stat, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bootstrap_bca_ci)::draws>(17, "Draws of bootstrap_bca_ci for resamples [start, stop)."),
        row<"bootstrap_bca_ci_finish(x, stat, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bootstrap_bca_ci)::finish>(18, "bootstrap_bca_ci from all its draws."),
        row<"bayesian_bootstrap_ci_draws(x, stat, n_resamples, conf, random_state, start, stop)",
            TARNEL_RANGED(bayesian_bootstrap_ci)::draws>(
            19, "Draws of bayesian_bootstrap_ci for resamples [start, stop)."),
        row<"bayesian_bootstrap_ci_finish(x, stat, n_resamples, conf, random_state, draws)",
            TARNEL_RANGED(bayesian_bootstrap_ci)::finish>(20, "bayesian_bootstrap_ci from all its draws."),
        row<"permutation_corr_test_draws(x, y, n_permutations, alternative, random_state, start, stop)",
            TARNEL_RANGED(permutation_corr_test)::draws>(
            21, "Hits of permutation_corr_test among permutations [start, stop)."),
        row<"permutation_corr_test_finish(x, y, n_permutations, alternative, random_state, draws)",
            TARNEL_RANGED(permutation_corr_test)::finish>(22, "permutation_corr_test from its total hits."),
        row<"permutation_mean_diff_test_draws(x, y, n_permutations, alternative, random_state, start, stop)",
            TARNEL_RANGED(permutation_mean_diff_test)::draws>(
            23, "Hits of permutation_mean_diff_test among permutations [start, stop)."),
        row<"permutation_mean_diff_test_finish(x, y, n_permutations, alternative, random_state, draws)",
            TARNEL_RANGED(permutation_mean_diff_test)::finish>(24, "permutation_mean_diff_test from its total hits."),
    };
    return table;
}

}  // namespace tarnel::rows
