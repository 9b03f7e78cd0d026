/*
 * Helpers the tests share: refusal of NaN and infinities with a message naming the argument,
 * parsing of the alternative keyword, sample moments, p-values chosen by alternative from the
 * tails kernels, and six-digit fixed formatting for messages.
 */
#include "infer/common.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/sums.hpp"

namespace tarnel::infer {

std::string non_finite_message(std::string_view name) {
    std::string text(name);
    text += " contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
    return text;
}

bool all_finite(std::span<const double> x) noexcept {
    // v - v is 0 for a finite v and NaN for NaN or an infinity; the flags are
    // or-ed without a branch so the loop runs on packed compares.
    unsigned bad = 0;
    for (const double v : x) {
        const double d = v - v;
        bad |= static_cast<unsigned>(d != d);
    }
    return bad == 0;
}

// Returns nothing when every value is finite, so a caller tests the result and returns the
// failure, or carries on when it is empty.
std::optional<Failure> reject_non_finite(std::span<const double> x, std::string_view name) {
    if (all_finite(x)) return std::nullopt;
    return value_error(non_finite_message(name));
}

Outcome<Alternative> parse_alternative(std::string_view text) {
    if (text == "two-sided" || text == "two_sided") return Alternative::two_sided;
    if (text == "less") return Alternative::less;
    if (text == "greater") return Alternative::greater;
    return value_error(alternative_message);
}

double sample_mean(std::span<const double> x) noexcept {
    return sums::sequential_sum(x) / static_cast<double>(x.size());
}

// The mean must be set before ss, since the squared deviations are taken about it; with n = 0 the
// division 0.0/0 makes the mean NaN.
SampleMoments sample_moments(std::span<const double> x) noexcept {
    SampleMoments m;
    m.n = x.size();
    m.sum = sums::sequential_sum(x);
    m.mean = m.sum / static_cast<double>(m.n);
    m.ss = sums::compensated_squared_deviations(x, m.mean);
    return m;
}

double student_t_pvalue(double t, double df, Alternative alternative) {
    switch (alternative) {
        case Alternative::two_sided: return tails::student_t_two_sided(df, t);
        case Alternative::less: return tails::student_t_lower(df, t);
        case Alternative::greater: return tails::student_t_upper(df, t);
    }
    // Reached only for a value outside the three enumerators, such as one cast from a stray
    // integer.
    return nan;
}

double normal_cdf(double z) noexcept { return tails::normal_lower(z); }
double normal_sf(double z) noexcept { return tails::normal_upper(z); }

double normal_pvalue(double z, Alternative alternative) noexcept {
    switch (alternative) {
        case Alternative::two_sided: return tails::normal_two_sided(z);
        // The one-sided tails go through clamp_probability; the two-sided value is returned as the
        // tails kernel gives it.
        case Alternative::less: return clamp_probability(tails::normal_lower(z));
        case Alternative::greater: return clamp_probability(tails::normal_upper(z));
    }
    return nan;
}

std::string fixed6(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0.0 ? "inf" : "-inf";
    // The widest finite double needs 309 digits before the point.
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.6f", v);
    // snprintf returns the length it would have written: a negative value is an output error, and
    // a length at or past the buffer keeps only the sizeof buffer - 1 characters actually stored.
    if (written < 0) return "nan";
    return std::string(buffer, static_cast<std::size_t>(written) < sizeof buffer ? static_cast<std::size_t>(written) : sizeof buffer - 1);
}

}  // namespace tarnel::infer
