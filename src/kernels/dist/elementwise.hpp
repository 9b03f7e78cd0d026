// The shape shared by the distribution functions: validate the parameters,
// then map every element of one contiguous float64 vector to a new array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "outcome.hpp"
#include "views.hpp"

namespace tarnel::dist {

inline constexpr const char* q_range_message = "q values must be in [0, 1]";

// out[i] = f(in[i]), compiled once per vector width (the fastest clone the
// machine supports is picked at load time).  The element functions use only
// IEEE basic operations, so every clone gives the same bits.  `f` must be
// always_inline: a lambda compiled for the baseline target is otherwise not
// inlined into the wider clones, and the loop stays scalar.
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
void fill_values(const double* in, double* out, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i) out[i] = f(in[i]);
}

template <class F>
std::vector<double> map_values(std::span<const double> x, F f) {
    std::vector<double> out(x.size());
    fill_values(x.data(), out.data(), x.size(), f);
    return out;
}

// The contiguity check, then the map.
template <class F>
Outcome<std::vector<double>> map_array(const Array1& x, F f) {
    Outcome<std::span<const double>> values = x.span();
    if (!values) return std::move(values).failure();
    return map_values(*values, f);
}

// The number of elements below 0 or above 1 (NaN counts as neither).  The
// whole array is read without an early exit so that the loop vectorises; a
// failing call is not the case worth optimising.
[[gnu::target_clones("avx512f", "avx2", "default")]]
inline std::uint64_t count_outside_unit(const double* q, std::size_t n) noexcept {
    std::uint64_t outside = 0;
    for (std::size_t i = 0; i < n; ++i) outside += static_cast<std::uint64_t>(q[i] < 0.0) + (q[i] > 1.0);
    return outside;
}

// True when every element is NaN or lies in [0, 1].
inline bool all_probabilities_or_nan(std::span<const double> q) noexcept {
    return count_outside_unit(q.data(), q.size()) == 0;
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
