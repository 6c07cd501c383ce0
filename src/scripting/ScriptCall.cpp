/*
 * Turns what a script handler returned into a C++ bool, or raises a Python TypeError.
 */
#include "scripting/ScriptCall.h"

namespace Zell::Scripting
{
bool ScriptResultToBool(const boost::python::object& result)
{
    PyObject* value = result.ptr();
    if (value == Py_None)
        return false;
    // Python's bool derives from int, so True and False pass here too; 0 gives false and 3 gives
    // true.
    if (PyLong_Check(value))
        return PyObject_IsTrue(value) == 1;
    PyErr_Format(PyExc_TypeError, "a handler must return None, a bool or an int, not %.100s", Py_TYPE(value)->tp_name);
    boost::python::throw_error_already_set();
    return false;
}
} // namespace Zell::Scripting
