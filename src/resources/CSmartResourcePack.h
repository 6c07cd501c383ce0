#pragma once

#include "resources/CFileSystemResourcePack.h"
#include "resources/CResourcePack.h"

namespace Zell::Internal
{
// Loose files under the data root first, then the archive: loose files override packed ones.
class CSmartResourcePack : public IResourcePack
{
  public:
    // Opens the archive at once; a damaged one throws XResourceError.
    CSmartResourcePack(const std::string& dataRoot, const std::string& packFile);

    void Open(const std::string& packFileName) override;
    void GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const override;
    // Without a leading UTF-8 byte-order mark.
    std::string GetResource(const TResourcePath& path) const override;
    bool Exists(const TResourcePath& path) const override;
    bool DirectoryExists(const TResourcePath& path) const override;
    bool ListDirectories(const TResourcePath& path, std::set<std::string>& names) const override;
    bool ListFiles(const TResourcePath& path, std::set<std::string>& names) const override;

    const CFileSystemResourcePack& GetLooseFiles() const { return m_LooseFiles; }
    const CResourcePack& GetArchive() const { return m_Archive; }

  private:
    CFileSystemResourcePack m_LooseFiles;
    CResourcePack m_Archive;
};
} // namespace Zell::Internal
