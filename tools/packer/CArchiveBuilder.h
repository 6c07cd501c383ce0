#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Zell::Tools
{
enum class EEntryStorage
{
    STORED,
    COMPRESSED,
    COMPRESSED_WITH_END_MARKER,
    // Compressed when that makes the entry smaller, else stored.
    SMALLEST,
};

// Builds an archive "resources.bin": the entries' bytes after the index offset, then the directory
// tree. Names are lower-cased; folders and files come in byte-wise name order, so equal input gives
// equal archives.
class CArchiveBuilder
{
  public:
    CArchiveBuilder();
    ~CArchiveBuilder();

    // Adds a file under a path with "/" or "\" between names; throws std::invalid_argument when the
    // path is empty, a name is longer than 255 bytes or the path is taken.
    void AddFile(const std::string& path, const std::string& bytes, EEntryStorage storage = EEntryStorage::SMALLEST);
    // Adds a folder, empty or not.
    void AddDirectory(const std::string& path);

    std::size_t GetFileCount() const { return m_FileCount; }
    std::size_t GetCompressedCount() const { return m_CompressedCount; }

    // The archive's bytes; throws std::length_error when it would not fit the format's limits.
    std::string Build() const;
    // Writes the archive through a temporary file in the same folder, so that no half-written archive is left.
    void Write(const std::string& fileName) const;

  private:
    struct TEntry
    {
        std::string stored;
        std::uint32_t unpackedLength = 0;
        bool compressed = false;
    };
    struct TDirectory
    {
        std::map<std::string, std::unique_ptr<TDirectory>> directories;
        std::map<std::string, TEntry> files;
    };
    class CWriter;

    TDirectory& GetDirectory(const std::string& path, std::string* fileName);

    std::unique_ptr<TDirectory> m_Root;
    std::size_t m_FileCount = 0;
    std::size_t m_CompressedCount = 0;
};
} // namespace Zell::Tools
