#pragma once

#include "scripting/CScriptMethod.h"
#include "scripting/CScriptRef.h"

#include <array>
#include <cstddef>

namespace Zell
{
// The script part of a scene: its module, the class named like the module, the one instance of it
// and the scene handlers bound on that instance.
class CSceneScript
{
  public:
    // The handler slots, in the order they are bound.
    enum EMethod : std::size_t
    {
        SCENE_SETUP,
        SCENE_UNLOAD,
        MOUSE_MOVE,
        LMOUSE_DOWN,
        LMOUSE_UP,
        RMOUSE_DOWN,
        RMOUSE_UP,
        KEY_DOWN,
        MULTI_USE,
        CLOSE_POCKET,
        CANCEL_DRAG,
        METHOD_COUNT,
    };

    // The handler's name as the scripts define it.
    static const char* GetMethodName(EMethod method);

    const Scripting::CScriptRef& GetModule() const { return m_Module; }
    const Scripting::CScriptRef& GetClass() const { return m_Class; }
    const Scripting::CScriptRef& GetInstance() const { return m_Instance; }
    void SetModule(Scripting::CScriptRef module) { m_Module = std::move(module); }
    void SetClass(Scripting::CScriptRef scriptClass) { m_Class = std::move(scriptClass); }
    void SetInstance(Scripting::CScriptRef instance) { m_Instance = std::move(instance); }

    CScriptMethod& GetMethod(EMethod method) { return m_Methods[method]; }
    // Binds every handler slot by its name on the instance, in slot order.
    void BindMethods();
    // Lets go of the instance, the class and the module, in that order.
    void Release();

  private:
    Scripting::CScriptRef m_Module;
    Scripting::CScriptRef m_Class;
    Scripting::CScriptRef m_Instance;
    std::array<CScriptMethod, METHOD_COUNT> m_Methods;
};
} // namespace Zell
