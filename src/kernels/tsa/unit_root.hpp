// The Dickey-Fuller regression that every unit-root test of the library
// shares, MacKinnon's approximate p-value of its t statistic, and the ADF
// statistic built from the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::tsa {

// The deterministic part of the regression: "c" (constant), "ct" (constant
// and linear trend), "nc" (none).
enum class RegressionKind : std::uint8_t { constant, constant_trend, none };

// "c" and "" give constant, "ct" constant_trend, "n" and "nc" none; anything
// else is a ValueError naming the given text.
Outcome<RegressionKind> normalize_regression(std::string_view regression);

// Number of deterministic columns of a kind (1, 2 or 0).
std::size_t deterministic_columns(RegressionKind kind) noexcept;

// The fit of one Dickey-Fuller regression.
struct UnitRootFit {
    std::vector<double> residuals;  // nobs values, y - X beta
    double t_stat = 0.0;            // coefficient / std_error
    double std_error = 0.0;         // of the lagged-level coefficient
    double coefficient = 0.0;       // lagged-level coefficient (rho - 1)
    std::size_t nobs = 0;           // n - p - 1
    std::size_t k = 0;              // d + p + 1
    double sigma = 0.0;             // sqrt(RSS / (nobs - k))
};

// The work a least-squares fit of an nobs x k design may take: the design is
// held in memory and its QR costs nobs * k^2.  Lag counts that would exceed
// it are refused with a ValueError naming `parameter`.
std::optional<Failure> check_regression_size(std::size_t nobs, std::size_t k, std::string_view parameter);

// Regresses x[t] - x[t-1] on the deterministic columns of `kind`, the lagged
// level x[t-1] and p lagged differences, over t = p+1 ... n-1.  No result
// when the series is too short, the design is rank-deficient or holds a
// non-finite value, or the coefficient's variance is not positive.
std::optional<UnitRootFit> unit_root_ols(std::span<const double> x, RegressionKind kind, std::uint64_t p);

// Standard normal distribution function 0.5 erfc(-z / sqrt 2).
double standard_normal_cdf(double z) noexcept;

// MacKinnon's response-surface p-value of a Dickey-Fuller t statistic.
double df_pvalue(double t, RegressionKind kind) noexcept;

// (t statistic, p-value) of the augmented Dickey-Fuller regression with p
// lagged differences; (NaN, NaN) when the regression gives no result.
Outcome<std::tuple<double, double>> adf_core(std::span<const double> x, std::string_view regression,
                                             std::uint64_t p);

}  // namespace tarnel::tsa
