// What every hypothesis test of the library shares: the refusal of non-finite
// data, the `alternative` keyword, the sample moments with a compensated sum
// of squares, p-value clamping, and the sampling distributions the tests
// evaluate (thin names over kernels/math/functions.hpp, so that every test
// maps the same statistic to the same bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ieee.hpp"
#include "core/outcome.hpp"
#include "kernels/math/functions.hpp"
#include "kernels/math/tails.hpp"

namespace tarnel::infer {

// ---------------------------------------------------------------------------
// Non-finite data are refused, never skipped

// "<name> contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"
std::string non_finite_message(std::string_view name);

// True when every value is finite.  Branch-free, so it runs at memory speed.
bool all_finite(std::span<const double> x) noexcept;

// The failure for a NaN or infinity in `x`, reported under the argument's
// name ("x", "y", "group"), or nothing when every value is finite.
std::optional<Failure> reject_non_finite(std::span<const double> x, std::string_view name);

// ---------------------------------------------------------------------------
// The alternative hypothesis

enum class Alternative : std::uint8_t { two_sided, less, greater };

inline constexpr const char* alternative_message = "alternative must be one of: 'two-sided', 'less', 'greater'";

// Exact, case-sensitive match of "two-sided" (or "two_sided"), "less",
// "greater"; anything else is the alternative message.
Outcome<Alternative> parse_alternative(std::string_view text);

// ---------------------------------------------------------------------------
// Sample moments

// Mean: the values added left to right from 0.0, divided by n (NaN for n = 0).
double sample_mean(std::span<const double> x) noexcept;

// Size, mean and the sum of squared deviations from the mean, the squares
// added with Kahan compensation: the deviations of nearly constant data are
// small and many, and a plain sum would lose their low bits to rounding.
struct SampleMoments {
    std::size_t n = 0;
    double sum = 0.0;   // left-to-right sum of the values
    double mean = nan;  // sum / n
    double ss = 0.0;    // compensated sum of (x - mean)^2
    // s^2 = SS / (n - 1); NaN below two values.
    [[nodiscard]] double variance() const noexcept {
        return n < 2 ? nan : ss / static_cast<double>(n - 1);
    }
};
SampleMoments sample_moments(std::span<const double> x) noexcept;

// ---------------------------------------------------------------------------
// p-values

// Every p-value is a tail probability of kernels/math/tails.hpp: an upper
// tail is the distribution's complement, never 1 - F.
using tails::clamp_probability;

// Student t p-value of a statistic t with df degrees of freedom: two-sided
// 2 P(T > |t|), "less" P(T < t), "greater" P(T > t).  t = +-inf gives 0 or 1.
double student_t_pvalue(double t, double df, Alternative alternative);

// Standard normal p-value of z: two-sided erfc(|z|/sqrt 2) = 2 S(|z|),
// "less" Phi(z), "greater" S(z).
double normal_pvalue(double z, Alternative alternative) noexcept;

// Upper-tail p-values P(X > x) of the chi-square and F distributions.
inline double chi2_upper_pvalue(double df, double x) { return tails::chi2_upper(df, x); }
inline double f_upper_pvalue(double df1, double df2, double x) { return tails::f_upper(df1, df2, x); }

// ---------------------------------------------------------------------------
// Distributions

// Standard normal: Phi(z) = erfc(-z/sqrt 2)/2 and S(z) = erfc(z/sqrt 2)/2,
// both accurate in their small tail; quantile -sqrt(2) erfc_inv(2p).
//
// A critical value that cuts off an upper tail of probability q comes from
// the upper quantile (the distribution's complement) at q itself, never from
// the quantile at 1 - q: at q = 1e-12 the rounding of 1 - q alone costs about
// eleven digits.
double normal_cdf(double z) noexcept;
double normal_sf(double z) noexcept;
inline double normal_quantile(double p) noexcept { return special::normal_quantile(p); }
inline double normal_upper_quantile(double q) noexcept { return special::normal_upper_quantile(q); }

inline double student_t_cdf(double df, double t) { return special::student_t_cdf(df, t); }
inline double student_t_sf(double df, double t) { return special::student_t_sf(df, t); }
inline double student_t_quantile(double df, double p) { return special::student_t_quantile(df, p); }
inline double student_t_upper_quantile(double df, double q) { return special::student_t_upper_quantile(df, q); }
inline double chi2_cdf(double df, double x) { return special::chi2_cdf(df, x); }
inline double chi2_sf(double df, double x) { return special::chi2_sf(df, x); }
inline double chi2_quantile(double df, double p) { return special::chi2_quantile(df, p); }
inline double chi2_upper_quantile(double df, double q) { return special::chi2_upper_quantile(df, q); }
inline double f_cdf(double df1, double df2, double x) { return special::f_cdf(df1, df2, x); }
inline double f_sf(double df1, double df2, double x) { return special::f_sf(df1, df2, x); }

// ---------------------------------------------------------------------------
// Messages

// A number in fixed notation with six digits after the point ("1.500000",
// "-0.000001", "inf", "nan"), as the messages about a failed variance show it.
std::string fixed6(double v);

}  // namespace tarnel::infer
