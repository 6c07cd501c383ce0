#pragma once

#include <boost/python.hpp>
#include <optional>
#include <string>
#include <utility>

namespace Zell::Scripting
{
[[noreturn]] inline void RaiseTypeError(const std::string& message)
{
    PyErr_SetString(PyExc_TypeError, message.c_str());
    throw boost::python::error_already_set();
}

// The keyword's value converted, or nothing when the script left the keyword out; a value of the
// wrong kind raises a type error naming the function and the keyword.
template <typename T>
std::optional<T> Keyword(const boost::python::dict& keywords, const char* function, const char* name)
{
    if (!keywords.has_key(name))
        return std::nullopt;
    const boost::python::object item = keywords[name];
    const boost::python::extract<T> value(item);
    if (!value.check())
        RaiseTypeError(std::string(function) + ": " + name + "= has a value of the wrong kind");
    return value();
}

// The engine object that a script object of the handle's class finds, null for None; any other
// value raises a type error with the message.
template <typename THandle>
auto HandleTarget(const boost::python::object& value, const std::string& message)
    -> decltype(&std::declval<const THandle&>().Get())
{
    if (value.is_none())
        return nullptr;
    const boost::python::extract<const THandle&> handle(value);
    if (!handle.check())
        RaiseTypeError(message);
    return &handle().Get();
}
} // namespace Zell::Scripting
