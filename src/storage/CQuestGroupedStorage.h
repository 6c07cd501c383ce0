#pragma once

#include "core/GuidT.h"
#include "storage/CGroupedStorage.h"
#include "storage/CIntlString.h"
#include "storage/CQuest.h"

#include <memory>
#include <string>

namespace Zell
{
class CItemTreeStorage;

namespace Quest
{
// The quest records by scene and by identifier; it owns them.
class CQuestGroupedStorage : public CGroupedStorage<TSceneGuid, TQuestGuid, std::shared_ptr<CQuest>>
{
  public:
    // The locations whose "quests" folders are read, in this order.
    static const char* const QUEST_LOCATIONS[4];

    // The groups are filled by the quest loader, never on demand.
    bool LoadGroup(const TSceneGuid&) override { return true; }
    virtual std::shared_ptr<CQuest> CreateValue() const { return std::make_shared<CQuest>(); }
    // Stores the quest in the group of its scene.
    virtual void Insert(const TQuestGuid& key, const std::shared_ptr<CQuest>& quest) { Set(quest->scene, key, quest); }

    // Reads the quest files of every quest location; the strings and the item tree must be loaded.
    void LoadQuests(TIntlStringTable& strings, CItemTreeStorage& items);
    // Reads the files of the location's "quests" folder; the number of quests kept.
    std::size_t LoadLocationQuests(const std::string& location, TIntlStringTable& strings, CItemTreeStorage& items);

    // The quest record, null when there is none.
    CQuest* FindQuest(const TQuestGuid& key) const;
};
} // namespace Quest
} // namespace Zell
