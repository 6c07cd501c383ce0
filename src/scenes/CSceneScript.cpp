/*
 * Fills the handler slots from a fixed name table and empties them on release. SetInstance must
 * come before BindMethods, which binds on the stored instance.
 */
#include "scenes/CSceneScript.h"

namespace Zell
{
const char* CSceneScript::GetMethodName(EMethod method)
{
    // Must follow EMethod's order, since the value is the index: KEY_DOWN is 7.
    static constexpr std::array<const char*, METHOD_COUNT> NAMES = {
        "SCENE_SETUP", "SCENE_UNLOAD", "MOUSE_MOVE", "LMOUSE_DOWN",  "LMOUSE_UP",  "RMOUSE_DOWN",
        "RMOUSE_UP",   "KEY_DOWN",     "MULTI_USE",  "CLOSE_POCKET", "CANCEL_DRAG"};
    return method < METHOD_COUNT ? NAMES[method] : "";
}

void CSceneScript::BindMethods()
{
    for (std::size_t slot = 0; slot < METHOD_COUNT; ++slot)
        m_Methods[slot].Bind(m_Instance, GetMethodName(static_cast<EMethod>(slot)));
}

void CSceneScript::Release()
{
    for (CScriptMethod& method : m_Methods)
        method = CScriptMethod();
    m_Instance.Reset();
    m_Class.Reset();
    m_Module.Reset();
}
} // namespace Zell
