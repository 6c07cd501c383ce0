/*
 * Fills the table of localised texts from the strings folders and finds texts in it again.
 * LoadStringTables walks the locations, LoadStringFolder reads the files of one folder, and
 * GetText settles at load time which language an entry keeps, so texts already stored do not
 * follow a later change of language. The look-ups hand out pointers into the caller's table, and a
 * look-up by type can add an entry to it.
 */
#include "storage/CIntlString.h"

#include "core/IApplication.h"
#include "resources/CXmlReader.h"
#include "resources/FileHelpers.h"
#include "resources/XXmlError.h"
#include "storage/CLocationFolders.h"
#include "storage/CStorageSet.h"
#include "storage/DataFolders.h"

#include <set>

namespace Zell
{
namespace
{
// Reads every file of one strings folder; a record error stops the folder and keeps what was stored.
void LoadStringFolder(TIntlStringTable& table, const std::string& folder)
{
    // The set sorts the paths, so files are read in a fixed order, which decides the winner among
    // duplicate records.
    std::set<std::string> files;
    if (!Internal::ListFolderFiles(TResourcePath(folder), files))
        return;
    for (const std::string& file : files)
    {
        const CXmlReader reader(TResourcePath(file), "Strings");
        try
        {
            for (pugi::xml_node element = reader.GetRoot().child("String"); element;
                 element = element.next_sibling("String"))
            {
                CIntlString::Model record;
                record.Read(element);
                // Makes the owner's group and the type's entry when they are new; a later record
                // with the same owner and type overwrites both fields.
                TIntlStringEntry& entry = (*GetStringGroup(table, record.uid, true))[record.type];
                entry.text = CIntlString::GetText(record, OS::GetLanguageCode());
                entry.messageType = record.uitype;
            }
        }
        catch (const XXmlError& error)
        {
            Internal::LogResourceLine(file + " load error:\n" + error.what());
            return;
        }
    }
}
} // namespace

// The result refers to a field of the record, so it is valid only as long as the record is.
const std::string& CIntlString::GetText(const Model& record, const std::string& languageCode)
{
    const std::string* chosen = nullptr;
    // "EN" and unknown codes match no branch and leave the choice null, which leads straight to
    // the fallback.
    if (languageCode == "RU")
        chosen = &record.ru;
    else if (languageCode == "DE")
        chosen = &record.de;
    else if (languageCode == "FR")
        chosen = &record.fr;
    else if (languageCode == "ES")
        chosen = &record.es;
    else if (languageCode == "JP")
        chosen = &record.jp;
    if (chosen != nullptr && !chosen->empty())
        return *chosen;
    // With "DE", an empty de and en "Yes", the result is "Yes"; with en empty too it is ru, even
    // if that is empty.
    return record.en.empty() ? record.ru : record.en;
}

bool LoadStringTables(TIntlStringTable& table)
{
    return LoadStringTables(table, Internal::CLocationFolders());
}

bool LoadStringTables(TIntlStringTable& table, const Internal::CLocationFolders& locations)
{
    for (const std::string& location : locations.GetLocations())
    {
        // A location that could not be listed is skipped whole, its own strings folder included.
        const std::set<std::string>* folders = locations.FindFolders(location);
        if (folders == nullptr)
            continue;
        // The location's own texts come first, so a folder inside it can replace them.
        LoadStringFolder(table, location + "/strings");
        for (const std::string& folder : *folders)
            LoadStringFolder(table, folder + "/strings");
    }
    Internal::LogResourceLine("Strings loaded: " + std::to_string(table.size()) + " groups");
    return true;
}

TIntlStringGroup* GetStringGroup(TIntlStringTable& table, const TRecordGuid& owner, bool create)
{
    const auto found = table.find(owner);
    if (found != table.end())
        return &found->second;
    return create ? &table[owner] : nullptr;
}

std::string* FindStringByGuid(TIntlStringTable& table, const TRecordGuid& owner, const std::string& type)
{
    TIntlStringGroup* group = GetStringGroup(table, owner, false);
    // Once the group exists the result is never null, so a missing type looks the same as an empty
    // text.
    return group != nullptr ? &(*group)[type].text : nullptr;
}

std::string* FindStringByGuid(const TRecordGuid& owner, const std::string& type)
{
    return g_Application != nullptr ? FindStringByGuid(g_Application->GetStorages().GetStrings(), owner, type)
                                    : nullptr;
}
} // namespace Zell
