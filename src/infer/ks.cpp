#include "infer/ks.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/sort.hpp"
#include "core/sums.hpp"
#include "infer/common.hpp"
#include "kernels/math/functions.hpp"
#include "kernels/quantile/order_statistics.hpp"

namespace tarnel::infer {

namespace {

enum class Reference : std::uint8_t { normal, uniform, exponential };

struct Fitted {
    Reference kind;
};

// Largest distance of the empirical distribution function above (D+) and
// below (D-) the reference distribution function, over sorted values.
template <class Cdf>
void distances(std::span<const double> sorted, Cdf cdf, double& above, double& below) {
    const double n = static_cast<double>(sorted.size());
    double plus = 0.0;
    double minus = 0.0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double f = cdf(sorted[i]);
        const double a = static_cast<double>(i + 1) / n - f;
        const double b = f - static_cast<double>(i) / n;
        plus = a > plus ? a : plus;
        minus = b > minus ? b : minus;
    }
    above = plus;
    below = minus;
}

// The matrix method for P(D < d): the (k, k) entry of H^n, with n!/n^n.
// Products are exact-order Kahan sums over the inner index, and every product
// is rescaled into [1e-100, 1e100] with the logarithm of the factor carried
// beside the matrix, so that neither underflow nor overflow can occur over
// thousands of factors.
class ScaledMatrix {
public:
    explicit ScaledMatrix(std::size_t m) : m_(m), a_(m * m, 0.0) {}
    double* row(std::size_t i) noexcept { return a_.data() + i * m_; }
    const double* row(std::size_t i) const noexcept { return a_.data() + i * m_; }
    double& at(std::size_t i, std::size_t j) noexcept { return a_[i * m_ + j]; }
    double log_scale = 0.0;
    std::size_t size() const noexcept { return m_; }
    std::vector<double>& values() noexcept { return a_; }

private:
    std::size_t m_;
    std::vector<double> a_;
};

// out = a * b (all m x m), each entry a Kahan sum over the inner index in
// ascending order, zero entries of `a` skipped.  The accumulators of a block
// of rows and columns of `out` are advanced together: every entry still sees
// its own sequence of operations, but each row of `b` is fetched once per
// block of rows rather than once per row, and the column loop runs on vector
// lanes.
constexpr std::size_t row_block = 8;
constexpr std::size_t column_block = 256;

[[gnu::target_clones("avx512f", "avx2", "default")]]
void kahan_product(const double* __restrict a, const double* __restrict b, double* __restrict out, std::size_t m) {
    alignas(64) double sum[row_block][column_block];
    alignas(64) double compensation[row_block][column_block];
    for (std::size_t i0 = 0; i0 < m; i0 += row_block) {
        const std::size_t rows = std::min(row_block, m - i0);
        for (std::size_t j0 = 0; j0 < m; j0 += column_block) {
            const std::size_t cols = std::min(column_block, m - j0);
            for (std::size_t r = 0; r < rows; ++r)
                for (std::size_t j = 0; j < cols; ++j) sum[r][j] = compensation[r][j] = 0.0;
            for (std::size_t l = 0; l < m; ++l) {
                const double* __restrict b_row = b + l * m + j0;
                for (std::size_t r = 0; r < rows; ++r) {
                    const double factor = a[(i0 + r) * m + l];
                    if (factor == 0.0) continue;
                    double* __restrict s = sum[r];
                    double* __restrict c = compensation[r];
                    for (std::size_t j = 0; j < cols; ++j) {
                        const double y = factor * b_row[j] - c[j];
                        const double t = s[j] + y;
                        c[j] = (t - s[j]) - y;
                        s[j] = t;
                    }
                }
            }
            for (std::size_t r = 0; r < rows; ++r)
                for (std::size_t j = 0; j < cols; ++j) out[(i0 + r) * m + j0 + j] = sum[r][j];
        }
    }
}

// The same product with the accumulators of a tile of `Rows` rows by 32
// columns held in vector registers over the whole inner index, so that each
// step of a Kahan sum costs its five operations and one load of `b`, not the
// loads and stores of the accumulators as well.  Columns beyond the last full
// tile are left to the caller.  Bit for bit the sums of kahan_product.
using Lanes = double __attribute__((vector_size(64)));

using LanesUnaligned = double __attribute__((vector_size(64), aligned(8)));

[[gnu::target("avx512f"), gnu::always_inline]] inline void kahan_step(Lanes& sum, Lanes& compensation, Lanes f,
                                                                       Lanes b) {
    const Lanes y = f * b - compensation;
    const Lanes t = sum + y;
    compensation = (t - sum) - y;
    sum = t;
}

// Two rows (or one, when `pair` is false) by 32 columns.
[[gnu::target("avx512f"), gnu::always_inline]] inline void kahan_tile(const double* __restrict a,
                                                                       const double* __restrict b,
                                                                       double* __restrict out, std::size_t m,
                                                                       std::size_t i0, std::size_t j0, bool pair) {
    Lanes s0{}, s1{}, s2{}, s3{}, c0{}, c1{}, c2{}, c3{};
    Lanes u0{}, u1{}, u2{}, u3{}, d0{}, d1{}, d2{}, d3{};
    const double* a0 = a + i0 * m;
    const double* a1 = pair ? a0 + m : a0;
    for (std::size_t l = 0; l < m; ++l) {
        const auto* column = reinterpret_cast<const LanesUnaligned*>(b + l * m + j0);
        const Lanes b0 = column[0], b1 = column[1], b2 = column[2], b3 = column[3];
        const double f0 = a0[l];
        if (f0 != 0.0) {
            const Lanes f = f0 - Lanes{};
            kahan_step(s0, c0, f, b0);
            kahan_step(s1, c1, f, b1);
            kahan_step(s2, c2, f, b2);
            kahan_step(s3, c3, f, b3);
        }
        const double f1 = a1[l];
        if (pair && f1 != 0.0) {
            const Lanes f = f1 - Lanes{};
            kahan_step(u0, d0, f, b0);
            kahan_step(u1, d1, f, b1);
            kahan_step(u2, d2, f, b2);
            kahan_step(u3, d3, f, b3);
        }
    }
    auto* row0 = reinterpret_cast<LanesUnaligned*>(out + i0 * m + j0);
    row0[0] = s0, row0[1] = s1, row0[2] = s2, row0[3] = s3;
    if (pair) {
        auto* row1 = reinterpret_cast<LanesUnaligned*>(out + (i0 + 1) * m + j0);
        row1[0] = u0, row1[1] = u1, row1[2] = u2, row1[3] = u3;
    }
}

[[gnu::target("avx512f")]] void kahan_product_tiled(const double* __restrict a, const double* __restrict b,
                                                    double* __restrict out, std::size_t m) {
    const std::size_t tiled = m / 32 * 32;
    // A strip of 32 columns of b (m x 256 bytes) stays in cache while every
    // pair of rows passes over it.
    for (std::size_t j0 = 0; j0 < tiled; j0 += 32) {
        std::size_t i0 = 0;
        for (; i0 + 2 <= m; i0 += 2) kahan_tile(a, b, out, m, i0, j0, true);
        if (i0 < m) kahan_tile(a, b, out, m, i0, j0, false);
    }
    // the last m - tiled columns, one row at a time
    if (tiled == m) return;
    double sum[32];
    double compensation[32];
    const std::size_t cols = m - tiled;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < cols; ++j) sum[j] = compensation[j] = 0.0;
        for (std::size_t l = 0; l < m; ++l) {
            const double factor = a[i * m + l];
            if (factor == 0.0) continue;
            const double* b_row = b + l * m + tiled;
            for (std::size_t j = 0; j < cols; ++j) {
                const double y = factor * b_row[j] - compensation[j];
                const double t = sum[j] + y;
                compensation[j] = (t - sum[j]) - y;
                sum[j] = t;
            }
        }
        for (std::size_t j = 0; j < cols; ++j) out[i * m + tiled + j] = sum[j];
    }
}

void matrix_product(const double* a, const double* b, double* out, std::size_t m) {
    static const bool wide = __builtin_cpu_supports("avx512f");
    if (wide)
        kahan_product_tiled(a, b, out, m);
    else
        kahan_product(a, b, out, m);
}

// Divides every entry by s when the largest magnitude u leaves [1e-100, 1e100]
// and returns ln s (0 when nothing was done).
double rescale(std::vector<double>& v) {
    double u = 0.0;
    for (const double e : v) {
        const double a = std::fabs(e);
        u = a > u ? a : u;
    }
    double s = 1.0;
    if (u > 1e100)
        s = u / 1e100;
    else if (u > 0.0 && u < 1e-100)
        s = u / 1e-100;
    else
        return 0.0;
    for (double& e : v) e /= s;
    return std::log(s);
}

double matrix_method(std::uint64_t n, double d) {
    const double nd = static_cast<double>(n);
    const std::size_t k = static_cast<std::size_t>(std::floor(nd * d));
    const std::size_t m = 2 * k + 1;
    const double h = static_cast<double>(k + 1) - d * nd;

    // 1/r! for r = 0 .. m; r! overflows to +inf beyond 170, giving 0.
    std::vector<double> inverse_factorial(m + 1);
    double factorial = 1.0;
    for (std::size_t r = 0; r <= m; ++r) {
        if (r > 0) factorial *= static_cast<double>(r);
        inverse_factorial[r] = 1.0 / factorial;
    }
    std::vector<double> factorials(m + 1);
    factorial = 1.0;
    for (std::size_t r = 0; r <= m; ++r) {
        if (r > 0) factorial *= static_cast<double>(r);
        factorials[r] = factorial;
    }

    ScaledMatrix p(m);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j <= std::min(i + 1, m - 1); ++j) p.at(i, j) = inverse_factorial[i - j + 1];
    for (std::size_t i = 0; i < m; ++i) p.at(i, 0) -= std::pow(h, static_cast<double>(i + 1)) / factorials[i + 1];
    for (std::size_t j = 0; j < m; ++j)
        p.at(m - 1, j) -= std::pow(h, static_cast<double>(m - j)) / factorials[m - j];
    if (2.0 * h - 1.0 > 0.0) p.at(m - 1, 0) += std::pow(2.0 * h - 1.0, static_cast<double>(m)) / factorials[m];

    ScaledMatrix r(m);
    for (std::size_t i = 0; i < m; ++i) r.at(i, i) = 1.0;
    ScaledMatrix scratch(m);

    for (std::uint64_t bits = n;;) {
        if (bits & 1u) {
            matrix_product(r.row(0), p.row(0), scratch.row(0), m);
            std::swap(r.values(), scratch.values());
            r.log_scale = r.log_scale + p.log_scale + rescale(r.values());
        }
        bits >>= 1;
        if (bits == 0) break;
        matrix_product(p.row(0), p.row(0), scratch.row(0), m);
        std::swap(p.values(), scratch.values());
        p.log_scale = 2.0 * p.log_scale + rescale(p.values());
    }

    const double w = r.at(k, k);
    if (!(w > 0.0)) return 1.0;
    const double b = std::exp(special::lgamma(nd + 1.0) + (std::log(w) + r.log_scale) - nd * std::log(nd));
    return clamp_probability(1.0 - std::min(b, 1.0));
}

// Kolmogorov's limiting distribution at lambda = d (sqrt n + 0.12 + 0.11/sqrt n).
double kolmogorov_series(std::uint64_t n, double d) {
    const double root = std::sqrt(static_cast<double>(n));
    const double lambda = d * (root + 0.12 + 0.11 / root);
    sums::Compensated sum;
    for (std::uint64_t j = 1; j <= 100000; ++j) {
        const double jd = static_cast<double>(j);
        const double term = std::exp(-2.0 * jd * jd * lambda * lambda);
        sum.add(j % 2 == 1 ? term : -term);
        if (term < 1e-20) break;
    }
    return clamp_probability(2.0 * sum.value());
}

}  // namespace

namespace {

// The one-sided tail P(D+ >= d) as the Smirnov-Birnbaum-Tingey sum
// d * sum_j C(n, j) (d + j/n)^(j - 1) (1 - d - j/n)^(n - j), each term through
// ln-gamma functions.  Their differences cancel about ln n! ~ n ln n, so every
// term (and p) carries a relative error of order n ln n * 1e-16: 1e-11 at
// n = 10000, invisible in a p-value of ordinary size.
double smirnov_sum_by_lgamma(std::uint64_t n, double d) {
    const double nd = static_cast<double>(n);
    const std::uint64_t last = static_cast<std::uint64_t>(std::floor((1.0 - d) * nd));
    const double log_n_factorial = special::lgamma(nd + 1.0);
    sums::Compensated sum;
    for (std::uint64_t j = 0; j <= last && j <= n; ++j) {
        const double jd = static_cast<double>(j);
        const double rest = 1.0 - d - jd / nd;
        double exponent = log_n_factorial - special::lgamma(jd + 1.0) - special::lgamma(nd - jd + 1.0) +
                          (jd - 1.0) * std::log(d + jd / nd);
        // 1 - d - j/n is never negative in exact arithmetic, and vanishes only
        // when (1 - d) n is the integer j; rounding in the floor and in the
        // subtraction can leave a residue of a few units in the last place of
        // 1 either way.  Such a term is 0 (the power (n - j) of the residue),
        // except for j = n, where the power is the empty product.
        if (rest <= 4.0 * DBL_EPSILON) {
            if (j != n) continue;
        } else {
            exponent += (nd - jd) * std::log(rest);
        }
    sum.add(std::exp(exponent));
    }
    return clamp_probability(d * sum.value());
}

// ln k! - (k + 1/2) ln k + k - ln sqrt(2 pi), the error of Stirling's formula,
// for an integer k >= 1: tabulated up to 15, its asymptotic series beyond.
double stirling_error(double k) noexcept {
    static constexpr double table[] = {
        0.0, 0.08106146679532725822, 0.041340695955409294094, 0.027677925684998339149, 0.020790672103765093112,
        0.016644691189821192163, 0.013876128823070747999, 0.011896709945891770095, 0.010411265261972096497,
        0.0092554621827127329177, 0.0083305634333628712565, 0.007573675487951840795, 0.0069428401072095298657,
        0.0064089941880042070684, 0.0059513701127588477356, 0.005554733551962801371};
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
    if (k <= 15.0) return table[static_cast<std::size_t>(k)];
    const double kk = k * k;
    if (k > 500.0) return (s0 - s1 / kk) / k;
    if (k > 80.0) return (s0 - (s1 - s2 / kk) / kk) / k;
    if (k > 35.0) return (s0 - (s1 - (s2 - s3 / kk) / kk) / kk) / k;
    return (s0 - (s1 - (s2 - (s3 - s4 / kk) / kk) / kk) / kk) / k;
}

// x ln(x / m) + m - x, given delta = x - m exactly: the deviance term of the
// binomial, by its series where x and m are close (no cancellation).
double deviance(double x, double m, double delta) {
    if (std::fabs(delta) < 0.1 * (x + m)) {
        const double v = delta / (x + m);
        const double v2 = v * v;
        double s = delta * v;
        double e = 2.0 * x * v;
        for (int j = 1; j < 1000; ++j) {
            e *= v2;
            const double next = s + e / static_cast<double>(2 * j + 1);
            if (next == s) return s;
            s = next;
        }
        return s;
    }
    return x * std::log(x / m) - delta;
}

// ln of the term j of the Smirnov-Birnbaum-Tingey sum.  With p = d + j/n and
// q = 1 - p the term is the binomial probability b(j; n, p) divided by p, and
// b comes from the saddle-point form
//   b = sqrt(n / (2 pi j (n - j))) exp(e(n) - e(j) - e(n - j) - D(j, n p) - D(n - j, n q)),
// e the Stirling error and D the deviance, all of modest size: no term of
// order n ln n is formed, so ln b keeps an absolute error of a few ulps of
// itself.  n p - j = n d and (n - j) - n q = -n d exactly, whatever j is.
double smirnov_log_term(double n, double nd, double d, double j) {
    if (j == 0.0) return n * std::log1p(-d) - std::log(d);
    const double rest = 1.0 - d - j / n;
    if (rest <= 4.0 * DBL_EPSILON) {
        // the residue of a vanishing 1 - d - j/n (see smirnov_sum_by_lgamma)
        return j == n ? (n - 1.0) * std::log1p(d) : -inf;
    }
    const double np = nd + j;
    const double nq = (n - j) - nd;
    const double lc = stirling_error(n) - stirling_error(j) - stirling_error(n - j) - deviance(j, np, -nd) -
                      deviance(n - j, nq, nd);
    const double log_b = lc + 0.5 * std::log(n / (2.0 * std::numbers::pi * j * (n - j)));
    return log_b - std::log(np / n);
}

// P(D+ >= d) to nearly full relative precision, for the small tails where the
// ln-gamma form loses digits.  The terms are log-concave in j, so the sum is
// taken around the largest term, found by a ternary search, outwards until
// the terms fall below e^-60 of it.
double smirnov_upper_tail(std::uint64_t n, double d) {
    const double nf = static_cast<double>(n);
    const double nd = nf * d;
    const std::uint64_t last = std::min(n, static_cast<std::uint64_t>(std::floor((1.0 - d) * nf)));
    const auto log_term = [&](std::uint64_t j) { return smirnov_log_term(nf, nd, d, static_cast<double>(j)); };
    std::uint64_t lo = 0, hi = last;
    while (hi - lo > 2) {
        const std::uint64_t m1 = lo + (hi - lo) / 3;
        const std::uint64_t m2 = hi - (hi - lo) / 3;
        if (log_term(m1) < log_term(m2))
            lo = m1 + 1;
        else
            hi = m2;
    }
    std::uint64_t peak = lo;
    double top = log_term(lo);
    for (std::uint64_t j = lo + 1; j <= hi; ++j) {
        const double t = log_term(j);
        if (t > top) top = t, peak = j;
    }
    if (!(top > -inf)) return 0.0;
    constexpr double negligible = 60.0;
    sums::Compensated sum;
    sum.add(1.0);
    for (std::uint64_t j = peak; j-- > 0;) {
        const double t = log_term(j) - top;
        if (t < -negligible) break;
        sum.add(std::exp(t));
    }
    for (std::uint64_t j = peak + 1; j <= last; ++j) {
        const double t = log_term(j) - top;
        if (t < -negligible) break;
        sum.add(std::exp(t));
    }
    return clamp_probability(std::exp(std::log(d) + top + std::log(sum.value())));
}

// Below this two-sided value the ln-gamma sum and the asymptotic series give
// way to smirnov_upper_tail; every p-value above it is what it always was.
constexpr double small_two_sided_p = 1e-5;

}  // namespace

double ks_one_sided_pvalue(std::uint64_t n, double d) {
    if (!std::isfinite(d)) return nan;
    if (d <= 0.0) return 1.0;
    if (d >= 1.0) return 0.0;
    const double p = smirnov_sum_by_lgamma(n, d);
    // Half the two-sided threshold, so that twice the one-sided value is
    // still exactly the two-sided one where both tails are apart.
    return p < 0.5 * small_two_sided_p ? smirnov_upper_tail(n, d) : p;
}

double ks_two_sided_pvalue(std::uint64_t n, double d) {
    if (!std::isfinite(d)) return nan;
    if (d <= 0.0) return 1.0;
    if (d >= 1.0) return 0.0;
    if (n > 10000) {
        // The series with its finite-n correction keeps only 2 digits near
        // p = 1e-14; where p is small both tails are apart (see below) and
        // twice the one-sided tail is exact.
        const double p = kolmogorov_series(n, d);
        return p < small_two_sided_p ? clamp_probability(2.0 * smirnov_upper_tail(n, d)) : p;
    }
    // Both tails are reached by one sample with a probability that is, relative
    // to either tail alone, of order exp(-6 n d^2): from n d^2 = 6 on twice the
    // one-sided value equals the two-sided one to the last bit (and is below
    // 1.3e-5).  The matrix method is both slow there (its order 2 n d + 1
    // grows as sqrt(n)) and poor: it finds p as 1 - P(D < d), whose rounding
    // residue of about 1e-11 at n = 10000 would swamp such p-values.
    if (static_cast<double>(n) * d * d >= 6.0) return clamp_probability(2.0 * ks_one_sided_pvalue(n, d));
    return matrix_method(n, d);
}

Outcome<KsTest> ks_1samp(std::span<const double> x, std::string_view cdf, const std::vector<double>& params,
                         std::string_view alternative) {
    if (x.empty()) return value_error("x must have at least 1 element");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    const Outcome<Alternative> alt = parse_alternative(alternative);
    if (!alt) return alt.failure();

    Fitted fit{};
    const char* params_message;
    if (cdf == "norm" || cdf == "normal") {
        fit.kind = Reference::normal;
        params_message = "cdf='norm' expects params=[loc, scale]";
    } else if (cdf == "uniform") {
        fit.kind = Reference::uniform;
        params_message = "cdf='uniform' expects params=[loc, scale]";
    } else if (cdf == "expon" || cdf == "exponential") {
        fit.kind = Reference::exponential;
        params_message = "cdf='expon' expects params=[loc, scale]";
    } else {
        return value_error("cdf must be one of: 'norm', 'uniform', 'expon'");
    }
    if (params.size() != 2) return value_error(params_message);
    const double loc = params[0];
    const double scale = params[1];
    if (!std::isfinite(loc) || !std::isfinite(scale)) return value_error("params must be finite");
    if (scale <= 0.0) return value_error("scale must be > 0");

    const double upper = loc + scale;
    const double rate = 1.0 / scale;
    if (fit.kind == Reference::uniform && loc > upper) return value_error("invalid parameters for uniform");
    if (fit.kind == Reference::exponential && rate <= 0.0) return value_error("invalid parameters for exponential");

    std::vector<double> sorted(x.begin(), x.end());
    core::sort_total_order(sorted);
    double above = 0.0;
    double below = 0.0;
    switch (fit.kind) {
        case Reference::normal: {
            const double denominator = scale * 1.4142135623730951;
            distances(sorted, [&](double v) { return 0.5 * special::erfc((loc - v) / denominator); }, above, below);
            break;
        }
        case Reference::uniform: {
            distances(sorted, [&](double v) {
                if (v <= loc) return 0.0;
                if (v >= upper) return 1.0;
                return (v - loc) / (upper - loc);
            }, above, below);
            break;
        }
        case Reference::exponential: {
            distances(sorted, [&](double v) {
                const double shifted = v - loc;
                return shifted <= 0.0 ? 0.0 : 1.0 - std::exp(-shifted * rate);
            }, above, below);
            break;
        }
    }

    const std::uint64_t n = x.size();
    double statistic;
    double p = nan;
    switch (*alt) {
        case Alternative::greater: statistic = above; p = ks_one_sided_pvalue(n, above); break;
        case Alternative::less: statistic = below; p = ks_one_sided_pvalue(n, below); break;
        default:
            statistic = above > below ? above : below;
            p = ks_two_sided_pvalue(n, statistic);
            break;
    }
    using N = Field<double>;
    return record(N{"statistic", statistic}, N{"pvalue", p});
}

}  // namespace tarnel::infer
