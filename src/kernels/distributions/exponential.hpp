// Exponential distribution with rate lam, element-wise over a float64 vector.
#pragma once

#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::dist {

// Each function first refuses lam <= 0 or an infinite lam with a value error; a NaN lam passes and
// propagates, and x below 0 takes the value outside the support.
Outcome<std::vector<double>> exp_pdf(const Array1& x, double lam);
Outcome<std::vector<double>> exp_logpdf(const Array1& x, double lam);
Outcome<std::vector<double>> exp_cdf(const Array1& x, double lam);
Outcome<std::vector<double>> exp_sf(const Array1& x, double lam);
Outcome<std::vector<double>> exp_logsf(const Array1& x, double lam);
Outcome<std::vector<double>> exp_cumhazard(const Array1& x, double lam);
// Any q outside [0, 1] fails the whole call; q = 1 gives inf.
Outcome<std::vector<double>> exp_ppf(const Array1& q, double lam);

}  // namespace tarnel::dist
