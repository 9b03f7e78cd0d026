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
#include <limits>

namespace tarnel::tsa::detail {

// Scales the n values at `col` in place and returns the binary exponent e
// applied (the values were multiplied by 2^e).  An all-zero column keeps
// e = 0.  Returns false in `finite` when the column holds NaN or an infinity.
inline int equilibrate(double* col, std::size_t n, bool& finite) noexcept {
    double largest = 0.0;
    unsigned bad = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::fabs(col[i]);
        bad |= static_cast<unsigned>(!(a <= std::numeric_limits<double>::max()));
        largest = a > largest ? a : largest;
    }
    finite = bad == 0;
    if (!finite || largest == 0.0) return 0;
    int e = 0;
    (void)std::frexp(largest, &e);  // largest = m * 2^e, m in [0.5, 1)
    const int shift = -e;
    if (shift == 0) return 0;
    if (shift > -1000 && shift < 1000) {
        const double factor = std::ldexp(1.0, shift);
        for (std::size_t i = 0; i < n; ++i) col[i] *= factor;
    } else {
        for (std::size_t i = 0; i < n; ++i) col[i] = std::ldexp(col[i], shift);
    }
    return shift;
}

// Relative size below which a column counts as dependent on the ones before
// it: the usual max(rows, columns) * eps of a numerical rank decision.
inline double rank_tolerance(std::size_t rows, std::size_t cols) noexcept {
    return static_cast<double>(rows > cols ? rows : cols) * std::numeric_limits<double>::epsilon();
}

}  // namespace tarnel::tsa::detail
