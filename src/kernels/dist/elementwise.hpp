// The shape shared by the distribution functions: validate the parameters,
// then map every element of one contiguous float64 vector to a new array.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "outcome.hpp"
#include "views.hpp"

namespace tarnel::dist {

inline constexpr const char* q_range_message = "q values must be in [0, 1]";

// out[i] = f(x[i]).  `f` is inlined into the loop; with branch-free bodies
// (selects instead of ifs) the loop vectorises.
template <class F>
std::vector<double> map_values(std::span<const double> x, F f) {
    std::vector<double> out(x.size());
    const double* in = x.data();
    double* o = out.data();
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) o[i] = f(in[i]);
    return out;
}

// The contiguity check, then the map.
template <class F>
Outcome<std::vector<double>> map_array(const Array1& x, F f) {
    Outcome<std::span<const double>> values = x.span();
    if (!values) return std::move(values).failure();
    return map_values(*values, f);
}

// True when every element is NaN or lies in [0, 1].  The whole array is read
// without an early exit so the comparison loop vectorises; a failing call is
// not the case worth optimising.
inline bool all_probabilities_or_nan(std::span<const double> q) noexcept {
    bool bad = false;
    for (const double v : q) bad |= (v < 0.0) | (v > 1.0);
    return !bad;
}

// The contiguity check, the probability scan, then the map.
template <class F>
Outcome<std::vector<double>> map_probabilities(const Array1& q, F f) {
    Outcome<std::span<const double>> values = q.span();
    if (!values) return std::move(values).failure();
    if (!all_probabilities_or_nan(*values)) return value_error(q_range_message);
    return map_values(*values, f);
}

}  // namespace tarnel::dist
