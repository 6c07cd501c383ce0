#pragma once

#include "scripting/CScriptEngine.h"
#include "scripting/CScriptRef.h"
#include "scripting/ScriptCall.h"

#include <boost/python/object.hpp>
#include <string>

namespace Zell
{
// A method that a scene's script class defines under a fixed name. It is bound once and looked
// up again at every call, so scripts may replace or delete it at run time. The calls let a
// script error pass to the caller, which reports it with its own context.
class CScriptMethod
{
  public:
    // Never raises: an instance without the attribute leaves the method absent and no error pending.
    void Bind(const Scripting::CScriptRef& instance, const std::string& name);
    // The instance's attribute; a lookup that raises makes the method absent for good.
    boost::python::object Get(const Scripting::CScriptRef& instance);

    void Call(const Scripting::CScriptRef& instance);

    // The arguments are converted only when the call happens.
    template <typename TArg> void CallWithArg(const Scripting::CScriptRef& instance, const TArg& argument)
    {
        if (CanCall())
            Scripting::CallScriptObject(Get(instance), argument);
    }

    template <typename TFirst, typename TSecond>
    void CallWithArgs(const Scripting::CScriptRef& instance, const TFirst& first, const TSecond& second)
    {
        if (CanCall())
            Scripting::CallScriptObject(Get(instance), first, second);
    }

    // False when the method is absent.
    template <typename TArg> bool CallForBool(const Scripting::CScriptRef& instance, const TArg& argument)
    {
        return CanCall() && Scripting::ScriptResultToBool(Scripting::CallScriptObject(Get(instance), argument));
    }

    bool IsPresent() const { return m_Present; }
    const std::string& GetName() const { return m_Name; }

  private:
    bool CanCall() const { return m_Present && CScriptEngine::IsRunning(); }

    bool m_Present = false;
    std::string m_Name;
    // The name as an interned script string, made once at Bind.
    Scripting::CScriptRef m_NameObject;
};
} // namespace Zell
