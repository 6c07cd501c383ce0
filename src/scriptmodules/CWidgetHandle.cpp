/*
 * Resolves a widget handle to a live widget at every use. A blank widget owned by the handle is
 * returned at once. Any other is looked up by identifier in the tree of the scene now on the layer
 * and, if the address differs, searched for through that whole tree. Get and the typed Get build
 * on Find and turn a failure into an exception.
 */
#include "scriptmodules/CWidgetHandle.h"

#include "core/IApplication.h"
#include "widgets/CTextWidget.h"
#include "widgets/CWidget.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IScene.h"

#include <stdexcept>

namespace Zell::Scripting
{
namespace
{
// Taking an IWidget pointer makes every compared address that of the same base part, whatever the
// widget's class.
std::uintptr_t AddressOf(const IWidget* widget)
{
    return reinterpret_cast<std::uintptr_t>(widget);
}

// The widget with that address in the subtree, compared by address only.
IWidget* FindInSubtree(IWidget* widget, std::uintptr_t address)
{
    if (AddressOf(widget) == address)
        return widget;
    for (IWidget* child : widget->GetChildren())
        if (IWidget* found = FindInSubtree(child, address))
            return found;
    return nullptr;
}

[[noreturn]] void ThrowGone(const std::string& name)
{
    throw std::runtime_error("The widget '" + name + "' is no longer in its scene");
}
} // namespace

CWidgetHandle::CWidgetHandle(IWidget& widget)
    : m_Layer(widget.GetScene() != nullptr ? widget.GetScene()->GetLayer() : EApplicationSceneLayer::NONE),
      m_Uid(widget.uid), m_Address(AddressOf(&widget)), m_Name(widget.id)
{
}

// Layer, identifier and address keep their defaults, since Find returns an owned widget before it
// reads them.
CWidgetHandle::CWidgetHandle(std::shared_ptr<CWidget> owned) : m_Owned(std::move(owned)) {}

CWidgetHandle CWidgetHandle::MakeBlank()
{
    return CWidgetHandle(std::make_shared<CWidget>(nullptr, nullptr, ""));
}

CWidget* CWidgetHandle::Find() const
{
    if (m_Owned)
        return m_Owned.get();
    IScene* scene = g_Application != nullptr ? g_Application->GetLayerScene(m_Layer) : nullptr;
    Internal::CWidgetTree* tree = scene != nullptr ? scene->GetWidgetTree() : nullptr;
    if (tree == nullptr)
        return nullptr;
    // A null result counts as address 0, which no widget has, so it leads on to the walk below.
    IWidget* widget = tree->FindWidget(m_Uid);
    // Another widget may hold the identifier in the map (a duplicate): the scene's tree is walked.
    for (auto top = tree->GetTopLevel().begin(); AddressOf(widget) != m_Address && top != tree->GetTopLevel().end();
         ++top)
        widget = FindInSubtree(*top, m_Address);
    // Tested again because the walk may end without a match. For a handle on 0x100 where the map
    // gives a widget at 0x200, the walk runs: a hit in the second top-level subtree stops it
    // there, and no hit gives null. A match that is not a CWidget gives null as well.
    return AddressOf(widget) == m_Address ? dynamic_cast<CWidget*>(widget) : nullptr;
}

CWidget& CWidgetHandle::Get() const
{
    CWidget* widget = Find();
    if (widget == nullptr)
        ThrowGone(m_Name);
    return *widget;
}

template <typename TWidget> TWidget& TTypedWidgetHandle<TWidget>::Get() const
{
    // The call is qualified because this class's own Get hides the inherited one and would call
    // itself.
    auto* widget = dynamic_cast<TWidget*>(&CWidgetHandle::Get());
    if (widget == nullptr)
        throw std::runtime_error("The widget is not of its script class any more");
    return *widget;
}

template class TTypedWidgetHandle<CTextWidget>;
} // namespace Zell::Scripting
