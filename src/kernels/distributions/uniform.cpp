#include "kernels/distributions/uniform.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "kernels/distributions/elementwise.hpp"
#include "kernels/math/lane_math.hpp"
#include "core/ieee.hpp"

namespace tarnel::dist {

namespace {

using special::lane_log;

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

// ln S(v) = ln((b - v) / (b - a)) inside the support.  Where S > 1/2 its
// rounding to a double near 1 would cost the digits of a value near 0
// (S = 1 - 1e-20 rounds to 1): there the logarithm is corrected by
// (S_exact - S) / S, S_exact = 1 - u with u = (v - a) / (b - a), which
// 1 - S, exact, gives as (1 - S) - u; 2 - S stands for 1 / S, close enough
// for a correction of the order of an ulp.  ln(1 - u) thus keeps its relative
// accuracy however small u is, without a second division.
[[gnu::always_inline]] inline double log_survival_inside(double v, double a, double b, double width,
                                                         double inv_width) noexcept {
    const double s = (b - v) / width;
    const double l = lane_log(s);
    const double u = (v - a) * inv_width;
    const double corrected = l + ((1.0 - s) - u) * (2.0 - s);
    return pick(s > 0.5, corrected, l);
}

Outcome<std::vector<double>> unif_logsf(const Array1& x, double a, double b) {
    // Infinite bounds would make every finite x sit at ln(inf/inf) = NaN, so
    // they are refused before the ordering test.
    if (!std::isfinite(a) || !std::isfinite(b)) return value_error("a and b must be finite");
    const double width = b - a;
    if (width <= 0.0) return value_error("b must be greater than a");
    const double inv_width = 1.0 / width;
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double inside = log_survival_inside(v, a, b, width, inv_width);
        const double outside = v <= a ? 0.0 : -inf;
        return (v <= a || v >= b) ? outside : inside;  // NaN v: NaN from the log
    });
}

Outcome<std::vector<double>> unif_cumhazard(const Array1& x, double a, double b) {
    if (!(std::isfinite(a) && std::isfinite(b) && a < b))
        return value_error("Uniform parameters require finite a,b with b > a");
    const double width = b - a;
    const double inv_width = 1.0 / width;
    // H(x) = -ln S(x).  The survival function is 0 from b on, so the hazard
    // is +inf at b and stays there beyond it: H never decreases.  A survival
    // fraction that underflows to 0 just below b gives +inf from the log.
    return map_array(x, [=](double v) __attribute__((always_inline)) {
        const double inside = -log_survival_inside(v, a, b, width, inv_width);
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
