// Robust location and scale under a configurable policy.
//
// The configuration names its estimators by text; it is parsed once into the
// small tagged record below, so that fitting and scoring never look at text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::robust {

enum class ScalePolicy : std::uint8_t {
    mad_raw = 0,         // MAD
    mad_consistent = 1,  // MAD x 1.482602218505602
    iqr = 2,             // q3 - q1, NaN below two values
    qn = 3,              // the Qn scale
};

struct MedianLocation {};
struct TrimmedMeanLocation {
    double trim;
};
struct HuberLocation {
    ScalePolicy scale;  // the scale the iteration divides by, fixed before the first step
    double c;
    std::uint64_t max_iter;
    double tol;
};
using LocationPolicy = std::variant<MedianLocation, TrimmedMeanLocation, HuberLocation>;

struct RobustConfig {
    LocationPolicy location;
    ScalePolicy scale;
};

// Parses the two option texts (byte-exact) with their tuning constants; the
// location is parsed first, so its error wins when both texts are invalid.
Outcome<RobustConfig> parse_robust_config(std::string_view location, std::string_view scale, double c, double trim,
                                          std::uint64_t max_iter, double tol, bool mad_consistent);

// (location, scale) of x; (NaN, NaN) for no values.
std::tuple<double, double> robust_location_scale(const RobustConfig& config, std::span<const double> x);
// (x - location) / scale; one NaN for no values, all NaN when the scale is
// not a positive finite number.
std::vector<double> robust_z_scores(const RobustConfig& config, std::span<const double> x);

// The Huber iteration from `start` with the fixed scale s.
double huber_iteration(std::span<const double> x, double start, double s, double c, std::uint64_t max_iter,
                       double tol);

// The configured estimator that the exported class holds: the option texts
// as given (for its repr), the parsed configuration and the constants.
struct RobustEstimator {
    std::string location_text;
    std::string scale_text;
    RobustConfig config;
    double c;
    double trim;
    bool mad_consistent;
};

Outcome<RobustEstimator> make_robust_estimator(std::string_view location, std::string_view scale, double c,
                                               double trim, std::uint64_t max_iter, double tol, bool mad_consistent);
std::string describe_robust_estimator(const RobustEstimator& e);
std::tuple<double, double> estimator_fit(const RobustEstimator& e, std::span<const double> x);
std::vector<double> estimator_score(const RobustEstimator& e, std::span<const double> x);

// The free functions: the layout of x is checked before the texts are parsed.
Outcome<std::tuple<double, double>> robust_fit(const Array1& x, std::string_view location, std::string_view scale,
                                               double c, double trim, std::uint64_t max_iter, double tol,
                                               bool mad_consistent);
Outcome<std::vector<double>> robust_score(const Array1& x, std::string_view location, std::string_view scale,
                                          double c, double trim, std::uint64_t max_iter, double tol,
                                          bool mad_consistent);

// Trailing-window medians, NaN before the first full window and for windows
// holding a NaN; all NaN when window is 0 or longer than x.
std::vector<double> rolling_median(std::span<const double> x, std::uint64_t window);

}  // namespace tarnel::robust
