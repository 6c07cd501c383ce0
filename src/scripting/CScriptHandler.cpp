/*
 * Turns a piece of script source into a function and calls it on demand, with both kinds of call
 * passing the same test of a valid function and a running engine.
 */
#include "scripting/CScriptHandler.h"

#include "scripting/CScriptEngine.h"
#include "scripting/ScriptCall.h"

namespace Zell
{
void CScriptHandler::Compile(const std::string& name, const Scripting::CScriptRef& scriptClass,
                             const std::string& source)
{
    m_Name = name;
    m_Function = CScriptEngine::GenerateClassMember(scriptClass, name, "", source);
    // None from the engine means there is nothing to call; the calls test this flag.
    m_Valid = !m_Function.IsNone();
}

bool CScriptHandler::CanCall() const
{
    return m_Valid && CScriptEngine::IsRunning();
}

void CScriptHandler::Call(const Scripting::CScriptRef& self)
{
    if (CanCall())
        Scripting::CallScriptObject(m_Function.Get(), self.Get());
}

bool CScriptHandler::CallForBool(const Scripting::CScriptRef& self)
{
    return CanCall() && Scripting::ScriptResultToBool(Scripting::CallScriptObject(m_Function.Get(), self.Get()));
}
} // namespace Zell
