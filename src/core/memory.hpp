// How much memory a result may ask for.
//
// Some results grow with the square of an input dimension (a 100 000-column
// matrix has a 10^10-entry covariance) or with a count the caller passes.  A
// request that cannot fit in the machine's physical memory is refused up front
// with a ValueError, instead of failing half-way (or being granted lazily by
// the kernel and then killing the process when the pages are touched).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include <unistd.h>

namespace tarnel {

// Physical memory of the machine in bytes (the largest size_t if unknown).
inline std::size_t physical_memory_bytes() noexcept {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return std::numeric_limits<std::size_t>::max();
    const auto p = static_cast<std::uint64_t>(pages);
    const auto s = static_cast<std::uint64_t>(page_size);
    if (p > std::numeric_limits<std::size_t>::max() / s) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(p * s);
}

// True when `count` values of `width` bytes each, times `copies` buffers,
// fit in physical memory; the products are checked for overflow.
inline bool fits_in_memory(std::uint64_t count, std::size_t width, std::size_t copies = 1) noexcept {
    const std::uint64_t limit = physical_memory_bytes();
    const std::uint64_t per_value = static_cast<std::uint64_t>(width) * copies;
    if (per_value == 0) return true;
    return count <= limit / per_value;
}

// The product a · b when it does not overflow 64 bits, else the largest value.
inline std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) noexcept {
    std::uint64_t p;
    if (__builtin_mul_overflow(a, b, &p)) return std::numeric_limits<std::uint64_t>::max();
    return p;
}

}  // namespace tarnel
