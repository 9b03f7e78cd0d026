// The binding layer between CPython and the kernels.
//
// One generic mechanism serves every exported function: a row names the text
// signature and the C++ function to call; the function's parameter types decide
// how each argument is converted and its return type decides the Python result.
// Nothing in here knows any statistics.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <concepts>
#include <deque>
#include <cstdint>
#include <new>
#include <optional>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/outcome.hpp"
#include "core/owned_matrix.hpp"
#include "lib/signature.hpp"
#include "core/views.hpp"

namespace tarnel::frame {

// ---------------------------------------------------------------------------
// Failures

// Thrown by kernels for a broken internal invariant; it becomes the fault
// exception with its location written to standard error.
class InternalFault : public std::runtime_error {
public:
    explicit InternalFault(const std::string& message,
                           std::source_location where = std::source_location::current())
        : std::runtime_error(message), where_(where) {}
    [[nodiscard]] const std::source_location& where() const noexcept { return where_; }

private:
    std::source_location where_;
};

// Sets the fault exception (derived from BaseException) after reporting the
// failure on standard error.
void raise_fault(std::string_view function, std::string_view location, std::string_view message);
// Sets the Python exception for a kernel's failure value.
void raise_failure(std::string_view function, const Failure& failure);
// The process-wide fault exception class, created on first use.
PyObject* fault_type();

struct FunctionRow;
// The method definition of a function row, for PyModule_AddFunctions: its name
// and docstring ("signature\n--\n\ndescription") are appended to the two
// stores, which must outlive the function objects (deques keep their strings
// in place as they grow).
PyMethodDef method_definition(const FunctionRow& row, std::deque<std::string>& names,
                              std::deque<std::string>& docs);

// Replaces a pending exception whose class is exactly TypeError by
// "argument '<name>': <message>", keeping its cause; other classes pass.
void prefix_argument_error(PyObject* parameter_name);
// "'<type>' object cannot be converted to '<label>'"
void raise_downcast(PyObject* obj, const char* label);

// ---------------------------------------------------------------------------
// Binding of positional and keyword arguments to parameter slots

struct RuntimeSignature {
    std::string display_name;           // "mean_np()" or "RobustStats.fit()"
    std::vector<PyObject*> names;       // interned parameter names
    std::vector<PyObject*> defaults;    // nullptr where the parameter is required
    std::vector<bool> keyword_only;
    std::size_t positional = 0;
    std::size_t required_positional = 0;
};

// Builds the runtime form of a parsed signature (interned names, default
// objects).  Returns nullptr with a Python error set on failure.
RuntimeSignature* make_runtime_signature(const SignatureSpec& spec, const char* class_name);

// Fills `slots` (one per parameter) with borrowed references; omitted
// parameters get their default object.  False with TypeError set on failure.
bool bind_arguments(const RuntimeSignature& sig, PyObject* const* args, Py_ssize_t nargs,
                    PyObject* kwnames, PyObject** slots);

// ---------------------------------------------------------------------------
// Array acceptance (NumPy is imported on first use)

bool convert_array1(PyObject* obj, Array1& out);
bool convert_array2(PyObject* obj, Array2& out);
bool convert_arraynd(PyObject* obj, ArrayND& out);
// The owned row-major copy of a 2-D float64 or float32 array of any layout
// (float32 widened exactly), or the TypeError of a matrix argument.
std::optional<Failure> copy_matrix(PyObject* obj, OwnedMatrix& out);

PyObject* new_float64_array(std::vector<double>&& values);
PyObject* new_float64_array(FreshArray&& values);
PyObject* new_float64_matrix(Matrix&& m);
PyObject* new_int8_array(std::vector<std::int8_t>&& values);
PyObject* new_bool_array(std::vector<std::uint8_t>&& values);
PyObject* new_int64_array(std::vector<std::int64_t>&& values);

// ---------------------------------------------------------------------------
// Argument conversion, chosen by the kernel's parameter type.
//
// Each converter has a Storage filled from the Python object, an optional
// layout check run after every argument has been converted, and get(), which
// hands the kernel its value.

template <class T>
struct Converter;  // no conversion for this parameter type

bool convert_float(PyObject* obj, double& out);
bool convert_count(PyObject* obj, std::uint64_t& out);
bool convert_signed(PyObject* obj, std::int64_t& out);
bool convert_flag(PyObject* obj, bool& out);
bool convert_text(PyObject* obj, std::string_view& out);
// Iterates a sequence argument (refusing str); calls `element` per item.
bool for_each_in_sequence(PyObject* obj, bool (*element)(PyObject*, void*), void* context);

template <class T>
struct PlainConverter {
    using Storage = T;
    static std::optional<Failure> check(const Storage&) { return std::nullopt; }
    static const T& get(const Storage& s) { return s; }
};

template <>
struct Converter<double> : PlainConverter<double> {
    static bool convert(PyObject* o, double& out) { return convert_float(o, out); }
};
template <>
struct Converter<std::uint64_t> : PlainConverter<std::uint64_t> {
    static bool convert(PyObject* o, std::uint64_t& out) { return convert_count(o, out); }
};
template <>
struct Converter<std::int64_t> : PlainConverter<std::int64_t> {
    static bool convert(PyObject* o, std::int64_t& out) { return convert_signed(o, out); }
};
template <>
struct Converter<bool> : PlainConverter<bool> {
    static bool convert(PyObject* o, bool& out) { return convert_flag(o, out); }
};
template <>
struct Converter<std::string_view> : PlainConverter<std::string_view> {
    static bool convert(PyObject* o, std::string_view& out) { return convert_text(o, out); }
};
template <>
struct Converter<Array1> : PlainConverter<Array1> {
    static bool convert(PyObject* o, Array1& out) { return convert_array1(o, out); }
};
template <>
struct Converter<Array2> : PlainConverter<Array2> {
    static bool convert(PyObject* o, Array2& out) { return convert_array2(o, out); }
};
template <>
struct Converter<ArrayND> : PlainConverter<ArrayND> {
    static bool convert(PyObject* o, ArrayND& out) { return convert_arraynd(o, out); }
};

// A matrix the function owns: a row-major copy of a 2-D float64 or float32
// array in any layout.  The copy is made in the check stage, after every
// argument has been converted, so a scalar argument after it is converted
// before the array is read; its TypeError carries no argument prefix.  The
// kernel receives the copy by value (moved) and may work in it.
struct MatrixArgument {
    PyObject* object = nullptr;  // borrowed for the call
    OwnedMatrix matrix;
};
template <>
struct Converter<OwnedMatrix> {
    using Storage = MatrixArgument;
    static bool convert(PyObject* o, MatrixArgument& out) {
        out.object = o;
        return true;
    }
    static std::optional<Failure> check(MatrixArgument& s) { return copy_matrix(s.object, s.matrix); }
    static OwnedMatrix&& get(MatrixArgument& s) { return std::move(s.matrix); }
};

// A 1-D array read as one run of doubles: the contiguity check runs after all
// arguments are converted, in parameter order.
template <>
struct Converter<std::span<const double>> {
    using Storage = Array1;
    static bool convert(PyObject* o, Array1& out) { return convert_array1(o, out); }
    static std::optional<Failure> check(const Array1& a) {
        Outcome<std::span<const double>> values = a.span();
        if (!values) return std::move(values).failure();
        return std::nullopt;
    }
    static std::span<const double> get(const Array1& a) { return {a.contiguous_data, a.size}; }
};

template <class T>
struct Converter<std::optional<T>> {
    using Inner = Converter<T>;
    using Storage = std::optional<typename Inner::Storage>;
    static bool convert(PyObject* o, Storage& out) {
        if (o == Py_None) return true;
        out.emplace();
        return Inner::convert(o, *out);
    }
    static std::optional<Failure> check(const Storage& s) {
        return s ? Inner::check(*s) : std::nullopt;
    }
    static std::optional<T> get(const Storage& s) {
        if (!s) return std::nullopt;
        return T(Inner::get(*s));
    }
};

// A list argument: any sequence but str, each element converted in turn.
template <class T>
    requires std::same_as<typename Converter<T>::Storage, T>
struct Converter<std::vector<T>> {
    using Storage = std::vector<T>;
    static bool convert(PyObject* o, Storage& out) {
        return for_each_in_sequence(
            o,
            [](PyObject* item, void* ctx) {
                auto& items = *static_cast<Storage*>(ctx);
                items.emplace_back();
                return Converter<T>::convert(item, items.back());
            },
            &out);
    }
    static std::optional<Failure> check(const Storage& s) {
        for (const auto& item : s)
            if (auto f = Converter<T>::check(item)) return f;
        return std::nullopt;
    }
    static const Storage& get(const Storage& s) { return s; }
};

// A list of texts.  A text view points into its str object, and a sequence
// may hand out new str objects on every iteration (a NumPy array of strings
// does), which die as soon as they are converted; so the texts are copied.
template <>
struct Converter<std::vector<std::string_view>> {
    using Storage = std::vector<std::string>;
    static bool convert(PyObject* o, Storage& out) {
        return for_each_in_sequence(
            o,
            [](PyObject* item, void* ctx) {
                std::string_view text;
                if (!convert_text(item, text)) return false;
                static_cast<Storage*>(ctx)->emplace_back(text);
                return true;
            },
            &out);
    }
    static std::optional<Failure> check(const Storage&) { return std::nullopt; }
    static std::vector<std::string_view> get(const Storage& s) { return {s.begin(), s.end()}; }
};

// ---------------------------------------------------------------------------
// Result conversion, chosen by the kernel's return type.

inline PyObject* to_python(double v) { return PyFloat_FromDouble(v); }
inline PyObject* to_python(std::uint64_t v) { return PyLong_FromUnsignedLongLong(v); }
inline PyObject* to_python(std::int64_t v) { return PyLong_FromLongLong(v); }
inline PyObject* to_python(bool v) { return PyBool_FromLong(v ? 1 : 0); }
inline PyObject* to_python(std::monostate) { Py_RETURN_NONE; }
inline PyObject* to_python(std::string&& s) {
    return PyUnicode_FromStringAndSize(s.data(), static_cast<Py_ssize_t>(s.size()));
}
inline PyObject* to_python(std::vector<double>&& v) { return new_float64_array(std::move(v)); }
inline PyObject* to_python(FreshArray&& v) { return new_float64_array(std::move(v)); }
inline PyObject* to_python(Matrix&& m) { return new_float64_matrix(std::move(m)); }
inline PyObject* to_python(Int8Array&& v) { return new_int8_array(std::move(v.data)); }
inline PyObject* to_python(BoolArray&& v) { return new_bool_array(std::move(v.data)); }
inline PyObject* to_python(Int64Array&& v) { return new_int64_array(std::move(v.data)); }
template <class T>
PyObject* to_python(std::optional<T>&& v);
template <class... T>
PyObject* to_python(std::tuple<T...>&& t);
template <class... F>
PyObject* to_python(Record<F...>&& r);
template <class T>
PyObject* to_python(List<T>&& l);
template <class T>
PyObject* to_python(TupleOf<T>&& t);

template <class T>
PyObject* to_python(std::optional<T>&& v) {
    if (!v) Py_RETURN_NONE;
    return to_python(std::move(*v));
}

template <class... T>
PyObject* to_python(std::tuple<T...>&& t) {
    PyObject* tuple = PyTuple_New(sizeof...(T));
    if (!tuple) return nullptr;
    bool ok = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((ok = ok && [&] {
              PyObject* item = to_python(std::move(std::get<I>(t)));
              if (!item) return false;
              PyTuple_SET_ITEM(tuple, I, item);
              return true;
          }()),
         ...);
    }(std::index_sequence_for<T...>{});
    if (!ok) {
        Py_DECREF(tuple);
        return nullptr;
    }
    return tuple;
}

template <class... F>
PyObject* to_python(Record<F...>&& r) {
    PyObject* dict = PyDict_New();
    if (!dict) return nullptr;
    bool ok = true;
    std::apply(
        [&](auto&... field) {
            ((ok = ok && [&] {
                  PyObject* item = to_python(std::move(field.value));
                  if (!item) return false;
                  const int rc = PyDict_SetItemString(dict, field.key, item);
                  Py_DECREF(item);
                  return rc == 0;
              }()),
             ...);
        },
        r.fields);
    if (!ok) {
        Py_DECREF(dict);
        return nullptr;
    }
    return dict;
}

template <class T>
PyObject* to_python(List<T>&& l) {
    PyObject* list = PyList_New(static_cast<Py_ssize_t>(l.items.size()));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < l.items.size(); ++i) {
        PyObject* item = to_python(std::move(l.items[i]));
        if (!item) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i), item);
    }
    return list;
}

template <class T>
PyObject* to_python(TupleOf<T>&& t) {
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(t.items.size()));
    if (!tuple) return nullptr;
    for (std::size_t i = 0; i < t.items.size(); ++i) {
        PyObject* item = to_python(std::move(t.items[i]));
        if (!item) {
            Py_DECREF(tuple);
            return nullptr;
        }
        PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
    }
    return tuple;
}

// ---------------------------------------------------------------------------
// The call wrapper

// Runs `body` inside the failure barrier: a C++ exception escaping it becomes
// the fault exception, and a NULL without an exception becomes SystemError.
// `display_name` names the callable in the report ("mean_np()").
template <class Body>
PyObject* guarded_call(std::string_view display_name, Body&& body) noexcept {
    PyObject* result = nullptr;
    try {
        result = body();
    } catch (const InternalFault& e) {
        const auto& w = e.where();
        raise_fault(display_name, std::string(w.file_name()) + ":" + std::to_string(w.line()), e.what());
        return nullptr;
    } catch (const std::bad_alloc&) {
        raise_fault(display_name, display_name, "memory allocation failed");
        return nullptr;
    } catch (const std::exception& e) {
        raise_fault(display_name, display_name, e.what());
        return nullptr;
    } catch (...) {
        raise_fault(display_name, display_name, "unknown internal failure");
        return nullptr;
    }
    if (!result && !PyErr_Occurred())
        PyErr_SetString(PyExc_SystemError, "attempted to fetch exception but none was set");
    return result;
}

template <class Body>
PyObject* guarded_call(const RuntimeSignature& sig, Body&& body) noexcept {
    return guarded_call(std::string_view(sig.display_name), std::forward<Body>(body));
}

template <class F>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
    static constexpr std::size_t arity = sizeof...(A);
};
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

template <class R>
PyObject* result_to_python(R&& r, const RuntimeSignature& sig) {
    if constexpr (is_outcome<std::remove_cvref_t<R>>::value) {
        if (!r.ok()) {
            raise_failure(sig.display_name, r.failure());
            return nullptr;
        }
        return to_python(std::move(r).value());
    } else {
        return to_python(std::move(r));
    }
}

// ---------------------------------------------------------------------------
// Instances of exported classes
//
// An exported class wraps one C++ value, its state, built by the class's
// constructor function and never changed afterwards.  Methods are ordinary
// rows whose text signature starts with "$self"; the kernel then takes the
// state as its first parameter.

template <class State>
struct Instance {
    PyObject ob_base;
    State state;
};

// The type object of the class wrapping `State`, once it has been created.
template <class State>
struct ClassObject {
    static inline PyTypeObject* type = nullptr;
    static inline const char* name = nullptr;  // the class name, the downcast label
};

template <class R>
struct Unwrapped {
    using type = R;
};
template <class T>
struct Unwrapped<Outcome<T>> {
    using type = T;
};

// One exported function, method or constructor: its signature text and the
// C++ function it calls.
template <FixedString Sig, auto Fn>
struct Binding {
    using Traits = FunctionTraits<decltype(Fn)>;
    static constexpr SignatureSpec spec = parse_signature(Sig.view());
    static constexpr std::size_t receiver = spec.bound_self ? 1 : 0;
    static_assert(spec.count + receiver == Traits::arity,
                  "the text signature and the function disagree on the parameter count");
    static inline RuntimeSignature* runtime = nullptr;

    template <std::size_t I>
    using Arg = std::tuple_element_t<I + receiver, typename Traits::Args>;

    static bool prepare(const char* class_name) {
        runtime = make_runtime_signature(spec, class_name);
        return runtime != nullptr;
    }

    // Converts the bound arguments, calls the kernel (on `state` first for a
    // method) and hands its result to `finish`.
    template <class Finish, std::size_t... I>
    static PyObject* invoke(const void* state, PyObject** slots, Finish&& finish, std::index_sequence<I...>) {
        std::tuple<typename Converter<Arg<I>>::Storage...> storage;
        const bool converted = ([&] {
            if (Converter<Arg<I>>::convert(slots[I], std::get<I>(storage))) return true;
            prefix_argument_error(runtime->names[I]);
            return false;
        }() && ...);
        if (!converted) return nullptr;
        std::optional<Failure> layout;
        ((layout = Converter<Arg<I>>::check(std::get<I>(storage)), !layout) && ...);
        if (layout) {
            raise_failure(runtime->display_name, *layout);
            return nullptr;
        }
        auto kernel = [&]() -> decltype(auto) {
            if constexpr (receiver == 1) {
                using State = std::tuple_element_t<0, typename Traits::Args>;
                return Fn(*static_cast<const State*>(state), Converter<Arg<I>>::get(std::get<I>(storage))...);
            } else {
                return Fn(Converter<Arg<I>>::get(std::get<I>(storage))...);
            }
        };
        if constexpr (std::is_void_v<typename Traits::Result>) {
            kernel();
            Py_RETURN_NONE;
        } else {
            return finish(kernel());
        }
    }

    static PyObject* bind_and_invoke(const void* state, PyObject* const* args, Py_ssize_t nargs,
                                     PyObject* kwnames, auto&& finish) {
        constexpr std::size_t n = spec.count;
        PyObject* slots[n > 0 ? n : 1];
        if (!bind_arguments(*runtime, args, nargs, kwnames, slots)) return nullptr;
        return invoke(state, slots, finish, std::make_index_sequence<n>{});
    }

    template <class R>
    static PyObject* deliver(R&& r) { return result_to_python(std::move(r), *runtime); }

    // The call entry of a module function (`self` is the module) or a method
    // (`self` is the instance).
    static PyObject* call(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
        return guarded_call(*runtime, [&]() -> PyObject* {
            if constexpr (receiver == 1) {
                using State = std::tuple_element_t<0, typename Traits::Args>;
                PyTypeObject* type = ClassObject<State>::type;
                if (!type || !PyObject_TypeCheck(self, type)) {
                    raise_downcast(self, ClassObject<State>::name ? ClassObject<State>::name : "object");
                    return nullptr;
                }
                auto* instance = reinterpret_cast<Instance<State>*>(self);
                return bind_and_invoke(&instance->state, args, nargs, kwnames,
                                       [](auto&& r) { return deliver(std::move(r)); });
            } else {
                return bind_and_invoke(nullptr, args, nargs, kwnames,
                                       [](auto&& r) { return deliver(std::move(r)); });
            }
        });
    }

    // The constructor of a class (its tp_new): the kernel's result becomes the
    // state of a new instance of `type`.
    static PyObject* construct(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
        return guarded_call(*runtime, [&]() -> PyObject* {
            using State = typename Unwrapped<typename Traits::Result>::type;
            // The vector form of the call: positionals, then keyword values
            // with their names in a tuple.
            const Py_ssize_t npos = PyTuple_GET_SIZE(args);
            const Py_ssize_t nkw = kwargs ? PyDict_GET_SIZE(kwargs) : 0;
            std::vector<PyObject*> flat(static_cast<std::size_t>(npos + nkw));
            for (Py_ssize_t i = 0; i < npos; ++i) flat[static_cast<std::size_t>(i)] = PyTuple_GET_ITEM(args, i);
            PyObject* kwnames = nullptr;
            if (nkw > 0) {
                kwnames = PyTuple_New(nkw);
                if (!kwnames) return nullptr;
                Py_ssize_t pos = 0, k = 0;
                PyObject *key, *value;
                while (PyDict_Next(kwargs, &pos, &key, &value)) {
                    Py_INCREF(key);
                    PyTuple_SET_ITEM(kwnames, k, key);
                    flat[static_cast<std::size_t>(npos + k)] = value;
                    ++k;
                }
            }
            PyObject* made = bind_and_invoke(nullptr, flat.data(), npos, kwnames, [type](auto&& r) -> PyObject* {
                if constexpr (is_outcome_v<std::remove_cvref_t<decltype(r)>>) {
                    if (!r.ok()) {
                        raise_failure(runtime->display_name, r.failure());
                        return nullptr;
                    }
                    return new_instance<State>(type, std::move(r).value());
                } else {
                    return new_instance<State>(type, std::move(r));
                }
            });
            Py_XDECREF(kwnames);
            return made;
        });
    }

    template <class State>
    static PyObject* new_instance(PyTypeObject* type, State&& value) {
        PyObject* obj = type->tp_alloc(type, 0);
        if (!obj) return nullptr;
        auto* instance = reinterpret_cast<Instance<State>*>(obj);
        new (&instance->state) State(std::move(value));
        return obj;
    }
};

// A row of the registration table (or a method of a class).
struct FunctionRow {
    int number;               // position in the registration order (0 for methods)
    const char* signature;    // text signature, also the first docstring line
    const char* description;  // docstring text after the signature
    PyObject* (*call)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*);
    bool (*prepare)(const char* class_name);
};

template <FixedString Sig, auto Fn>
constexpr FunctionRow row(int number, const char* description = "") {
    using B = Binding<Sig, Fn>;
    return FunctionRow{number, Sig.text, description, &B::call, &B::prepare};
}

// A method row: the signature starts with "$self" and the kernel takes the
// class's state first.
template <FixedString Sig, auto Fn>
constexpr FunctionRow method(const char* description = "") {
    static_assert(Binding<Sig, Fn>::receiver == 1, "a method's signature starts with $self");
    return row<Sig, Fn>(0, description);
}

// An exported class: a heap type built on first need from this description
// and kept for the process.  Its instances hold the state that the
// constructor function returns; `repr` and the methods read it.
struct ClassRow {
    int after;                          // registered right after the function of this number
    const char* qualified_name;         // "<module>.<Class>": the module part becomes __module__
    const char* constructor_signature;  // "__new__(...)": the parameters of the constructor
    const char* description;            // docstring text after the signature
    std::span<const FunctionRow> methods;
    Py_ssize_t basic_size;
    PyTypeObject** type;                // where the type object is kept once created
    const char** name;                  // where the class name is kept for messages
    newfunc construct;
    reprfunc repr;
    destructor dealloc;
    bool (*prepare)(const char* class_name);
};

template <class State, auto Repr>
struct ClassSlots {
    static PyObject* repr(PyObject* self) {
        std::string display = std::string(ClassObject<State>::name) + ".__repr__()";
        return guarded_call(std::string_view(display), [&]() -> PyObject* {
            return to_python(Repr(reinterpret_cast<Instance<State>*>(self)->state));
        });
    }
    static void dealloc(PyObject* self) {
        PyTypeObject* type = Py_TYPE(self);
        reinterpret_cast<Instance<State>*>(self)->state.~State();
        type->tp_free(self);
        Py_DECREF(type);  // instances of a heap type hold a reference to it
    }
};

template <FixedString NewSig, auto New, auto Repr>
ClassRow class_row(int after, const char* qualified_name, const char* description,
                   std::span<const FunctionRow> methods) {
    using B = Binding<NewSig, New>;
    using State = typename Unwrapped<typename B::Traits::Result>::type;
    using Slots = ClassSlots<State, Repr>;
    return ClassRow{after, qualified_name, NewSig.text, description, methods,
                    static_cast<Py_ssize_t>(sizeof(Instance<State>)), &ClassObject<State>::type,
                    &ClassObject<State>::name, &B::construct, &Slots::repr, &Slots::dealloc, &B::prepare};
}

// The type object of a class row, created on first need (a new reference).
PyObject* class_type(const ClassRow& row);

}  // namespace tarnel::frame
