/*
 * Computes a Pearson or Spearman correlation of paired data and its Fisher-z confidence interval.
 * The inputs and the method are checked first. The centred sums of the data, or of their average
 * ranks, then give r. Finally r is mapped to z = atanh r, with standard error 1/sqrt(n - 3).
 */
#include "infer/corr_ci.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "infer/common.hpp"
#include "infer/common_extra.hpp"
#include "infer/correlation.hpp"
#include "infer/ranks.hpp"

namespace tarnel::infer {

Outcome<CorrelationInterval> corr_ci(std::span<const double> x, std::span<const double> y, std::string_view method,
                                     double confidence) {
    if (x.size() != y.size()) return value_error("x and y must have the same length");
    const std::size_t n = x.size();
    if (n <= 3) return value_error("corr_ci requires n >= 4 (n-3 > 0 for Fisher z)");
    if (!(confidence > 0.0 && confidence < 1.0)) return value_error("confidence must be in (0, 1)");
    if (auto f = reject_non_finite(x, "x")) return *std::move(f);
    if (auto f = reject_non_finite(y, "y")) return *std::move(f);
    // A method with a non-ASCII character yields no name and ends in the method error, as does any
    // spelling other than the two.
    const auto name = lower_case_option(method);
    const bool spearman = name && *name == "spearman";
    if (!spearman && !(name && *name == "pearson")) return value_error("method must be 'pearson' or 'spearman'");

    CentredSums s;
    bool flat;
    if (spearman) {
        const std::vector<double> rx = average_ranks(x);
        const std::vector<double> ry = average_ranks(y);
        s = centred_sums(rx, ry);
        flat = zero_spread(s, rx, ry);
    } else {
        s = centred_sums(x, y);
        flat = zero_spread(s, x, y);
    }
    if (flat) return value_error("zero variance in x or y");
    const double r = pearson_r(s);

    // The clamp keeps atanh finite for perfectly correlated data.
    const double rc = std::clamp(r, -0.9999999, 0.9999999);
    // 0.5 log1p(2r/(1 - r)) is atanh r; for example r = 0.5 gives 0.549, and with n = 12 (se =
    // 1/3) and confidence 0.95 (q = 1.96) the bounds are tanh(0.549 -+ 0.653), about -0.10 and
    // 0.83.
    const double z = 0.5 * std::log1p(2.0 * rc / (1.0 - rc));
    const double se = 1.0 / std::sqrt(static_cast<double>(n - 3));
    const double q = normal_upper_quantile((1.0 - confidence) / 2.0);
    return record(Field<double>{"correlation", r}, Field<double>{"ci_lower", std::tanh(z - q * se)},
                  Field<double>{"ci_upper", std::tanh(q * se + z)}, Field<double>{"z", z}, Field<double>{"se", se});
}

}  // namespace tarnel::infer
