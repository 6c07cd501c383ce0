/*
 * Reads a quest record with its two prerequisite lists, then links it to its texts and objective
 * item. Resolve uses fields that Read fills, so Read comes first; the text pointers it keeps point
 * into the string table, which must outlive their use.
 */
#include "storage/CQuest.h"

#include "storage/CItemTreeStorage.h"

namespace Zell::Quest
{
namespace
{
// A missing list element gives no iterations, and the set drops duplicates.
void ReadQuestList(const pugi::xml_node& element, const char* name, CQuest::QuestSet& quests)
{
    for (const pugi::xml_node& data : element.child(name).children("Data"))
        quests.insert(TQuestGuid::FromString(data.child_value()));
}

const TIntlStringEntry* FindEntry(TIntlStringGroup* group, const std::string& type)
{
    // The group adds an empty entry for a type it lacks, as every look-up of a text does.
    return group != nullptr ? &(*group)[type] : nullptr;
}
} // namespace

void CQuest::Read(const pugi::xml_node& element)
{
    MQuest::Read(element);
    ReadQuestList(element, "StartAfter", m_StartAfter);
    ReadQuestList(element, "FinishAfter", m_FinishAfter);
}

void CQuest::Resolve(TIntlStringTable& strings, CItemTreeStorage& items)
{
    // An owner without texts gets no group here, and all three text pointers become null.
    TIntlStringGroup* group = GetStringGroup(strings, RetagGuid<GUID_RECORD>(uid), false);
    m_Task = FindEntry(group, "TASK");
    m_OnStart = FindEntry(group, "ONSTART");
    m_OnFinish = FindEntry(group, "ONFINISH");
    m_ObjectiveItem = TInventoryItemGuid::FromString(objparam);
    // Cleared first, so that resolving again cannot keep an old answer.
    m_MultiquestObjective = false;
    if (GetObjective() == EObjective::USEITEM)
    {
        const CInventoryItem* item = items.FindItem(m_ObjectiveItem);
        m_MultiquestObjective = item != nullptr && item->multiquest;
    }
}
} // namespace Zell::Quest
