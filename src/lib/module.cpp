// The module entry point and registration of the exported functions.
#include <algorithm>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "core/simd.hpp"
#include "lib/frame.hpp"
#include "lib/table.hpp"

#ifndef TARNEL_VERSION
#error "TARNEL_VERSION (the distribution's version) is defined by CMakeLists.txt"
#endif

namespace tarnel::frame {
namespace {

PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT,
    "tarnel_stats_rs",
    "",       // an empty docstring, not None
    0,        // no per-module state
    nullptr,  // functions are added by the registration step
    nullptr, nullptr, nullptr, nullptr,
};

std::atomic<std::int64_t> owning_interpreter{-1};
PyObject* cached_module = nullptr;

// Every family's rows, in registration order.
std::vector<FunctionRow> registration_order() {
    std::vector<FunctionRow> all;
    const std::span<const FunctionRow> families[] = {
        rows::moments(),
        rows::quantiles(),
        rows::pairwise(),
        rows::rolling(),
        rows::distributions(),
        rows::robust_policies(),
        rows::transforms(),
        rows::rolling_extended(),
        rows::matrices(),
        rows::mean_variance_rank_tests(),
        rows::association_normality_tests(),
        rows::resampling(),
        rows::autocorrelation_frequency(),
        rows::stationarity(),
    };
    for (auto family : families) all.insert(all.end(), family.begin(), family.end());
    std::sort(all.begin(), all.end(), [](const FunctionRow& a, const FunctionRow& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].number == all[i - 1].number)
            throw InternalFault("two functions share registration number " + std::to_string(all[i].number));
    return all;
}

// Method records must outlive the function objects, so they live for the
// process; they are built once even if a failed import is retried.
struct MethodRecords {
    std::deque<std::string> docs;
    std::deque<std::string> names;
    std::deque<PyMethodDef> defs;
    std::vector<int> numbers;  // registration number of each def
    bool complete = false;
};

MethodRecords* method_records() {
    static MethodRecords* records = nullptr;  // never freed: the functions live as long as the process
    if (!records) records = new MethodRecords();
    if (records->complete) return records;
    for (const FunctionRow& r : registration_order()) {
        if (!r.prepare(nullptr)) return nullptr;
        records->numbers.push_back(r.number);
        records->defs.push_back(method_definition(r, records->names, records->docs));
    }
    records->complete = true;
    return records;
}

// Adds `object` to the module under `name`, appending the name to __all__.
bool add_exported(PyObject* module, PyObject* name, PyObject* object) {
    PyObject* all = PyObject_GetAttrString(module, "__all__");
    if (!all) {
        if (!PyErr_ExceptionMatches(PyExc_AttributeError)) return false;
        PyErr_Clear();
        all = PyList_New(0);
        if (!all) return false;
        if (PyObject_SetAttrString(module, "__all__", all) < 0) {
            Py_DECREF(all);
            return false;
        }
    }
    if (!PyList_Check(all)) {
        raise_downcast(all, "list");
        Py_DECREF(all);
        return false;
    }
    const int appended = PyList_Append(all, name);
    Py_DECREF(all);
    if (appended < 0) {
        PyErr_Clear();
        raise_fault("module initialisation", "registration", "could not append __name__ to __all__");
        return false;
    }
    return PyObject_SetAttr(module, name, object) == 0;
}

// Every exported class, ordered by the function it follows.
std::vector<ClassRow> class_order() {
    std::vector<ClassRow> all;
    const std::span<const ClassRow> families[] = {
        rows::robust_policy_classes(),
    };
    for (auto family : families) all.insert(all.end(), family.begin(), family.end());
    std::stable_sort(all.begin(), all.end(), [](const ClassRow& a, const ClassRow& b) { return a.after < b.after; });
    return all;
}

bool add_class(PyObject* module, const ClassRow& row) {
    PyObject* type = class_type(row);
    if (!type) return false;
    PyObject* name = PyObject_GetAttrString(type, "__name__");
    bool ok = name != nullptr;
    if (ok && !PyUnicode_Check(name)) {
        raise_downcast(name, "str");
        ok = false;
    }
    ok = ok && add_exported(module, name, type);
    Py_XDECREF(name);
    Py_DECREF(type);
    return ok;
}

bool register_functions(PyObject* module) {
    MethodRecords* records = method_records();
    if (!records) return false;
    const std::vector<ClassRow> classes = class_order();
    std::size_t next_class = 0;
    PyObject* module_name = PyUnicode_FromString("tarnel_stats_rs");
    if (!module_name) return false;
    bool ok = true;
    for (std::size_t i = 0; i < records->defs.size(); ++i) {
        // a class comes right after the function its row names
        while (ok && next_class < classes.size() && classes[next_class].after < records->numbers[i])
            ok = add_class(module, classes[next_class++]);
        if (!ok) break;
        PyMethodDef& def = records->defs[i];
        PyObject* function = PyCMethod_New(&def, module, module_name, nullptr);
        if (!function) {
            ok = false;
            break;
        }
        PyObject* name = PyObject_GetAttrString(function, "__name__");
        if (!name || !PyUnicode_Check(name)) {
            if (name) raise_downcast(name, "str");
            Py_XDECREF(name);
            Py_DECREF(function);
            ok = false;
            break;
        }
        ok = add_exported(module, name, function);
        Py_DECREF(name);
        Py_DECREF(function);
        if (!ok) break;
    }
    while (ok && next_class < classes.size()) ok = add_class(module, classes[next_class++]);
    Py_DECREF(module_name);
    return ok;
}

const char* simd_level_name(core::SimdLevel level) noexcept {
    switch (level) {
        case core::SimdLevel::avx512: return "avx512";
        case core::SimdLevel::avx2: return "avx2";
        case core::SimdLevel::baseline: break;
    }
    return "baseline";
}

// Attributes outside __all__, so `from tarnel_stats_rs import *` brings in the
// functions only: the fault class, which `except tarnel_stats_rs.KernelFault`
// names and pickle finds by its qualified name, the distribution's version,
// and (private, for the tests of the dispatched paths) the instruction-set
// level the dispatched kernels of this process run on.
bool add_attributes(PyObject* module) {
    PyObject* fault = fault_type();
    if (!fault || PyObject_SetAttrString(module, "KernelFault", fault) < 0) return false;
    if (PyModule_AddStringConstant(module, "_simd_level", simd_level_name(core::simd_level())) < 0) return false;
    return PyModule_AddStringConstant(module, "__version__", TARNEL_VERSION) == 0;
}

PyObject* initialise() {
    const std::int64_t id = PyInterpreterState_GetID(PyInterpreterState_Get());
    if (id == -1) return nullptr;
    std::int64_t expected = -1;
    if (!owning_interpreter.compare_exchange_strong(expected, id) && expected != id) {
        PyErr_SetString(PyExc_ImportError,
                        "tarnel_stats_rs can be imported in one interpreter per process only; "
                        "sub-interpreters are not supported yet");
        return nullptr;
    }
    if (cached_module) {
        Py_INCREF(cached_module);
        return cached_module;
    }
    PyObject* module = PyModule_Create2(&module_definition, 1013);
    if (!module) return nullptr;
    if (!register_functions(module) || !add_attributes(module)) {
        Py_DECREF(module);
        return nullptr;
    }
    cached_module = module;
    Py_INCREF(cached_module);
    return module;
}

}  // namespace
}  // namespace tarnel::frame

extern "C" __attribute__((visibility("default"))) PyObject* PyInit_tarnel_stats_rs() {
    try {
        return tarnel::frame::initialise();
    } catch (const std::exception& e) {
        tarnel::frame::raise_fault("module initialisation", "registration", e.what());
        return nullptr;
    }
}
