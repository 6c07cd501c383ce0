#pragma once

#include "resources/CResourcePackBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boost::interprocess
{
class file_mapping;
class mapped_region;
} // namespace boost::interprocess

namespace Zell::Internal
{
// The archive "resources.bin": a directory tree at the end of the file over stored or LZMA entries
// before it. The entries' bytes are read from a read-only mapping of the file.
class CResourcePack : public CResourcePackBase
{
  public:
    struct TFileEntry
    {
        std::string name;
        u32 offset = 0;
        u32 packedLength = 0;
        u32 unpackedLength = 0;
        bool compressed = false;
    };

    struct TDirectoryNode
    {
        std::string name;
        std::map<std::string, std::unique_ptr<TDirectoryNode>> directories;
        std::map<std::string, TFileEntry> files;
        const TDirectoryNode* parent = nullptr;
    };

    // Opens the file; one that does not open leaves the pack empty. A damaged index throws XResourceError.
    explicit CResourcePack(const std::string& fileName);
    ~CResourcePack() override;

    void Open(const std::string& fileName) override;
    void GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const override;
    bool Exists(const TResourcePath& path) const override;
    bool DirectoryExists(const TResourcePath& path) const override;
    bool ListDirectories(const TResourcePath& path, std::set<std::string>& names) const override;
    bool ListFiles(const TResourcePath& path, std::set<std::string>& names) const override;

    const std::string& GetFileName() const { return m_FileName; }

  private:
    // Where a walk down a path ends: the node, and the file in it when one stopped the walk.
    struct TWalkEnd
    {
        const TDirectoryNode* node = nullptr;
        const TFileEntry* file = nullptr;
    };

    std::optional<TWalkEnd> Walk(const std::string& path) const;
    const TFileEntry* FindFile(const std::string& path) const;
    void ReadEntry(const TFileEntry& entry, const std::string& path, TResourceBuffer& data, u32& length) const;
    static std::string GetNodePath(const TDirectoryNode& node);

    std::unique_ptr<TDirectoryNode> m_Root;
    std::string m_FileName;
    std::unique_ptr<boost::interprocess::file_mapping> m_Mapping;
    std::unique_ptr<boost::interprocess::mapped_region> m_View;
    // The data region: bytes 0 to the index offset.
    const u8* m_Data = nullptr;
    u32 m_DataLength = 0;
};
} // namespace Zell::Internal
