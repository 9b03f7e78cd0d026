// NumPy arrays in and out.
//
// NumPy's C function table is fetched on the first array operation, not at
// import, so importing the module costs nothing when no array is used.
#include "lib/frame.hpp"
#include "core/pool.hpp"

// Every NumPy macro below calls through the table this names; load_numpy fills it, so no PyArray_
// call may run before ensure_numpy succeeds.
#define PY_ARRAY_UNIQUE_SYMBOL tarnel_numpy_api
#include <numpy/arrayobject.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarnel::frame {

namespace {

// Labels name the expected type in the downcast error that accept raises.
constexpr const char* array1_label = "ndarray[float64, 1-D]";
constexpr const char* array2_label = "ndarray[float64, 2-D]";
constexpr const char* arraynd_label = "ndarray[float64]";

// The type error copy_matrix returns, which also accepts float32, unlike the float64-only labels
// above.
constexpr const char* matrix_type_message = "expected a 2D NumPy array of dtype float32 or float64";

// Set only after every check in load_numpy passes, so a failed load leaves it false and the next
// array operation tries again; the two descriptors are kept for a cheap pointer comparison before
// PyArray_EquivTypes.
bool numpy_ready = false;
PyArray_Descr* float64_descr = nullptr;
PyArray_Descr* float32_descr = nullptr;

// Keeps an error that is already a fault, replaces any other pending error with the generic fault,
// and always returns false so callers can write `return fail_numpy();`.
bool fail_numpy() {
    if (!PyErr_Occurred() || !PyErr_GivenExceptionMatches(PyErr_Occurred(), fault_type())) {
        PyErr_Clear();
        raise_fault("NumPy import", "numpy_bridge", "Failed to access NumPy array API capsule");
    }
    return false;
}

// Imports the core multiarray module that matches the installed NumPy and
// keeps the table of C functions its capsule points to.
bool load_numpy() {
    PyObject* numpy = PyImport_ImportModule("numpy");
    if (!numpy) return fail_numpy();
    PyObject* version = PyObject_GetAttrString(numpy, "__version__");
    Py_DECREF(numpy);
    // The major version is read from the leading digits of __version__: "1.26.4" gives 1 and
    // "2.0.1" gives 2; a missing or unparsable version stays 0 and fails.
    long major = 0;
    if (version && PyUnicode_Check(version)) {
        const char* text = PyUnicode_AsUTF8(version);
        if (text) major = std::strtol(text, nullptr, 10);
    }
    Py_XDECREF(version);
    if (major <= 0) return fail_numpy();
    // NumPy 2 moved the core module, so the path depends on the major version.
    PyObject* multiarray =
        PyImport_ImportModule(major >= 2 ? "numpy._core.multiarray" : "numpy.core.multiarray");
    if (!multiarray) return fail_numpy();
    PyObject* capsule = PyObject_GetAttrString(multiarray, "_ARRAY_API");
    Py_DECREF(multiarray);
    if (!capsule || !PyCapsule_CheckExact(capsule)) {
        Py_XDECREF(capsule);
        return fail_numpy();
    }
    PyArray_API = static_cast<void**>(PyCapsule_GetPointer(capsule, nullptr));
    Py_DECREF(capsule);
    if (!PyArray_API) return fail_numpy();
    // The table must be at least as new as the one this module was built for.
    if (NPY_VERSION < PyArray_GetNDArrayCVersion()) return fail_numpy();
    // The runtime's feature level must reach the level this build was compiled against, or the
    // load fails.
    PyArray_RUNTIME_VERSION = static_cast<int>(PyArray_GetNDArrayCFeatureVersion());
    if (NPY_FEATURE_VERSION > PyArray_RUNTIME_VERSION) return fail_numpy();
    float64_descr = PyArray_DescrFromType(NPY_DOUBLE);
    if (!float64_descr) return fail_numpy();
    float32_descr = PyArray_DescrFromType(NPY_FLOAT);
    if (!float32_descr) return fail_numpy();
    numpy_ready = true;
    return true;
}

inline bool ensure_numpy() { return numpy_ready || load_numpy(); }

// An ndarray (or subclass) of the expected rank holding float64 in native byte
// order; anything else is the downcast error with the array label.
PyArrayObject* accept(PyObject* obj, int ndim, const char* label) {
    // ndim of -1 accepts any rank; only convert_arraynd passes it.
    if (!ensure_numpy()) return nullptr;
    if (!PyArray_Check(obj)) {
        raise_downcast(obj, label);
        return nullptr;
    }
    auto* arr = reinterpret_cast<PyArrayObject*>(obj);
    PyArray_Descr* descr = PyArray_DESCR(arr);
    // Pointer equality is the fast case; PyArray_EquivTypes catches other descriptors that still
    // describe native float64.
    if ((ndim >= 0 && PyArray_NDIM(arr) != ndim) ||
        (descr != float64_descr && !PyArray_EquivTypes(descr, float64_descr))) {
        raise_downcast(obj, label);
        return nullptr;
    }
    return arr;
}

// The virtual destructor lets release_holder delete any VectorHolder<T> through the base pointer
// the capsule stores.
struct BufferHolder {
    virtual ~BufferHolder() = default;
};
template <class T>
struct VectorHolder final : BufferHolder {
    explicit VectorHolder(T&& v) : values(std::move(v)) {}
    T values;
};

// The unique_ptr frees the holder, and so the vector, when it goes out of scope; the name must
// match the one given to PyCapsule_New.
void release_holder(PyObject* capsule) {
    std::unique_ptr<BufferHolder> owned(
        static_cast<BufferHolder*>(PyCapsule_GetPointer(capsule, "tarnel_stats_rs.buffer")));
}

// A new C-ordered array over the vector's buffer; a capsule owning the vector
// becomes the array's base and frees it when the array dies.
template <class Vector>
PyObject* wrap_vector(Vector&& values, int type_num, int ndim, npy_intp* dims) {
    if (!ensure_numpy()) return nullptr;
    // Moving the vector into a heap holder keeps its buffer at one address for the array's whole
    // life.
    auto holder = std::make_unique<VectorHolder<std::remove_cvref_t<Vector>>>(std::move(values));
    // An empty vector may have no buffer; NumPy still wants a valid pointer.
    if (holder->values.capacity() == 0) holder->values.reserve(1);
    void* data = holder->values.data();
    // The pointer is cast to BufferHolder* so release_holder's static_cast gives back the same
    // object.
    PyObject* capsule = PyCapsule_New(static_cast<BufferHolder*>(holder.get()), "tarnel_stats_rs.buffer",
                                      release_holder);
    if (!capsule) return nullptr;
    // Released only once the capsule exists; if PyCapsule_New failed, the unique_ptr still frees
    // the vector.
    holder.release();  // owned by the capsule from here on
    PyArray_Descr* descr = PyArray_DescrFromType(type_num);
    if (!descr) {
        Py_DECREF(capsule);
        return nullptr;
    }
    // Null strides make NumPy derive C-order strides from dims; the data is used in place, not
    // copied.
    PyObject* arr = PyArray_NewFromDescr(&PyArray_Type, descr, ndim, dims, nullptr, data,
                                         NPY_ARRAY_CARRAY, nullptr);
    if (!arr) {
        Py_DECREF(capsule);
        return nullptr;
    }
    // The capsule reference is taken even when this fails, so only the array is released here.
    if (PyArray_SetBaseObject(reinterpret_cast<PyArrayObject*>(arr), capsule) < 0) {  // steals capsule
        Py_DECREF(arr);
        return nullptr;
    }
    return arr;
}

template <class Vector>
PyObject* wrap_1d(Vector&& values, int type_num) {
    // The size is read into dims before the vector is moved away.
    npy_intp dims[1] = {static_cast<npy_intp>(values.size())};
    return wrap_vector(std::move(values), type_num, 1, dims);
}

}  // namespace

// The array's buffer is borrowed, not copied, so out stays valid only while obj lives; a 1-D array
// that is C- or Fortran-contiguous is packed either way, hence both tests.
bool convert_array1(PyObject* obj, Array1& out) {
    PyArrayObject* arr = accept(obj, 1, array1_label);
    if (!arr) return false;
    out.data = static_cast<const char*>(PyArray_DATA(arr));
    out.size = static_cast<std::size_t>(PyArray_DIM(arr, 0));
    out.stride = PyArray_STRIDE(arr, 0);
    out.contiguous = PyArray_ISCONTIGUOUS(arr) || PyArray_ISFORTRAN(arr);
    out.contiguous_data = reinterpret_cast<const double*>(out.data);
    // Packed but misaligned data is copied into an aligned buffer so contiguous_data can be read
    // as doubles; strided data keeps using data and stride, and an empty array skips the copy.
    if (out.contiguous && !PyArray_ISALIGNED(arr) && out.size > 0) {
        out.aligned_copy.resize(out.size);
        std::memcpy(out.aligned_copy.data(), out.data, out.size * sizeof(double));
        out.contiguous_data = out.aligned_copy.data();
    }
    return true;
}

// Borrows the buffer; strides are in bytes and may be negative or zero, so only c_contiguous marks
// a packed row-major layout.
bool convert_array2(PyObject* obj, Array2& out) {
    PyArrayObject* arr = accept(obj, 2, array2_label);
    if (!arr) return false;
    out.data = static_cast<const char*>(PyArray_DATA(arr));
    out.rows = static_cast<std::size_t>(PyArray_DIM(arr, 0));
    out.cols = static_cast<std::size_t>(PyArray_DIM(arr, 1));
    out.row_stride = PyArray_STRIDE(arr, 0);
    out.col_stride = PyArray_STRIDE(arr, 1);
    out.c_contiguous = PyArray_ISCONTIGUOUS(arr);
    return true;
}

// Any rank, including 0, which leaves shape and strides empty.
bool convert_arraynd(PyObject* obj, ArrayND& out) {
    PyArrayObject* arr = accept(obj, -1, arraynd_label);
    if (!arr) return false;
    const int nd = PyArray_NDIM(arr);
    out.data = static_cast<const char*>(PyArray_DATA(arr));
    out.shape.resize(static_cast<std::size_t>(nd));
    out.strides.resize(static_cast<std::size_t>(nd));
    for (int d = 0; d < nd; ++d) {
        out.shape[static_cast<std::size_t>(d)] = static_cast<std::size_t>(PyArray_DIM(arr, d));
        out.strides[static_cast<std::size_t>(d)] = PyArray_STRIDE(arr, d);
    }
    return true;
}

namespace {

// Copies rows [begin, end) of a strided 2-D array of T into the row-major
// buffer `out`, widening to double.
template <class T>
void copy_rows(const char* data, npy_intp row_stride, npy_intp col_stride, std::size_t cols, std::size_t begin,
               std::size_t end, double* out) {
    for (std::size_t r = begin; r < end; ++r) {
        const char* src = data + static_cast<npy_intp>(r) * row_stride;
        double* dst = out + r * cols;
        // Packed rows take the fast path: float64 rows are one memcpy, float32 values are widened
        // one by one; memcpy into v avoids misaligned reads in both paths.
        if (col_stride == static_cast<npy_intp>(sizeof(T))) {
            if constexpr (sizeof(T) == sizeof(double)) {
                std::memcpy(dst, src, cols * sizeof(double));
            } else {
                for (std::size_t c = 0; c < cols; ++c) {
                    T v;
                    std::memcpy(&v, src + c * sizeof(T), sizeof v);
                    dst[c] = static_cast<double>(v);
                }
            }
        } else {
            for (std::size_t c = 0; c < cols; ++c) {
                T v;
                std::memcpy(&v, src + static_cast<npy_intp>(c) * col_stride, sizeof v);
                dst[c] = static_cast<double>(v);
            }
        }
    }
}

}  // namespace

// Failures are returned as a Failure rather than raised; float64 is tested first, so is_single
// holds only for a float32 array.
std::optional<Failure> copy_matrix(PyObject* obj, OwnedMatrix& out) {
    if (!ensure_numpy()) return internal_error("Failed to access NumPy array API capsule");
    if (!PyArray_Check(obj)) return type_error(matrix_type_message);
    auto* arr = reinterpret_cast<PyArrayObject*>(obj);
    if (PyArray_NDIM(arr) != 2) return type_error(matrix_type_message);
    PyArray_Descr* descr = PyArray_DESCR(arr);
    const bool is_double = descr == float64_descr || PyArray_EquivTypes(descr, float64_descr);
    const bool is_single = !is_double && (descr == float32_descr || PyArray_EquivTypes(descr, float32_descr));
    if (!is_double && !is_single) return type_error(matrix_type_message);
    const auto rows = static_cast<std::size_t>(PyArray_DIM(arr, 0));
    const auto cols = static_cast<std::size_t>(PyArray_DIM(arr, 1));
    const auto* data = static_cast<const char*>(PyArray_DATA(arr));
    const npy_intp row_stride = PyArray_STRIDE(arr, 0);
    const npy_intp col_stride = PyArray_STRIDE(arr, 1);
    out = OwnedMatrix::uninitialised(rows, cols);  // rows * cols elements already exist in the argument
    // An empty shape still leaves out sized, with nothing to copy.
    if (rows == 0 || cols == 0) return std::nullopt;
    // Rows are copied on the pool: the workers read the array's native buffer
    // only, while this thread keeps the interpreter lock and waits.
    const std::size_t grain = std::max<std::size_t>(1, (std::size_t{1} << 15) / cols);
    double* dst = out.data();
    // About 32768 elements per range: with 1000 columns the grain is 32768 / 1000 = 32 rows, and
    // with more than 32768 columns it is 1 row.
    pool::for_ranges(rows, grain, [&](std::size_t begin, std::size_t end) {
        if (is_double) copy_rows<double>(data, row_stride, col_stride, cols, begin, end, dst);
        else copy_rows<float>(data, row_stride, col_stride, cols, begin, end, dst);
    });
    return std::nullopt;
}

// Each overload moves the caller's buffer into the new array with no copy.
PyObject* new_float64_array(std::vector<double>&& values) { return wrap_1d(std::move(values), NPY_DOUBLE); }
PyObject* new_float64_array(FreshArray&& values) { return wrap_1d(std::move(values), NPY_DOUBLE); }
PyObject* new_int8_array(std::vector<std::int8_t>&& values) { return wrap_1d(std::move(values), NPY_INT8); }
PyObject* new_bool_array(std::vector<std::uint8_t>&& values) { return wrap_1d(std::move(values), NPY_BOOL); }
PyObject* new_int64_array(std::vector<std::int64_t>&& values) { return wrap_1d(std::move(values), NPY_INT64); }

PyObject* new_float64_matrix(Matrix&& m) {
    // NumPy reads rows * cols elements from the buffer, so a size mismatch is an internal fault,
    // thrown before any array is built.
    if (m.data.size() != m.rows * m.cols) throw InternalFault("matrix buffer does not match its shape");
    npy_intp dims[2] = {static_cast<npy_intp>(m.rows), static_cast<npy_intp>(m.cols)};
    return wrap_vector(std::move(m.data), NPY_DOUBLE, 2, dims);
}

}  // namespace tarnel::frame
