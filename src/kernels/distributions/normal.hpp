// Normal distribution N(mu, sigma^2), element-wise over a float64 vector.
#pragma once

#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::dist {

// Each function refuses sigma <= 0 with a value error; a NaN sigma passes and propagates.
Outcome<std::vector<double>> norm_pdf(const Array1& x, double mu, double sigma);
Outcome<std::vector<double>> norm_logpdf(const Array1& x, double mu, double sigma);
Outcome<std::vector<double>> norm_cdf(const Array1& x, double mu, double sigma);
Outcome<std::vector<double>> norm_sf(const Array1& x, double mu, double sigma);
Outcome<std::vector<double>> norm_logsf(const Array1& x, double mu, double sigma);
Outcome<std::vector<double>> norm_cumhazard(const Array1& x, double mu, double sigma);
// Any q outside [0, 1] fails the call, and only once all pass does a NaN mu or sigma fail it; q =
// 0 gives -inf and q = 1 gives inf.
Outcome<std::vector<double>> norm_ppf(const Array1& q, double mu, double sigma);

}  // namespace tarnel::dist
