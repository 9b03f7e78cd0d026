// Uniform distribution on [a, b], element-wise over a float64 vector.
#pragma once

#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::dist {

// Each of these returns a value error when b <= a; a NaN bound passes that test in pdf, logpdf,
// cdf, sf and ppf and propagates into the results.
Outcome<std::vector<double>> unif_pdf(const Array1& x, double a, double b);
Outcome<std::vector<double>> unif_logpdf(const Array1& x, double a, double b);
Outcome<std::vector<double>> unif_cdf(const Array1& x, double a, double b);
Outcome<std::vector<double>> unif_sf(const Array1& x, double a, double b);
// logsf and cumhazard also refuse infinite or NaN bounds.
Outcome<std::vector<double>> unif_logsf(const Array1& x, double a, double b);
Outcome<std::vector<double>> unif_cumhazard(const Array1& x, double a, double b);
Outcome<std::vector<double>> unif_ppf(const Array1& q, double a, double b);

}  // namespace tarnel::dist
