// Exported classes: heap types built from a class row on first need.
#include <deque>
#include <string>
#include <vector>

#include "lib/frame.hpp"

namespace tarnel::frame {

namespace {

// What a type object points into must outlive it, and types live as long as
// the process: these records are never freed.
struct ClassRecords {
    std::string name;  // the class name alone, for messages
    std::string doc;
    std::deque<std::string> method_names;
    std::deque<std::string> method_docs;
    std::vector<PyMethodDef> methods;
};

PyObject* failed_type(const std::string& class_name) {
    // An error CPython set while building the type is replaced: the failure is
    // internal, whatever its cause.
    PyErr_Clear();
    raise_fault("module initialisation", "class registration",
                "failed to create type object for " + class_name);
    return nullptr;
}

}  // namespace

PyObject* class_type(const ClassRow& row) {
    if (*row.type) {
        Py_INCREF(*row.type);
        return reinterpret_cast<PyObject*>(*row.type);
    }
    auto* records = new ClassRecords();  // kept for the process, see above
    const std::string qualified = row.qualified_name;
    records->name = qualified.substr(qualified.rfind('.') + 1);

    if (!row.prepare(records->name.c_str())) return nullptr;
    const std::string constructor = row.constructor_signature;
    // The docstring shows the class name with the constructor's parameters,
    // so that inspect.signature reads them from the first line.
    records->doc = records->name + constructor.substr(constructor.find('(')) + "\n--\n\n" + row.description;

    for (const FunctionRow& m : row.methods) {
        if (!m.prepare(records->name.c_str())) return nullptr;
        const std::string signature = m.signature;
        records->method_names.push_back(signature.substr(0, signature.find('(')));
        records->method_docs.push_back(signature + "\n--\n\n" + m.description);
        records->methods.push_back(PyMethodDef{
            records->method_names.back().c_str(),
            reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(m.call)), METH_FASTCALL | METH_KEYWORDS,
            records->method_docs.back().c_str()});
    }
    records->methods.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});

    PyType_Slot slots[] = {
        {Py_tp_new, reinterpret_cast<void*>(row.construct)},
        {Py_tp_repr, reinterpret_cast<void*>(row.repr)},
        // Instances own a C++ value whose destructor must run.
        {Py_tp_dealloc, reinterpret_cast<void*>(row.dealloc)},
        {Py_tp_methods, records->methods.data()},
        {Py_tp_doc, const_cast<char*>(records->doc.c_str())},
        {0, nullptr},
    };
    PyType_Spec spec = {row.qualified_name, static_cast<int>(row.basic_size), 0, Py_TPFLAGS_DEFAULT, slots};
    PyObject* type = PyType_FromSpec(&spec);
    if (!type) return failed_type(records->name);
    // CPython keeps only the description as a heap type's __doc__; the class
    // documents its constructor's signature line as well.
    PyObject* doc = PyUnicode_FromString(records->doc.c_str());
    if (!doc || PyObject_SetAttrString(type, "__doc__", doc) < 0) {
        Py_XDECREF(doc);
        Py_DECREF(type);
        return failed_type(records->name);
    }
    Py_DECREF(doc);
    *row.type = reinterpret_cast<PyTypeObject*>(type);
    *row.name = records->name.c_str();
    Py_INCREF(type);  // one reference stays with the process
    return type;
}

}  // namespace tarnel::frame
