/*
 * Loads the item texture records of each location through the base class's LoadTextureFile, which
 * also keeps the path index up to date.
 */
#include "storage/CItemTextureStorage.h"

#include "storage/CLocationFolders.h"
#include "storage/DataFolders.h"

namespace Zell
{
bool CItemTextureStorage::Load(const TResourcePath&)
{
    return Load(Internal::CLocationFolders().GetLocations());
}

bool CItemTextureStorage::Load(const std::set<std::string>& locations)
{
    Internal::LogResourceLine("Loading item texture definitions");
    // A location without the file counts as success; a data error ends the loop, so later
    // locations stay unread.
    for (const std::string& location : locations)
        if (!LoadTextureFile(location + "/items/tex", "ItemTextures"))
            return false;
    Internal::LogResourceLine("XML: Loaded " + std::to_string(GetCount()) + " texture definitions\n");
    return true;
}

std::shared_ptr<CTextureInfo> CItemTextureStorage::FindByFile(const TResourcePath& path) const
{
    // GetFullPath builds a lower-case string for each record, so the given path must be in lower
    // case to match.
    for (const auto& entry : GetMap())
        if (entry.second && entry.second->GetFullPath() == path.GetPath())
            return entry.second;
    return nullptr;
}
} // namespace Zell
