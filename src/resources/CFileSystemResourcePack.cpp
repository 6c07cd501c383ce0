#include "resources/CFileSystemResourcePack.h"

#include "resources/FileHelpers.h"

namespace Zell::Internal
{
CFileSystemResourcePack::CFileSystemResourcePack(const std::string& dataRoot) : m_Files(dataRoot) {}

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
    data.reset();
    length = 0;
}

bool CFileSystemResourcePack::Exists(const TResourcePath& path) const
{
    return m_Files.Find(path.GetPath()).has_value();
}

bool CFileSystemResourcePack::DirectoryExists(const TResourcePath& path) const
{
    return Exists(path);
}

template <typename Lister>
bool CFileSystemResourcePack::List(const TResourcePath& path, std::set<std::string>& names, Lister list) const
{
    const std::optional<std::string> folder = m_Files.Find(path.GetPath());
    std::set<std::string> found;
    if (!folder || !list(*folder, found))
        return false;
    const std::string::size_type rootLength = GetDataRoot().size();
    for (const std::string& fullPath : found)
    {
        std::string relative = fullPath.substr(rootLength);
        if (!relative.empty() && relative.front() == '/')
            relative.erase(0, 1);
        names.insert(std::move(relative));
    }
    return true;
}

bool CFileSystemResourcePack::ListDirectories(const TResourcePath& path, std::set<std::string>& names) const
{
    return List(path, names, &OS::ListDirectories);
}

bool CFileSystemResourcePack::ListFiles(const TResourcePath& path, std::set<std::string>& names) const
{
    return List(path, names, &OS::ListFiles);
}
} // namespace Zell::Internal
