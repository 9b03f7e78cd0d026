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

// out[i] = f(q[i]) while counting the elements below 0 or above 1 (NaN counts
// as neither).  Checking and mapping in one pass reads the input once; a call
// that fails discards its output, which is not the case worth optimising.
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
std::uint64_t fill_probabilities(const double* q, double* out, std::size_t n, F f) {
    std::uint64_t outside = 0;
    for (std::size_t i = 0; i < n; ++i) {
        outside += static_cast<std::uint64_t>(q[i] < 0.0) + (q[i] > 1.0);
        out[i] = f(q[i]);
    }
    return outside;
}

// The contiguity check, then the map with the probability check.
template <class F>
Outcome<std::vector<double>> map_probabilities(const Array1& q, F f) {
    Outcome<std::span<const double>> values = q.span();
    if (!values) return std::move(values).failure();
    std::vector<double> out(values->size());
    if (fill_probabilities(values->data(), out.data(), out.size(), f) != 0) return value_error(q_range_message);
    return out;
}

}  // namespace tarnel::dist
