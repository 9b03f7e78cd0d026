// Interval estimators beyond the percentile bootstrap: studentized, bias-
// corrected and accelerated, Bayesian (Dirichlet weights), and the moving,
// circular and stationary block bootstraps of a series mean.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "core/pool.hpp"
#include "core/sums.hpp"
#include "kernels/resampling/bootstrap.hpp"

namespace tarnel::resampling {

namespace {

// Answer for inputs with nothing to resample (no resamples, too few values, a zero block length,
// or for the Bayesian bootstrap a conf outside (0, 1)): the estimate and both bounds are NaN.
constexpr Triple nan_triple{nan, nan, nan};

// sqrt(var) for a positive variance, 0 for a variance that rounding took to
// zero or below, and NaN when the data held NaN or infinities.
double root_or_zero(double var) noexcept {
    if (var > 0.0) return std::sqrt(var);
    // NaN is the only value that fails both var > 0 and var <= 0, so NaN passes through. A
    // slightly negative result of cancellation, such as -1e-17, becomes 0 instead of the NaN that
    // sqrt would give.
    return var <= 0.0 ? 0.0 : nan;
}

// One-pass sample std: (S2 - (n * m) * m) / (n - 1).
double one_pass_sample_std(std::span<const double> v) noexcept {
    // These are plain sums without compensation. For {1, 2, 3}: s1 = 6, s2 = 14 and m = 2, so (14
    // - 12) / 2 = 1 and the result is 1. With one value the divisor n - 1 is zero and 0 / 0 gives
    // NaN; with no values m is already NaN.
    double s1 = 0.0, s2 = 0.0;
    for (const double e : v) {
        s1 += e;
        s2 += e * e;
    }
    const double dn = static_cast<double>(v.size());
    const double m = s1 / dn;
    return root_or_zero((s2 - (dn * m) * m) / (dn - 1.0));
}

// This is the estimate reported beside the bounds. The mean also serves Stat::unknown, and an
// empty x gives 0 / 0, which is NaN. The median works on a copy because median_of permutes its
// buffer.
double statistic_of(Stat stat, std::span<const double> x) {
    switch (stat) {
        case Stat::median: {
            std::vector<double> work(x.begin(), x.end());
            return median_of(work);
        }
        case Stat::std: return one_pass_sample_std(x);
        default: return sums::sequential_sum(x) / static_cast<double>(x.size());
    }
}

// Sorted copy of the finite draws, in their index order before sorting.
std::vector<double> finite_sorted(std::vector<double>&& draws) {
    // Drops NaN and both infinities. erase_if keeps the survivors' relative order, so the stable
    // sort leaves equal values in draw-index order, which is the same for any split of the work.
    // The buffer is moved out, not copied.
    std::erase_if(draws, [](double d) { return !std::isfinite(d); });
    core::sort_stable(draws);
    return std::move(draws);
}

}  // namespace

// ---------------------------------------------------------------------------
// Normal approximations

double inverse_normal_approx(double p) noexcept {
    // Coefficients of the central (a, b) and tail (c, d) rational functions.
    constexpr double a1 = -3.969683028665376e+01, a2 = 2.209460984245205e+02, a3 = -2.759285104469687e+02,
                     a4 = 1.383577518672690e+02, a5 = -3.066479806614716e+01, a6 = 2.506628277459239e+00;
    constexpr double b1 = -5.447609879822406e+01, b2 = 1.615858368580409e+02, b3 = -1.556989798598866e+02,
                     b4 = 6.680131188771972e+01, b5 = -1.328068155288572e+01;
    constexpr double c1 = -7.784894002430293e-03, c2 = -3.223964580411365e-01, c3 = -2.400758277161838e+00,
                     c4 = -2.549732539343734e+00, c5 = 4.374664141464968e+00, c6 = 2.938163982698783e+00;
    constexpr double d1 = 7.784695709041462e-03, d2 = 3.224671290700398e-01, d3 = 2.445134137142996e+00,
                     d4 = 3.754408661907416e+00;
    // Below low, the lower-tail function in q = sqrt(-2 ln p) is used; above high, its mirror; in
    // between, the central rational function in r = (p - 0.5)^2.
    constexpr double low = 0.02425, high = 1.0 - 0.02425;
    // The negated test also rejects NaN. A p of exactly 0 or 1 would have an infinite quantile,
    // and NaN is returned instead.
    if (!(p > 0.0 && p < 1.0)) return nan;
    auto tail = [&](double q) {
        return ((((c1 * q + c2) * q + c3) * q + c4) * q + c5) * q + c6;
    };
    auto tail_den = [&](double q) { return (((d1 * q + d2) * q + d3) * q + d4) * q + 1.0; };
    if (p < low) {
        const double q = std::sqrt(-2.0 * std::log(p));
        return tail(q) / tail_den(q);
    }
    if (p > high) {
        const double q = std::sqrt(-2.0 * std::log(1.0 - p));
        // By symmetry, the upper tail is the lower-tail value of 1 - p with its sign flipped, so
        // the result is positive.
        return (-tail(q)) / tail_den(q);
    }
    // The factor q makes the central result odd about 0.5: at p = 0.5, q is 0 and the result is
    // exactly 0.
    const double q = p - 0.5;
    const double r = q * q;
    const double num = ((((a1 * r + a2) * r + a3) * r + a4) * r + a5) * r + a6;
    const double den = ((((b1 * r + b2) * r + b3) * r + b4) * r + b5) * r + 1.0;
    return (q * num) / den;
}

double normal_cdf_approx(double z) noexcept {
    // Here k = 1 / (1 + 0.2316419 |z|) and 0.3989422804014327 is 1 / sqrt(2 pi), so tail
    // approximates the mass beyond |z|. At z = 0, k = 1, the polynomial sums to about 1.2533, tail
    // is about 0.5 and the result is 0.5. A NaN z gives NaN through 1 - tail.
    const double k = 1.0 / (std::fabs(z) * 0.2316419 + 1.0);
    const double poly = ((((1.330274429 * k - 1.821255978) * k + 1.781477937) * k - 0.356563782) * k + 0.31938153);
    const double tail = poly * (std::exp(-0.5 * z * z) * 0.3989422804014327 * k);
    return z < 0.0 ? tail : 1.0 - tail;
}

// ---------------------------------------------------------------------------
// Studentized bootstrap

namespace {

// The sample mean of x and its standard error, sd / sqrt(n).
std::pair<double, double> mean_and_standard_error(std::span<const double> x) {
    // With n = 1 the divisor n - 1 is zero and the standard error is not finite.
    // bootstrap_t_ci_mean_plan settles such samples before calling this.
    const double dn = static_cast<double>(x.size());
    const double mean = sums::sequential_sum(x) / dn;
    return {mean, std::sqrt(sums::squared_deviations(x, mean) / (dn - 1.0)) / std::sqrt(dn)};
}

}  // namespace

Outcome<Plan<Triple>> bootstrap_t_ci_mean_plan(Resamples range, std::span<const double> x,
                                               std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::size_t n = x.size();
    // The empty cases are answered before any validation, so with n <= 1 or no resamples a bad
    // n_resamples or conf still yields the NaN triple rather than a failure.
    if (n_resamples == 0 || n <= 1) return Plan<Triple>{.settled = nan_triple};
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    // resolve checks the range against n_resamples; after it, count() is the number of resamples
    // this call draws.
    if (auto f = range.resolve(n_resamples)) return *f;
    const double dn = static_cast<double>(n);
    const double mean = mean_and_standard_error(x).first;
    // An absent random_state behaves exactly like the seed value_or supplies, so unseeded calls
    // repeat their results.
    const std::uint64_t seed = random_state.value_or(0);
    // t is indexed by k, the position inside the range, while the generator is keyed by the global
    // resample index b. Splitting the resamples across calls or workers therefore yields the same
    // draws.
    std::vector<double> t(range.count());
    // Each worker gets one n-value scratch buffer, reused for every resample it handles.
    // resample_grain groups cheap resamples into larger tasks.
    for_each_resample_with_scratch(
        range, resample_grain(n), [n] { return std::vector<double>(n); },
        [&](std::uint64_t b, std::size_t k, std::vector<double>& values) {
            Pcg64 g = resample_generator(seed, b);
            gather_resample(x, g, values);
            const double m = sums::sequential_sum(values) / dn;
            const double sd = std::sqrt(sums::squared_deviations(values, m) / (dn - 1.0));
            const double se_b = sd / std::sqrt(dn);
            // A resample whose values are all equal has se_b = 0 and records NaN. The finish step
            // drops it along with the other non-finite t values.
            t[k] = se_b > 0.0 ? (m - mean) / se_b : nan;
        });
    return Plan<Triple>{.draws = std::move(t), .total = n_resamples};
}

Triple bootstrap_t_ci_mean_finish(std::vector<double>&& t, std::span<const double> x, std::uint64_t, double conf,
                                  Seed) {
    // The estimate and the scale come from the original sample, not from the draws.
    const auto [mean, se] = mean_and_standard_error(x);
    const std::vector<double> kept = finite_sorted(std::move(t));
    if (kept.empty()) return Triple{mean, nan, nan};
    // The upper bound uses the low t quantile and vice versa. For conf = 0.9, a = 0.05, so lower =
    // mean - se * t(0.95) and upper = mean - se * t(0.05).
    const double a = (1.0 - conf) * 0.5;
    const double t_hi = interpolated_quantile(kept, 1.0 - a);
    const double t_lo = interpolated_quantile(kept, a);
    return Triple{mean, mean - se * t_hi, mean - se * t_lo};
}

Outcome<Triple> bootstrap_t_ci_mean(std::span<const double> x, std::uint64_t n_resamples, double conf,
                                    Seed random_state) {
    return single_call<bootstrap_t_ci_mean_plan, bootstrap_t_ci_mean_finish>(x, n_resamples, conf, random_state);
}

// ---------------------------------------------------------------------------
// Bias-corrected and accelerated bootstrap

namespace {

// The n leave-one-out values of the statistic.
std::vector<double> jackknife_values(Stat stat, std::span<const double> x) {
    const std::size_t n = x.size();
    // The totals are taken once, and each leave-one-out value is derived from them in constant
    // time; the mean is (s1 - x_i) / (n - 1).
    const double dn1 = static_cast<double>(n - 1);
    std::vector<double> theta(n);
    if (stat == Stat::mean || stat == Stat::std) {
        const double s1 = sums::sequential_sum(x);
        double s2 = 0.0;
        for (const double v : x) s2 += v * v;
        for (std::size_t i = 0; i < n; ++i) {
            const double m = (s1 - x[i]) / dn1;
            if (stat == Stat::mean) {
                theta[i] = m;
            } else {
                // This is the sample variance of the n - 1 remaining values, taken from their sum
                // of squares, hence the divisor n - 2; the BCa plan settles n <= 2 first. For x =
                // {1, 2, 3, 4} and i = 0: m = 3 and (29 - 27) / 2 = 1, the std of {2, 3, 4}.
                const double v = ((s2 - x[i] * x[i]) - (m * dn1) * m) / static_cast<double>(n - 2);
                theta[i] = root_or_zero(v);
            }
        }
        return theta;
    }
    // Medians without x[i], all from one sort of (value, position): NaN sorts
    // last, and a leave-one-out median is NaN unless the only NaN left out is
    // x[i] itself.
    const std::vector<std::uint64_t> order = core::stable_order_by<std::uint64_t>(
        x, [](double v) { return core::nan_last(v, core::numeric_key(v)); });
    std::vector<std::size_t> rank(n);
    // rank inverts order: rank[j] is the sorted position of x[j], which is the position to skip
    // when x[j] is left out.
    for (std::size_t r = 0; r < n; ++r) rank[order[r]] = r;
    std::size_t nans = 0;
    for (const double v : x) nans += std::isnan(v) ? 1 : 0;
    const std::size_t m = n - 1;  // values left
    // Gives the k-th smallest value once sorted position skip is removed: positions before skip
    // stay, later ones shift up by one. For x = {5, 1, 3}, order = {1, 2, 0}; leaving out x[0]
    // (rank 2) gives m = 2 and a median of (1 + 3) / 2 = 2.
    auto value_at = [&](std::size_t k, std::size_t skip) { return x[order[k < skip ? k : k + 1]]; };
    for (std::size_t i = 0; i < n; ++i) {
        // nans includes x[i] whenever x[i] is NaN, so the subtraction never wraps below zero.
        if (nans - (std::isnan(x[i]) ? 1 : 0) > 0) {
            theta[i] = nan;
            continue;
        }
        const std::size_t skip = rank[i];
        theta[i] = m % 2 == 1 ? value_at(m / 2, skip)
                              : (value_at(m / 2 - 1, skip) + value_at(m / 2, skip)) * 0.5;
    }
    return theta;
}

}  // namespace

Outcome<Plan<Triple>> bootstrap_bca_ci_plan(Resamples range, std::span<const double> x, std::string_view stat_name,
                                            std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::size_t n = x.size();
    // Three values are needed for the jackknife std. These cases settle before the stat name, the
    // count or conf is checked.
    if (n_resamples == 0 || n <= 2) return Plan<Triple>{.settled = nan_triple};
    const Stat stat = parse_stat(stat_name);
    if (stat == Stat::unknown) return value_error(unsupported_stat);
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    if (auto f = range.resolve(n_resamples)) return *f;
    const std::uint64_t seed = random_state.value_or(0);

    std::vector<double> draws;
    if (stat == Stat::median) {
        // Medians come from median_draws, which keys each resample's generator by (seed, b) in the
        // same way.
        draws = median_draws(x, range, seed);
    } else {
        draws.resize(range.count());
        for_each_resample_with_scratch(
            range, resample_grain(n), [n] { return std::vector<double>(n); },
            [&](std::uint64_t b, std::size_t k, std::vector<double>& values) {
                Pcg64 g = resample_generator(seed, b);
                if (stat == Stat::mean) {
                    // The mean needs no buffer; only the std gathers the resample into the scratch
                    // vector.
                    draws[k] = resample_mean(x, g);
                    return;
                }
                gather_resample(x, g, values);
                draws[k] = one_pass_sample_std(values);
            });
    }
    return Plan<Triple>{.draws = std::move(draws), .total = n_resamples};
}

Triple bootstrap_bca_ci_finish(std::vector<double>&& draws, std::span<const double> x, std::string_view stat_name,
                               std::uint64_t n_resamples, double conf, Seed) {
    const std::size_t n = x.size();
    const Stat stat = parse_stat(stat_name);
    const double estimate = statistic_of(stat, x);
    // A NaN draw has no place in the order of the others: no bounds.
    if (contains_nan(draws)) return Triple{estimate, nan, nan};
    sort_draws(draws);

    // p0 divides by the total number of resamples, since the finish step receives the draws of all
    // of them.
    const double dB = static_cast<double>(n_resamples);
    const auto below = static_cast<double>(std::count_if(draws.begin(), draws.end(),
                                                          [estimate](double d) { return d < estimate; }));
    // Clamping keeps z0 finite. If no draw lies below the estimate, p0 becomes 1e-10 rather than
    // 0, for which inverse_normal_approx returns NaN; z0 is then about -6.4.
    const double p0 = std::clamp(below / dB, 1e-10, 0.9999999999);
    const double z0 = inverse_normal_approx(p0);

    const std::vector<double> theta = jackknife_values(stat, x);
    const double theta_bar = sums::sequential_sum(theta) / static_cast<double>(n);
    double a3 = 0.0, a2 = 0.0;
    for (const double t : theta) {
        const double d = theta_bar - t;
        a3 += d * (d * d);
        a2 += d * d;
    }
    // acc = sum d^3 / (6 (sum d^2)^1.5) over the jackknife deviations. When every leave-one-out
    // value is equal, a2 is 0 and the acceleration is taken as 0.
    const double acc = a2 > 0.0 ? a3 / (std::pow(a2, 1.5) * 6.0) : 0.0;

    const double a = (1.0 - conf) * 0.5;
    auto adjusted = [&](double z) {
        // Each normal quantile z maps to Phi(z0 + (z0 + z) / (1 - acc (z0 + z))). With z0 = 0 and
        // acc = 0 this is Phi(z), so conf = 0.95 gives alpha1 = 0.025 and alpha2 = 0.975, the
        // plain percentile levels.
        const double t = z0 + z;
        const double alpha = normal_cdf_approx(t / (1.0 - acc * t) + z0);
        return std::isnan(alpha) ? alpha : std::clamp(alpha, 0.0, 1.0);
    };
    const double alpha1 = adjusted(inverse_normal_approx(a));
    const double alpha2 = adjusted(inverse_normal_approx(1.0 - a));
    return Triple{estimate, interpolated_quantile(draws, alpha1), interpolated_quantile(draws, alpha2)};
}

Outcome<Triple> bootstrap_bca_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                                 double conf, Seed random_state) {
    return single_call<bootstrap_bca_ci_plan, bootstrap_bca_ci_finish>(x, stat, n_resamples, conf, random_state);
}

// ---------------------------------------------------------------------------
// Bayesian bootstrap

Outcome<Plan<Triple>> bayesian_bootstrap_ci_plan(Resamples range, std::span<const double> x,
                                                 std::string_view stat_name, std::uint64_t n_resamples, double conf,
                                                 Seed random_state) {
    const std::size_t n = x.size();
    // A conf outside (0, 1), NaN included, is answered with no interval.
    if (!(conf > 0.0 && conf < 1.0) || n_resamples == 0 || n == 0) return Plan<Triple>{.settled = nan_triple};
    const Stat stat = parse_stat(stat_name);
    if (stat == Stat::unknown) return value_error(unsupported_stat);
    // With one value the sample std estimate is already NaN, so std settles before any draws.
    if (stat == Stat::std && n == 1) return Plan<Triple>{.settled = nan_triple};
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = range.resolve(n_resamples)) return *f;
    // An empty range draws nothing and returns a plan that carries only the total.
    if (range.count() == 0) return Plan<Triple>{.total = n_resamples};
    const std::uint64_t seed = random_state.value_or(0);

    // A NaN has no place in the ascending walk of the weighted median: with
    // one in the sample every median draw is NaN, as every weighted mean and
    // std draw is, and the interval is as undefined as the estimate.
    if (stat == Stat::median && contains_nan(x))
        return Plan<Triple>{.draws = std::vector<double>(range.count(), nan), .total = n_resamples};

    // The weighted median walks the values in ascending order; that order
    // (stable, by value) is the same for every resample.
    std::vector<std::size_t> order;
    if (stat == Stat::median) {
        // Computed once before the workers start, and only read by them.
        order = core::stable_numeric_order<std::uint64_t>(x);
    }

    std::vector<double> draws(range.count());
    for_each_resample_with_scratch(
        range, resample_grain(n), [n] { return std::vector<double>(n); },
        [&](std::uint64_t b, std::size_t k, std::vector<double>& w) {
            Pcg64 g = resample_generator(seed, b);
            double total = 0.0;
            for (double& e : w) {
                // -log(U) of a uniform U is exponentially distributed; once normalized below, the
                // n weights are flat Dirichlet. The floor of 1e-15 keeps log away from 0 and caps
                // each raw weight near 34.5.
                e = -std::log(std::max(g.next_unit(), 1e-15));
                total += e;
            }
            // The negated test also catches a NaN total. Such a draw is NaN, and the finish step
            // drops it.
            if (!(total > 0.0)) {
                draws[k] = nan;
                return;
            }
            const double scale = 1.0 / total;
            for (double& e : w) e *= scale;
            if (stat == Stat::median) {
                double running = 0.0;
                // Takes the first value in ascending order whose cumulative weight reaches one
                // half. For x = {3, 1, 2} with weights {0.2, 0.4, 0.4}, the walk reaches 0.4 at
                // value 1 and 0.8 at value 2, so 2 is drawn.
                for (const std::size_t i : order) {
                    running += w[i];
                    if (running >= 0.5) {
                        draws[k] = x[i];
                        return;
                    }
                }
                // The walk ends without reaching 0.5 only when rounding keeps the cumulative sum
                // below it; the largest value is then taken.
                draws[k] = x[order[n - 1]];
                return;
            }
            double m = 0.0;
            // The weights sum to 1, so this weighted sum is the weighted mean.
            for (std::size_t i = 0; i < n; ++i) m += w[i] * x[i];
            if (stat == Stat::mean) {
                draws[k] = m;
                return;
            }
            double ss = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double d = x[i] - m;
                // ss is a weighted variance with divisor 1 and no n - 1 correction, while
                // statistic_of reports the sample std. For x = {0, 2} with equal weights, the draw
                // is 1 and the estimate is sqrt(2).
                ss += (w[i] * d) * d;
            }
            draws[k] = root_or_zero(ss);
        });
    return Plan<Triple>{.draws = std::move(draws), .total = n_resamples};
}

Triple bayesian_bootstrap_ci_finish(std::vector<double>&& draws, std::span<const double> x,
                                    std::string_view stat_name, std::uint64_t, double conf, Seed) {
    const double estimate = statistic_of(parse_stat(stat_name), x);
    // Non-finite draws are dropped before the quantiles are taken; if every draw is dropped, only
    // the estimate is reported.
    const std::vector<double> kept = finite_sorted(std::move(draws));
    if (kept.empty()) return Triple{estimate, nan, nan};
    const double a = (1.0 - conf) * 0.5;
    // The clamps keep both quantile levels within [0, 1].
    return Triple{estimate, interpolated_quantile(kept, std::clamp(a, 0.0, 1.0)),
                  interpolated_quantile(kept, std::clamp(1.0 - a, 0.0, 1.0))};
}

Outcome<Triple> bayesian_bootstrap_ci(std::span<const double> x, std::string_view stat, std::uint64_t n_resamples,
                                      double conf, Seed random_state) {
    return single_call<bayesian_bootstrap_ci_plan, bayesian_bootstrap_ci_finish>(x, stat, n_resamples, conf,
                                                                                random_state);
}

// ---------------------------------------------------------------------------
// Block bootstraps: one generator stream for the whole call, on the calling
// thread, since each resample continues where the previous one stopped.

namespace {

// Draw turns the shared generator into one resample mean. All n_resamples draws are made in
// sequence, so the result depends on random_state alone.
template <class Draw>
Outcome<Triple> block_bootstrap(std::span<const double> x, std::uint64_t block_len, std::uint64_t n_resamples,
                                double conf, Seed random_state, Draw&& draw) {
    const std::size_t n = x.size();
    // These cases answer NaN before the count and conf checks; a zero block_len never reaches a
    // draw.
    if (block_len == 0 || n_resamples == 0 || n == 0) return nan_triple;
    if (auto f = check_count(n_resamples, "n_resamples")) return *f;
    if (auto f = check_conf(conf)) return *f;
    const double mean = sums::sequential_sum(x) / static_cast<double>(n);
    Pcg64 g = pcg64_from_seed(random_state.value_or(0));
    // check_count has already bounded this allocation at 2^24 doubles.
    std::vector<double> draws(n_resamples);
    for (double& d : draws) d = draw(g);
    // A NaN draw has no place in the order of the others: no bounds.
    if (contains_nan(draws)) return Triple{mean, nan, nan};
    sort_draws(draws);
    const double a = (1.0 - conf) * 0.5;
    // The bounds are interpolated quantiles of the sorted draws, not the order statistics of
    // percentile_interval.
    return Triple{mean, interpolated_quantile(draws, a), interpolated_quantile(draws, 1.0 - a)};
}

// ceil(n / L) without the overflow of (n + L - 1) / L for a huge L.
std::uint64_t block_count(std::uint64_t n, std::uint64_t block_len) noexcept {
    // For n = 10 and L = 4 this gives 2 + 1 = 3 blocks. For an L near 2^64, n + L - 1 would wrap,
    // while this gives 1.
    return n / block_len + (n % block_len != 0 ? 1 : 0);
}

}  // namespace

Outcome<Triple> moving_block_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                               std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::uint64_t n = x.size();
    return block_bootstrap(x, block_len, n_resamples, conf, random_state, [&](Pcg64& g) {
        // A block starting at s keeps min(L, n - s) values, so blocks near the end are shorter.
        // The loop stops once n values are taken or after ceil(n / L) blocks, so a resample can
        // hold fewer than n values and the mean divides by taken. For n = 10, L = 4 and starts 8,
        // 9, 7: 2 + 1 + 3 = 6 values.
        const std::uint64_t blocks = block_count(n, block_len);
        double sum = 0.0;
        std::uint64_t taken = 0, counted = 0;
        for (;;) {
            const std::uint64_t s = uniform_index(g, n);
            const std::uint64_t end = s + std::min(block_len, n - s);  // cut at the end of the series
            for (std::uint64_t i = s; i < end; ++i) sum += x[i];
            // taken grows by at least one per block, since s < n and L >= 1.
            taken += end - s;
            if (taken >= n || ++counted == blocks) break;
        }
        return sum / static_cast<double>(taken);
    });
}

Outcome<Triple> circular_block_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                                 std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::uint64_t n = x.size();
    return block_bootstrap(x, block_len, n_resamples, conf, random_state, [&](Pcg64& g) {
        // Wrapping keeps each block at full length, and the last one is cut at n - taken, so a
        // resample always has exactly n values: n = 10 and L = 4 give 4 + 4 + 2.
        const std::uint64_t blocks = block_count(n, block_len);
        double sum = 0.0;
        std::uint64_t taken = 0, counted = 0;
        for (;;) {
            std::uint64_t pos = uniform_index(g, n);
            for (std::uint64_t k = 0; k < block_len && taken < n; ++k) {
                sum += x[pos];
                ++taken;
                pos = pos + 1 == n ? 0 : pos + 1;
            }
            if (taken >= n || ++counted == blocks) break;
        }
        return sum / static_cast<double>(taken);
    });
}

Outcome<Triple> stationary_bootstrap_mean_ci(std::span<const double> x, std::uint64_t block_len,
                                             std::uint64_t n_resamples, double conf, Seed random_state) {
    const std::uint64_t n = x.size();
    // The jump probability 1 / L gives geometric block lengths with mean L; for L = 4, p = 0.25.
    // The clamp keeps p in [1e-12, 1].
    const double p = std::min(1.0, std::max(1e-12, 1.0 / static_cast<double>(block_len)));
    return block_bootstrap(x, block_len, n_resamples, conf, random_state, [&](Pcg64& g) {
        double sum = 0.0;
        // Each resample has exactly n values. Every step either restarts at a uniform position
        // with probability p or moves one place on, wrapping at the end.
        std::uint64_t pos = uniform_index(g, n);
        for (std::uint64_t t = 0; t < n; ++t) {
            sum += x[pos];
            // The choice after the last element is drawn too: the next
            // resample continues the stream after it.
            if (g.next_unit() < p) pos = uniform_index(g, n);
            else pos = pos + 1 == n ? 0 : pos + 1;
        }
        return sum / static_cast<double>(n);
    });
}

}  // namespace tarnel::resampling
