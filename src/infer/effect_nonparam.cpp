/*
 * Computes two rank-based effect sizes from non-empty, finite samples. The rank-biserial
 * correlation comes from the rank sum of x within the pooled ranking. Cliff's delta comes from
 * dominance counts gathered in one merge-like pass over sorted copies.
 */
#include "infer/effect_nonparam.hpp"

#include <cmath>
#include <vector>

#include "core/sort.hpp"
#include "infer/common.hpp"
#include "infer/ranks.hpp"

namespace tarnel::infer {

namespace {

std::optional<Failure> check_samples(std::span<const double> x, std::span<const double> y) {
    if (x.empty() || y.empty()) return value_error("x and y must be non-empty");
    if (auto f = reject_non_finite(x, "x")) return f;
    return reject_non_finite(y, "y");
}

}  // namespace

Outcome<RankBiserial> rank_biserial(std::span<const double> x, std::span<const double> y) {
    if (auto f = check_samples(x, y)) return *std::move(f);
    // Ranks are over x followed by y, so the first nx entries belong to x; for example x = {1, 2}
    // and y = {3, 4} give R1 = 3, U = 0 and a correlation of 1.
    const std::vector<double> ranks = average_ranks(x, y);
    double r1 = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) r1 += ranks[i];
    const double nx = static_cast<double>(x.size());
    const double ny = static_cast<double>(y.size());
    const double u = r1 - nx * (nx + 1.0) / 2.0;
    return record(Field<double>{"rank_biserial", 1.0 - 2.0 * u / (ny * nx)}, Field<double>{"u_statistic", u});
}

Outcome<CliffsDelta> cliffs_delta(std::span<const double> x, std::span<const double> y) {
    if (auto f = check_samples(x, y)) return *std::move(f);
    // Counting over sorted copies gives the same integers as comparing every
    // pair: for each x (ascending), `below` y values lie under it and
    // `not_above` do not exceed it, and both only grow.
    std::vector<double> xs(x.begin(), x.end());
    std::vector<double> ys(y.begin(), y.end());
    core::sort_stable(xs);
    core::sort_stable(ys);
    const std::size_t ny = ys.size();
    std::uint64_t greater = 0, less = 0;
    std::size_t below = 0, not_above = 0;
    for (const double v : xs) {
        while (below < ny && ys[below] < v) ++below;
        // Every y below v is also at most v, so not_above never starts lower than below.
        if (not_above < below) not_above = below;
        while (not_above < ny && ys[not_above] <= v) ++not_above;
        greater += below;
        less += ny - not_above;
    }
    // The difference is taken in signed arithmetic: L may exceed G.
    const auto difference = static_cast<double>(static_cast<std::int64_t>(greater) - static_cast<std::int64_t>(less));
    const double pairs = static_cast<double>(x.size()) * static_cast<double>(ny);
    // For example x = {1, 3} and y = {2, 3}: v = 1 adds 0 to G and 2 to L, v = 3 adds 1 to G and 0
    // to L, so delta = (1 - 2)/4 = -0.25, which is "small".
    const double delta = difference / pairs;
    const double size = std::fabs(delta);
    const char* magnitude = size < 0.147 ? "negligible" : size < 0.33 ? "small" : size < 0.474 ? "medium" : "large";
    return record(Field<double>{"delta", delta}, Field<std::uint64_t>{"dominance_greater", greater},
                  Field<std::uint64_t>{"dominance_less", less}, Field<std::string>{"magnitude", magnitude});
}

}  // namespace tarnel::infer
