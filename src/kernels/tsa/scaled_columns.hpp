// Column equilibration for the least-squares fits of the unit-root tests.
//
// Each column of a design is multiplied by a power of two that brings its
// largest magnitude into [0.5, 1).  Multiplying by a power of two is exact,
// so the scaled problem has the same solution up to the known factors, while
// a series of huge or subnormal values neither overflows nor underflows in
// the factorisation, and a rank test relative to each column's own norm does
// not depend on the units of the data.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tarnel::tsa::detail {

// Multiplies the n values at `col` by 2^shift (exact but for underflow).
inline void scale_by_power_of_two(double* col, std::size_t n, int shift) noexcept {
    if (shift == 0) return;
    if (shift > -1000 && shift < 1000) {
        const double factor = std::ldexp(1.0, shift);
        for (std::size_t i = 0; i < n; ++i) col[i] *= factor;
    } else {
        for (std::size_t i = 0; i < n; ++i) col[i] = std::ldexp(col[i], shift);
    }
}

// Scales the n values at `col` in place and returns the binary exponent e
// applied (the values were multiplied by 2^e).  An all-zero column keeps
// e = 0.  Returns false in `finite` when the column holds NaN or an infinity.
inline int equilibrate(double* col, std::size_t n, bool& finite) noexcept {
    // Two-lane vectors of maxima and of NaN probes (x * 0 is NaN exactly for
    // NaN and the infinities): the compiler does not vectorise a floating
    // maximum reduction by itself.
    using Lanes = double __attribute__((vector_size(16)));
    using Bits = std::uint64_t __attribute__((vector_size(16)));
    const Bits magnitude = {0x7fffffffffffffffULL, 0x7fffffffffffffffULL};
    Lanes hi0 = {0.0, 0.0}, hi1 = {0.0, 0.0}, probe0 = {0.0, 0.0}, probe1 = {0.0, 0.0};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes v0, v1;
        std::memcpy(&v0, col + i, sizeof v0);
        std::memcpy(&v1, col + i + 2, sizeof v1);
        const Lanes a0 = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(v0) & magnitude);
        const Lanes a1 = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(v1) & magnitude);
        hi0 = hi0 < a0 ? a0 : hi0;
        hi1 = hi1 < a1 ? a1 : hi1;
        probe0 += v0 * 0.0;
        probe1 += v1 * 0.0;
    }
    double hi[4] = {hi0[0], hi0[1], hi1[0], hi1[1]};
    double probe[4] = {probe0[0], probe0[1], probe1[0], probe1[1]};
    for (; i < n; ++i) {
        const double a = std::fabs(col[i]);
        hi[0] = hi[0] < a ? a : hi[0];
        probe[0] += col[i] * 0.0;
    }
    finite = (probe[0] + probe[1]) + (probe[2] + probe[3]) == 0.0;
    const double largest = std::fmax(std::fmax(hi[0], hi[1]), std::fmax(hi[2], hi[3]));
    if (!finite || largest == 0.0) return 0;
    int e = 0;
    (void)std::frexp(largest, &e);  // largest = m * 2^e, m in [0.5, 1)
    const int shift = -e;
    scale_by_power_of_two(col, n, shift);
    return shift;
}

// Relative size below which a column counts as dependent on the ones before
// it: the usual max(rows, columns) * eps of a numerical rank decision.
inline double rank_tolerance(std::size_t rows, std::size_t cols) noexcept {
    return static_cast<double>(rows > cols ? rows : cols) * std::numeric_limits<double>::epsilon();
}

}  // namespace tarnel::tsa::detail
