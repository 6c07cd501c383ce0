#pragma once

#include "scripting/CScriptRef.h"

#include <string>

namespace Zell
{
// A function compiled from a text of the game data, called with the scene's script instance as
// self. The calls let a script error pass to the caller; a compile error is reported once, at
// compile time, and leaves the handler silent.
class CScriptHandler
{
  public:
    // Never raises; compiling again releases the previous function.
    void Compile(const std::string& name, const Scripting::CScriptRef& scriptClass, const std::string& source);
    void Call(const Scripting::CScriptRef& self);
    // An invalid handler gives false.
    bool CallForBool(const Scripting::CScriptRef& self);

    bool IsValid() const { return m_Valid; }
    const std::string& GetName() const { return m_Name; }
    const Scripting::CScriptRef& GetFunction() const { return m_Function; }

  private:
    bool CanCall() const;

    bool m_Valid = false;
    Scripting::CScriptRef m_Function;
    std::string m_Name;
};
} // namespace Zell
