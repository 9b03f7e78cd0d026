#include "infer/chi2.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/sums.hpp"
#include "core/sort.hpp"
#include "infer/common.hpp"
#include "infer/ranks.hpp"
#include "kernels/math/functions.hpp"

namespace tarnel::infer {

namespace {

// Upper-tail p-value of a chi-square statistic: NaN for a statistic that is
// not finite or is negative, otherwise P(X > statistic).
double chi2_pvalue(double statistic, double df) {
    if (!std::isfinite(statistic) || statistic < 0.0) return nan;
    return chi2_upper_pvalue(df, statistic);
}

Chi2Test chi2_result(double statistic, double df) {
    return record(Field<double>{"statistic", statistic}, Field<double>{"pvalue", chi2_pvalue(statistic, df)},
                  Field<double>{"df", df});
}

// The shortest decimal that reads back as v, in positional notation.
std::string plain_decimal(double v) {
    char buffer[400];  // the widest finite double has 309 digits before the point
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (error != std::errc{}) return std::to_string(v);
    return std::string(buffer, end);
}

// 2^-26, the square root of the double epsilon: two totals of the same counts
// added in different orders agree far more closely than this, while a real
// mismatch of the totals does not.
constexpr double sum_tolerance = 1.4901161193847656e-8;

}  // namespace

Outcome<Chi2Test> chi2_gof(std::span<const double> observed, const std::optional<Array1>& expected, bool sum_check) {
    if (auto f = reject_non_finite(observed, "observed")) return *std::move(f);
    for (const double o : observed)
        if (o < 0.0) return value_error("observed must be non-negative counts");
    const std::size_t k = observed.size();
    if (k < 2) return value_error("chi2_gof requires at least 2 categories");
    const double total = sums::sequential_sum(observed);
    if (total <= 0.0) return value_error("sum(observed) must be > 0");
    const double df = static_cast<double>(k - 1);

    sums::Compensated statistic;
    if (!expected) {
        const double e = total / static_cast<double>(k);
        for (const double o : observed) {
            const double d = o - e;
            statistic.add(d * d / e);
        }
        return chi2_result(statistic.value(), df);
    }

    Outcome<std::span<const double>> given = expected->span();
    if (!given) return std::move(given).failure();
    const std::span<const double> e = *given;
    if (auto f = reject_non_finite(e, "expected")) return *std::move(f);
    if (e.size() != k) return value_error("expected must have same length as observed");
    for (const double v : e)
        if (v <= 0.0) return value_error("expected must be strictly positive");
    if (sum_check) {
        const double expected_total = sums::sequential_sum(e);
        if (expected_total <= 0.0) return value_error("sum(expected) must be > 0");
        const double r = std::fabs(total - expected_total) / std::min(total, expected_total);
        if (r > sum_tolerance) {
            return value_error(
                "For each axis slice, the sum of the observed frequencies must agree with the sum of the expected "
                "frequencies to a relative tolerance of " +
                plain_decimal(sum_tolerance) + ", but the percent differences are:\n" + plain_decimal(r));
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        const double d = observed[i] - e[i];
        statistic.add(d * d / e[i]);
    }
    return chi2_result(statistic.value(), df);
}

Outcome<Chi2Test> chi2_independence(const Array2& table) {
    const std::size_t rows = table.rows;
    const std::size_t cols = table.cols;
    if (rows <= 1 || cols <= 1) return value_error("contingency table must be at least 2x2");
    constexpr auto item = static_cast<std::ptrdiff_t>(sizeof(double));
    if (table.col_stride != item || table.row_stride != static_cast<std::ptrdiff_t>(cols) * item)
        return value_error("table must be C-contiguous float64");
    // Contiguous row-major: one run of rows * cols doubles.  The data pointer
    // may be misaligned, so the cells are read through the view.
    bool finite = true;
    bool negative = false;
    std::vector<double> row_sum(rows, 0.0);
    std::vector<double> col_sum(cols, 0.0);
    double total = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            const double o = table(i, j);
            finite &= std::isfinite(o);
            negative |= o < 0.0;
            row_sum[i] += o;
            col_sum[j] += o;
            total += o;
        }
    }
    if (!finite) return value_error(non_finite_message("table"));
    if (negative) return value_error("table must be non-negative counts");
    if (total <= 0.0) return value_error("sum(table) must be > 0");

    sums::Compensated statistic;
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            const double e = row_sum[i] * col_sum[j] / total;
            if (e <= 0.0) continue;  // an all-zero row or column expects nothing
            const double d = table(i, j) - e;
            statistic.add(d * d / e);
        }
    }
    const double df = static_cast<double>((rows - 1) * (cols - 1));
    return chi2_result(statistic.value(), df);
}

namespace {

// Central moments m2, m3, m4 (divisor n) about the left-to-right mean, each a
// plain sum in index order.  d^3 and d^4 are d^2 * d and d^2 * d^2.
struct CentralMoments {
    double mean;
    double m2;
    double m3;
    double m4;
};
CentralMoments central_moments(std::span<const double> x) noexcept {
    const double n = static_cast<double>(x.size());
    const double mean = sums::sequential_sum(x) / n;
    double s2 = 0.0, s3 = 0.0, s4 = 0.0;
    for (const double v : x) {
        const double d = v - mean;
        const double d2 = d * d;
        s2 += d2;
        s3 += d2 * d;
        s4 += d2 * d2;
    }
    return {mean, s2 / n, s3 / n, s4 / n};
}

struct JarqueBeraParts {
    double skewness;
    double kurtosis;
    double statistic;
    double pvalue;
};
JarqueBeraParts jarque_bera_parts(const CentralMoments& m, std::size_t n) {
    const double g1 = m.m3 / std::pow(m.m2, 1.5);
    const double b2 = m.m4 / (m.m2 * m.m2);
    const double excess = b2 - 3.0;
    const double jb = static_cast<double>(n) / 6.0 * (excess * excess * 0.25 + g1 * g1);
    return {g1, b2, jb, chi2_upper_pvalue(2.0, jb)};
}

// out[i] = f(in[i]), compiled once per vector width (the fastest clone the
// machine supports is picked at load time).  The element functions use only
// IEEE basic operations, so every clone gives the same bits; `f` must be
// always_inline, or the wider clones would call a scalar body.
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
void fill_each(const double* in, double* out, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i) out[i] = f(in[i]);
}

// ln of a probability kept inside [1e-300, 1], so that a value at the end of
// the sample never contributes -inf.
[[gnu::always_inline]] inline double bounded_log(double p) noexcept {
    return special::lane_log(std::min(std::max(p, 1e-300), 1.0));
}

// Replaces each probability p by its bounded ln p, and writes the bounded
// ln(1 - p) beside it.
[[gnu::target_clones("avx512f", "avx2", "default")]]
void bounded_logs(double* p_to_lower, double* upper, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const double p = p_to_lower[i];
        upper[i] = bounded_log(1.0 - p);
        p_to_lower[i] = bounded_log(p);
    }
}

constexpr double sqrt2 = 1.4142135623730951;

// Phi(z) = erfc(-z/sqrt 2)/2 of ascending z, the same bits as normal_cdf.
// erfc has a core (|arg| < 1.25) and a tail formula; over ascending z the core
// is one run of positions, so each formula runs over its own run in a loop
// without branches.
void normal_cdf_ascending(std::span<const double> z, std::span<double> phi) {
    const std::size_t n = z.size();
    const auto tail = [&](std::size_t i) { return special::lane_erfc_region(-z[i] / sqrt2) != 0; };
    std::size_t lo = 0;
    while (lo < n && tail(lo)) ++lo;
    std::size_t hi = n;
    while (hi > lo && tail(hi - 1)) --hi;
    const auto tail_cdf = [](double v) __attribute__((always_inline)) {
        return 0.5 * special::lane_erfc_tail(-v / sqrt2);
    };
    const auto core_cdf = [](double v) __attribute__((always_inline)) {
        return 0.5 * special::lane_erfc_core(-v / sqrt2);
    };
    fill_each(z.data(), phi.data(), lo, tail_cdf);
    fill_each(z.data() + lo, phi.data() + lo, hi - lo, core_cdf);
    fill_each(z.data() + hi, phi.data() + hi, n - hi, tail_cdf);
}

// The adjusted A^2 of the values standardised by `mean` and `s`.
double anderson_darling_statistic(std::span<const double> x, double mean, double s) {
    const std::size_t n = x.size();
    std::vector<double> z(n);
    fill_each(x.data(), z.data(), n, [=](double v) __attribute__((always_inline)) { return (v - mean) / s; });
    // A NaN z (the mean or s overflowed) makes a term, and so the sum, NaN
    // wherever it sorts.
    if (contains_nan(z)) return nan;
    core::sort_stable(z);
    // lower[i] = ln Phi(z_i), upper[i] = ln(1 - Phi(z_i)); the sum pairs
    // lower[i] with upper[n - 1 - i].  z is not needed once Phi is known, so
    // the upper logarithms take its place.
    std::vector<double> lower(n);
    normal_cdf_ascending(z, lower);
    std::vector<double>& upper = z;
    bounded_logs(lower.data(), upper.data(), n);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(2 * i + 1) * (lower[i] + upper[n - 1 - i]);
    const double nn = static_cast<double>(n);
    const double a2 = -nn - sum / nn;
    return a2 * (1.0 + 4.0 / nn - 25.0 / (nn * nn));
}

constexpr const char* zero_variance_message = "variance is zero";

}  // namespace

Outcome<JarqueBera> jarque_bera(std::span<const double> x) {
    if (x.size() <= 3) return value_error("jarque_bera requires n >= 4");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const CentralMoments m = central_moments(x);
    if (m.m2 <= 0.0 || is_constant(x)) return value_error(zero_variance_message);
    const JarqueBeraParts jb = jarque_bera_parts(m, x.size());
    return record(Field<double>{"statistic", jb.statistic}, Field<double>{"pvalue", jb.pvalue},
                  Field<double>{"skewness", jb.skewness}, Field<double>{"kurtosis", jb.kurtosis});
}

Outcome<AndersonDarling> anderson_darling(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n < 2) return value_error("anderson_darling requires n >= 2");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const double mean = sums::sequential_sum(x) / static_cast<double>(n);
    const double variance = sums::squared_deviations(x, mean) / static_cast<double>(n - 1);
    if (variance <= 0.0 || is_constant(x)) return value_error(zero_variance_message);
    return record(Field<double>{"statistic", anderson_darling_statistic(x, mean, std::sqrt(variance))});
}

Outcome<NormalitySummary> normality_summary(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n < 4) return value_error("normality_summary requires n >= 4");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const CentralMoments m = central_moments(x);
    if (m.m2 <= 0.0 || is_constant(x)) return value_error(zero_variance_message);
    const JarqueBeraParts jb = jarque_bera_parts(m, n);
    const double nn = static_cast<double>(n);
    const double s = std::sqrt(m.m2 * nn / (nn - 1.0));
    return record(Field<double>{"skewness", jb.skewness}, Field<double>{"kurtosis", jb.kurtosis},
                  Field<double>{"excess_kurtosis", jb.kurtosis - 3.0}, Field<double>{"jb_statistic", jb.statistic},
                  Field<double>{"jb_pvalue", jb.pvalue},
                  Field<double>{"ad_statistic", anderson_darling_statistic(x, m.mean, s)},
                  Field<std::uint64_t>{"n", static_cast<std::uint64_t>(n)});
}

}  // namespace tarnel::infer
