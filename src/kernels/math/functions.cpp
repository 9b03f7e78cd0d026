/*
 * Wraps the numerical library's gamma and beta functions and the Student t, chi-square and Fisher
 * F distributions as scalar double functions. Each one screens its own arguments first: a NaN or
 * non-positive parameter, or a probability outside [0, 1], returns NaN. Infinite t or x and the
 * end-point probabilities of the quantiles return their limits without a library call. Every
 * library call runs under one policy that ignores domain, pole, overflow and underflow errors and
 * keeps the arithmetic in double. Only a failed evaluation escalates, through the user hook, to
 * std::runtime_error.
 */
#include "kernels/math/functions.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include "core/ieee.hpp"

namespace boost::math::policies {

// Reached only through the evaluation-error action of the policy below: a
// series or root finder ran out of iterations.  That is a defect of ours or of
// the numerical library, so it leaves as a plain runtime_error.
template <class T>
T user_evaluation_error(const char* function, const char* message, const T& value) {
    // A null function name or message is replaced so the text can still be built, and the value
    // goes through double for std::to_string whatever T the library used.
    std::string text = "special function evaluation failed in ";
    text += function ? function : "(unknown)";
    text += ": ";
    text += message ? message : "";
    text += " (value ";
    text += std::to_string(static_cast<double>(value));
    text += ")";
    throw std::runtime_error(text);
}

}  // namespace boost::math::policies

namespace tarnel::special {

namespace {

namespace bp = boost::math::policies;

// Domain and pole errors return NaN (or the limit), range errors return the
// IEEE result, and nothing is promoted to long double.
using Policy = bp::policy<bp::domain_error<bp::ignore_error>,
                          bp::pole_error<bp::ignore_error>,
                          bp::overflow_error<bp::ignore_error>,
                          bp::underflow_error<bp::ignore_error>,
                          bp::denorm_error<bp::ignore_error>,
                          bp::rounding_error<bp::ignore_error>,
                          bp::indeterminate_result_error<bp::ignore_error>,
                          bp::evaluation_error<bp::user_error>,
                          bp::promote_float<false>,
                          bp::promote_double<false>>;


// NaN fails both comparisons, so a NaN probability counts as outside [0, 1] and every caller
// returns NaN for it.
bool is_probability(double p) noexcept { return p >= 0.0 && p <= 1.0; }

// The distribution constructors validate their parameters through the policy,
// which here means they accept anything; the explicit checks keep a NaN or
// non-positive parameter from ever reaching the series.
bool positive(double v) noexcept { return v > 0.0; }

}  // namespace

double erf(double x) noexcept { return std::erf(x); }

// The poles are caught before the library: a non-positive integer gives +inf, and so does either
// infinity, so lgamma(-inf) is +inf. Example: lgamma(-3.0) returns inf here, while lgamma(-2.5)
// goes to the library.
double lgamma(double x) {
    if (std::isnan(x)) return nan;
    if (std::isinf(x)) return inf;
    if (x <= 0.0 && x == std::floor(x)) return inf;
    return boost::math::lgamma(x, Policy());
}

// !(x >= 0.0) rejects negative and NaN x in one test; x = +inf gives P = 1 directly, while x = 0
// is passed on.
double gamma_p(double a, double x) {
    if (!positive(a) || !(x >= 0.0)) return nan;
    if (std::isinf(x)) return 1.0;
    return boost::math::gamma_p(a, x, Policy());
}

double gamma_q(double a, double x) {
    if (!positive(a) || !(x >= 0.0)) return nan;
    if (std::isinf(x)) return 0.0;
    return boost::math::gamma_q(a, x, Policy());
}

// The end points x = 0 and x = 1 are accepted and reach the library; a NaN x fails is_probability.
double ibeta(double a, double b, double x) {
    if (!positive(a) || !positive(b) || !is_probability(x)) return nan;
    return boost::math::ibeta(a, b, x, Policy());
}

double ibetac(double a, double b, double x) {
    if (!positive(a) || !positive(b) || !is_probability(x)) return nan;
    return boost::math::ibetac(a, b, x, Policy());
}

// df = +inf passes positive() and reaches the distribution; only an infinite t is answered here.
double student_t_cdf(double df, double t) {
    if (!positive(df) || std::isnan(t)) return nan;
    if (std::isinf(t)) return t > 0.0 ? 1.0 : 0.0;
    return boost::math::cdf(boost::math::students_t_distribution<double, Policy>(df), t);
}

// The complement form asks the library for the upper tail itself rather than 1 - cdf.
double student_t_sf(double df, double t) {
    if (!positive(df) || std::isnan(t)) return nan;
    if (std::isinf(t)) return t > 0.0 ? 0.0 : 1.0;
    return boost::math::cdf(boost::math::complement(boost::math::students_t_distribution<double, Policy>(df), t));
}

// p = 0 and p = 1 are answered here with -inf and +inf rather than passed to the library.
double student_t_quantile(double df, double p) {
    if (!positive(df) || !is_probability(p)) return nan;
    if (p == 0.0) return -inf;
    if (p == 1.0) return inf;
    return boost::math::quantile(boost::math::students_t_distribution<double, Policy>(df), p);
}

// The mirror of student_t_quantile: q = 0 gives +inf and q = 1 gives -inf.
double student_t_upper_quantile(double df, double q) {
    if (!positive(df) || !is_probability(q)) return nan;
    if (q == 0.0) return inf;
    if (q == 1.0) return -inf;
    return boost::math::quantile(boost::math::complement(boost::math::students_t_distribution<double, Policy>(df), q));
}

// Every x <= 0, -inf included, gives 0 before the library is reached.
double chi2_cdf(double k, double x) {
    if (!positive(k) || std::isnan(x)) return nan;
    if (x <= 0.0) return 0.0;
    if (std::isinf(x)) return 1.0;
    return boost::math::cdf(boost::math::chi_squared_distribution<double, Policy>(k), x);
}

double chi2_sf(double k, double x) {
    if (!positive(k) || std::isnan(x)) return nan;
    if (x <= 0.0) return 1.0;
    if (std::isinf(x)) return 0.0;
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double, Policy>(k), x));
}

double chi2_quantile(double k, double p) {
    if (!positive(k) || !is_probability(p)) return nan;
    if (p == 0.0) return 0.0;
    if (p == 1.0) return inf;
    return boost::math::quantile(boost::math::chi_squared_distribution<double, Policy>(k), p);
}

double chi2_upper_quantile(double k, double q) {
    if (!positive(k) || !is_probability(q)) return nan;
    if (q == 0.0) return inf;
    if (q == 1.0) return 0.0;
    return boost::math::quantile(boost::math::complement(boost::math::chi_squared_distribution<double, Policy>(k), q));
}

// As chi2_cdf: x <= 0 gives 0 and x = +inf gives 1 without a library call.
double f_cdf(double d1, double d2, double x) {
    if (!positive(d1) || !positive(d2) || std::isnan(x)) return nan;
    if (x <= 0.0) return 0.0;
    if (std::isinf(x)) return 1.0;
    return boost::math::cdf(boost::math::fisher_f_distribution<double, Policy>(d1, d2), x);
}

double f_sf(double d1, double d2, double x) {
    if (!positive(d1) || !positive(d2) || std::isnan(x)) return nan;
    if (x <= 0.0) return 1.0;
    if (std::isinf(x)) return 0.0;
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double, Policy>(d1, d2), x));
}

}  // namespace tarnel::special
