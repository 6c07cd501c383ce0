#include "scriptmodules/ScriptErrors.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <boost/python.hpp>
#include <exception>

namespace Zell::Scripting
{
namespace
{
// The binding layer's own range check of a converted argument stays the overflow error it raises.
void RaiseRuntimeError(const std::exception& error)
{
    const bool argumentRange = dynamic_cast<const boost::numeric::bad_numeric_cast*>(&error) != nullptr;
    PyErr_SetString(argumentRange ? PyExc_OverflowError : PyExc_RuntimeError, error.what());
}
} // namespace

void TranslateEngineExceptions()
{
    boost::python::register_exception_translator<std::exception>(&RaiseRuntimeError);
}
} // namespace Zell::Scripting
