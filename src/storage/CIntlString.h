#pragma once

#include "core/GuidT.h"
#include "generated/MIntlString.h"
#include "resources/TPooledMap.h"

#include <string>

namespace Zell
{
// One localised text as the game shows it.
struct TIntlStringEntry
{
    std::string text;
    // The record's "uitype": none 0, ok 1, yesno 2, balloon 3, top 4.
    s32 messageType = 0;
};

// An owner's texts by text type ("TITLE", "TASK", ...).
using TIntlStringGroup = TPooledMap<std::string, TIntlStringEntry>;
// Every owner's texts, filled once at start from the "strings" folders.
using TIntlStringTable = TPooledMap<TRecordGuid, TIntlStringGroup>;

class CIntlString
{
  public:
    // One "String" element of a strings file.
    class Model : public Generated::MIntlString
    {
    };

    // The record's text for "EN", "RU", "DE", "FR", "ES" or "JP": that language's text, else the English
    // one, else the Russian one; "EN" falls back to Russian only.
    static const std::string& GetText(const Model& record, const std::string& languageCode);
};

namespace Internal
{
class CLocationFolders;
}

// Reads the "strings" folder of every location and of every folder inside a location; returns true.
bool LoadStringTables(TIntlStringTable& table);
// The same for location folders already listed.
bool LoadStringTables(TIntlStringTable& table, const Internal::CLocationFolders& locations);
// The owner's group; when it has none, a new empty one if create is set, else null.
TIntlStringGroup* GetStringGroup(TIntlStringTable& table, const TRecordGuid& owner, bool create);
// The text of that type in the owner's group, added empty when the owner lacks it; null for an owner without
// a group.
std::string* FindStringByGuid(TIntlStringTable& table, const TRecordGuid& owner, const std::string& type);
// The same in the application's string table; owners are identifiers of any kind.
std::string* FindStringByGuid(const TRecordGuid& owner, const std::string& type);
template <typename Tag> std::string* FindStringByGuid(const GuidT<Tag>& owner, const std::string& type)
{
    return FindStringByGuid(RetagGuid<GUID_RECORD>(owner), type);
}
} // namespace Zell
