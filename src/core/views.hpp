// Read-only views of array arguments, as the kernels see them.
//
// A view never owns the caller's data; it only describes where the doubles are.
// Element reads go through memcpy so that unaligned or negatively strided data
// is read safely; on every supported target that compiles to a plain load.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel {

inline constexpr const char* not_contiguous_message = "The given array is not contiguous";

inline double load_double(const char* p) noexcept {
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A 1-D float64 argument whose layout the function checks itself.
struct Array1 {
    const char* data = nullptr;
    std::size_t size = 0;
    std::ptrdiff_t stride = 0;  // in bytes
    bool contiguous = false;    // NumPy's C- or F-contiguous flag
    // Aligned copy of the data when the caller's buffer is contiguous but
    // misaligned; `contiguous_data` then points into it.
    std::vector<double> aligned_copy;
    const double* contiguous_data = nullptr;

    double operator[](std::size_t i) const noexcept {
        return load_double(data + static_cast<std::ptrdiff_t>(i) * stride);
    }
    // The values as one run of doubles, or the not-contiguous error.
    [[nodiscard]] Outcome<std::span<const double>> span() const {
        if (!contiguous) return type_error(not_contiguous_message);
        return std::span<const double>(contiguous_data, size);
    }
};

// A 2-D float64 argument read through its strides.
struct Array2 {
    const char* data = nullptr;
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::ptrdiff_t row_stride = 0;  // bytes
    std::ptrdiff_t col_stride = 0;  // bytes
    bool c_contiguous = false;

    double operator()(std::size_t i, std::size_t j) const noexcept {
        return load_double(data + static_cast<std::ptrdiff_t>(i) * row_stride +
                           static_cast<std::ptrdiff_t>(j) * col_stride);
    }
};

// An array of any rank read through its strides.
struct ArrayND {
    const char* data = nullptr;
    std::vector<std::size_t> shape;
    std::vector<std::ptrdiff_t> strides;  // bytes
    [[nodiscard]] std::size_t ndim() const noexcept { return shape.size(); }
};

}  // namespace tarnel
