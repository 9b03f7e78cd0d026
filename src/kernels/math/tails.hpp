// Upper-tail probabilities: the one rule by which every test of the library
// turns a statistic into a p-value.
//
// An upper tail is always evaluated as a tail, by the distribution's
// complement (erfc for the normal), never as 1 - F: the difference keeps no
// relative precision once F is near 1, loses every digit below about 1e-16
// and answers 0, which no finite statistic of a continuous distribution
// deserves.  Computed directly, a p-value is 0 only for an infinite statistic
// or a tail below the smallest subnormal.
//
// Each function returns a probability in [0, 1], NaN for a NaN statistic or
// invalid degrees of freedom; a statistic at the lower end of the support (or
// below it) has the whole mass above it.
#pragma once

#include <cmath>

#include "kernels/math/functions.hpp"

namespace tarnel::tails {

// A probability clamped to [0, 1]; NaN stays NaN.
inline double clamp_probability(double p) noexcept {
    if (p < 0.0) return 0.0;
    if (p > 1.0) return 1.0;
    return p;
}

// Standard normal: P(Z > z) = erfc(z/sqrt 2)/2 and P(Z < z); the two-sided
// P(|Z| > |z|) = erfc(|z|/sqrt 2), with no halving and doubling, so that the
// deepest tails keep every bit down to the subnormals.  erfc(z/sqrt 2) is
// taken from z itself (special::normal_erfc), the bits of norm_sf.
inline double normal_upper(double z) noexcept { return 0.5 * special::normal_erfc(z); }
inline double normal_lower(double z) noexcept { return 0.5 * special::normal_erfc(-z); }
inline double normal_two_sided(double z) noexcept { return clamp_probability(special::normal_erfc(std::fabs(z))); }

// Student t with df degrees of freedom: P(T > t), P(T < t) and
// P(|T| > |t|) = 2 P(T > |t|).
inline double student_t_upper(double df, double t) { return clamp_probability(special::student_t_sf(df, t)); }
inline double student_t_lower(double df, double t) { return clamp_probability(special::student_t_cdf(df, t)); }
inline double student_t_two_sided(double df, double t) {
    return clamp_probability(2.0 * special::student_t_sf(df, std::fabs(t)));
}

// Chi-square with df degrees of freedom: P(X > x).
inline double chi2_upper(double df, double x) { return clamp_probability(special::chi2_sf(df, x)); }

// Fisher F with (df1, df2) degrees of freedom: P(F > x), and the two-sided
// form 2 P(F > x) of a variance ratio put with the larger variance on top.
inline double f_upper(double df1, double df2, double x) { return clamp_probability(special::f_sf(df1, df2, x)); }
inline double f_two_sided(double df1, double df2, double x) {
    return clamp_probability(2.0 * special::f_sf(df1, df2, x));
}

}  // namespace tarnel::tails
