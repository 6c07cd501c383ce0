/*
 * Lists the locations and their inner folders in the constructor and answers later questions from
 * those lists.
 */
#include "storage/CLocationFolders.h"

#include "storage/DataFolders.h"

namespace Zell::Internal
{
CLocationFolders::CLocationFolders()
{
    ListFolders(TResourcePath("locations"), m_Locations);
    for (const std::string& location : m_Locations)
    {
        std::set<std::string> folders;
        // A failed listing stores no entry, which lets FindFolders tell it from a location with no
        // folders.
        if (ListFolders(TResourcePath(location), folders))
            m_Folders.emplace(location, std::move(folders));
    }
}

const std::set<std::string>* CLocationFolders::FindFolders(const std::string& location) const
{
    const auto found = m_Folders.find(location);
    return found != m_Folders.end() ? &found->second : nullptr;
}
} // namespace Zell::Internal
