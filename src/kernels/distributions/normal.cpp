#include "kernels/distributions/normal.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "kernels/distributions/elementwise.hpp"
#include "kernels/math/functions.hpp"
#include "core/ieee.hpp"

namespace tarnel::dist {

namespace {

using special::lane_erfc_core;
using special::lane_erfc_inv_centre;
using special::lane_erfc_inv_edge;
using special::lane_erfc_inv_far_tail_at;
using special::lane_erfc_inv_far_tail_root;
using special::lane_erfc_inv_near_tail_at;
using special::lane_erfc_inv_near_tail_root;
using special::lane_erfc_inv_region;
using special::lane_erfc_inv_shoulder;
using special::lane_erfc_region;
using special::lane_erfc_tail_ratio;
using special::lane_exp;
using special::lane_log;
using special::lane_normal_erfc_tail_at;
using special::lane_normal_log_sf_tail_at;

// Nearest doubles to 1/sqrt(2), sqrt(2*pi), ln sqrt(2*pi) and sqrt(2).
constexpr double inv_sqrt2 = 0.7071067811865476;
constexpr double sqrt_2pi = 2.5066282746310002;
constexpr double ln_sqrt_2pi = 0.9189385332046727;
constexpr double sqrt2 = 1.4142135623730951;

// A NaN sigma passes: it propagates through the arithmetic instead.
std::optional<Failure> check_sigma(double sigma) {
    if (sigma <= 0.0) return value_error("sigma must be positive");
    return std::nullopt;
}

// finish(erfc(w(v) / sqrt 2)) for every element, erfc's core and tail (in
// the order lane_erfc_region numbers them) evaluated each only where they
// apply.  The tail takes w itself, not w / sqrt 2, so that its exponent
// -w^2/2 is formed without the rounding of the division
// (lane_normal_erfc_tail_at).
template <class W, class Finish>
Outcome<std::vector<double>> map_erfc(const Array1& x, W w, Finish finish) {
    const auto arg = [=](double v) __attribute__((always_inline)) { return w(v) * inv_sqrt2; };
    return map_array_by_region(
        x, [=](double v) __attribute__((always_inline)) { return lane_erfc_region(arg(v)); },
        [=](double v) __attribute__((always_inline)) { return finish(lane_erfc_core(arg(v))); },
        Staged{[=](double v) __attribute__((always_inline)) { return lane_erfc_tail_ratio(arg(v)); },
               [=](double v, double ratio) __attribute__((always_inline)) {
                   return finish(lane_normal_erfc_tail_at(w(v), ratio));
               }});
}

// The survival function through erfc of the positive-going argument: erfc
// keeps full relative accuracy in its upper tail, so sf stays accurate out to
// where it underflows (z near 38) instead of cancelling to 0 near z = 8.
template <class Finish>
Outcome<std::vector<double>> map_survival(const Array1& x, double mu, double sigma, Finish finish) {
    return map_erfc(x, [=](double v) __attribute__((always_inline)) { return (v - mu) / sigma; },
                    [=](double e) __attribute__((always_inline)) { return finish(e * 0.5); });
}

// sign * ln S(z) for every element, S the survival function, z = (v - mu) / sigma,
// in the two regions of erfc.  In the core S stays below 0.97 and its
// logarithm keeps the relative accuracy of S.  In the lower tail (S > 0.96)
// the logarithm is ln(1 - P(Z < z)) as in log1p, so that S near 1 keeps the
// digits a rounded 1 - tiny would lose; in the upper tail ln S comes from the
// tail's exponent directly, so it stays finite (and exact to a few ulps) long
// after S itself underflows.
Outcome<std::vector<double>> map_log_survival(const Array1& x, double mu, double sigma, double sign) {
    const auto z = [=](double v) __attribute__((always_inline)) { return (v - mu) / sigma; };
    const auto arg = [=](double v) __attribute__((always_inline)) { return z(v) * inv_sqrt2; };
    return map_array_by_region(
        x, [=](double v) __attribute__((always_inline)) { return lane_erfc_region(arg(v)); },
        [=](double v) __attribute__((always_inline)) { return sign * lane_log(lane_erfc_core(arg(v)) * 0.5); },
        Staged{[=](double v) __attribute__((always_inline)) { return lane_erfc_tail_ratio(arg(v)); },
               [=](double v, double ratio) __attribute__((always_inline)) {
                   return sign * lane_normal_log_sf_tail_at(z(v), ratio);
               }});
}

}  // namespace

Outcome<std::vector<double>> norm_pdf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    const double inv_sigma = 1.0 / sigma;
    const double scale = inv_sigma / sqrt_2pi;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double z = (v - mu) * inv_sigma;
        // (z * -0.5) * z: halving first is exact, so the exponent carries the
        // single rounding of the square.
        return scale * lane_exp((z * -0.5) * z);
    });
}

Outcome<std::vector<double>> norm_logpdf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    const double inv_sigma = 1.0 / sigma;
    const double offset = -ln_sqrt_2pi - std::log(sigma);
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double z = inv_sigma * (v - mu);
        return offset + (z * -0.5) * z;
    });
}

Outcome<std::vector<double>> norm_cdf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    // The lower tail as erfc of -z/sqrt(2), for the same reason as map_survival().
    return map_erfc(x, [=](double v) __attribute__((always_inline)) { return -((v - mu) / sigma); },
                    [](double e) __attribute__((always_inline)) { return e * 0.5; });
}

Outcome<std::vector<double>> norm_sf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_survival(x, mu, sigma, [](double s) __attribute__((always_inline)) { return s; });
}

Outcome<std::vector<double>> norm_logsf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_log_survival(x, mu, sigma, 1.0);
}

Outcome<std::vector<double>> norm_cumhazard(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_log_survival(x, mu, sigma, -1.0);
}

Outcome<std::vector<double>> norm_ppf(const Array1& q, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    const double spread = sigma * sqrt2;
    // Doubling p is exact, so erfc_inv sees the caller's probability
    // unrounded in both tails.
    const auto quantile = [=](double e) __attribute__((always_inline)) { return mu - e * spread; };
    // The regions of erfc_inv in the order lane_erfc_inv_region numbers them.
    Outcome<std::vector<double>> out = map_probabilities_by_region(
        q, [](double p) __attribute__((always_inline)) { return lane_erfc_inv_region(2.0 * p); },
        [=](double p) __attribute__((always_inline)) { return quantile(lane_erfc_inv_centre(2.0 * p)); },
        [=](double p) __attribute__((always_inline)) { return quantile(lane_erfc_inv_shoulder(2.0 * p)); },
        Staged{[](double p) __attribute__((always_inline)) { return lane_erfc_inv_near_tail_root(2.0 * p); },
               [=](double p, double x) __attribute__((always_inline)) {
                   return quantile(lane_erfc_inv_near_tail_at(2.0 * p, x));
               }},
        Staged{[](double p) __attribute__((always_inline)) { return lane_erfc_inv_far_tail_root(2.0 * p); },
               [=](double p, double x) __attribute__((always_inline)) {
                   return quantile(lane_erfc_inv_far_tail_at(2.0 * p, x));
               }},
        [=](double p) __attribute__((always_inline)) {
            const double edge = p == 0.0 ? -inf : inf;
            // NaN p: NaN from erfc_inv; outside [0, 1]: discarded by the check.
            return (p == 0.0 || p == 1.0) ? edge : quantile(lane_erfc_inv_edge(2.0 * p));
        });
    // NaN parameters are reported only once the probabilities have passed.
    if (out && (std::isnan(mu) || std::isnan(sigma)))
        return value_error("Invalid normal params: Bad distribution parameters");
    return out;
}

}  // namespace tarnel::dist
