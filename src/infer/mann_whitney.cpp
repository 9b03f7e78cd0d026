#include "infer/mann_whitney.hpp"

#include <cmath>
#include <vector>

#include "infer/common.hpp"
#include "kernels/quantile/order_statistics.hpp"

namespace tarnel::infer {

namespace {

struct RankSums {
    double rank_sum_x = 0.0;  // R1, the sum of the mid-ranks of the x values
    double ties = 0.0;        // T, the sum of t^3 - t over runs of t equal values
};

// Walks the two sorted samples together in runs of equal values (==, so -0.0
// and +0.0 tie).  Every member of a run over sorted positions J+1 .. E gets the
// mid-rank (J + 1 + E)/2; mid-ranks are halves of integers, so the rank sum
// is exact while it stays below 2^53 and does not depend on the order in which
// the members of a run are visited.
RankSums rank_sums(std::span<const double> xs, std::span<const double> ys) {
    RankSums r;
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t before = 0;  // J: values ranked below the current run
    while (i < xs.size() || j < ys.size()) {
        const double v = (j >= ys.size() || (i < xs.size() && xs[i] <= ys[j])) ? xs[i] : ys[j];
        std::size_t from_x = 0;
        while (i < xs.size() && xs[i] == v) ++i, ++from_x;
        std::size_t from_y = 0;
        while (j < ys.size() && ys[j] == v) ++j, ++from_y;
        const std::size_t run = from_x + from_y;
        const std::size_t end = before + run;
        const double mid_rank = static_cast<double>(before + 1 + end) / 2.0;
        r.rank_sum_x += static_cast<double>(from_x) * mid_rank;
        if (run > 1) {
            const double t = static_cast<double>(run);
            r.ties += t * t * t - t;
        }
        before = end;
    }
    return r;
}

}  // namespace

Outcome<RankTest> mann_whitney_u(std::span<const double> x, std::span<const double> y, std::string_view alternative) {
    if (x.empty() || y.empty()) return value_error("x and y must be non-empty");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (auto f = reject_non_finite(y, "y")) return *std::move(f);
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();

    const std::vector<double> xs = quantile::sorted_copy(x);
    const std::vector<double> ys = quantile::sorted_copy(y);
    const RankSums r = rank_sums(xs, ys);

    const double n1 = static_cast<double>(x.size());
    const double n2 = static_cast<double>(y.size());
    const double n = n1 + n2;
    const double u1 = r.rank_sum_x - n1 * (n1 + 1.0) / 2.0;
    const double u2 = n1 * n2 - u1;
    const double mu = n1 * n2 / 2.0;
    const double pairs = n * (n - 1.0);
    const double tie_term = (std::isfinite(r.ties) && pairs > 0.0) ? r.ties / pairs : 0.0;
    const double var = (n1 * n2 / 12.0) * ((n + 1.0) - tie_term);
    const double sigma = std::sqrt(var);

    double statistic = u1;
    double p = nan;
    switch (*alt) {
        case Alternative::two_sided: {
            const double delta = u1 - mu;
            const double sign = delta > 0.0 ? 1.0 : (delta < 0.0 ? -1.0 : 0.0);
            const double z = var <= 0.0 ? 0.0 : std::fabs(delta - 0.5 * sign) / sigma;
            p = 2.0 * normal_sf(z);
            statistic = u2 < u1 ? u2 : u1;
            break;
        }
        case Alternative::less: p = var <= 0.0 ? 0.5 : normal_cdf((u1 - mu + 0.5) / sigma); break;
        case Alternative::greater: p = var <= 0.0 ? 0.5 : normal_sf((u1 - mu - 0.5) / sigma); break;
    }
    using N = Field<double>;
    return record(N{"statistic", statistic}, N{"pvalue", clamp_probability(p)});
}

}  // namespace tarnel::infer
