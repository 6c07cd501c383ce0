/*
 * Builds an archive in memory from named files and folders and writes it to disk. Paths are split
 * and lower-cased into a tree of directories; each file is compressed, if asked for, as it is
 * added. Build then walks the tree twice, first for the file data and then for the index, which
 * refers back to the data by offset. The result starts with four bytes that say where the index
 * begins. Errors in names, sizes or output are thrown as exceptions.
 */
#include "packer/CArchiveBuilder.h"

#include "packer/LzmaEncoding.h"

#include <boost/filesystem.hpp>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Zell::Tools
{
namespace
{
// Stored LZMA data keeps this header, but the packed length in the index does not count it.
constexpr std::size_t LZMA_HEADER_SIZE = 13;
// The index stores a name's length in one byte.
constexpr std::size_t MAX_NAME_LENGTH = 255;
// The index stores the number of folders and of files in two bytes each.
constexpr std::size_t MAX_CHILDREN = 65535;

// Changes A to Z only; other bytes, such as those of UTF-8 letters, pass through unchanged and do
// not depend on the locale.
std::string ToLowerAscii(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Accepts both slashes and drops empty parts, so "Data//Maps\A.TXT" gives data, maps, a.txt. An
// empty path or a lone slash gives no names, which stands for the root.
std::vector<std::string> SplitNames(const std::string& path)
{
    std::vector<std::string> names(1);
    for (const char c : path)
    {
        if (c != '/' && c != '\\')
            names.back() += c;
        else if (!names.back().empty())
            names.emplace_back();
    }
    if (names.back().empty())
        names.pop_back();
    for (std::string& name : names)
    {
        if (name.size() > MAX_NAME_LENGTH)
            throw std::invalid_argument("name longer than 255 bytes: " + name);
        name = ToLowerAscii(name);
    }
    return names;
}

// Lowest byte first: 0x1234 in 2 bytes becomes 34 12. Higher bytes are cut off silently, so
// callers must check the range before the result is used.
void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}
} // namespace

// Lays out the data region depth first, then the directory tree in the same order.
class CArchiveBuilder::CWriter
{
  public:
    std::string Write(const TDirectory& root)
    {
        // Holds the place of the index offset, which is known only after the data is laid out.
        // File offsets count from the start of the archive, so the first data lies at 4.
        m_Out.assign(4, '\0');
        WriteData(root);
        const std::size_t indexOffset = m_Out.size();
        WriteNode(root, std::string());
        // Each offset is below the total size, so this one check covers them all; any that were
        // cut short are thrown away with the output.
        if (m_Out.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("the archive would be larger than 4 GB");
        std::string offset;
        AppendLittleEndian(offset, indexOffset, 4);
        m_Out.replace(0, 4, offset);
        // Moves the buffer out, and the offsets are used up as well, so a writer serves for one
        // archive.
        return std::move(m_Out);
    }

  private:
    // Must visit folders before files, just as WriteNode does, because offsets are matched by
    // position and not by name. With a folder holding x beside a file b, both walks meet x and
    // then b.
    void WriteData(const TDirectory& directory)
    {
        for (const auto& child : directory.directories)
            WriteData(*child.second);
        for (const auto& file : directory.files)
        {
            m_Offsets.push_back(m_Out.size());
            m_Out += file.second.stored;
        }
    }

    void WriteNode(const TDirectory& directory, const std::string& name)
    {
        if (directory.directories.size() > MAX_CHILDREN || directory.files.size() > MAX_CHILDREN)
            throw std::length_error("a folder holds more than 65535 folders or files: " + name);
        WriteName(name);
        AppendLittleEndian(m_Out, directory.directories.size(), 2);
        AppendLittleEndian(m_Out, directory.files.size(), 2);
        for (const auto& child : directory.directories)
            WriteNode(*child.second, child.first);
        for (const auto& file : directory.files)
        {
            const TEntry& entry = file.second;
            WriteName(file.first);
            AppendLittleEndian(m_Out, m_Offsets.at(m_NextOffset++), 4);
            // A compressed entry of 113 stored bytes is listed as 113 - 13 = 100. A raw one lists
            // its plain length twice.
            AppendLittleEndian(m_Out, entry.compressed ? entry.stored.size() - LZMA_HEADER_SIZE : entry.unpackedLength,
                               4);
            AppendLittleEndian(m_Out, entry.unpackedLength, 4);
            m_Out += static_cast<char>(entry.compressed ? 1 : 0);
        }
    }

    void WriteName(const std::string& name)
    {
        m_Out += static_cast<char>(name.size());
        m_Out += name;
    }

    std::string m_Out;
    std::vector<std::size_t> m_Offsets;
    std::size_t m_NextOffset = 0;
};

CArchiveBuilder::CArchiveBuilder() : m_Root(std::make_unique<TDirectory>()) {}

CArchiveBuilder::~CArchiveBuilder() = default;

// Walks from the root and creates missing folders. With fileName given, the last name is split off
// for the caller and is not made into a folder; with null, the whole path is folders.
CArchiveBuilder::TDirectory& CArchiveBuilder::GetDirectory(const std::string& path, std::string* fileName)
{
    std::vector<std::string> names = SplitNames(path);
    if (fileName != nullptr)
    {
        if (names.empty())
            throw std::invalid_argument("a file needs a name: \"" + path + "\"");
        *fileName = names.back();
        names.pop_back();
    }
    TDirectory* directory = m_Root.get();
    for (const std::string& name : names)
    {
        if (directory->files.count(name) != 0)
            throw std::invalid_argument("a folder and a file share the name " + name + " in " + path);
        // Indexing the map adds an empty slot for a new name, which is filled at once so that no
        // null child stays in the tree.
        std::unique_ptr<TDirectory>& child = directory->directories[name];
        if (!child)
            child = std::make_unique<TDirectory>();
        directory = child.get();
    }
    return *directory;
}

void CArchiveBuilder::AddFile(const std::string& path, const std::string& bytes, EEntryStorage storage)
{
    // Checked before the length is narrowed to 32 bits below.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a file larger than 4 GB: " + path);
    std::string name;
    TDirectory& directory = GetDirectory(path, &name);
    // Names are already lower-cased, so "A.txt" and "a.txt" collide here.
    if (directory.files.count(name) != 0 || directory.directories.count(name) != 0)
        throw std::invalid_argument("two sources for one archive name: " + path);

    TEntry entry;
    entry.unpackedLength = static_cast<std::uint32_t>(bytes.size());
    if (storage != EEntryStorage::STORED && !(storage == EEntryStorage::SMALLEST && bytes.empty()))
    {
        entry.stored = CompressLzma(bytes, storage == EEntryStorage::COMPRESSED_WITH_END_MARKER);
        // SMALLEST keeps the compressed form only when it is strictly shorter, header included;
        // 100 bytes that pack to 100 stay raw. The other compressing modes keep it regardless.
        entry.compressed = storage != EEntryStorage::SMALLEST || entry.stored.size() < bytes.size();
    }
    if (!entry.compressed)
        entry.stored = bytes;
    m_CompressedCount += entry.compressed ? 1 : 0;
    ++m_FileCount;
    directory.files.emplace(name, std::move(entry));
}

// Lets an empty folder appear in the archive. One that already exists is left as it is.
void CArchiveBuilder::AddDirectory(const std::string& path)
{
    GetDirectory(path, nullptr);
}

std::string CArchiveBuilder::Build() const
{
    // A new writer for each call leaves the builder unchanged, so more files can be added and the
    // archive built again.
    return CWriter().Write(*m_Root);
}

void CArchiveBuilder::Write(const std::string& fileName) const
{
    const std::string bytes = Build();
    const std::string partial = fileName + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, so that an error in flushing the last bytes is also seen.
        out.close();
        if (!out)
        {
            boost::system::error_code ignored;
            // A failed removal is ignored so that the write error is the one reported.
            boost::filesystem::remove(partial, ignored);
            throw std::runtime_error("cannot write " + partial);
        }
    }
    // The final name is touched only after the whole archive has been written, so a failed write
    // leaves an earlier archive in place.
    boost::filesystem::rename(partial, fileName);
}
} // namespace Zell::Tools
