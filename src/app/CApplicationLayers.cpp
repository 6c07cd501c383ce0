// Scene layers, scene changes and the crossfade between main scenes.
#include "app/CApplication.h"
#include "app/CCrossfadeStates.h"
#include "core/StringUtils.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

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

bool OpensHeadUpScene(const std::string& pendingName)
{
    const std::string name = ToLowerAscii(pendingName);
    if (StartsWith(name, "ui/") || Contains(name, "/comics_"))
        return false;
    return !StartsWith(name, "misc/") || name == "misc/map";
}
} // namespace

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

const std::string& CApplication::GetPendingSceneName(EApplicationSceneLayer layer) const
{
    return m_PendingScenes.at(LayerIndex(layer));
}

void CApplication::ChangeScene(EApplicationSceneLayer layer, const std::string& name)
{
    const std::size_t index = LayerIndex(layer);
    if (index >= SCENE_LAYER_COUNT)
        return;
    const std::string lowerName = ToLowerAscii(name);
    if (lowerName.empty() || lowerName == m_PendingScenes[index])
        return;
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

std::unique_ptr<IScene> CApplication::CreateScene(const std::string& name, EApplicationSceneLayer layer)
{
    // The class that SceneClassFor names is made here for the name on the layer, with the scene
    // classes; until they exist no layer gets a scene.
    static_cast<void>(SceneClassFor(name, layer));
    return nullptr;
}

std::unique_ptr<IWidget> CApplication::CreateWidget(IScene* scene, IWidget* parent, const std::string& subclass)
{
    // The widget classes are chosen here by the subclass text, with the widgets.
    static_cast<void>(scene);
    static_cast<void>(parent);
    static_cast<void>(subclass);
    return nullptr;
}

void CApplication::StartFadeIn()
{
    m_Crossfade.SetState(std::make_unique<Internal::CCrossfadeState_FADEIN>());
}

void CApplication::ResetHoverState()
{
    m_HoverCurrent = TWidgetReference();
    m_HoverPrevious = TWidgetReference();
    m_TooltipOwner = TWidgetReference();
}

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

    m_Layers[index] = CreateScene(name, layer);
    const std::shared_ptr<IScene> scene = m_Layers[index];
    if (!scene)
        return;
    scene->OnSceneLoad();

    if (!hadScene && layer == EApplicationSceneLayer::POPUPS)
        return;
    // The whole line in the console's scene-change colour.
    const u16 normalColour = m_AppLog.GetNormalColour();
    m_AppLog.SetNormalColour(SCENE_CHANGE_COLOUR);
    Log() << "Change scene " + (hadScene ? oldName + " -> " : std::string()) + scene->GetName();
    m_AppLog.SetNormalColour(normalColour);
}

void CApplication::RemoveLayerScene(EApplicationSceneLayer layer)
{
    const std::size_t index = LayerIndex(layer);
    if (layer == EApplicationSceneLayer::UI || index >= SCENE_LAYER_COUNT || !m_Layers[index])
        return;
    ResetHoverState();
    const std::shared_ptr<IScene> scene = m_Layers[index];
    scene->OnSceneUnLoad();
    m_Layers[index].reset();
    // When the POCKET layer empties, the remaining scenes set up their hint particles again
    // here, with the navigation links.
    if (layer == EApplicationSceneLayer::SCENE && HoldsScene(*this, EApplicationSceneLayer::POCKET))
        m_RemovalMarks[LayerIndex(EApplicationSceneLayer::POCKET)] = true;
}

void CApplication::OnFadeOutFinished()
{
    const std::size_t sceneIndex = LayerIndex(EApplicationSceneLayer::SCENE);
    const std::string name = m_PendingScenes[sceneIndex];
    if (name.empty())
        return;
    m_PendingScenes[sceneIndex].clear();
    ApplyPendingScene(name, EApplicationSceneLayer::SCENE);

    if (const IScene* scene = GetLayerScene(EApplicationSceneLayer::SCENE))
    {
        const SceneType type = scene->GetSceneType();
        if (type == SceneType::GAME || type == SceneType::CUTSCENE)
            m_SavedGame->SetLastVisitedScene(name);
    }

    const std::string next = m_PendingScenes[sceneIndex];
    if (next.empty())
        return;
    if (!HoldsScene(*this, EApplicationSceneLayer::UI) && OpensHeadUpScene(next))
        ChangeScene(EApplicationSceneLayer::UI, "UI/INV");
    m_RemovalMarks[LayerIndex(EApplicationSceneLayer::POPUPS)] = true;
}
} // namespace Zell
