// Entry point of tarnel_stats_dask._native, the private module through which
// the companion package spreads one call over many processes.  It shares the
// kernels and the binding layer with tarnel_stats_rs and adds no name to it.
#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "lib/companion/table.hpp"
#include "lib/frame.hpp"

namespace tarnel::frame {
namespace {

PyModuleDef native_definition = {
    PyModuleDef_HEAD_INIT,
    "tarnel_stats_dask._native",
    "Range, partial and finishing entry points of tarnel_stats_dask (private).",
    0,
    nullptr,  // functions are added from the table
    nullptr, nullptr, nullptr, nullptr,
};

std::atomic<std::int64_t> owning_interpreter{-1};

// Method records outlive the function objects: built once, never freed.
struct MethodRecords {
    std::deque<std::string> names;
    std::deque<std::string> docs;
    std::vector<PyMethodDef> defs;  // ends with the null entry
};

MethodRecords* method_records() {
    static MethodRecords* records = nullptr;
    if (records) return records;
    auto* built = new MethodRecords();
    for (const std::span<const FunctionRow> table : {rows::resampling_ranges(), rows::moments_partials(), rows::gram_partials()}) {
        for (const FunctionRow& r : table) {
            if (!r.prepare(nullptr)) {
                delete built;
                return nullptr;
            }
            built->defs.push_back(method_definition(r, built->names, built->docs));
        }
    }
    built->defs.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    records = built;
    return records;
}

PyObject* initialise() {
    const std::int64_t id = PyInterpreterState_GetID(PyInterpreterState_Get());
    if (id == -1) return nullptr;
    std::int64_t expected = -1;
    if (!owning_interpreter.compare_exchange_strong(expected, id) && expected != id) {
        PyErr_SetString(PyExc_ImportError,
                        "tarnel_stats_dask._native can be imported in one interpreter per process only");
        return nullptr;
    }
    MethodRecords* records = method_records();
    if (!records) return nullptr;
    PyObject* module = PyModule_Create(&native_definition);
    if (!module) return nullptr;
    if (PyModule_AddFunctions(module, records->defs.data()) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}

}  // namespace
}  // namespace tarnel::frame

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__native() {
    try {
        return tarnel::frame::initialise();
    } catch (const std::exception& e) {
        tarnel::frame::raise_fault("module initialisation", "registration", e.what());
        return nullptr;
    }
}
