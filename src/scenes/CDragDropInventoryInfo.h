#pragma once

#include "generated/MDragDropInventoryInfo.h"
#include "scripting/CScriptHandler.h"

namespace Zell
{
// One "ItemDrop" record of a scene: an inventory item that can be used on a widget, with the
// handlers compiled from its texts.
class CDragDropInventoryInfo : public Generated::MDragDropInventoryInfo
{
  public:
    // Compiles the non-empty drop, bad-drop and cancel texts over the scene's class.
    void CompileHandlers(const Scripting::CScriptRef& scriptClass);

    CScriptHandler& GetDropHandler() { return m_DropHandler; }
    CScriptHandler& GetBadDropHandler() { return m_BadDropHandler; }
    CScriptHandler& GetCancelHandler() { return m_CancelHandler; }

  private:
    CScriptHandler m_DropHandler;
    CScriptHandler m_BadDropHandler;
    CScriptHandler m_CancelHandler;
};
} // namespace Zell
