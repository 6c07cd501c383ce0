/*
 * Loads quest files into tables by scene and by identifier. Each file passes through reading,
 * resolving and storing in turn, and a file that fails is logged and skipped without stopping the
 * rest. Strings and items must be loaded first because Resolve looks into both.
 */
#include "storage/CQuestGroupedStorage.h"

#include "core/ApplicationLookup.h"
#include "resources/CXmlReader.h"
#include "resources/XXmlError.h"
#include "storage/DataFolders.h"

namespace Zell::Quest
{
const char* const CQuestGroupedStorage::QUEST_LOCATIONS[4] = {"locations/INTRO", "locations/LONDON", "locations/VENICE",
                                                              "locations/CIRCUS"};

void CQuestGroupedStorage::LoadQuests(TIntlStringTable& strings, CItemTreeStorage& items)
{
    for (const char* location : QUEST_LOCATIONS)
        LoadLocationQuests(location, strings, items);
}

std::size_t CQuestGroupedStorage::LoadLocationQuests(const std::string& location, TIntlStringTable& strings,
                                                     CItemTreeStorage& items)
{
    std::set<std::string> files;
    // The result is not needed: without files the loop does not run and the count stays 0.
    Internal::ListFolderFiles(TResourcePath(location + "/quests"), files);
    std::size_t count = 0;
    for (const std::string& file : files)
    {
        const CXmlReader reader{TResourcePath(file), "Quest"};
        const pugi::xml_node root = reader.GetRoot();
        if (!root)
        {
            LogErrorLine("Bad quest file " + file);
            continue;
        }
        const std::shared_ptr<CQuest> quest = CreateValue();
        try
        {
            quest->Read(root);
        }
        catch (const XXmlError& error)
        {
            QuestLogLine(file + " loading error:\n" + error.what());
            continue;
        }
        quest->Resolve(strings, items);
        // The scene is the group key, so a quest without one is not stored or counted.
        if (quest->scene.IsNull())
            continue;
        Insert(quest->uid, quest);
        // Counts files, not distinct quests: two files with the same uid add 2, while the table of
        // all quests holds one.
        ++count;
    }
    QuestLogLine("Loaded quests for " + location + ": " + std::to_string(count));
    return count;
}

// The storage keeps ownership; the pointer is good only while a shared pointer to the quest
// remains, and replacing the entry may end that.
CQuest* CQuestGroupedStorage::FindQuest(const TQuestGuid& key) const
{
    // Without a copy of the shared pointer: the quest check looks up every quest in progress.
    const auto& quests = GetAll().GetMap();
    const auto found = quests.find(key);
    return found != quests.end() ? found->second.get() : nullptr;
}
} // namespace Zell::Quest
