// Robust fitting and scoring under a parsed policy.
#include "kernels/robust/policies.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/quantile/quantiles.hpp"
#include "kernels/robust/fixed_point.hpp"
#include "kernels/robust/robust.hpp"

namespace tarnel::robust {

namespace {

// ---------------------------------------------------------------------------
// Order statistics of a derived series without copying it
//
// The median of x and the median of |x - median| are each one or two order
// statistics of n values.  Instead of copying all n values and partitioning
// them, a sorted sample of the values brackets the sought ranks, one pass
// over x counts the values below the bracket and keeps only those inside it,
// and the selection runs on that short list.  When the bracket misses (an
// unlucky sample, or data arranged against it) the plain selection over a full
// copy gives the same values.

struct OrderPair {
    double at_k;
    double after_k;  // the next order statistic, when asked for
    bool undefined;  // some derived value is NaN
};

template <class Derive>
OrderPair order_statistics_of(std::span<const double> x, Derive derive, std::size_t k, bool with_next) {
    const std::size_t n = x.size();
    const std::size_t last_rank = with_next ? k + 1 : k;
    auto full_selection = [&]() -> OrderPair {
        std::vector<double> work(n);
        unsigned undefined = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double d = derive(x[i]);
            undefined |= static_cast<unsigned>(d != d);
            work[i] = d;
        }
        if (undefined != 0) return {nan, nan, true};
        const double v = quantile::select_total_order(work, k);
        return {v, with_next ? quantile::next_order_statistic(work, k) : nan, false};
    };
    constexpr std::size_t small = 8192;
    if (n < small) return full_selection();

    // Floyd and Rivest's sample size and bracket width.
    const double nd = static_cast<double>(n);
    const double log_n = std::log(nd);
    const auto s = static_cast<std::size_t>(0.5 * std::exp(2.0 * log_n / 3.0));
    const auto delta = static_cast<std::size_t>(std::sqrt(static_cast<double>(s) * log_n)) + 1;
    std::vector<double> sample(s);
    const std::size_t stride = n / s;
    for (std::size_t j = 0; j < s; ++j) sample[j] = derive(x[j * stride + stride / 2]);
    for (const double v : sample)
        if (v != v) return full_selection();
    core::sort_total_order(sample);
    const auto rank_in_sample = static_cast<std::size_t>(static_cast<double>(k) / nd * static_cast<double>(s));
    const double lower = rank_in_sample > delta ? sample[rank_in_sample - delta] : -inf;
    const std::size_t upper_at = rank_in_sample + delta + (with_next ? 1 : 0);
    const double upper = upper_at < s ? sample[upper_at] : inf;

    // Branch-free compaction: every value is written at the end of the kept
    // run and the run grows only when the value is inside the bracket, so the
    // buffer's untouched tail costs no memory.
    auto inside = std::make_unique_for_overwrite<double[]>(n + 1);
    std::size_t kept = 0;
    std::size_t below = 0;
    unsigned undefined = 0;
    for (const double v : x) {
        const double d = derive(v);
        undefined |= static_cast<unsigned>(d != d);
        below += static_cast<std::size_t>(d < lower);
        inside[kept] = d;
        kept += static_cast<std::size_t>((d >= lower) & (d <= upper));
    }
    if (undefined != 0) return {nan, nan, true};
    if (below > k || last_rank >= below + kept) return full_selection();
    std::span<double> work(inside.get(), kept);
    const std::size_t local = k - below;
    const double v = quantile::select_total_order(work, local);
    return {v, with_next ? quantile::next_order_statistic(work, local) : nan, false};
}

// The median (NaN guard: NaN when x holds a NaN or nothing).
double fast_median(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n == 0) return nan;
    const bool even = n % 2 == 0;
    const OrderPair p = order_statistics_of(x, [](double v) { return v; }, even ? n / 2 - 1 : (n - 1) / 2, even);
    if (p.undefined) return nan;
    return even ? (p.at_k + p.after_k) * 0.5 : p.at_k;
}

// The MAD about a median already found (NaN when a deviation is undefined,
// that is when the median is infinite).
double fast_mad(std::span<const double> x, double median) {
    const std::size_t n = x.size();
    if (n == 0 || std::isnan(median)) return nan;
    const bool even = n % 2 == 0;
    const OrderPair p = order_statistics_of(
        x, [median](double v) { return std::fabs(v - median); }, even ? n / 2 - 1 : (n - 1) / 2, even);
    if (p.undefined) return nan;
    return even ? (p.at_k + p.after_k) * 0.5 : p.at_k;
}

bool valid_trim(double p) noexcept { return std::isfinite(p) && p >= 0.0 && p < 0.5; }

double trimmed_mean_location(std::span<const double> x, double trim) {
    if (!valid_trim(trim) || x.empty() || contains_nan(x)) return nan;
    const std::vector<double> sorted = quantile::sorted_copy(x);
    return trimmed_mean_sorted(sorted, trim);
}

bool is_mad(ScalePolicy s) noexcept { return s == ScalePolicy::mad_raw || s == ScalePolicy::mad_consistent; }

// The scale estimate of x; `median` is x's median when the caller has it.
double scale_estimate(ScalePolicy policy, std::span<const double> x, double median) {
    switch (policy) {
        case ScalePolicy::mad_raw:
            return fast_mad(x, median);
        case ScalePolicy::mad_consistent:
            return fast_mad(x, median) * mad_normal_consistency;
        case ScalePolicy::iqr:
            return quantile::iqr_strict(x);
        case ScalePolicy::qn:
            return qn_scale(x);
    }
    return nan;
}

bool positive_finite(double s) noexcept { return s > 0.0 && s < inf; }

}  // namespace

// ---------------------------------------------------------------------------
// Parsing

Outcome<RobustConfig> parse_robust_config(std::string_view location, std::string_view scale, double c, double trim,
                                          std::uint64_t max_iter, double tol, bool mad_consistent) {
    auto parse_scale = [&]() -> Outcome<ScalePolicy> {
        if (scale == "mad") return mad_consistent ? ScalePolicy::mad_consistent : ScalePolicy::mad_raw;
        if (scale == "iqr") return ScalePolicy::iqr;
        if (scale == "qn") return ScalePolicy::qn;
        return value_error("Invalid scale: " + std::string(scale) + ". Must be 'mad', 'iqr', or 'qn'");
    };
    LocationPolicy parsed_location;
    if (location == "median") {
        parsed_location = MedianLocation{};
    } else if (location == "trimmed_mean") {
        parsed_location = TrimmedMeanLocation{trim};
    } else if (location == "huber") {
        Outcome<ScalePolicy> huber_scale = parse_scale();
        if (!huber_scale) return std::move(huber_scale).failure();
        parsed_location = HuberLocation{*huber_scale, c, max_iter, tol};
    } else {
        return value_error("Invalid location: " + std::string(location) +
                           ". Must be 'median', 'trimmed_mean', or 'huber'");
    }
    Outcome<ScalePolicy> parsed_scale = parse_scale();
    if (!parsed_scale) return std::move(parsed_scale).failure();
    // The Huber constants are read only by the Huber location.  A clipping
    // constant must be positive (NaN fails); a NaN or negative tolerance can
    // never stop the iteration and means nothing.
    if (location == "huber") {
        if (!(c > 0.0)) return value_error("c must be positive");
        if (!(tol >= 0.0)) return value_error("tol must be >= 0");
    }
    return RobustConfig{parsed_location, *parsed_scale};
}

// ---------------------------------------------------------------------------
// The Huber iteration
//
// mu += s * sum(psi) / sum(weight) with the scale s fixed, started at the
// median; a zero weight sum stops it without an update.

double huber_iteration(std::span<const double> x, double start, double s, double c, std::uint64_t max_iter,
                       double tol) {
    if (max_iter == 0 || !positive_finite(s)) return start;
    const double stop_below = tol * s;
    return iterate_location(start, max_iter, [&](double& mu) {
        double psi_sum = 0.0;
        double weight_sum = 0.0;
        for (const double v : x) {
            const double u = (v - mu) / s;
            const double magnitude = std::fabs(u);
            if (c >= magnitude) {
                psi_sum += u;
                weight_sum += 1.0;
            } else {
                const double sign = u > 0.0 ? 1.0 : (u < 0.0 ? -1.0 : 0.0);
                psi_sum += sign * c;
                weight_sum += c / magnitude;
            }
        }
        if (weight_sum == 0.0) return false;  // no update
        const double step = psi_sum * s / weight_sum;
        mu = mu + step;
        return !(std::fabs(step) < stop_below);
    });
}

// ---------------------------------------------------------------------------
// Fit and score

std::tuple<double, double> robust_location_scale(const RobustConfig& config, std::span<const double> x) {
    if (x.empty()) return {nan, nan};
    // The median serves the median location, the Huber start and the MAD.
    double median = nan;
    const bool needs_median = !std::holds_alternative<TrimmedMeanLocation>(config.location) || is_mad(config.scale);
    if (needs_median) median = fast_median(x);
    const double scale = scale_estimate(config.scale, x, median);
    const double location = std::visit(
        [&](const auto& policy) -> double {
            using P = std::decay_t<decltype(policy)>;
            if constexpr (std::is_same_v<P, MedianLocation>) {
                return median;
            } else if constexpr (std::is_same_v<P, TrimmedMeanLocation>) {
                return trimmed_mean_location(x, policy.trim);
            } else {
                const double s = policy.scale == config.scale ? scale : scale_estimate(policy.scale, x, median);
                return huber_iteration(x, median, s, policy.c, policy.max_iter, policy.tol);
            }
        },
        config.location);
    return {location, scale};
}

std::vector<double> robust_z_scores(const RobustConfig& config, std::span<const double> x) {
    if (x.empty()) return {nan};
    const auto [location, scale] = robust_location_scale(config, x);
    std::vector<double> z(x.size());
    if (!positive_finite(scale)) {
        std::fill(z.begin(), z.end(), nan);
        return z;
    }
    for (std::size_t i = 0; i < x.size(); ++i) z[i] = (x[i] - location) / scale;
    return z;
}

// ---------------------------------------------------------------------------
// The configured estimator

Outcome<RobustEstimator> make_robust_estimator(std::string_view location, std::string_view scale, double c,
                                               double trim, std::uint64_t max_iter, double tol, bool mad_consistent) {
    return parse_robust_config(location, scale, c, trim, max_iter, tol, mad_consistent)
        .and_then([&](RobustConfig config) {
            return RobustEstimator{std::string(location), std::string(scale), config, c, trim, mad_consistent};
        });
}

std::string describe_robust_estimator(const RobustEstimator& e) {
    auto fixed3 = [](double v) {
        const int size = std::snprintf(nullptr, 0, "%.3f", v);
        std::string text(static_cast<std::size_t>(size), '\0');
        std::snprintf(text.data(), text.size() + 1, "%.3f", v);
        return text;
    };
    return "RobustStats(location='" + e.location_text + "', scale='" + e.scale_text + "', c=" + fixed3(e.c) +
           ", trim=" + fixed3(e.trim) + ", mad_consistent=" + (e.mad_consistent ? "true" : "false") + ")";
}

std::tuple<double, double> estimator_fit(const RobustEstimator& e, std::span<const double> x) {
    return robust_location_scale(e.config, x);
}

std::vector<double> estimator_score(const RobustEstimator& e, std::span<const double> x) {
    return robust_z_scores(e.config, x);
}

Outcome<std::tuple<double, double>> robust_fit(const Array1& x, std::string_view location, std::string_view scale,
                                               double c, double trim, std::uint64_t max_iter, double tol,
                                               bool mad_consistent) {
    return x.span().and_then([&](std::span<const double> values) -> Outcome<std::tuple<double, double>> {
        Outcome<RobustConfig> config = parse_robust_config(location, scale, c, trim, max_iter, tol, mad_consistent);
        if (!config) return std::move(config).failure();
        return robust_location_scale(*config, values);
    });
}

Outcome<std::vector<double>> robust_score(const Array1& x, std::string_view location, std::string_view scale,
                                          double c, double trim, std::uint64_t max_iter, double tol,
                                          bool mad_consistent) {
    return x.span().and_then([&](std::span<const double> values) -> Outcome<std::vector<double>> {
        Outcome<RobustConfig> config = parse_robust_config(location, scale, c, trim, max_iter, tol, mad_consistent);
        if (!config) return std::move(config).failure();
        return robust_z_scores(*config, values);
    });
}

}  // namespace tarnel::robust
