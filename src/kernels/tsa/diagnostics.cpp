/*
 * Computes serial-dependence test statistics with their p-values, taken from chi-squared or
 * two-sided normal tails. Ljung-Box and Box-Pierce share one routine that demeans the series,
 * forms lag product sums and combines the squared autocorrelations. bg_test accumulates the normal
 * equations of an auxiliary regression one observation at a time, solves them by LU and turns the
 * fit into an LM statistic. runs_test counts side changes about a total-order median. A case that
 * cannot be computed yields NaN; bg_test alone reports a ValueError, for an exog row mismatch or
 * an oversized system.
 */
#include "kernels/tsa/diagnostics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "core/sums.hpp"
#include "kernels/math/functions.hpp"
#include "kernels/math/tails.hpp"
#include "kernels/quantile/order_statistics.hpp"
#include "kernels/tsa/acf_pacf.hpp"

namespace tarnel::tsa {

namespace {

constexpr TestResult no_result{nan, nan};

enum class Portmanteau { ljung_box, box_pierce };

// Uses r_k = c_k / ss for k = 1 ... h, with h = min(n - 1, lags) also giving the chi-squared
// degrees of freedom; for example n = 10 and lags = 20 give h = 9.
TestResult portmanteau(std::span<const double> x, std::uint64_t lags, Portmanteau kind) {
    const std::size_t n = x.size();
    if (lags == 0 || n == 0) return no_result;
    double mean;
    const std::vector<double> d = deviations_from_mean(x, mean);
    double ss = 0.0;
    for (const double v : d) ss += v * v;
    // A constant or empty-variance series has no autocorrelation to test.
    if (ss <= 0.0) return no_result;
    const auto h = static_cast<std::size_t>(std::min<std::uint64_t>(n - 1, lags));
    // Reached when n = 1, where no lag fits inside the sample.
    if (h == 0) return no_result;
    std::vector<double> c(h);
    lag_product_sums(d, d, 1, h, c.data());
    const double dn = static_cast<double>(n);
    double acc = 0.0;
    double q;
    if (kind == Portmanteau::ljung_box) {
        for (std::size_t k = 1; k <= h; ++k) {
            const double r = c[k - 1] / ss;
            // Since k <= h <= n - 1, the divisor n - k is at least 1.
            acc += r * r / static_cast<double>(n - k);
        }
        q = (dn + 2.0) * dn * acc;
    } else {
        for (std::size_t k = 1; k <= h; ++k) {
            const double r = c[k - 1] / ss;
            acc += r * r;
        }
        q = dn * acc;
    }
    return {q, tails::chi2_upper(static_cast<double>(h), q)};
}

// The median under the total order (a NaN sorts to the end for its sign), so
// that a NaN-carrying series still has a well-defined, reproducible centre.
double total_order_median(std::span<const double> x) {
    // The work copy is needed because both median_select and the sort reorder it.
    std::vector<double> work(x.begin(), x.end());
    if (!contains_nan(x)) return quantile::median_select(work);
    core::sort_total_order(work);
    return quantile::median_sorted(work);
}

}  // namespace

TestResult ljung_box(std::span<const double> x, std::uint64_t lags) {
    return portmanteau(x, lags, Portmanteau::ljung_box);
}

TestResult box_pierce(std::span<const double> x, std::uint64_t lags) {
    return portmanteau(x, lags, Portmanteau::box_pierce);
}

double durbin_watson(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n < 2) return nan;
    double num = 0.0;
    for (std::size_t t = 1; t < n; ++t) {
        const double diff = x[t] - x[t - 1];
        num += diff * diff;
    }
    double den = 0.0;
    // The denominator is the raw sum of squares, not demeaned, so an all-zero series gives NaN.
    for (const double v : x) den += v * v;
    if (den <= 0.0) return nan;
    return num / den;
}

Outcome<TestResult> bg_test(std::span<const double> resid, std::uint64_t max_lag, const std::optional<Array2>& exog) {
    const std::size_t n = resid.size();
    // n == 0 is tested before n - 1 so the unsigned subtraction cannot wrap.
    if (max_lag == 0 || n == 0 || max_lag >= n - 1) return no_result;
    if (exog && exog->rows != n)
        return value_error("exog has " + std::to_string(exog->rows) + " rows but resid has " + std::to_string(n) +
                           " observations");
    // A NaN residual leaves nothing to regress: the normal equations would
    // carry it into every coefficient.
    if (contains_nan(resid)) return no_result;

    const std::size_t p = static_cast<std::size_t>(max_lag);
    const std::size_t m = exog ? exog->cols : 1;
    const std::size_t q = m + p;
    // Tests q * q > largest_work_table as a division so the product cannot overflow; q = 2^14 + 1
    // is refused.
    if (q > largest_work_table / q)
        return value_error("max_lag too large: the auxiliary regression on " + std::to_string(q) +
                           " regressors would need more than " + std::to_string(largest_work_table) + " values");
    Eigen::MatrixXd xtx = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(q), static_cast<Eigen::Index>(q));
    Eigen::VectorXd xte = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(q));
    std::vector<double> row(q);
    // Columns 0 ... m-1 hold the exog row or an intercept of 1; column m + l - 1 holds the lag-l
    // residual, zero while t < l, so at t = 0 every lag entry is zero.
    const auto fill_row = [&](std::size_t t) {
        if (exog) {
            for (std::size_t j = 0; j < m; ++j) row[j] = (*exog)(t, j);
        } else {
            row[0] = 1.0;
        }
        for (std::size_t l = 1; l <= p; ++l) row[m + l - 1] = t >= l ? resid[t - l] : 0.0;
    };
    // Observation by observation, so that every entry is a sum in time order;
    // the lower triangle is the mirror of the upper.
    for (std::size_t t = 0; t < n; ++t) {
        fill_row(t);
        for (std::size_t i = 0; i < q; ++i) {
            const double ri = row[i];
            double* column = xtx.col(static_cast<Eigen::Index>(i)).data();
            // Eigen's default column-major storage makes column[j] equal to xtx(j, i), so only the
            // upper triangle is filled here.
            for (std::size_t j = 0; j <= i; ++j) column[j] += row[j] * ri;
            xte(static_cast<Eigen::Index>(i)) += ri * resid[t];
        }
    }
    for (Eigen::Index i = 0; i < static_cast<Eigen::Index>(q); ++i)
        for (Eigen::Index j = 0; j < i; ++j) xtx(i, j) = xtx(j, i);

    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(xtx);
    // An exactly zero pivot marks a singular system, for example a lag column that duplicates an
    // exog column.
    if ((lu.matrixLU().diagonal().array() == 0.0).any()) return no_result;
    const Eigen::VectorXd beta = lu.solve(xte);
    if (!beta.allFinite()) return no_result;

    double ssr = 0.0;
    for (std::size_t t = 0; t < n; ++t) {
        fill_row(t);
        double fitted = 0.0;
        for (std::size_t j = 0; j < q; ++j) fitted += row[j] * beta(static_cast<Eigen::Index>(j));
        const double u = resid[t] - fitted;
        ssr += u * u;
    }
    const double mean = sums::sequential_sum(resid) / static_cast<double>(n);
    const double sst = sums::squared_deviations(resid, mean);
    // lm is n times the R-squared of the auxiliary fit; constant residuals (sst = 0) give 0.
    const double lm = sst > 0.0 ? (1.0 - ssr / sst) * static_cast<double>(n) : 0.0;
    if (std::isnan(lm)) return no_result;
    return TestResult{lm, tails::chi2_upper(static_cast<double>(p), lm)};
}

std::tuple<std::uint64_t, double, double> runs_test(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n < 2) return {0, nan, nan};
    const double median = total_order_median(x);
    // Starts at one run; each later switch between above and below adds one.
    std::uint64_t runs = 1;
    std::uint64_t above = 0;
    std::uint64_t below = 0;
    int side = 0;  // side of the last value off the median: +1 above, -1 below
    for (const double v : x) {
        int here;
        if (v > median) {
            here = 1;
            ++above;
        } else if (v < median) {
            here = -1;
            ++below;
        } else {
            // Values equal to the median are skipped, so they neither end a run nor start one.
            continue;
        }
        if (side != 0 && here != side) ++runs;
        side = here;
    }
    // With every counted value on one side, the normal approximation has no spread.
    if (above == 0 || below == 0) return {runs, nan, nan};
    const double n_plus = static_cast<double>(above);
    const double n_minus = static_cast<double>(below);
    const double total = n_plus + n_minus;
    const double mu = 2.0 * n_minus * n_plus / total + 1.0;
    const double two_products = 2.0 * n_minus * n_plus;
    // For n_plus = n_minus = 5: mu = 2 * 25 / 10 + 1 = 6 and variance = 50 * 40 / (100 * 9), about
    // 2.22.
    const double variance = two_products * (two_products - total) / (total * total * (total - 1.0));
    if (variance <= 0.0) return {runs, nan, nan};
    const double sigma = std::sqrt(variance);
    const double r = static_cast<double>(runs);
    // Continuity correction towards the mean.
    const double z = r > mu ? (r - mu - 0.5) / sigma : (r - mu + 0.5) / sigma;
    return {runs, z, tails::normal_two_sided(z)};
}

}  // namespace tarnel::tsa
