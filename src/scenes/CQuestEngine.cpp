#include "scenes/CQuestEngine.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "scenes/CGameScene.h"
#include "scenes/CSavedGame.h"
#include "scenes/SavedGameSerialization.h"
#include "scripting/CScriptEngine.h"
#include "sound/CSoundEngine.h"
#include "storage/CStorageSet.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace Zell::Quest
{
namespace
{
IApplication& App()
{
    return *g_Application;
}

CQuestGroupedStorage& Quests()
{
    return App().GetStorages().GetQuests();
}

CInventoryItem* FindTreeItem(const TInventoryItemGuid& item)
{
    return App().GetStorages().GetItemTree().FindItem(item);
}

// The main scene when it is a location scene of that type, so that the story can move on from it.
CGameScene* MainSceneOfType(SceneType type)
{
    IScene* scene = App().GetLayerScene(EApplicationSceneLayer::SCENE);
    return scene != nullptr && scene->GetSceneType() == type ? dynamic_cast<CGameScene*>(scene) : nullptr;
}

// The text read as a decimal number, as a 32-bit long; 0 when it starts with none.
u32 ReadMilliseconds(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<u32>(static_cast<s32>(std::clamp<long>(value, INT_MIN, INT_MAX)));
}

// The quests of a set as they are now: what the walk runs may change the set.
std::vector<TQuestGuid> Snapshot(const std::set<TQuestGuid>& quests)
{
    return std::vector<TQuestGuid>(quests.begin(), quests.end());
}

std::string Describe(const char* kind, u32 firstWord)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", firstWord >> 16);
    return std::string(kind) + "=" + hex;
}
} // namespace

std::string CQuestEngine::DescribeQuest(const TQuestGuid& quest)
{
    return Describe("Quest", quest.Word(0));
}

std::string CQuestEngine::DescribeScene(const TSceneGuid& scene)
{
    return Describe("Scene", scene.Word(0));
}

std::string CQuestEngine::DescribeItem(const TInventoryItemGuid& item)
{
    return Describe("Item", item.Word(0));
}

std::string CQuestEngine::DescribeWidget(const TWidgetGuid& widget)
{
    return Describe("Widget", widget.Word(0));
}

bool CQuestEngine::IsQuestStarted(const TQuestGuid& quest) const
{
    return IsQuestInProgress(quest) || IsQuestCompleted(quest);
}

TSceneGuid CQuestEngine::CurrentSceneGuid()
{
    const IScene* scene = App().GetLayerScene(EApplicationSceneLayer::POCKET);
    if (scene == nullptr)
        scene = App().GetLayerScene(EApplicationSceneLayer::SCENE);
    return scene != nullptr ? scene->GetSceneGuid() : TSceneGuid();
}

void CQuestEngine::StartQuest(const TQuestGuid& guid)
{
    if (!App().IsGameplayActive())
        return;
    CQuest* quest = Quests().FindQuest(guid);
    if (quest == nullptr)
    {
        App().QuestLog().BeginError() << "Quest start: " << DescribeQuest(guid) << " not in database";
        return;
    }
    if (IsQuestCompleted(guid))
        return;
    const EObjective objective = quest->GetObjective();
    if (objective == EObjective::TIMER || objective == EObjective::MSGBOX)
    {
        // Started only in its own scene; it is offered again later.
        const IScene* scene = App().GetLayerScene(EApplicationSceneLayer::POCKET);
        if (scene == nullptr)
            scene = App().GetLayerScene(EApplicationSceneLayer::SCENE);
        if (scene != nullptr && scene->GetSceneGuid() != quest->scene)
            return;
    }
    for (const TQuestGuid& before : quest->GetStartAfter())
    {
        if (!IsQuestCompleted(before))
        {
            m_Pending.insert(guid);
            return;
        }
    }
    m_Pending.erase(guid);
    m_InProgress.insert(guid);
    // The hint particles of the main and the pocket scene are set up again here, with the navigation links.
    App().QuestLog() << "Quest start: " << quest->id << " -- " << DescribeQuest(guid);
    RunStartActions(*quest);
}

void CQuestEngine::RunStartActions(CQuest& quest)
{
    quest.startTime = App().GetGameTime();
    if (quest.GetObjective() == EObjective::TIMER)
        quest.endTime = quest.startTime + ReadMilliseconds(quest.objparam);
    // An ONSTART text marked for display is shown in the message box "UI/MSGBOX" here, with the message boxes.
    CScriptEngine::ExecScript(quest.s_start);
    // With the message boxes: a message-box quest with an award item of the item tree becomes the
    // message-box quest and shows "You have found [[item:" (or "You have found a [[item:" for an item that
    // is not plural), the item's TITLE, "]]", the line break and " !" with the item's picture in the item
    // message box, after the scene on the DIALOG layer is destroyed; without an award item it shows its
    // MESSAGE text there without a picture. A yes/no quest becomes the message-box quest and shows its
    // ONSTART text in the yes/no box.
}

bool CQuestEngine::IsQuestSatisfied(const CQuest& quest) const
{
    const auto& finishAfter = quest.GetFinishAfter();
    return !finishAfter.empty() && std::all_of(finishAfter.begin(), finishAfter.end(),
                                               [this](const TQuestGuid& other) { return IsQuestCompleted(other); });
}

void CQuestEngine::FinishQuest(const TQuestGuid& guid)
{
    const CQuest* quest = Quests().FindQuest(guid);
    // A quest is finished once: its award and its end script never run twice.
    if (quest == nullptr || IsQuestCompleted(guid))
        return;
    for (const TQuestGuid& other : quest->GetFinishAfter())
        if (!IsQuestCompleted(other))
            return;
    m_InProgress.erase(guid);
    m_Completed.insert(guid);
    RunCompletionActions(*quest);
    // The cursors of the pocket scene when open, else of the main scene, are recomputed here, with the
    // location scene's cursors; the hint particles are set up again, with the navigation links.
}

void CQuestEngine::RunCompletionActions(const CQuest& quest)
{
    if (FindTreeItem(quest.award) != nullptr)
    {
        if (App().GetLayerScene(EApplicationSceneLayer::UI) != nullptr)
        {
            // With the head-up scene and the item widgets: for a click quest the clicked widget (objparam,
            // in the pocket scene when open, else the main scene) fades out and shrinks over 400 ms and the
            // new item widget flies from its screen centre into the bar; any other award flies there from
            // the screen centre.
            m_Owner.GetInventory().AddItem(quest.award);
        }
        if (CGameScene* hiddenObjects = MainSceneOfType(SceneType::HIDDENOBJECT))
            hiddenObjects->LeaveToLinkingScene();
    }
    if (quest.GetObjective() == EObjective::MG)
        if (CGameScene* miniGame = MainSceneOfType(SceneType::MINIGAME))
            miniGame->LeaveToLinkingScene();
    // An ONFINISH text marked for display is shown in the message box "UI/MSGBOX" here, with the message boxes.
    CScriptEngine::ExecScript(quest.s_end);
    App().QuestLog() << "Quest completed: " << quest.id << " -- " << DescribeQuest(quest.uid);
}

bool CQuestEngine::IsObjectiveMet(const CQuest& quest, u32 now) const
{
    switch (quest.GetObjective())
    {
    case EObjective::MG:
        return IsSceneCompleted(TSceneGuid::FromString(quest.objparam));
    case EObjective::VISIT:
        return IsSceneVisited(TSceneGuid::FromString(quest.objparam));
    case EObjective::FINDITEM:
        return IsItemFound(quest.GetObjectiveItem());
    case EObjective::SCRIPT:
    case EObjective::MSGBOX:
        return IsObjectiveReached(quest.objparam);
    case EObjective::TIMER:
        return now >= quest.endTime;
    case EObjective::USEITEM:
        return quest.IsMultiquestObjective()
                   ? m_MultiUseUses.count(ItemUse(quest.GetObjectiveItem(), quest.multiuse_target)) != 0
                   : IsItemUsed(quest.GetObjectiveItem());
    default:
        return false;
    }
}

void CQuestEngine::CheckQuests()
{
    if (!App().IsGameplayActive())
        return;
    const std::vector<TQuestGuid> inProgress = Snapshot(m_InProgress);
    const u32 now = App().GetGameTime();
    for (const TQuestGuid& guid : inProgress)
    {
        // A script of an earlier quest may have finished this one through a check of its own.
        if (!IsQuestInProgress(guid))
            continue;
        const CQuest* quest = Quests().FindQuest(guid);
        if (quest != nullptr && (IsQuestSatisfied(*quest) || IsObjectiveMet(*quest, now)))
            FinishQuest(guid);
    }

    const std::vector<TQuestGuid> pending = Snapshot(m_Pending);
    for (const TQuestGuid& guid : pending)
        if (!IsQuestStarted(guid))
            StartQuest(guid);

    const TSceneGuid scene = CurrentSceneGuid();
    if (scene.IsNull())
        return;
    const auto group = Quests().GetGroup(scene, false, false);
    if (!group)
        return;
    std::vector<TQuestGuid> sceneQuests;
    for (const auto& entry : group->GetMap())
        sceneQuests.push_back(entry.first);
    for (const TQuestGuid& guid : sceneQuests)
        if (!IsQuestStarted(guid))
            StartQuest(guid);
}

void CQuestEngine::OnSceneVisited(const TSceneGuid& scene)
{
    App().QuestLog() << "Scene visited: " << DescribeScene(scene);
    m_VisitedScenes.insert(scene);
    CheckQuests();
}

void CQuestEngine::OnSceneCompleted(const TSceneGuid& scene)
{
    App().QuestLog() << "Scene/Minigame completed: " << DescribeScene(scene);
    m_CompletedScenes.insert(scene);
    // An open pocket scene is closed 1000 ms later by the application's scheduler here, when it is still
    // the same scene, with the pocket scenes.
    CheckQuests();
}

void CQuestEngine::OnItemFound(const TInventoryItemGuid& item)
{
    App().GetSoundEngine().SoundEvent("object_find");
    App().QuestLog() << "Item found: " << DescribeItem(item);
    m_FoundItems.insert(item);
}

void CQuestEngine::OnItemUsed(const TInventoryItemGuid& item)
{
    App().QuestLog() << "Used: " << DescribeItem(item);
    m_UsedItems.insert(item);
    CheckQuests();
}

void CQuestEngine::OnMultiUseItemUsed(const TInventoryItemGuid& item, const TWidgetGuid& widget)
{
    App().QuestLog() << "Miltiuse Item Used: " << DescribeItem(item) << " at " << DescribeWidget(widget);
    m_MultiUseUses.insert(ItemUse(item, widget));
    CheckQuests();
}

bool CQuestEngine::OnObjectClicked(const TSceneGuid& scene, const TWidgetGuid& widget)
{
    std::string name;
    if (IScene* owner = App().FindSceneByGuid(scene))
        if (const Internal::CWidgetTree* tree = owner->GetWidgetTree())
            if (const IWidget* found = tree->FindWidget(widget))
                name = found->GetId();
    App().QuestLog() << "Object clicked: " << DescribeScene(scene) << " " << DescribeWidget(widget) << ":" << name;

    bool finished = false;
    const std::string widgetText = widget.ToString();
    const std::vector<TQuestGuid> inProgress = Snapshot(m_InProgress);
    for (const TQuestGuid& guid : inProgress)
    {
        const CQuest* quest = Quests().FindQuest(guid);
        if (quest != nullptr && quest->GetObjective() == EObjective::CLICK && quest->objparam == widgetText)
        {
            FinishQuest(guid);
            finished = IsQuestCompleted(guid);
            break;
        }
    }
    CheckQuests();
    return finished;
}

void CQuestEngine::OnScriptObjectiveReached(const std::string& name)
{
    App().QuestLog() << "Script objective reached: " << name;
    m_ScriptObjectives.insert(name);
    CheckQuests();
}

void CQuestEngine::OnSceneLoaded(const TSceneGuid& scene)
{
    const std::vector<TQuestGuid> inProgress = Snapshot(m_InProgress);
    for (const TQuestGuid& guid : inProgress)
    {
        const CQuest* quest = Quests().FindQuest(guid);
        if (quest != nullptr && quest->scene == scene && quest->restart && !IsQuestCompleted(guid))
            StartQuest(guid);
    }
}

std::vector<const CQuest*> CQuestEngine::GetSceneQuests(const TSceneGuid& scene) const
{
    std::vector<const CQuest*> quests;
    for (const auto& entry : Quests().GetAll().GetMap())
    {
        const CQuest* quest = entry.second.get();
        if (quest != nullptr && (quest->scene == scene || quest->endsceneuid == scene))
            quests.push_back(quest);
    }
    std::stable_sort(quests.begin(), quests.end(),
                     [](const CQuest* a, const CQuest* b) { return a->deporder < b->deporder; });
    return quests;
}

bool CQuestEngine::RemoveAfterUse(const TInventoryItemGuid& item) const
{
    const CInventoryItem* record = FindTreeItem(item);
    if (record != nullptr && !record->multiquest)
        return IsItemUsed(item);
    for (const auto& entry : Quests().GetAll().GetMap())
    {
        const CQuest* quest = entry.second.get();
        if (quest != nullptr && quest->GetObjective() == EObjective::USEITEM && quest->IsMultiquestObjective() &&
            quest->GetObjectiveItem() == item && !IsQuestCompleted(quest->uid))
            return false;
    }
    return true;
}

void CQuestEngine::AfterLoad()
{
    const std::vector<TQuestGuid> inProgress = Snapshot(m_InProgress);
    for (const TQuestGuid& guid : inProgress)
    {
        const CQuest* quest = Quests().FindQuest(guid);
        if (quest == nullptr)
            continue;
        if (quest->GetObjective() == EObjective::MSGBOX && IsQuestSatisfied(*quest))
        {
            m_InProgress.erase(guid);
            m_Completed.insert(guid);
        }
        else if (quest->GetObjective() == EObjective::TIMER)
        {
            m_InProgress.erase(guid);
        }
    }
}

void CQuestEngine::RefreshTaskList()
{
    m_TaskTexts.clear();
    for (const TQuestGuid& guid : m_InProgress)
    {
        const CQuest* quest = Quests().FindQuest(guid);
        if (quest == nullptr || !quest->vis || quest->GetTask() == nullptr)
            continue;
        if (!quest->GetTask()->text.empty() || !quest->id.empty())
            m_TaskTexts.push_back(quest->GetTask()->text);
    }
}

template <class Archive> void CQuestEngine::serialize(Archive& archive, unsigned int)
{
    archive& m_Pending;
    archive& m_InProgress;
    archive& m_Completed;
    archive& m_CompletedScenes;
    archive& m_VisitedScenes;
    archive& m_FoundItems;
    archive& m_UsedItems;
    archive& m_ScriptObjectives;
    archive& m_MultiUseUses;
}

ZELL_SAVED_GAME_SERIALIZE(CQuestEngine);
} // namespace Zell::Quest
