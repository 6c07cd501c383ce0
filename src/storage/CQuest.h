#pragma once

#include "core/GuidT.h"
#include "core/Types.h"
#include "generated/MQuest.h"
#include "storage/CIntlString.h"

#include <set>

namespace Zell
{
class CItemTreeStorage;

namespace Quest
{
// The objective kinds of the "obj" field.
enum class EObjective
{
    NONE = 0,
    MG = 1,
    VISIT = 2,
    FINDITEM = 3,
    CLICK = 4,
    SCRIPT = 5,
    TIMER = 6,
    USEITEM = 7,
    MSGBOX = 8,
    YESNO = 9,
};

// One quest of a quest file: the record and what the quest engine reads beside it.
class CQuest : public Generated::MQuest
{
  public:
    using QuestSet = std::set<TQuestGuid>;

    // Reads the record, then the "StartAfter" and "FinishAfter" lists.
    void Read(const pugi::xml_node& element) override;
    // Looks up the quest's texts and its objective item, once the strings and the item tree are loaded.
    void Resolve(TIntlStringTable& strings, CItemTreeStorage& items);

    EObjective GetObjective() const { return static_cast<EObjective>(obj); }
    // The quests that must be completed before this one starts, and before it can finish.
    const QuestSet& GetStartAfter() const { return m_StartAfter; }
    const QuestSet& GetFinishAfter() const { return m_FinishAfter; }
    QuestSet& StartAfter() { return m_StartAfter; }
    QuestSet& FinishAfter() { return m_FinishAfter; }
    // The localised texts of the quest's uid; null when missing.
    const TIntlStringEntry* GetTask() const { return m_Task; }
    const TIntlStringEntry* GetOnStart() const { return m_OnStart; }
    const TIntlStringEntry* GetOnFinish() const { return m_OnFinish; }
    // "objparam" read as an identifier; all zero when it is not one.
    const TInventoryItemGuid& GetObjectiveItem() const { return m_ObjectiveItem; }
    // A use-item objective whose item is used at several targets.
    bool IsMultiquestObjective() const { return m_MultiquestObjective; }

    // Game times of the last start; the end time only for timer quests.
    u32 startTime = 0;
    u32 endTime = 0;

  private:
    QuestSet m_StartAfter;
    QuestSet m_FinishAfter;
    const TIntlStringEntry* m_Task = nullptr;
    const TIntlStringEntry* m_OnStart = nullptr;
    const TIntlStringEntry* m_OnFinish = nullptr;
    TInventoryItemGuid m_ObjectiveItem;
    bool m_MultiquestObjective = false;
};
} // namespace Quest
} // namespace Zell
