#include "kernels/dist/normal.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "kernels/dist/elementwise.hpp"
#include "kernels/math/functions.hpp"

namespace tarnel::dist {

namespace {

using special::lane_erfc;
using special::lane_erfc_inv;
using special::lane_exp;
using special::lane_log;

constexpr double inf = std::numeric_limits<double>::infinity();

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

// The survival function through erfc of the positive-going argument: erfc
// keeps full relative accuracy in its upper tail, so sf stays accurate out to
// where it underflows (z near 38) instead of cancelling to 0 near z = 8.
[[gnu::always_inline]] inline double survival(double x, double mu, double sigma) noexcept {
    return lane_erfc(((x - mu) / sigma) * inv_sqrt2) * 0.5;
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
    // The lower tail as erfc of -z/sqrt(2), for the same reason as survival().
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        return lane_erfc(((v - mu) / sigma) * -inv_sqrt2) * 0.5;
    });
}

Outcome<std::vector<double>> norm_sf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_array(x, [=](double v) __attribute__((always_inline)) { return survival(v, mu, sigma); });
}

Outcome<std::vector<double>> norm_logsf(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double s = survival(v, mu, sigma);
        return s <= 0.0 ? -inf : lane_log(s);
    });
}

Outcome<std::vector<double>> norm_cumhazard(const Array1& x, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double s = survival(v, mu, sigma);
        return s <= 0.0 ? inf : -lane_log(s);
    });
}

Outcome<std::vector<double>> norm_ppf(const Array1& q, double mu, double sigma) {
    if (auto f = check_sigma(sigma)) return *f;
    const double spread = sigma * sqrt2;
    Outcome<std::vector<double>> out = map_probabilities(q, [=](double p) __attribute__((always_inline)) {
        // Doubling p is exact, so erfc_inv sees the caller's probability
        // unrounded in both tails.
        const double x = mu - lane_erfc_inv(2.0 * p) * spread;
        const double edge = p == 0.0 ? -inf : inf;
        return (p == 0.0 || p == 1.0) ? edge : x;  // NaN p: NaN from erfc_inv
    });
    // NaN parameters are reported only once the probabilities have passed.
    if (out && (std::isnan(mu) || std::isnan(sigma)))
        return value_error("Invalid normal params: Bad distribution parameters");
    return out;
}

}  // namespace tarnel::dist
