/*
 * Puts two packs behind one interface and asks the loose files before the archive. Reads fall back
 * to the archive when the loose result is empty, so an empty loose file does not hide a packed
 * one. Existence checks stop at the first hit, while listings merge the names of both packs into
 * one set.
 */
#include "resources/CSmartResourcePack.h"

namespace Zell::Internal
{
CSmartResourcePack::CSmartResourcePack(const std::string& dataRoot, const std::string& packFile)
    : m_LooseFiles(dataRoot), m_Archive(packFile)
{
}

void CSmartResourcePack::Open(const std::string& packFileName)
{
    m_LooseFiles.Open(packFileName);
    m_Archive.Open(packFileName);
}

void CSmartResourcePack::GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const
{
    // Cleared first, so that the test below never sees a length left by the caller.
    length = 0;
    m_LooseFiles.GetResourceData(path, data, length);
    if (length == 0)
        m_Archive.GetResourceData(path, data, length);
}

std::string CSmartResourcePack::GetResource(const TResourcePath& path) const
{
    std::string text = m_LooseFiles.GetResource(path);
    if (text.empty())
        text = m_Archive.GetResource(path);
    if (text.size() > 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    return text;
}

bool CSmartResourcePack::Exists(const TResourcePath& path) const
{
    return m_LooseFiles.Exists(path) || m_Archive.Exists(path);
}

bool CSmartResourcePack::DirectoryExists(const TResourcePath& path) const
{
    return m_LooseFiles.DirectoryExists(path) || m_Archive.DirectoryExists(path);
}

bool CSmartResourcePack::ListDirectories(const TResourcePath& path, std::set<std::string>& names) const
{
    // Both calls are made before the "or": a short-circuit would drop the archive's names whenever
    // the loose folder exists.
    const bool loose = m_LooseFiles.ListDirectories(path, names);
    const bool packed = m_Archive.ListDirectories(path, names);
    return loose || packed;
}

bool CSmartResourcePack::ListFiles(const TResourcePath& path, std::set<std::string>& names) const
{
    const bool loose = m_LooseFiles.ListFiles(path, names);
    const bool packed = m_Archive.ListFiles(path, names);
    return loose || packed;
}
} // namespace Zell::Internal
