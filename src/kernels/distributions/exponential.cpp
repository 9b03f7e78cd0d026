#include "kernels/distributions/exponential.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "kernels/distributions/elementwise.hpp"
#include "kernels/math/lane_math.hpp"
#include "core/ieee.hpp"

namespace tarnel::dist {

namespace {

using special::lane_exp;
using special::lane_expm1;
using special::lane_log1p;

// A NaN rate passes and propagates through the arithmetic.  An infinite rate
// is no distribution: x * lam is 0 * inf = NaN at x = 0.
std::optional<Failure> check_rate(double lam) {
    if (lam <= 0.0) return value_error("lam must be positive");
    if (lam == inf) return value_error("lam must be finite");
    return std::nullopt;
}

}  // namespace

// Every function tests "x < 0", so a NaN x falls to the formula branch and
// comes out NaN (or, for the survival-type functions, follows the formula).

Outcome<std::vector<double>> exp_pdf(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    const double neg = -lam;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        return v < 0.0 ? 0.0 : lane_exp(v * neg) * lam;
    });
}

Outcome<std::vector<double>> exp_logpdf(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    const double log_lam = std::log(lam);
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        return v < 0.0 ? -inf : log_lam - v * lam;
    });
}

Outcome<std::vector<double>> exp_cdf(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    const double neg = -lam;
    // -expm1 rather than 1 - exp: full relative accuracy for small lam * x.
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        return v < 0.0 ? 0.0 : -lane_expm1(v * neg);
    });
}

Outcome<std::vector<double>> exp_sf(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    const double neg = -lam;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        return v < 0.0 ? 1.0 : lane_exp(v * neg);
    });
}

Outcome<std::vector<double>> exp_logsf(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    const double neg = -lam;
    return map_array(x, [=](double v) __attribute__((always_inline)) { return v < 0.0 ? 0.0 : v * neg; });
}

Outcome<std::vector<double>> exp_cumhazard(const Array1& x, double lam) {
    if (auto f = check_rate(lam)) return *f;
    return map_array(x, [=](double v) __attribute__((always_inline)) { return v < 0.0 ? 0.0 : v * lam; });
}

Outcome<std::vector<double>> exp_ppf(const Array1& q, double lam) {
    if (auto f = check_rate(lam)) return *f;
    // log1p(-q) keeps the small quantiles accurate where 1 - q would round.
    return map_probabilities(q, [=](double p) __attribute__((always_inline)) {
        const double x = -lane_log1p(-p) / lam;
        return p == 1.0 ? inf : x;
    });
}

}  // namespace tarnel::dist
