#pragma once

#include <boost/python/errors.hpp>
#include <boost/python/object.hpp>
#include <cstddef>

namespace Zell::Scripting
{
// Calls a script object with arguments converted from C++ values (or script objects) and
// returns the result; a script error is thrown as boost::python::error_already_set.
template <typename... TArgs>
boost::python::object CallScriptObject(const boost::python::object& callable, const TArgs&... arguments)
{
    const boost::python::object converted[] = {boost::python::object(arguments)...};
    PyObject* pointers[sizeof...(TArgs)];
    for (std::size_t i = 0; i < sizeof...(TArgs); ++i)
        pointers[i] = converted[i].ptr();
    return boost::python::object(
        boost::python::handle<>(PyObject_Vectorcall(callable.ptr(), pointers, sizeof...(TArgs), nullptr)));
}

inline boost::python::object CallScriptObject(const boost::python::object& callable)
{
    return boost::python::object(boost::python::handle<>(PyObject_CallNoArgs(callable.ptr())));
}

// A handler's answer: None is false, booleans and integers count as themselves (zero is false);
// any other result raises a script error.
bool ScriptResultToBool(const boost::python::object& result);
} // namespace Zell::Scripting
