/*
 * Serves resources from loose files through CLooseFileResolver, which finds a path on disk
 * whatever the ASCII case of its names. No index is loaded up front: each query asks the resolver
 * at that moment.
 */
#include "resources/CFileSystemResourcePack.h"

#include "resources/FileHelpers.h"

namespace Zell::Internal
{
CFileSystemResourcePack::CFileSystemResourcePack(const std::string& dataRoot) : m_Files(dataRoot) {}

// Nothing to load: the constructor has fixed the root, and the name is ignored.
void CFileSystemResourcePack::Open(const std::string&) {}

void CFileSystemResourcePack::GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const
{
    const std::optional<std::string> file = OS::FindLocalizedFile(m_Files, path.GetPath());
    // A folder of that name is no loose file: the archive may still hold the resource.
    if (file && OS::IsRegularFile(*file))
    {
        OS::LoadFileUtf8(*file, data, length);
        return;
    }
    // Cleared so that a caller reusing its buffer does not take an earlier resource for this one.
    data.reset();
    length = 0;
}

bool CFileSystemResourcePack::Exists(const TResourcePath& path) const
{
    // True for folders as well as files, since the resolver looks names up without regard to kind;
    // DirectoryExists relies on this.
    return m_Files.Find(path.GetPath()).has_value();
}

bool CFileSystemResourcePack::DirectoryExists(const TResourcePath& path) const
{
    return Exists(path);
}

bool CFileSystemResourcePack::List(const TResourcePath& path, std::set<std::string>& names,
                                   CLooseFileResolver::EEntryKind kind) const
{
    std::string folder;
    std::vector<std::string> found;
    if (!m_Files.List(path.GetPath(), kind, folder, found))
        return false;
    // Paths relative to the data root, as the folder is spelled on disk.
    std::string relativeFolder = folder.substr(GetDataRoot().size());
    // With root "/game", the folder "/game/Gfx/ui" leaves "/Gfx/ui" and ends as "Gfx/ui".
    if (!relativeFolder.empty() && relativeFolder.front() == '/')
        relativeFolder.erase(0, 1);
    for (const std::string& name : found)
        names.insert(OS::JoinPath(relativeFolder, name));
    return true;
}

bool CFileSystemResourcePack::ListDirectories(const TResourcePath& path, std::set<std::string>& names) const
{
    return List(path, names, CLooseFileResolver::EEntryKind::FOLDER);
}

bool CFileSystemResourcePack::ListFiles(const TResourcePath& path, std::set<std::string>& names) const
{
    return List(path, names, CLooseFileResolver::EEntryKind::REGULAR_FILE);
}
} // namespace Zell::Internal
