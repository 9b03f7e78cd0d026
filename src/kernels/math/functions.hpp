// Special functions for every kernel of the library.
//
// Kernels call these and nothing else for error functions, gamma and beta
// functions and the classical sampling distributions, so that one place fixes
// how the numerical library behaves:
//
//  * ordinary out-of-domain arguments never throw: a NaN argument or parameter,
//    a probability outside [0, 1], a non-positive degree of freedom give NaN,
//    and the end points give the limiting value (erfc_inv(0) = +inf, a
//    quantile at p = 1 is +inf, and so on);
//  * overflow gives +-inf and underflow gives 0 or the subnormal result;
//  * all arithmetic is done in double: the results do not depend on whether
//    the platform has a wider long double;
//  * a series or iteration that fails to converge is a broken invariant, not a
//    data problem: it throws std::runtime_error, which the call wrapper turns
//    into the library's fault exception.
//
// erfc and its inverse are those of lane_math.hpp, so that a scalar caller
// and an element-wise kernel get the same bits for the same argument.  The
// rest lives in functions.cpp, the one translation unit
// that sees the numerical library's headers.
#pragma once

#include "kernels/math/lane_math.hpp"

namespace tarnel::special {

// Error functions.  erfc follows the fdlibm algorithm (within 3 ulp, with full
// relative accuracy in the upper tail down to the subnormals); erfc_inv(z) is
// defined on [0, 2], with erfc_inv(0) = +inf and erfc_inv(2) = -inf, NaN
// outside.
double erf(double x) noexcept;
inline double erfc(double x) noexcept { return lane_erfc(x); }
inline double erfc_inv(double z) noexcept { return lane_erfc_inv(z); }

// erfc(w / sqrt 2) = 2 P(Z > w) for a standard normal Z, with the exponent
// -w^2/2 of the tail formed from w itself: erfc(w * (1/sqrt 2)) would round
// the argument first, which costs about w^2/2 ulps (13 digits kept near the
// underflow), where this keeps the full double precision.
inline double normal_erfc(double w) noexcept { return lane_normal_erfc(w); }

// ln |Gamma(x)|; +inf at the poles (x = 0, -1, -2, ...).
double lgamma(double x);

// Regularised incomplete gamma functions P(a, x) and Q(a, x) = 1 - P(a, x),
// for a > 0 and x >= 0.
double gamma_p(double a, double x);
double gamma_q(double a, double x);

// Regularised incomplete beta functions I_x(a, b) and 1 - I_x(a, b), for
// a, b > 0 and x in [0, 1].
double ibeta(double a, double b, double x);
double ibetac(double a, double b, double x);

// Standard normal quantile (probability p in [0, 1]): -sqrt(2) erfc_inv(2p);
// doubling is exact, so the lower tail keeps its relative accuracy down to the
// smallest p.
inline double normal_quantile(double p) noexcept { return -1.4142135623730951 * erfc_inv(2.0 * p); }

// The upper quantile z with P(Z > z) = q, sqrt(2) erfc_inv(2q): the critical
// value of a two-sided interval at q = alpha / 2 keeps its relative accuracy
// however small alpha is, where normal_quantile(1 - q) would first round 1 - q.
inline double normal_upper_quantile(double q) noexcept { return 1.4142135623730951 * erfc_inv(2.0 * q); }

// Student t with df > 0 degrees of freedom (df may be +inf).
double student_t_cdf(double df, double t);
double student_t_sf(double df, double t);
double student_t_quantile(double df, double p);
// The t with P(T > t) = q (+inf at q = 0, -inf at q = 1).
double student_t_upper_quantile(double df, double q);

// Chi-square with k > 0 degrees of freedom.
double chi2_cdf(double k, double x);
double chi2_sf(double k, double x);
// The x with P(X <= x) = p, and the x with P(X > x) = q (0 at p = 0 or q = 1,
// +inf at p = 1 or q = 0).
double chi2_quantile(double k, double p);
double chi2_upper_quantile(double k, double q);

// Fisher F with d1, d2 > 0 degrees of freedom.
double f_cdf(double d1, double d2, double x);
double f_sf(double d1, double d2, double x);

}  // namespace tarnel::special
