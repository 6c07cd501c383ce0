/*
 * Keeps a scene's widgets in separate containers for drawing order, lookup by identifier,
 * ownership and pending release. A widget is adopted first, then listed or registered; removal
 * drops it from lookup and queues it, and ReleaseRemoved destroys it later unless Register took it
 * off the queue. The walks that register, unregister and release follow a child only while its
 * GetParent still names the widget they came from, so a child moved elsewhere is left alone. The
 * free functions turn a widget into a layer and identifier and back.
 */
#include "widgets/CWidgetTree.h"

#include "core/IApplication.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <algorithm>

namespace Zell::Internal
{
CWidgetTree::~CWidgetTree()
{
    // The raw pointers go first, so a lookup made while the widgets are being destroyed finds
    // nothing.
    m_Map.clear();
    m_TopLevel.clear();
    m_Removed.clear();
    // Each owned widget once, whatever the map held.
    const auto owned = std::move(m_Owned);
    m_Owned.clear();
}

IWidget* CWidgetTree::Adopt(std::unique_ptr<IWidget> widget)
{
    IWidget* raw = widget.get();
    if (raw != nullptr)
        m_Owned[raw] = std::move(widget);
    return raw;
}

void CWidgetTree::AddTopLevel(IWidget* widget)
{
    if (widget == nullptr)
        return;
    m_TopLevel.push_back(widget);
    Register(widget);
}

void CWidgetTree::Register(IWidget* widget)
{
    if (widget == nullptr)
        return;
    m_Map[widget->uid] = widget;
    const auto removed = std::find(m_Removed.begin(), m_Removed.end(), widget);
    if (removed == m_Removed.end())
        return;
    // Unregister queued only this widget but erased the entries of its whole subtree, so
    // cancelling the release must put those back too.
    m_Removed.erase(removed);
    RegisterDescendants(widget);
}

void CWidgetTree::RegisterDescendants(const IWidget* widget)
{
    for (IWidget* child : widget->GetChildren())
    {
        if (child->GetParent() != widget)
            continue;
        m_Map[child->uid] = child;
        RegisterDescendants(child);
    }
}

void CWidgetTree::EraseEntries(const IWidget* widget)
{
    const auto found = m_Map.find(widget->uid);
    // A later widget may have taken over the identifier; its entry must survive.
    if (found != m_Map.end() && found->second == widget)
        m_Map.erase(found);
    for (const IWidget* child : widget->GetChildren())
        if (child->GetParent() == widget)
            EraseEntries(child);
}

void CWidgetTree::Unregister(IWidget* widget)
{
    if (widget == nullptr)
        return;
    EraseEntries(widget);
    // Register erases a single queue entry, so a duplicate would leave a widget marked for release
    // after it was registered again.
    if (!IsRemoved(widget))
        m_Removed.push_back(widget);
}

void CWidgetTree::RemoveWidget(IWidget* widget)
{
    if (widget == nullptr)
        return;
    if (IWidget* parent = widget->GetParent())
    {
        parent->RemoveChild(widget);
        return;
    }
    const auto listed = std::find(m_TopLevel.begin(), m_TopLevel.end(), widget);
    if (listed == m_TopLevel.end())
        return;
    m_TopLevel.erase(listed);
    Unregister(widget);
}

IWidget* CWidgetTree::FindWidget(const TWidgetGuid& guid) const
{
    const auto found = m_Map.find(guid);
    return found != m_Map.end() ? found->second : nullptr;
}

// The result list is not cleared, so calls for several widgets add up in it.
void CWidgetTree::CollectByName(IWidget* widget, const std::string& name, std::vector<IWidget*>& result)
{
    if (widget == nullptr)
        return;
    if (widget->id == name)
        result.push_back(widget);
    for (IWidget* child : widget->GetChildren())
        CollectByName(child, name, result);
}

bool CWidgetTree::IsRemoved(const IWidget* widget) const
{
    return std::find(m_Removed.begin(), m_Removed.end(), widget) != m_Removed.end();
}

bool CWidgetTree::IsRegistered(const IWidget* widget) const
{
    return widget != nullptr && FindWidget(widget->uid) == widget;
}

void CWidgetTree::TakeForRelease(const IWidget* widget, std::vector<std::unique_ptr<IWidget>>& released)
{
    // With a parent and its child both queued, the parent's turn takes the child along, and the
    // child's own turn then finds no owned entry and ends here.
    const auto owned = m_Owned.find(widget);
    // A widget still drawn at the top level stays, whatever was removed from it.
    if (owned == m_Owned.end() || std::find(m_TopLevel.begin(), m_TopLevel.end(), widget) != m_TopLevel.end())
        return;
    // Only ownership moves; the object stays alive in the released list, so its children can still
    // be read below.
    released.push_back(std::move(owned->second));
    m_Owned.erase(owned);
    for (const IWidget* child : widget->GetChildren())
        if (child->GetParent() == widget && !IsRegistered(child))
            TakeForRelease(child, released);
}

void CWidgetTree::ReleaseRemoved()
{
    if (m_Removed.empty())
        return;
    const std::vector<const IWidget*> removed = std::move(m_Removed);
    m_Removed.clear();
    std::vector<std::unique_ptr<IWidget>> released;
    for (const IWidget* widget : removed)
        TakeForRelease(widget, released);
    // Freed here, once every widget to free has been found: the walk reads their child lists.
}
} // namespace Zell::Internal

namespace Zell
{
TWidgetReference MakeWidgetRef(const IWidget* widget)
{
    TWidgetReference reference;
    if (widget == nullptr || widget->GetScene() == nullptr)
        return reference;
    reference.layer = widget->GetScene()->GetLayer();
    reference.guid = widget->uid;
    return reference;
}

IWidget* FindWidgetByRef(const TWidgetReference& reference)
{
    if (g_Application == nullptr || LayerIndex(reference.layer) >= SCENE_LAYER_COUNT)
        return nullptr;
    IScene* scene = g_Application->GetLayerScene(reference.layer);
    if (scene == nullptr || !scene->IsBaseScene())
        return nullptr;
    const Internal::CWidgetTree* tree = scene->GetWidgetTree();
    // The identifier is looked up on each call, so a reference whose widget has left the map gives
    // null or the identifier's new holder.
    return tree != nullptr ? tree->FindWidget(reference.guid) : nullptr;
}
} // namespace Zell
