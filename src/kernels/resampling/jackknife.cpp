/*
 * Computes jackknife estimates of the mean (value, bias, standard error, percentile bounds,
 * influence values and a delete-a-block variant), a jackknife over bootstrap standard errors, and
 * Monte-Carlo permutation tests of correlation and of a difference of means. The jackknife
 * routines form leave-one-out or leave-a-block-out means from the total and combine them as n
 * times the mean minus (n - 1) times the average of the deleted means. Each permutation test is
 * split into two parts. A plan counts hits over a resolved range of permutation indices, and a
 * finish recomputes the observed statistic and turns the hits into (hits + 1) / (P + 1). Every
 * resample and permutation seeds its own generator from the base seed and its own index, so the
 * counts do not depend on how parallel work is split.
 */
#include "kernels/resampling/jackknife.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/ieee.hpp"
#include "core/pool.hpp"
#include "core/sums.hpp"
#include "core/unit_scale.hpp"

namespace tarnel::resampling {

namespace {

// Returned when there are too few elements; every field is NaN.
constexpr Triple nan_triple{nan, nan, nan};

// Mean of x with element i removed, for each i. Both callers return early for n <= 1, so the
// divisor n - 1 is never zero. Example: x = {1, 2, 3} with total 6 gives {2.5, 2, 1.5}.
std::vector<double> leave_one_out_means(std::span<const double> x, double total) {
    const double dn1 = static_cast<double>(x.size() - 1);
    std::vector<double> loo(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) loo[i] = (total - x[i]) / dn1;
    return loo;
}

}  // namespace

// ---------------------------------------------------------------------------
// Jackknife of the mean

Triple jackknife_mean(std::span<const double> x) {
    const std::size_t n = x.size();
    // With fewer than two elements there are no leave-one-out means to average, so all three
    // results are NaN.
    if (n <= 1) return nan_triple;
    const double dn = static_cast<double>(n);
    const double total = sums::sequential_sum(x);
    const std::vector<double> loo = leave_one_out_means(x, total);
    const double loo_mean = sums::sequential_sum(loo) / dn;
    const double ss = sums::squared_deviations(loo, loo_mean);
    // The bias is the plain mean minus this estimate, and the error is sqrt((n - 1) / n * squared
    // deviations). Example: x = {1, 2, 3} gives leave-one-out means averaging 2 with squares
    // summing to 0.5. That makes the estimate 6 - 4 = 2, the bias 0 and the error sqrt(1/3), about
    // 0.577.
    const double estimate = (total / dn) * dn - loo_mean * (dn - 1.0);
    return {estimate, total / dn - estimate, std::sqrt(((dn - 1.0) / dn) * ss)};
}

// The estimate is formed as in jackknife_mean, but the bounds are percentiles of the leave-one-out
// means themselves at level conf. The size check runs before conf is validated, so n <= 1 yields
// NaNs even for an invalid conf.
Outcome<Triple> jackknife_mean_ci(std::span<const double> x, double conf) {
    const std::size_t n = x.size();
    if (n <= 1) return nan_triple;
    if (auto f = check_conf(conf)) return *f;
    const double dn = static_cast<double>(n);
    const double total = sums::sequential_sum(x);
    std::vector<double> loo = leave_one_out_means(x, total);
    const double loo_total = sums::sequential_sum(loo);
    const double estimate = (total / dn) * dn - (dn - 1.0) * (loo_total / dn);
    // A NaN value has no place in the order of the others: no bounds.
    if (contains_nan(loo)) return Triple{estimate, nan, nan};
    sort_draws(loo);
    const auto [lower, upper] = percentile_bounds(loo, conf);
    return Triple{estimate, lower, upper};
}

// Each value (mean - (total - x[i]) / (n - 1)) * (n - 1) equals x[i] - mean algebraically, so x =
// {1, 2, 3} gives {-1, 0, 1}. Fewer than two elements give an empty vector rather than NaNs.
std::vector<double> influence_mean(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n < 2) return {};
    const double dn1 = static_cast<double>(n - 1);
    const double total = sums::sequential_sum(x);
    const double mean = total / static_cast<double>(n);
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = (mean - (total - x[i]) / dn1) * dn1;
    return out;
}

Triple delete_d_jackknife_mean(std::span<const double> x, std::uint64_t d) {
    const std::uint64_t n = x.size();
    // Blocks of d consecutive elements are deleted in turn, and the last block holds the leftover
    // n mod d when d does not divide n. Requiring 1 <= d < n - 1 leaves at least two elements
    // after any deletion.
    if (d == 0 || n <= 2 || d >= n - 1) return nan_triple;
    const double dn = static_cast<double>(n);
    const double total = sums::sequential_sum(x);
    // Block j covers [j*d, min((j+1)*d, n)); d < n - 1 keeps every bound in range.
    std::vector<double> estimates;
    // The block count, ceil(n / d), never exceeds n / d + 1.
    estimates.reserve(n / d + 1);
    for (std::uint64_t start = 0; start < n; start += d) {
        const std::uint64_t end = std::min(start + d, n);
        const double block = sums::sequential_sum(x.subspan(start, end - start));
        const std::uint64_t rest = n - (end - start);
        const double e = rest == 0 ? nan : (total - block) / static_cast<double>(rest);
        // Non-finite block-deleted means are dropped, so g below counts only the kept ones.
        if (std::isfinite(e)) estimates.push_back(e);
    }
    if (estimates.empty()) return nan_triple;
    const double g = static_cast<double>(estimates.size());
    const double mean = sums::sequential_sum(estimates) / g;
    const double ss = sums::squared_deviations(estimates, mean);
    // Same combination as jackknife_mean, with g in place of n. Example: n = 5, d = 2 gives blocks
    // of sizes 2, 2 and 1, leaving 3, 3 and 4 elements. So g = 3, and the estimate is 3 * mean - 2
    // * (average of the three means).
    const double estimate = (total / dn) * g - mean * (g - 1.0);
    return {estimate, total / dn - estimate, std::sqrt(((g - 1.0) / g) * ss)};
}

// ---------------------------------------------------------------------------
// Jackknife after bootstrap

Outcome<double> jackknife_after_bootstrap_se_mean(std::span<const double> x, std::uint64_t n_resamples,
                                                  Seed random_state) {
    const std::size_t n = x.size();
    const std::uint64_t B = n_resamples;
    // Zero resamples or n <= 2 return NaN before check_count validates n_resamples.
    if (B == 0 || n <= 2) return nan;
    if (auto f = check_count(B, "n_resamples")) return *f;
    // An absent seed acts as seed 0, so unseeded calls repeat exactly.
    const std::uint64_t seed = random_state.value_or(0);
    const std::size_t m = n - 1;
    // Per-task buffers, built once by the factory below and reused for every index the task
    // handles: the n - 1 kept elements and the B resample means.
    struct Scratch {
        std::vector<double> subsample, means;
    };
    std::vector<double> se(n);
    pool::for_each_index_with_scratch(
        n, [&] { return Scratch{std::vector<double>(m), std::vector<double>(B)}; },
        [&](std::size_t i, Scratch& s) {
            // The subsample is x without element i: the elements before i, then those after it
            // shifted down by one.
            std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(i), s.subsample.begin());
            std::copy(x.begin() + static_cast<std::ptrdiff_t>(i) + 1, x.end(),
                      s.subsample.begin() + static_cast<std::ptrdiff_t>(i));
            // The generator depends only on the base seed and the deleted index i, so se[i] is the
            // same whichever thread computes it.
            Pcg64 g = resample_generator(seed, i);
            const std::span<const double> sub(s.subsample);
            for (double& mean : s.means) mean = resample_mean(sub, g);
            const double centre = sums::sequential_sum(s.means) / static_cast<double>(B);
            // Sample standard deviation of the B means with divisor B - 1. With B == 1 the divisor
            // is 1 and the single mean has no deviation, so se[i] is 0.
            se[i] = std::sqrt(sums::squared_deviations(s.means, centre) / static_cast<double>(B > 1 ? B - 1 : 1));
        },
        std::max<std::size_t>(1, resample_grain(m * std::min<std::uint64_t>(B, 4096))));
    const double dn = static_cast<double>(n);
    const double u = sums::sequential_sum(se) / dn;
    // Jackknife standard error of the n values se[i]: sqrt((n - 1) / n * squared deviations from
    // their average u).
    return std::sqrt(sums::squared_deviations(se, u) * ((dn - 1.0) / dn));
}

// ---------------------------------------------------------------------------
// Permutation tests

namespace {

enum class Alternative { two_sided, less, greater };

Outcome<Alternative> parse_alternative(std::string_view text) {
    // Both spellings of the two-sided name are accepted; any other string is a value error listing
    // the choices.
    if (text == "two-sided" || text == "two_sided") return Alternative::two_sided;
    if (text == "less") return Alternative::less;
    if (text == "greater") return Alternative::greater;
    return value_error("alternative must be one of: 'two-sided', 'less', 'greater'");
}

// Whether a permuted statistic is at least as extreme as the observed one. Ties count as hits,
// two-sided compares absolute values, and less takes the default branch.
bool counts(Alternative alt, double permuted, double observed) noexcept {
    switch (alt) {
        case Alternative::two_sided: return std::fabs(permuted) >= std::fabs(observed);
        case Alternative::greater: return permuted >= observed;
        default: return permuted <= observed;
    }
}

// Fisher-Yates from the end with the generator of permutation e; j may equal k.
void shuffle(std::span<double> v, Pcg64& g) noexcept {
    // Spans of zero or one element are left unchanged, since the body runs only for k >= 1.
    for (std::size_t k = v.size(); k-- > 1;) std::swap(v[k], v[uniform_index(g, k + 1)]);
}

// Runs the permutations of a resolved range over `data` (each on a fresh
// copy, one copy per task), evaluating hit(permuted copy) -> bool, and counts
// the hits; the p-value of all P is (hits + 1) / (P + 1).
template <class Hit>
std::uint64_t permutation_hits(std::span<const double> data, const Resamples& range, std::uint64_t seed, Hit&& hit) {
    // One byte per permutation of the range, at its position k, so parallel tasks write separate
    // slots instead of a shared counter. The bytes are summed once all tasks finish.
    std::vector<std::uint8_t> hits(range.count());
    for_each_resample_with_scratch(
        range, resample_grain(data.size()), [&] { return std::vector<double>(data.size()); },
        [&](std::uint64_t e, std::size_t k, std::vector<double>& work) {
            // Refilled before every shuffle, because shuffle works in place on a buffer reused
            // across permutations.
            std::copy(data.begin(), data.end(), work.begin());
            // Seeded by the global index e, not the position k, so a permutation shuffles
            // identically however the P permutations are split into ranges.
            Pcg64 g = resample_generator(seed, e);
            shuffle(work, g);
            hits[k] = hit(std::span<const double>(work)) ? 1 : 0;
        });
    std::uint64_t count = 0;
    for (const std::uint8_t h : hits) count += h;
    return count;
}

// Adding one to both counts keeps the p-value above zero: 4 hits out of P = 99 give 5 / 100 =
// 0.05, and no hits give 1 / 100.
double p_value(std::uint64_t hits, std::uint64_t P) noexcept {
    return static_cast<double>(hits + 1) / static_cast<double>(P + 1);
}

// The observed correlation (one pass, index order) with the mean and
// population variance of x, which every permutation reuses.
struct ObservedCorr {
    // Only y is shuffled, so these x values serve unchanged in every permuted correlation.
    double r, mx, vx;
};

// The data beyond about 1e+-60 are taken multiplied by a power of two
// (exact, and r does not depend on it), so that no sum of squares overflows
// or loses its digits below the normal range.
struct ScaledPair {
    core::ScaledView x, y;
    ScaledPair(std::span<const double> x0, std::span<const double> y0)
        : x(x0, core::unit_scale_outside(x0, core::one_pass_band)), y(y0, core::unit_scale_outside(y0, core::one_pass_band)) {}
};

ObservedCorr observed_corr(std::span<const double> x, std::span<const double> y) noexcept {
    const std::size_t n = x.size();
    const double dn = static_cast<double>(n);
    double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
        sxy += x[i] * y[i];
    }
    const double mx = sx / dn, my = sy / dn;
    // Population variances are the mean of squares minus the squared mean, and a result at or
    // below zero makes r NaN. Example: x = {1, 2, 3} and y = {2, 4, 6} give vx = 2/3, vy = 8/3 and
    // covariance 4/3, so r = (4/3) / sqrt(16/9) = 1.
    const double vx = sxx / dn - mx * mx;
    const double vy = syy / dn - my * my;
    const double r = (vx <= 0.0 || vy <= 0.0) ? nan : (sxy / dn - mx * my) / std::sqrt(vx * vy);
    return {r, mx, vx};
}

double observed_mean_diff(std::span<const double> x, std::span<const double> y) noexcept {
    return sums::sequential_sum(x) / static_cast<double>(x.size()) -
           sums::sequential_sum(y) / static_cast<double>(y.size());
}

}  // namespace

Outcome<Plan<TestResult, std::uint64_t>> permutation_corr_test_plan(Resamples range, std::span<const double> x,
                                                                    std::span<const double> y,
                                                                    std::uint64_t n_permutations,
                                                                    std::string_view alternative,
                                                                    Seed random_state) {
    using P = Plan<TestResult, std::uint64_t>;
    const std::size_t n = x.size();
    // Empty input, mismatched lengths or zero permutations settle (NaN, NaN) before the
    // alternative is parsed, so an invalid alternative goes unreported there.
    if (n_permutations == 0 || n == 0 || y.size() != n) return P{.settled = TestResult{nan, nan}};
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    const double dn = static_cast<double>(n);
    const ScaledPair scaled(x, y);
    const auto [r, mx, vx] = observed_corr(scaled.x.values(), scaled.y.values());
    // A non-finite observed r is returned with a NaN p-value, ahead of the count and range checks.
    if (!std::isfinite(r)) return P{.settled = TestResult{r, nan}};
    if (auto f = check_count(n_permutations, "n_permutations")) return *f;
    if (auto f = range.resolve(n_permutations)) return *f;
    const Alternative a = *alt;
    // Only the scaled y is shuffled; the scaled x stays fixed and is captured as a span.
    const std::uint64_t hits = permutation_hits(scaled.y.values(), range, random_state.value_or(0),
                                                [&, x = scaled.x.values()](std::span<const double> yp) {
        // The sum and sum of squares of the permuted y are formed again in permuted order,
        // alongside the cross product with the fixed x.
        double s = 0.0, ss = 0.0, sp = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            s += yp[i];
            ss += yp[i] * yp[i];
            sp += x[i] * yp[i];
        }
        const double m = s / dn;
        const double v = ss / dn - m * m;
        if (v <= 0.0) return false;  // r' is NaN: not counted
        // Reuses mx and vx from the observed pass; a non-finite r' is not a hit.
        const double rp = (sp / dn - m * mx) / std::sqrt(vx * v);
        return std::isfinite(rp) && counts(a, rp, r);
    });
    // The range's hits travel with the full count P, which the finish uses as the denominator.
    return P{.draws = hits, .total = n_permutations};
}

TestResult permutation_corr_test_finish(std::uint64_t&& hits, std::span<const double> x, std::span<const double> y,
                                        std::uint64_t n_permutations, std::string_view, Seed) {
    const ScaledPair scaled(x, y);
    // The observed correlation is recomputed from the scaled data here rather than carried from
    // the plan; the alternative and seed are ignored.
    return TestResult{observed_corr(scaled.x.values(), scaled.y.values()).r, p_value(hits, n_permutations)};
}

Outcome<TestResult> permutation_corr_test(std::span<const double> x, std::span<const double> y,
                                          std::uint64_t n_permutations, std::string_view alternative,
                                          Seed random_state) {
    // Passes the caller's arguments to single_call with this test's plan and finish.
    return single_call<permutation_corr_test_plan, permutation_corr_test_finish>(x, y, n_permutations, alternative,
                                                                                random_state);
}

Outcome<Plan<TestResult, std::uint64_t>> permutation_mean_diff_test_plan(Resamples range, std::span<const double> x,
                                                                         std::span<const double> y,
                                                                         std::uint64_t n_permutations,
                                                                         std::string_view alternative,
                                                                         Seed random_state) {
    using P = Plan<TestResult, std::uint64_t>;
    const std::size_t nx = x.size(), ny = y.size();
    // Zero permutations or an empty sample settle (NaN, NaN) before the alternative is parsed.
    if (n_permutations == 0 || nx == 0 || ny == 0) return P{.settled = TestResult{nan, nan}};
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();
    const double dnx = static_cast<double>(nx), dny = static_cast<double>(ny);
    const double observed = observed_mean_diff(x, y);
    // A NaN difference compares false with everything: its p-value is NaN,
    // not the 1 / (P + 1) that counting would give.
    if (std::isnan(observed)) return P{.settled = TestResult{observed, nan}};
    if (auto f = check_count(n_permutations, "n_permutations")) return *f;
    if (auto f = range.resolve(n_permutations)) return *f;
    // A resolved range with no permutations sets only the total.
    if (range.count() == 0) return P{.total = n_permutations};
    // x followed by y. Each shuffle assigns the first nx pooled values to the x group and the
    // remaining ny to the y group.
    std::vector<double> pooled(x.begin(), x.end());
    pooled.insert(pooled.end(), y.begin(), y.end());
    const Alternative a = *alt;
    const std::uint64_t hits = permutation_hits(pooled, range, random_state.value_or(0),
                                                [&](std::span<const double> v) {
                                                    // Example: x = {1, 2} and y = {3} give an observed
                                                    // difference of -1.5. The permutation {3, 1, 2}
                                                    // gives 2 - 2 = 0, which is no two-sided hit because
                                                    // 0 < 1.5.
                                                    const double d = sums::sequential_sum(v.first(nx)) / dnx -
                                                                     sums::sequential_sum(v.subspan(nx)) / dny;
                                                    return counts(a, d, observed);
                                                });
    return P{.draws = hits, .total = n_permutations};
}

TestResult permutation_mean_diff_test_finish(std::uint64_t&& hits, std::span<const double> x,
                                             std::span<const double> y, std::uint64_t n_permutations,
                                             std::string_view, Seed) {
    // Recomputes the unscaled mean difference; the alternative and seed are ignored.
    return TestResult{observed_mean_diff(x, y), p_value(hits, n_permutations)};
}

Outcome<TestResult> permutation_mean_diff_test(std::span<const double> x, std::span<const double> y,
                                               std::uint64_t n_permutations, std::string_view alternative,
                                               Seed random_state) {
    // Passes the caller's arguments to single_call with this test's plan and finish.
    return single_call<permutation_mean_diff_test_plan, permutation_mean_diff_test_finish>(
        x, y, n_permutations, alternative, random_state);
}

}  // namespace tarnel::resampling
