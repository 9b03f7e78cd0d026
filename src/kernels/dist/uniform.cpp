#include "kernels/dist/uniform.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "kernels/dist/elementwise.hpp"
#include "kernels/math/lane_math.hpp"
#include "core/ieee.hpp"

namespace tarnel::dist {

namespace {

using special::lane_log_or_log1m;

// A NaN bound passes (every comparison with it is false) and propagates.
std::optional<Failure> check_ordered(double a, double b) {
    if (b <= a) return value_error("b must be greater than a");
    return std::nullopt;
}

}  // namespace

Outcome<std::vector<double>> unif_pdf(const Array1& x, double a, double b) {
    if (auto f = check_ordered(a, b)) return *f;
    const double density = 1.0 / (b - a);
    // A NaN x is not a point of the support: it stays NaN like in every other
    // function here, rather than slipping through both comparisons.
    return map_array(x, [=](double v) __attribute__((always_inline)) { return std::isnan(v) ? v : (b < v || v < a) ? 0.0 : density; });
}

Outcome<std::vector<double>> unif_logpdf(const Array1& x, double a, double b) {
    if (auto f = check_ordered(a, b)) return *f;
    const double log_density = -std::log(b - a);
    return map_array(x, [=](double v) __attribute__((always_inline)) { return std::isnan(v) ? v : (a > v || b < v) ? -inf : log_density; });
}

Outcome<std::vector<double>> unif_cdf(const Array1& x, double a, double b) {
    if (auto f = check_ordered(a, b)) return *f;
    const double inv_width = 1.0 / (b - a);
    return map_array(x, [=](double v) __attribute__((always_inline)) { return v <= a ? 0.0 : v >= b ? 1.0 : inv_width * (v - a); });
}

Outcome<std::vector<double>> unif_sf(const Array1& x, double a, double b) {
    if (auto f = check_ordered(a, b)) return *f;
    const double inv_width = 1.0 / (b - a);
    return map_array(x, [=](double v) __attribute__((always_inline)) { return v <= a ? 1.0 : v >= b ? 0.0 : (b - v) * inv_width; });
}

// ln S(v) = ln((b - v) / (b - a)) inside the support.  In the lower half, where
// S > 1/2, it is taken as ln(1 - (v - a) / (b - a)) through log1p, so that a
// point just above a keeps the digits that rounding 1 - tiny would lose.
[[gnu::always_inline]] inline double log_survival_inside(double v, double a, double b, double width) noexcept {
    const bool lower_half = v - a < b - v;
    return lane_log_or_log1m(lower_half, pick(lower_half, v - a, b - v) / width);
}

Outcome<std::vector<double>> unif_logsf(const Array1& x, double a, double b) {
    // Infinite bounds would make every finite x sit at ln(inf/inf) = NaN, so
    // they are refused before the ordering test.
    if (!std::isfinite(a) || !std::isfinite(b)) return value_error("a and b must be finite");
    const double width = b - a;
    if (width <= 0.0) return value_error("b must be greater than a");
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double inside = log_survival_inside(v, a, b, width);
        const double outside = v <= a ? 0.0 : -inf;
        return (v <= a || v >= b) ? outside : inside;  // NaN v: NaN from the log
    });
}

Outcome<std::vector<double>> unif_cumhazard(const Array1& x, double a, double b) {
    if (!(std::isfinite(a) && std::isfinite(b) && a < b))
        return value_error("Uniform parameters require finite a,b with b > a");
    const double width = b - a;
    // H(x) = -ln S(x).  The survival function is 0 from b on, so the hazard
    // is +inf at b and stays there beyond it: H never decreases.  A survival
    // fraction that underflows to 0 just below b gives +inf from the log.
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double inside = -log_survival_inside(v, a, b, width);
        const double outside = v < a ? 0.0 : inf;
        return (v < a || v >= b) ? outside : inside;  // NaN v: NaN from the log
    });
}

Outcome<std::vector<double>> unif_ppf(const Array1& q, double a, double b) {
    if (auto f = check_ordered(a, b)) return *f;
    const double width = b - a;
    return map_probabilities(q, [=](double p) __attribute__((always_inline)) { return p * width + a; });
}

}  // namespace tarnel::dist
