#include "kernels/density/kde.hpp"

#include <algorithm>
#include <cmath>

#include "core/ieee.hpp"
#include "core/memory.hpp"
#include "kernels/math/lane_math.hpp"

namespace tarnel::kde {

namespace {

// density[j] += Σ_i exp(−u²/2) with u = (grid[j] − x[i]) / h, for the grid
// points [begin, end).  Each grid point keeps its own sum in index order; the
// points run side by side in vector lanes.  lane_exp uses only IEEE basic
// operations, so every clone gives the same bits.
[[gnu::target_clones("avx512f", "avx2", "default")]]
void kernel_sums(const double* x, std::size_t n, const double* grid, double* sums, std::size_t count,
                 double inv_h) {
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = x[i];
        for (std::size_t j = 0; j < count; ++j) {
            const double u = (grid[j] - xi) * inv_h;
            sums[j] += special::lane_exp((u * -0.5) * u);
        }
    }
}

}  // namespace

Outcome<std::tuple<std::vector<double>, std::vector<double>>> gaussian(std::span<const double> x,
                                                                        std::uint64_t points,
                                                                        std::optional<double> bandwidth) {
    if (points == 0) return value_error("points must be >= 1");
    const std::size_t n = x.size();
    if (n == 0) return value_error("x must have at least 1 element");
    for (const double v : x)
        if (!std::isfinite(v)) return value_error("x contains NaN or Inf");

    double h;
    if (!bandwidth) {
        constexpr const char* cannot_infer =
            "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly";
        if (n < 2) return value_error(cannot_infer);
        double sum = 0.0;
        for (const double v : x) sum += v;
        const double mean = sum / static_cast<double>(n);
        double ss = 0.0;
        for (const double v : x) {
            const double d = v - mean;
            ss += d * d;
        }
        const double var = ss / static_cast<double>(n - 1);
        if (!(var > 0.0) || std::sqrt(var) == tarnel::inf) return value_error(cannot_infer);
        h = std::pow(static_cast<double>(n), -0.2) * std::sqrt(var);
    } else {
        h = *bandwidth;
        if (!(h > 0.0) || !std::isfinite(h)) return value_error("bandwidth must be a positive finite number");
    }
    // The grid and the density: refuse a count that could never be held.
    if (!fits_in_memory(points, sizeof(double), 2)) return value_error("points is too large for the memory");
    const auto p = static_cast<std::size_t>(points);

    const auto [lo_it, hi_it] = std::minmax_element(x.begin(), x.end());
    const double three_h = 3.0 * h;
    const double lo = *lo_it - three_h;
    const double hi = three_h + *hi_it;
    std::vector<double> grid(p);
    if (p == 1) {
        grid[0] = (lo + hi) * 0.5;
    } else {
        const double step = (hi - lo) / static_cast<double>(p - 1);
        for (std::size_t j = 0; j < p; ++j) grid[j] = static_cast<double>(j) * step + lo;
    }

    // 2.5066282746310002 is √(2π) rounded to double.
    const double c = 1.0 / ((static_cast<double>(n) * h) * 2.5066282746310002);
    const double inv_h = 1.0 / h;
    std::vector<double> density(p, 0.0);
    // Grid points in blocks that stay in the first-level cache while the
    // whole sample passes over them.
    constexpr std::size_t block = 512;
    for (std::size_t j0 = 0; j0 < p; j0 += block) {
        const std::size_t count = std::min(block, p - j0);
        kernel_sums(x.data(), n, grid.data() + j0, density.data() + j0, count, inv_h);
    }
    for (double& d : density) d = d * c;
    return std::make_tuple(std::move(grid), std::move(density));
}

}  // namespace tarnel::kde
