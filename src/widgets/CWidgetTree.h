#pragma once

#include "core/GuidT.h"
#include "core/TWidgetReference.h"
#include "resources/TPooledMap.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zell
{
class IWidget;
}

namespace Zell::Internal
{
// The widgets of one scene: the top-level widgets in drawing order, a map of every registered
// widget by identifier, and the ownership of every widget made for the scene. A removed widget
// leaves the list and the map at once but is freed only at the next safe point (ReleaseRemoved,
// run by the scene after its update, draw and input dispatch), so no caller is left holding a
// freed widget; registering it again before then keeps it.
class CWidgetTree
{
  public:
    using WidgetList = std::list<IWidget*>;

    CWidgetTree() = default;
    CWidgetTree(const CWidgetTree&) = delete;
    CWidgetTree& operator=(const CWidgetTree&) = delete;
    virtual ~CWidgetTree();

    // Takes over a widget made for the scene; it is neither listed nor registered yet.
    IWidget* Adopt(std::unique_ptr<IWidget> widget);
    // Appends an adopted widget to the top-level list and registers it under its identifier.
    void AddTopLevel(IWidget* widget);
    // The map entry for the widget's identifier; a later registration of the same identifier wins.
    // A widget marked for release is kept, and its descendants are registered again with it.
    void Register(IWidget* widget);
    // Removes the map entries of the widget and its descendants and marks the widget, with its
    // descendants, for release.
    void Unregister(IWidget* widget);
    // A child goes through its parent's RemoveChild; a top-level widget leaves the list and the map.
    virtual void RemoveWidget(IWidget* widget);
    IWidget* FindWidget(const TWidgetGuid& guid) const;
    // Appends the widget when its "id" is the name, then does the same for each child, depth first.
    static void CollectByName(IWidget* widget, const std::string& name, std::vector<IWidget*>& result);
    // Frees the widgets removed since the last safe point that were not registered again.
    void ReleaseRemoved();
    // True while the widget is marked for release.
    bool IsRemoved(const IWidget* widget) const;
    // True when the map entry of the widget's identifier is this widget.
    bool IsRegistered(const IWidget* widget) const;

    WidgetList& GetTopLevel() { return m_TopLevel; }
    const WidgetList& GetTopLevel() const { return m_TopLevel; }
    const TPooledMap<TWidgetGuid, IWidget*>& GetMap() const { return m_Map; }

  private:
    void EraseEntries(const IWidget* widget);
    void RegisterDescendants(const IWidget* widget);
    // Moves the widget and the descendants that still belong to it (their parent is the widget and
    // they are not registered elsewhere) out of the owned set; a widget on the top-level list stays.
    void TakeForRelease(const IWidget* widget, std::vector<std::unique_ptr<IWidget>>& released);

    WidgetList m_TopLevel;
    TPooledMap<TWidgetGuid, IWidget*> m_Map;
    std::unordered_map<const IWidget*, std::unique_ptr<IWidget>> m_Owned;
    std::vector<const IWidget*> m_Removed;
};
} // namespace Zell::Internal

namespace Zell
{
// The reference to the widget from outside its scene: its scene's layer and its identifier; a null
// widget, or one that belongs to no scene, gives the empty reference (layer NONE, zero identifier).
TWidgetReference MakeWidgetRef(const IWidget* widget);
// The widget registered under the identifier in the base scene on the reference's layer; null for a
// layer out of range, an empty layer, a scene that keeps no widgets, or an identifier it does not hold.
IWidget* FindWidgetByRef(const TWidgetReference& reference);
} // namespace Zell
