// Argument binding, scalar conversion and the mapping of failures to Python
// exceptions, shared by every exported function.
#include <cstdio>
#include <memory>
#include <string>

#include "lib/frame.hpp"

namespace tarnel::frame {

namespace {

// Turns the arguments of a fast-call Python invocation into C++ values and turns C++ failures back
// into Python exceptions, for every exported function. method_definition builds each method-table
// entry from a row's signature text. make_runtime_signature turns a spec, once, into interned
// parameter names and default objects. On each call, bind_arguments fills one slot per parameter,
// the convert_* helpers read the slots, and prefix_argument_error names the parameter in a
// TypeError a conversion raised. raise_failure maps a Failure to ValueError, TypeError or the
// KernelFault type, which fault_type creates on first use and caches for the process.
std::string type_qualname(PyObject* obj) {
    PyObject* name = PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(obj)), "__qualname__");
    std::string out;
    if (name && PyUnicode_Check(name)) {
        const char* s = PyUnicode_AsUTF8(name);
        if (s) out = s;
    }
    Py_XDECREF(name);
    if (out.empty()) {
        PyErr_Clear();
        out = Py_TYPE(obj)->tp_name;
    }
    return out;
}

// Gives an empty string, with the Python error cleared, when the text cannot be encoded; it only
// feeds names into error messages.
std::string utf8(PyObject* s) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(s, &size);
    if (!data) {
        PyErr_Clear();
        return {};
    }
    return {data, static_cast<std::size_t>(size)};
}

// A default literal of a text signature as a Python object.
PyObject* default_object(std::string_view text) {
    // Tried in order: the three singletons, a double-quoted string, an integer, then a float. For
    // example "5" gives int 5, "0.05" gives a float, and "nan" or "inf" contain 'n' and so also
    // give a float. Each branch returns a new reference, or null with an error set.
    if (text == "None") Py_RETURN_NONE;
    if (text == "True") Py_RETURN_TRUE;
    if (text == "False") Py_RETURN_FALSE;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return PyUnicode_FromStringAndSize(text.data() + 1, static_cast<Py_ssize_t>(text.size() - 2));
    // Copied because PyLong_FromString and PyUnicode_FromString need a NUL-terminated string,
    // which a string_view need not be.
    const std::string literal(text);
    if (literal.find_first_of(".eEn") == std::string::npos)  // no fraction, exponent, nan or inf
        return PyLong_FromString(literal.c_str(), nullptr, 10);
    PyObject* s = PyUnicode_FromString(literal.c_str());
    if (!s) return nullptr;
    PyObject* f = PyFloat_FromString(s);
    Py_DECREF(s);
    return f;
}

void append_quoted_list(std::string& out, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // Two names give "'a' and 'b'"; three give "'a', 'b', and 'c'".
            if (names.size() == 2) out += " and ";
            else if (i + 1 == names.size()) out += ", and ";
            else out += ", ";
        }
        out += '\'';
        out += names[i];
        out += '\'';
    }
}

}  // namespace

PyObject* fault_type() {
    static PyObject* type = nullptr;
    // Created once and kept in a function static. If creation fails, the pointer stays null, the
    // error stays set, and the next call tries again.
    if (!type) {
        type = PyErr_NewExceptionWithDoc(
            "tarnel_stats_rs.KernelFault",
            "An internal failure inside a tarnel_stats_rs function (a broken invariant, memory\n"
            "exhaustion or an unexpected C++ exception).  It derives from BaseException so that\n"
            "`except Exception` does not hide it; the module stays usable afterwards.",
            PyExc_BaseException, nullptr);
    }
    return type;
}

void raise_fault(std::string_view function, std::string_view location, std::string_view message) {
    // The message goes to stderr as well as into the exception, so it is seen even where the
    // exception is swallowed.
    std::fprintf(stderr, "tarnel_stats_rs: internal failure in %.*s at %.*s: %.*s\n",
                 static_cast<int>(function.size()), function.data(), static_cast<int>(location.size()),
                 location.data(), static_cast<int>(message.size()), message.data());
    PyObject* type = fault_type();
    if (!type) return;  // the error of creating it is already set
    PyObject* text = PyUnicode_FromStringAndSize(message.data(), static_cast<Py_ssize_t>(message.size()));
    if (!text) return;
    PyErr_SetObject(type, text);
    Py_DECREF(text);
}

namespace {
// The whole message, which may quote an argument holding a NUL character.
void set_error(PyObject* type, const std::string& message) {
    // Decoding uses the explicit size, so an embedded NUL is kept, and invalid UTF-8 becomes
    // replacement characters instead of a second error.
    PyObject* text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace");
    if (!text) return;
    PyErr_SetObject(type, text);
    Py_DECREF(text);
}
}  // namespace

void raise_failure(std::string_view function, const Failure& failure) {
    switch (failure.kind) {
        case Failure::Kind::value:
            set_error(PyExc_ValueError, failure.message);
            return;
        case Failure::Kind::type:
            set_error(PyExc_TypeError, failure.message);
            return;
        case Failure::Kind::internal:
            // An internal failure has no separate location, so the function name is passed for
            // both.
            raise_fault(function, function, failure.message);
            return;
    }
}

void raise_downcast(PyObject* obj, const char* label) {
    // For example, passing a list where a str is expected gives "'list' object cannot be converted
    // to 'str'".
    PyErr_Format(PyExc_TypeError, "'%s' object cannot be converted to '%s'", type_qualname(obj).c_str(), label);
}

void prefix_argument_error(PyObject* parameter_name) {
    // Only a pending TypeError is rewritten; any other exception, such as the OverflowError of a
    // negative count, is put back unchanged.
    if (!PyErr_Occurred()) return;
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    if (type != PyExc_TypeError) {
        PyErr_Restore(type, value, traceback);
        return;
    }
    PyErr_NormalizeException(&type, &value, &traceback);
    PyObject* cause = value ? PyException_GetCause(value) : nullptr;  // new reference or NULL
    PyObject* text = value ? PyObject_Str(value) : nullptr;
    // For example "must be real number, not str" becomes "argument 'alpha': must be real number,
    // not str" when the parameter is named alpha.
    PyObject* message = text ? PyUnicode_FromFormat("argument '%U': %U", parameter_name, text) : nullptr;
    Py_XDECREF(text);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    if (!message) {
        Py_XDECREF(cause);
        return;
    }
    PyObject* replacement = PyObject_CallOneArg(PyExc_TypeError, message);
    Py_DECREF(message);
    if (!replacement) {
        Py_XDECREF(cause);
        return;
    }
    // The original exception's cause is carried over to the replacement, so a chained explanation
    // is not lost.
    if (cause) PyException_SetCause(replacement, cause);  // steals the reference
    PyErr_SetObject(PyExc_TypeError, replacement);
    Py_DECREF(replacement);
}

RuntimeSignature* make_runtime_signature(const SignatureSpec& spec, const char* class_name) {
    // The result is released to the caller and never freed; on failure null is returned with the
    // Python error set. The names are interned so that bind_arguments can usually match keywords
    // by pointer identity.
    auto sig = std::make_unique<RuntimeSignature>();
    sig->display_name = class_name ? std::string(class_name) + "." : std::string();
    sig->display_name += std::string(spec.name) + "()";
    sig->positional = spec.positional;
    sig->required_positional = spec.required_positional;
    for (std::size_t i = 0; i < spec.count; ++i) {
        const ParamSpec& p = spec.params[i];
        PyObject* name = PyUnicode_FromStringAndSize(p.name.data(), static_cast<Py_ssize_t>(p.name.size()));
        if (!name) return nullptr;
        PyUnicode_InternInPlace(&name);
        PyObject* dflt = nullptr;
        if (p.has_default) {
            dflt = default_object(p.default_text);
            if (!dflt) {
                Py_DECREF(name);
                return nullptr;
            }
        }
        sig->names.push_back(name);
        sig->defaults.push_back(dflt);
        sig->keyword_only.push_back(p.keyword_only);
    }
    return sig.release();  // lives for the rest of the process
}

bool bind_arguments(const RuntimeSignature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    PyObject** slots) {
    const std::size_t count = sig.names.size();
    const auto given = static_cast<std::size_t>(nargs);
    // For example, with three positional parameters of which one is required, four arguments give
    // "f() takes from 1 to 3 positional arguments but 4 were given".
    if (given > sig.positional) {
        const char* verb = given == 1 ? "was" : "were";
        if (sig.required_positional < sig.positional)
            PyErr_Format(PyExc_TypeError, "%s takes from %zu to %zu positional arguments but %zu %s given",
                         sig.display_name.c_str(), sig.required_positional, sig.positional, given, verb);
        else
            PyErr_Format(PyExc_TypeError, "%s takes %zu positional arguments but %zu %s given",
                         sig.display_name.c_str(), sig.positional, given, verb);
        return false;
    }
    // Slots borrow their references from args or from the signature's defaults, so the caller must
    // not release them.
    for (std::size_t i = 0; i < given; ++i) slots[i] = args[i];
    // A null slot marks a parameter not yet given, which is how a duplicate keyword is detected
    // below.
    for (std::size_t i = given; i < count; ++i) slots[i] = nullptr;

    if (kwnames) {
        // Under the vectorcall convention, the keyword values follow the positional ones in args,
        // hence args[nargs + k].
        const Py_ssize_t nkw = PyTuple_GET_SIZE(kwnames);
        for (Py_ssize_t k = 0; k < nkw; ++k) {
            PyObject* key = PyTuple_GET_ITEM(kwnames, k);
            std::size_t match = count;
            for (std::size_t i = 0; i < count; ++i) {  // interned names: identity first
                if (sig.names[i] == key) {
                    match = i;
                    break;
                }
            }
            if (match == count) {
                // A key that is not the interned object is compared by value. A comparison that
                // fails returns -1 with an error set, which is told apart from "less than" by
                // PyErr_Occurred.
                for (std::size_t i = 0; i < count; ++i) {
                    const int eq = PyUnicode_Compare(sig.names[i], key);
                    if (eq == -1 && PyErr_Occurred()) return false;
                    if (eq == 0) {
                        match = i;
                        break;
                    }
                }
            }
            if (match == count) {
                PyErr_Format(PyExc_TypeError, "%s got an unexpected keyword argument '%U'",
                             sig.display_name.c_str(), key);
                return false;
            }
            // Positional arguments were placed first, so a keyword naming a parameter already
            // filled positionally also lands here.
            if (slots[match]) {
                PyErr_Format(PyExc_TypeError, "%s got multiple values for argument '%U'",
                             sig.display_name.c_str(), sig.names[match]);
                return false;
            }
            slots[match] = args[nargs + k];
        }
    }

    std::vector<std::string> missing_positional;
    std::vector<std::string> missing_keyword;
    // Defaults fill the remaining slots; parameters without one are gathered by kind.
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i]) continue;
        if (sig.defaults[i]) {
            slots[i] = sig.defaults[i];
            continue;
        }
        (sig.keyword_only[i] ? missing_keyword : missing_positional).push_back(utf8(sig.names[i]));
    }
    // Missing positional parameters are reported before missing keyword-only ones, and only the
    // first non-empty group raises.
    for (auto* missing : {&missing_positional, &missing_keyword}) {
        if (missing->empty()) continue;
        // For example: "f() missing 2 required positional arguments: 'x' and 'y'".
        std::string message = sig.display_name + " missing " + std::to_string(missing->size()) + " required " +
                              (missing == &missing_positional ? "positional" : "keyword") + " argument" +
                              (missing->size() > 1 ? "s" : "") + ": ";
        append_quoted_list(message, *missing);
        PyErr_SetString(PyExc_TypeError, message.c_str());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Scalars

bool convert_float(PyObject* obj, double& out) {
    // An exact float is read directly. Other objects go through PyFloat_AsDouble, where -1.0 is
    // ambiguous, so the error indicator decides.
    if (PyFloat_CheckExact(obj)) {
        out = PyFloat_AS_DOUBLE(obj);
        return true;
    }
    out = PyFloat_AsDouble(obj);
    return !(out == -1.0 && PyErr_Occurred());
}

bool convert_count(PyObject* obj, std::uint64_t& out) {
    if (PyLong_Check(obj)) {
        // A negative or too-large int makes PyLong_AsUnsignedLongLong raise OverflowError and
        // return all ones, which the check below reports as failure.
        out = PyLong_AsUnsignedLongLong(obj);
        return !(out == static_cast<unsigned long long>(-1) && PyErr_Occurred());
    }
    // Objects with __index__, such as NumPy integers, are accepted; a float makes PyNumber_Index
    // raise TypeError.
    PyObject* index = PyNumber_Index(obj);
    if (!index) return false;
    out = PyLong_AsUnsignedLongLong(index);
    Py_DECREF(index);
    return !(out == static_cast<unsigned long long>(-1) && PyErr_Occurred());
}

bool convert_signed(PyObject* obj, std::int64_t& out) {
    if (PyLong_Check(obj)) {
        out = PyLong_AsLongLong(obj);
        return !(out == -1 && PyErr_Occurred());
    }
    PyObject* index = PyNumber_Index(obj);
    if (!index) return false;
    out = PyLong_AsLongLong(index);
    Py_DECREF(index);
    return !(out == -1 && PyErr_Occurred());
}

bool convert_flag(PyObject* obj, bool& out) {
    // The check is by identity, so the ints 0 and 1 are not accepted as flags.
    if (obj == Py_True || obj == Py_False) {
        out = obj == Py_True;
        return true;
    }
    // NumPy's boolean scalar, recognised by its type's module and name so that
    // NumPy need not be imported for this.
    PyTypeObject* type = Py_TYPE(obj);
    bool numpy_bool = false;
    PyObject* module = PyObject_GetAttrString(reinterpret_cast<PyObject*>(type), "__module__");
    PyObject* name = module ? PyObject_GetAttrString(reinterpret_cast<PyObject*>(type), "__name__") : nullptr;
    if (module && name && PyUnicode_Check(module) && PyUnicode_Check(name)) {
        numpy_bool = PyUnicode_CompareWithASCIIString(module, "numpy") == 0 &&
                     (PyUnicode_CompareWithASCIIString(name, "bool_") == 0 ||
                      PyUnicode_CompareWithASCIIString(name, "bool") == 0);
    }
    Py_XDECREF(module);
    Py_XDECREF(name);
    // Any error from the attribute lookups is cleared and simply means "not a NumPy boolean".
    PyErr_Clear();
    if (!numpy_bool) {
        raise_downcast(obj, "bool");
        return false;
    }
    if (!PyObject_HasAttrString(reinterpret_cast<PyObject*>(type), "__bool__")) {
        PyErr_Format(PyExc_TypeError, "object of type '%s' does not define a '__bool__' conversion",
                     type_qualname(obj).c_str());
        return false;
    }
    // PyObject_IsTrue returns -1 with an error set on failure, else 0 or 1.
    const int truth = PyObject_IsTrue(obj);
    if (truth < 0) return false;
    out = truth == 1;
    return true;
}

bool convert_text(PyObject* obj, std::string_view& out) {
    if (!PyUnicode_Check(obj)) {
        raise_downcast(obj, "str");
        return false;
    }
    Py_ssize_t size = 0;
    // The view points into the UTF-8 buffer the str object keeps, so it is valid only while obj is
    // alive.
    const char* data = PyUnicode_AsUTF8AndSize(obj, &size);
    if (!data) return false;
    out = std::string_view(data, static_cast<std::size_t>(size));
    return true;
}

bool for_each_in_sequence(PyObject* obj, bool (*element)(PyObject*, void*), void* context) {
    // A str is a sequence of one-character strings; it is refused so that "abc" is not taken as
    // three values.
    if (PyUnicode_Check(obj)) {
        PyErr_SetString(PyExc_TypeError, "a str cannot be taken as a list of values");
        return false;
    }
    if (!PySequence_Check(obj)) {
        raise_downcast(obj, "Sequence");
        return false;
    }
    PyObject* iterator = PyObject_GetIter(obj);
    if (!iterator) return false;
    // PyIter_Next gives null both at the end and on error, so the final PyErr_Occurred check tells
    // them apart. The callback stops the walk by returning false.
    while (PyObject* item = PyIter_Next(iterator)) {
        const bool ok = element(item, context);
        Py_DECREF(item);
        if (!ok) {
            Py_DECREF(iterator);
            return false;
        }
    }
    Py_DECREF(iterator);
    return !PyErr_Occurred();
}


PyMethodDef method_definition(const FunctionRow& row, std::deque<std::string>& names, std::deque<std::string>& docs) {
    const std::string signature = row.signature;
    // The deques keep the earlier strings in place as more are pushed, so the c_str pointers
    // stored in the PyMethodDef stay valid. The name is the signature text before '('.
    names.push_back(signature.substr(0, signature.find('(')));
    // CPython reads a docstring that starts with the signature followed by "\n--\n\n" as the
    // function's __text_signature__.
    docs.push_back(signature + "\n--\n\n" + row.description);
    return PyMethodDef{names.back().c_str(), reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(row.call)),
                       METH_FASTCALL | METH_KEYWORDS, docs.back().c_str()};
}

}  // namespace tarnel::frame
