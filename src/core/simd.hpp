// The instruction set that hand-dispatched kernels run on: the widest the
// processor offers, or a narrower one named by the environment variable
// TARNEL_SIMD ("avx512", "avx2" or "baseline"), read once on first use.  Every
// path computes the same bits, and pinning a narrower one lets a single machine
// check each path against the others.  A request wider than the processor
// supports falls back to what it does support.
#pragma once

#include <cstdlib>
#include <cstring>

namespace tarnel::core {

enum class SimdLevel { baseline = 0, avx2 = 1, avx512 = 2 };

inline SimdLevel detected_simd_level() noexcept {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq"))
        return SimdLevel::avx512;
    if (__builtin_cpu_supports("avx2")) return SimdLevel::avx2;
    return SimdLevel::baseline;
}

inline SimdLevel requested_simd_level(const char* name, SimdLevel detected) noexcept {
    if (!name || !*name) return detected;
    SimdLevel wanted = detected;
    if (std::strcmp(name, "baseline") == 0) wanted = SimdLevel::baseline;
    else if (std::strcmp(name, "avx2") == 0) wanted = SimdLevel::avx2;
    else if (std::strcmp(name, "avx512") == 0) wanted = SimdLevel::avx512;
    return wanted < detected ? wanted : detected;
}

inline SimdLevel simd_level() noexcept {
    static const SimdLevel level = requested_simd_level(std::getenv("TARNEL_SIMD"), detected_simd_level());
    return level;
}

}  // namespace tarnel::core
