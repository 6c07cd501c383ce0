#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/GuidT.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zell
{
class CWidget;
class IWidget;

namespace Scripting
{
// What a script object of the classes CWidget and CTextWidget holds. The engine owns the widgets
// of its scenes: the handle keeps the widget's scene layer, identifier and address, and finds the
// widget again in the scene now on that layer at every use. A widget that has left its scene, or
// whose scene was unloaded, is then not found, and the use raises an error instead of reaching a
// freed widget. A blank widget that a script makes belongs to no scene and is owned by the handles
// that share it.
class CWidgetHandle
{
  public:
    // A widget of a scene; the scene must be on the widget's layer.
    explicit CWidgetHandle(IWidget& widget);
    // A new blank widget of no scene, owned by the script.
    static CWidgetHandle MakeBlank();

    // The widget; throws when it is no longer in its scene.
    CWidget& Get() const;
    // The widget, or null when it is no longer in its scene.
    CWidget* Find() const;
    bool IsOwnedByScript() const { return m_Owned != nullptr; }

  private:
    explicit CWidgetHandle(std::shared_ptr<CWidget> owned);

    std::shared_ptr<CWidget> m_Owned;
    EApplicationSceneLayer m_Layer = EApplicationSceneLayer::NONE;
    TWidgetGuid m_Uid;
    // Compared, never followed: the widget is reached only through its scene.
    std::uintptr_t m_Address = 0;
    // For the error text of a widget that is gone.
    std::string m_Name;
};

// The handle of a widget of a derived class, for the script class of that kind.
template <typename TWidget> class TTypedWidgetHandle : public CWidgetHandle
{
  public:
    explicit TTypedWidgetHandle(TWidget& widget) : CWidgetHandle(widget) {}

    TWidget& Get() const;
};
} // namespace Scripting
} // namespace Zell
