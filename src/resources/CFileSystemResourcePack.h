/*
 * Declares a resource pack over a plain folder tree, in which the queries for files, folders and
 * listings share one resolver for the data root.
 */
#pragma once

#include "resources/CLooseFileResolver.h"
#include "resources/CResourcePackBase.h"

namespace Zell::Internal
{
// Loose files under the data root; a file of 0 bytes counts as missing.
class CFileSystemResourcePack : public CResourcePackBase
{
  public:
    explicit CFileSystemResourcePack(const std::string& dataRoot);

    void Open(const std::string& packFileName) override;
    void GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const override;
    bool Exists(const TResourcePath& path) const override;
    bool DirectoryExists(const TResourcePath& path) const override;
    bool ListDirectories(const TResourcePath& path, std::set<std::string>& names) const override;
    bool ListFiles(const TResourcePath& path, std::set<std::string>& names) const override;

    const std::string& GetDataRoot() const { return m_Files.GetRoot(); }

  private:
    bool List(const TResourcePath& path, std::set<std::string>& names, CLooseFileResolver::EEntryKind kind) const;

    // Its cached listings are updated even by the const queries above, so threads that share a
    // pack have to take turns.
    CLooseFileResolver m_Files;
};
} // namespace Zell::Internal
