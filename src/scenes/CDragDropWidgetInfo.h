#pragma once

#include "generated/MDragDropWidgetInfo.h"
#include "scripting/CScriptHandler.h"

#include <functional>

namespace Zell
{
// One "DragDrop" record of a scene: a widget that can be dragged onto a target widget, with the
// handlers compiled from its texts and the callbacks the hidden-object game sets.
class CDragDropWidgetInfo : public Generated::MDragDropWidgetInfo
{
  public:
    using Callback = std::function<void()>;

    // Compiles the non-empty drop, bad-drop and cancel texts over the scene's class.
    void CompileHandlers(const Scripting::CScriptRef& scriptClass);

    CScriptHandler& GetDropHandler() { return m_DropHandler; }
    CScriptHandler& GetBadDropHandler() { return m_BadDropHandler; }
    CScriptHandler& GetCancelHandler() { return m_CancelHandler; }
    const Callback& GetDropCallback() const { return m_DropCallback; }
    const Callback& GetBadDropCallback() const { return m_BadDropCallback; }
    void SetDropCallback(Callback callback) { m_DropCallback = std::move(callback); }
    void SetBadDropCallback(Callback callback) { m_BadDropCallback = std::move(callback); }

  private:
    CScriptHandler m_DropHandler;
    Callback m_DropCallback;
    CScriptHandler m_BadDropHandler;
    Callback m_BadDropCallback;
    CScriptHandler m_CancelHandler;
};
} // namespace Zell
