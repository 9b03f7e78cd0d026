// The call's own copy of a matrix argument.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace tarnel {

// A dense row-major matrix of doubles that belongs to the call: the binding
// layer fills it from the caller's array (whatever its layout or float width)
// and the kernel may work in it.  The buffer starts on a 64-byte boundary, so
// a row of a matrix whose width is a multiple of 8 starts on a cache line, and
// it is not zero-filled before the copy overwrites it.
struct OwnedMatrix {
    struct Release {
        void operator()(double* p) const noexcept { ::operator delete[](p, std::align_val_t{64}); }
    };

    std::size_t rows = 0;
    std::size_t cols = 0;
    std::unique_ptr<double[], Release> values;

    // Room for rows × cols values (left unset); throws std::bad_alloc.
    static OwnedMatrix uninitialised(std::size_t rows, std::size_t cols) {
        OwnedMatrix m;
        m.rows = rows;
        m.cols = cols;
        const std::size_t n = rows * cols > 0 ? rows * cols : 1;
        m.values.reset(static_cast<double*>(::operator new[](n * sizeof(double), std::align_val_t{64})));
        return m;
    }

    [[nodiscard]] double* data() noexcept { return values.get(); }
    [[nodiscard]] const double* data() const noexcept { return values.get(); }
    [[nodiscard]] std::size_t size() const noexcept { return rows * cols; }
    double& operator[](std::size_t k) noexcept { return values[k]; }
    const double& operator[](std::size_t k) const noexcept { return values[k]; }
};

}  // namespace tarnel
