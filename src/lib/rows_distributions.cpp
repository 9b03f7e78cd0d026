// Distributions: density, log-density, distribution, survival, log-survival,
// cumulative-hazard and quantile functions of the normal, exponential and
// uniform distributions, element-wise over one float64 vector.
#include "kernels/dist/exponential.hpp"
#include "kernels/dist/normal.hpp"
#include "kernels/dist/uniform.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace d = dist;

std::span<const FunctionRow> distributions() {
    static const FunctionRow table[] = {
        row<"norm_pdf(x, mu=0.0, sigma=1.0)", d::norm_pdf>(185, "Normal PDF: 1D x -> 1D pdf(x)"),
        row<"norm_logpdf(x, mu=0.0, sigma=1.0)", d::norm_logpdf>(186, "Normal log-PDF: 1D x -> 1D logpdf(x)"),
        row<"norm_cdf(x, mu=0.0, sigma=1.0)", d::norm_cdf>(187, "Normal CDF: 1D x -> 1D cdf(x)"),
        row<"norm_sf(x, mu=0.0, sigma=1.0)", d::norm_sf>(188, "Normal SF (survival function): 1D x -> 1D sf(x)"),
        row<"norm_logsf(x, mu=0.0, sigma=1.0)", d::norm_logsf>(189, "Normal log-SF: 1D x -> 1D log(sf(x))"),
        row<"norm_cumhazard(x, mu=0.0, sigma=1.0)", d::norm_cumhazard>(
            190, "Normal cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x))"),
        row<"norm_ppf(q, mu=0.0, sigma=1.0)", d::norm_ppf>(191, "Normal PPF (inverse CDF): 1D q -> 1D ppf(q)"),
        row<"exp_pdf(x, lam=1.0)", d::exp_pdf>(192, "Exponential PDF: pdf(x) = lam*exp(-lam*x) for x>=0, else 0"),
        row<"exp_logpdf(x, lam=1.0)", d::exp_logpdf>(
            193, "Exponential log-PDF: logpdf(x) = log(lam) - lam*x for x>=0, else -inf"),
        row<"exp_cdf(x, lam=1.0)", d::exp_cdf>(194, "Exponential CDF: cdf(x) = 1 - exp(-lam*x) for x>=0, else 0"),
        row<"exp_sf(x, lam=1.0)", d::exp_sf>(195, "Exponential SF (survival function): sf(x) = exp(-lam*x) for x>=0, else 1"),
        row<"exp_logsf(x, lam=1.0)", d::exp_logsf>(196, "Exponential log-SF: log(sf(x)) = -lam*x for x>=0, else 0"),
        row<"exp_cumhazard(x, lam=1.0)", d::exp_cumhazard>(
            197, "Exponential cumulative hazard: H(x) = lam*x for x>=0, else 0"),
        row<"exp_ppf(q, lam=1.0)", d::exp_ppf>(198, "Exponential PPF (inverse CDF): ppf(q) = -log(1-q)/lam"),
        row<"unif_pdf(x, a=0.0, b=1.0)", d::unif_pdf>(199, "Uniform PDF: 1D x -> 1D pdf(x) = 1/(b-a) on [a, b], else 0"),
        row<"unif_logpdf(x, a=0.0, b=1.0)", d::unif_logpdf>(200, "Uniform log-PDF: 1D x -> 1D logpdf(x)"),
        row<"unif_cdf(x, a=0.0, b=1.0)", d::unif_cdf>(201, "Uniform CDF: 1D x -> 1D cdf(x)"),
        row<"unif_sf(x, a=0.0, b=1.0)", d::unif_sf>(202, "Uniform SF (survival function): 1D x -> 1D sf(x)"),
        row<"unif_logsf(x, a=0.0, b=1.0)", d::unif_logsf>(203, "Uniform log-SF: 1D x -> 1D log(sf(x))"),
        row<"unif_cumhazard(x, a, b)", d::unif_cumhazard>(
            204, "Uniform cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x)); +inf from b on"),
        row<"unif_ppf(q, a=0.0, b=1.0)", d::unif_ppf>(205, "Uniform PPF (inverse CDF): ppf(q) = a + q*(b-a)"),
    };
    return table;
}

}  // namespace tarnel::rows
