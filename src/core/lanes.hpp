// Four doubles processed as one, for kernels that evaluate independent
// windows side by side.  Every operation on a lane group is the IEEE operation
// on each lane, so a lane computes exactly what a scalar loop would; built
// without wide vectors, the compiler splits each operation into narrower ones
// with the same results.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/simd.hpp"

// The helpers below are always inlined, so the note that passing a 32-byte
// vector by value has no fixed ABI without AVX concerns no real call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tarnel::lanes {

using V4 = double __attribute__((vector_size(32)));
using M4 = long long __attribute__((vector_size(32)));  // comparison results: all ones or zero per lane

[[gnu::always_inline]] inline V4 load(const double* p) noexcept {
    V4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
[[gnu::always_inline]] inline void store(double* p, V4 v) noexcept { std::memcpy(p, &v, sizeof v); }
[[gnu::always_inline]] inline V4 splat(double d) noexcept { return V4{d, d, d, d}; }
// Eight doubles, for processors with 512-bit vectors.
using V8 = double __attribute__((vector_size(64)));

template <class V>
[[gnu::always_inline]] inline V load_as(const double* p) noexcept {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V>
[[gnu::always_inline]] inline void store_as(double* p, const V& v) noexcept { std::memcpy(p, &v, sizeof v); }
template <class V>
[[gnu::always_inline]] inline V splat_as(double d) noexcept {
    V v;
    for (std::size_t i = 0; i < sizeof v / sizeof(double); ++i) v[i] = d;
    return v;
}

// The widest vectors to use: those of core::simd_level(), which the
// processor offers unless TARNEL_SIMD pins a narrower path.
using Isa = core::SimdLevel;
inline Isa detected_isa() noexcept { return core::simd_level(); }

}  // namespace tarnel::lanes
