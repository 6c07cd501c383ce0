#pragma once

#include "scripting/CScriptEngine.h"
#include "scripting/CScriptHandler.h"
#include "scripting/CScriptMethod.h"

#include <boost/python/errors.hpp>

namespace Zell::Internal
{
// Calls a scene handler on the instance; a script error is reported under the label and cleared.
template <typename... TArgs>
void CallSceneMethod(CScriptMethod& method, const Scripting::CScriptRef& instance, const char* label,
                     const TArgs&... arguments)
{
    static_assert(sizeof...(TArgs) <= 2, "scene handlers take at most two arguments");
    try
    {
        if constexpr (sizeof...(TArgs) == 0)
            method.Call(instance);
        else if constexpr (sizeof...(TArgs) == 1)
            method.CallWithArg(instance, arguments...);
        else
            method.CallWithArgs(instance, arguments...);
    }
    catch (const boost::python::error_already_set&)
    {
        CScriptEngine::ReportScriptError(label);
    }
}

// The handler's answer; false when it is absent or raised (the error is reported under the label).
template <typename TArg>
bool CallSceneMethodForBool(CScriptMethod& method, const Scripting::CScriptRef& instance, const char* label,
                            const TArg& argument)
{
    try
    {
        return method.CallForBool(instance, argument);
    }
    catch (const boost::python::error_already_set&)
    {
        CScriptEngine::ReportScriptError(label);
        return false;
    }
}

// Calls a compiled record handler with the instance as self; a script error is reported under the label.
inline void CallRecordHandler(CScriptHandler& handler, const Scripting::CScriptRef& instance, const char* label)
{
    try
    {
        handler.Call(instance);
    }
    catch (const boost::python::error_already_set&)
    {
        CScriptEngine::ReportScriptError(label);
    }
}
} // namespace Zell::Internal
