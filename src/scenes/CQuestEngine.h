#pragma once

#include "core/GuidT.h"
#include "core/Types.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace boost::serialization
{
class access;
}

namespace Zell
{
class CSavedGame;

namespace Quest
{
class CQuest;

// The player's progress through the quests, kept in the saved game: nine sets of what was started,
// done, visited, found and used. It starts the quests of the current scene, finishes those whose
// objectives hold, and writes each step to the quest log. Nothing starts or finishes while the
// application does not allow gameplay.
class CQuestEngine
{
  public:
    using ItemUse = std::pair<TInventoryItemGuid, TWidgetGuid>;

    explicit CQuestEngine(CSavedGame& owner) : m_Owner(owner) {}
    CQuestEngine(const CQuestEngine&) = delete;
    CQuestEngine& operator=(const CQuestEngine&) = delete;

    // In progress or completed.
    bool IsQuestStarted(const TQuestGuid& quest) const;
    bool IsQuestInProgress(const TQuestGuid& quest) const { return m_InProgress.count(quest) != 0; }
    bool IsQuestPending(const TQuestGuid& quest) const { return m_Pending.count(quest) != 0; }
    bool IsQuestCompleted(const TQuestGuid& quest) const { return m_Completed.count(quest) != 0; }
    bool IsSceneCompleted(const TSceneGuid& scene) const { return m_CompletedScenes.count(scene) != 0; }
    bool IsSceneVisited(const TSceneGuid& scene) const { return m_VisitedScenes.count(scene) != 0; }
    bool IsItemFound(const TInventoryItemGuid& item) const { return m_FoundItems.count(item) != 0; }
    bool IsItemUsed(const TInventoryItemGuid& item) const { return m_UsedItems.count(item) != 0; }
    bool IsObjectiveReached(const std::string& name) const { return m_ScriptObjectives.count(name) != 0; }

    void StartQuest(const TQuestGuid& quest);
    void FinishQuest(const TQuestGuid& quest);
    // True when the quest waits for other quests to finish and all of them are completed.
    bool IsQuestSatisfied(const CQuest& quest) const;
    // Finishes the quests in progress whose objectives hold, then starts the pending quests and those
    // of the current scene.
    void CheckQuests();

    void OnSceneVisited(const TSceneGuid& scene);
    void OnSceneCompleted(const TSceneGuid& scene);
    // Checks nothing at once: the next timed check catches it.
    void OnItemFound(const TInventoryItemGuid& item);
    void OnItemUsed(const TInventoryItemGuid& item);
    void OnMultiUseItemUsed(const TInventoryItemGuid& item, const TWidgetGuid& widget);
    // True when a click quest of the widget was finished.
    bool OnObjectClicked(const TSceneGuid& scene, const TWidgetGuid& widget);
    void OnScriptObjectiveReached(const std::string& name);
    // Starts again the restart quests of the scene that are in progress.
    void OnSceneLoaded(const TSceneGuid& scene);

    // The quests of the scene (by "scene" or "endsceneuid") in "deporder", equal orders by identifier.
    std::vector<const CQuest*> GetSceneQuests(const TSceneGuid& scene) const;
    // Whether a used item leaves the inventory.
    bool RemoveAfterUse(const TInventoryItemGuid& item) const;
    // Repairs what a read saved game cannot hold: message-box quests whose quests are done are
    // completed, and timer quests start again with a fresh timer.
    void AfterLoad();
    // The task texts of the quests in progress, for the task list.
    void RefreshTaskList();
    const std::vector<std::string>& GetTaskTexts() const { return m_TaskTexts; }

    // Readable names of the quest log: a kind word, "=" and the upper half of the first word in hex.
    static std::string DescribeQuest(const TQuestGuid& quest);
    static std::string DescribeScene(const TSceneGuid& scene);
    static std::string DescribeItem(const TInventoryItemGuid& item);
    static std::string DescribeWidget(const TWidgetGuid& widget);

    const std::set<TQuestGuid>& GetPending() const { return m_Pending; }
    const std::set<TQuestGuid>& GetInProgress() const { return m_InProgress; }
    const std::set<TQuestGuid>& GetCompleted() const { return m_Completed; }
    const std::set<TSceneGuid>& GetCompletedScenes() const { return m_CompletedScenes; }
    const std::set<TSceneGuid>& GetVisitedScenes() const { return m_VisitedScenes; }
    const std::set<TInventoryItemGuid>& GetFoundItems() const { return m_FoundItems; }
    const std::set<TInventoryItemGuid>& GetUsedItems() const { return m_UsedItems; }
    const std::set<std::string>& GetScriptObjectives() const { return m_ScriptObjectives; }
    const std::set<ItemUse>& GetMultiUseUses() const { return m_MultiUseUses; }

  private:
    friend class boost::serialization::access;
    template <class Archive> void serialize(Archive& archive, unsigned int version);

    // The objective of a quest in progress holds at that game time.
    bool IsObjectiveMet(const CQuest& quest, u32 now) const;
    void RunStartActions(CQuest& quest);
    void RunCompletionActions(const CQuest& quest);
    // The open pocket scene's identifier, else the main scene's; null when neither is open.
    static TSceneGuid CurrentSceneGuid();

    CSavedGame& m_Owner;
    std::set<TQuestGuid> m_Pending;
    std::set<TQuestGuid> m_InProgress;
    std::set<TQuestGuid> m_Completed;
    std::set<TSceneGuid> m_CompletedScenes;
    std::set<TSceneGuid> m_VisitedScenes;
    std::set<TInventoryItemGuid> m_FoundItems;
    std::set<TInventoryItemGuid> m_UsedItems;
    std::set<std::string> m_ScriptObjectives;
    std::set<ItemUse> m_MultiUseUses;
    std::vector<std::string> m_TaskTexts;
};
} // namespace Quest
} // namespace Zell
