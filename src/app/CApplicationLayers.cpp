// Scene layers, scene changes and the crossfade between main scenes.
#include "app/CApplication.h"
#include "app/CCrossfadeStates.h"
#include "core/StringUtils.h"
#include "scenes/CBaseScene.h"
#include "scenes/CGameScene.h"
#include "widgets/CTasklistWidget.h"
#include "widgets/CTextWidget.h"
#include "widgets/CTooltipWidget.h"
#include "widgets/CWidget.h"
#include "widgets/IScene.h"

namespace Zell
{
namespace
{
constexpr u16 SCENE_CHANGE_COLOUR = 0x72;

// The factories put head-up scenes on the UI layer and pocket scenes on the POCKET layer only,
// so a scene there is of that class.
bool HoldsScene(const CApplication& app, EApplicationSceneLayer layer)
{
    return app.GetLayerScene(layer) != nullptr;
}

// Decides by name whether the head-up scene opens along with a pending scene. Names under "ui/"
// and comics pages do not open it, nor do those under "misc/" except the map: "Misc/Map" gives
// true, "misc/menu" false.
bool OpensHeadUpScene(const std::string& pendingName)
{
    const std::string name = ToLowerAscii(pendingName);
    if (StartsWith(name, "ui/") || Contains(name, "/comics_"))
        return false;
    return !StartsWith(name, "misc/") || name == "misc/map";
}
} // namespace

// The layer keeps ownership. The pointer must not be held over a removal or a scene change, and is
// null for an empty or out-of-range layer.
IScene* CApplication::GetLayerScene(EApplicationSceneLayer layer) const
{
    const std::size_t index = LayerIndex(layer);
    return index < SCENE_LAYER_COUNT ? m_Layers[index].get() : nullptr;
}

IScene* CApplication::FindSceneByGuid(const TSceneGuid& guid) const
{
    for (const auto& scene : m_Layers)
        if (scene && scene->GetSceneGuid() == guid)
            return scene.get();
    return nullptr;
}

// Only sets a mark, so a scene may ask for its own removal from its update. ProcessFrame does the
// work after drawing; a mark on the UI layer is cleared there without effect.
void CApplication::DestroyScene(EApplicationSceneLayer layer)
{
    const std::size_t index = LayerIndex(layer);
    if (index < SCENE_LAYER_COUNT)
        m_RemovalMarks[index] = true;
}

bool CApplication::IsMarkedForRemoval(EApplicationSceneLayer layer) const
{
    const std::size_t index = LayerIndex(layer);
    return index < SCENE_LAYER_COUNT && m_RemovalMarks[index];
}

// Unlike its neighbours, this throws std::out_of_range for a layer beyond the table. The reference
// shows the live slot, which empties when the change is applied.
const std::string& CApplication::GetPendingSceneName(EApplicationSceneLayer layer) const
{
    return m_PendingScenes.at(LayerIndex(layer));
}

// Records a request; the scene is loaded later, by ProcessFrame or, for the SCENE layer, by
// OnFadeOutFinished. A later, different name for the same layer replaces the earlier one.
void CApplication::ChangeScene(EApplicationSceneLayer layer, const std::string& name)
{
    const std::size_t index = LayerIndex(layer);
    if (index >= SCENE_LAYER_COUNT)
        return;
    // Pending names are kept in lower case, so asking for "UI/INV" while "ui/inv" waits counts as
    // a repeat. The return keeps a repeated request from starting the fade-out again.
    const std::string lowerName = ToLowerAscii(name);
    if (lowerName.empty() || lowerName == m_PendingScenes[index])
        return;
    // The UI scene is set once. RemoveLayerScene refuses that layer, so a second scene would take
    // its place without the first being unloaded.
    if (layer == EApplicationSceneLayer::UI && HoldsScene(*this, EApplicationSceneLayer::UI))
        return;
    m_PendingScenes[index] = lowerName;

    if (const IScene* current = GetLayerScene(layer))
        Log() << "Change scene " << current->GetName() << " -> " << lowerName << " requested";
    else
        Log() << "Change scene " << lowerName << " requested";

    if (layer == EApplicationSceneLayer::SCENE)
        m_Crossfade.SetState(std::make_unique<Internal::CCrossfadeState_FADEOUT>());
}

// Looks up the name behind the guid and passes it to ChangeScene. An unknown guid is logged and
// changes nothing.
void CApplication::ChangeSceneByGuid(EApplicationSceneLayer layer, const TSceneGuid& guid)
{
    std::shared_ptr<TSceneInfoCacheItem> info;
    if (!m_Storages.GetSceneInfos().Find(guid, info))
    {
        Log().BeginError() << "ChangeSceneByGuid: Scene not found -- " << guid.ToString();
        return;
    }
    // While an inventory item is dragged only pocket scenes open: that test comes with item drag and drop.
    ChangeScene(layer, info->name);
}

// Chooses the class by layer, and on the TUTORIAL and POPUPS layers by the end of the name. The
// suffixes are in lower case, as are the names that ChangeScene stores.
CApplication::ESceneClass CApplication::SceneClassFor(const std::string& name, EApplicationSceneLayer layer)
{
    switch (layer)
    {
    case EApplicationSceneLayer::SCENE:
        return ESceneClass::GAME_SCENE;
    case EApplicationSceneLayer::POCKET:
        return ESceneClass::POCKET_SCENE;
    case EApplicationSceneLayer::UI:
        return ESceneClass::UI_SCENE;
    case EApplicationSceneLayer::TUTORIAL:
        return EndsWith(name, "tutorial_msg_box") ? ESceneClass::TUTORIAL_MESSAGE_BOX : ESceneClass::NONE;
    case EApplicationSceneLayer::POPUPS:
        // None of these four endings is the end of another: "item_msg_box" does not end in
        // "msgbox". The order of the tests therefore does not matter.
        if (EndsWith(name, "msgbox"))
            return ESceneClass::MESSAGE_BOX;
        if (EndsWith(name, "item_msg_box"))
            return ESceneClass::ITEM_MESSAGE_BOX;
        if (EndsWith(name, "yes_no_box"))
            return ESceneClass::YES_NO_BOX;
        if (EndsWith(name, "tutorial_msg_box"))
            return ESceneClass::TUTORIAL_MESSAGE_BOX;
        return ESceneClass::NONE;
    default:
        return ESceneClass::BASE_SCENE;
    }
}

// The caller gets ownership. A null result leaves the layer empty, and ApplyPendingScene then
// stops before the load call.
std::unique_ptr<IScene> CApplication::CreateScene(const std::string& name, EApplicationSceneLayer layer)
{
    switch (SceneClassFor(name, layer))
    {
    case ESceneClass::GAME_SCENE:
        return std::make_unique<CGameScene>(name, layer);
    case ESceneClass::UI_SCENE:
        // Made as a base scene until the head-up scene class exists, so that its widgets and script load.
        return std::make_unique<CBaseScene>(name, layer);
    case ESceneClass::BASE_SCENE:
        return std::make_unique<CBaseScene>(name, layer);
    case ESceneClass::POCKET_SCENE:
        // The pocket scene is made here, with the pocket scenes.
        return nullptr;
    case ESceneClass::TUTORIAL_MESSAGE_BOX:
    case ESceneClass::MESSAGE_BOX:
    case ESceneClass::ITEM_MESSAGE_BOX:
    case ESceneClass::YES_NO_BOX:
        // The message-box scenes are made here, with the message boxes.
        return nullptr;
    case ESceneClass::NONE:
        break;
    }
    return nullptr;
}

// The caller owns the result. An unknown subclass is no error: it gives a plain CWidget that still
// receives the subclass text.
std::unique_ptr<IWidget> CApplication::CreateWidget(IScene* scene, IWidget* parent, const std::string& subclass)
{
    // The subclass text is compared exactly: "Text" makes a plain widget.
    // "Inventory" makes the inventory widget here, with the inventory.
    if (subclass == "text")
        return std::make_unique<CTextWidget>(parent, scene, subclass);
    if (subclass == "tooltip")
    {
        auto tooltip = std::make_unique<CTooltipWidget>(parent, scene, subclass);
        tooltip->SetTextAlign(EAlignType::CENTER);
        tooltip->SetFollowCursor(true);
        return tooltip;
    }
    if (subclass == "tasklist")
        return std::make_unique<CTasklistWidget>(parent, scene, subclass);
    // "strategyguide" makes the strategy-guide widget here, with the strategy guide.
    return std::make_unique<CWidget>(parent, scene, subclass);
}

void CApplication::StartFadeIn()
{
    m_Crossfade.SetState(std::make_unique<Internal::CCrossfadeState_FADEIN>());
}

// Called whenever a scene goes or comes, so that no leave call or tooltip refers to a widget of
// the scene before.
void CApplication::ResetHoverState()
{
    m_HoverCurrent = TWidgetReference();
    m_HoverPrevious = TWidgetReference();
    m_TooltipOwner = TWidgetReference();
}

// Unloads the layer's old scene, then creates and loads the new one. The layer must be a valid
// one, because the index is used unchecked.
void CApplication::ApplyPendingScene(const std::string& name, EApplicationSceneLayer layer)
{
    const std::size_t index = LayerIndex(layer);
    ResetHoverState();
    std::string oldName;
    const bool hadScene = m_Layers[index] != nullptr;
    if (hadScene)
    {
        oldName = m_Layers[index]->GetName();
        RemoveLayerScene(layer);
    }

    // Put into its layer before OnSceneLoad runs, so code called by the load finds it through
    // GetLayerScene. The local pointer keeps it alive if the load empties the layer.
    m_Layers[index] = CreateScene(name, layer);
    const std::shared_ptr<IScene> scene = m_Layers[index];
    if (!scene)
        return;
    scene->OnSceneLoad();

    // A popup on an empty layer is not logged; one that replaces another popup is.
    if (!hadScene && layer == EApplicationSceneLayer::POPUPS)
        return;
    // The whole line in the console's scene-change colour.
    const u16 normalColour = m_AppLog.GetNormalColour();
    m_AppLog.SetNormalColour(SCENE_CHANGE_COLOUR);
    Log() << "Change scene " + (hadScene ? oldName + " -> " : std::string()) + scene->GetName();
    m_AppLog.SetNormalColour(normalColour);
}

// Unloads and drops a layer's scene; does nothing for the UI layer or an empty one. When the SCENE
// layer goes, an open pocket scene is only marked, and ProcessFrame removes it.
void CApplication::RemoveLayerScene(EApplicationSceneLayer layer)
{
    const std::size_t index = LayerIndex(layer);
    if (layer == EApplicationSceneLayer::UI || index >= SCENE_LAYER_COUNT || !m_Layers[index])
        return;
    ResetHoverState();
    // Keeps the scene alive until this method returns, beyond the reset of its layer.
    const std::shared_ptr<IScene> scene = m_Layers[index];
    scene->OnSceneUnLoad();
    m_Layers[index].reset();
    // When the POCKET layer empties, the remaining scenes set up their hint particles again
    // here, with the navigation links.
    if (layer == EApplicationSceneLayer::SCENE && HoldsScene(*this, EApplicationSceneLayer::POCKET))
        m_RemovalMarks[LayerIndex(EApplicationSceneLayer::POCKET)] = true;
}

// Swaps the main scene at the end of the fade-out. With no name pending it does nothing.
void CApplication::OnFadeOutFinished()
{
    const std::size_t sceneIndex = LayerIndex(EApplicationSceneLayer::SCENE);
    const std::string name = m_PendingScenes[sceneIndex];
    if (name.empty())
        return;
    // Cleared before the load, unlike in ProcessFrame: a scene that asks for the next one while
    // loading leaves its request in the slot, where it is read below.
    m_PendingScenes[sceneIndex].clear();
    ApplyPendingScene(name, EApplicationSceneLayer::SCENE);

    if (const IScene* scene = GetLayerScene(EApplicationSceneLayer::SCENE))
    {
        // Only game scenes and cutscenes are remembered as the last visited, under the lower-case
        // pending name.
        const SceneType type = scene->GetSceneType();
        if (type == SceneType::GAME || type == SceneType::CUTSCENE)
            m_SavedGame->SetLastVisitedScene(name);
    }

    // Not empty only when the load itself asked for another scene. The head-up scene is then
    // requested if the name allows it and none is there, and open popups are marked for removal.
    const std::string next = m_PendingScenes[sceneIndex];
    if (next.empty())
        return;
    if (!HoldsScene(*this, EApplicationSceneLayer::UI) && OpensHeadUpScene(next))
        ChangeScene(EApplicationSceneLayer::UI, "UI/INV");
    m_RemovalMarks[LayerIndex(EApplicationSceneLayer::POPUPS)] = true;
}
} // namespace Zell
