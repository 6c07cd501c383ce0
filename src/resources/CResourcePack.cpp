/*
 * Reads a pack file: a four-byte little-endian index offset, the stored data, then the index. Open
 * parses the whole index into a tree of nodes and maps the bytes before it into memory. Lookups go
 * through Walk; GetResourceData then has ReadEntry copy or unpack the entry from the mapping into
 * the caller's buffer. A damaged index throws XResourceError, while a missing or damaged entry is
 * logged and gives length 0. Entry pointers point into the tree and end when Open replaces it.
 */
#include "resources/CResourcePack.h"

#include "core/StringUtils.h"
#include "resources/FileHelpers.h"
#include "resources/ResourceLog.h"
#include "resources/XResourceError.h"

#include <boost/interprocess/file_mapping.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <lzma/LzmaDec.h>
#include <new>

namespace Zell::Internal
{
namespace
{
namespace ipc = boost::interprocess;

// Five bytes of LZMA properties, then the eight bytes of the stand-alone format's size.
constexpr u64 LZMA_HEADER_SIZE = 13;
// Real data trees are a few levels deep; a deeper one is damaged and would only exhaust the stack.
constexpr unsigned MAX_DIRECTORY_DEPTH = 256;
// The most bytes an LZMA stream can unpack to per stream byte. A range-coder choice costs at least
// 0.022 bits (probabilities stop at 2017/2048), and the cheapest way to produce bytes, a repeat of the
// last match at the longest length (273), takes 14 choices: about 7,100 to one at best.
constexpr u64 MAX_LZMA_RATIO = 8192;
// No resource of the game comes near this; a larger size announced by a compressed entry is damage.
constexpr u64 MAX_UNPACKED_SIZE = 256u << 20;

void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}

// ReadEntry takes null as success, so SZ_OK has to fall to the default.
const char* LzmaErrorText(SRes result)
{
    switch (result)
    {
    case SZ_ERROR_DATA:
        return "LZMA SZ_ERROR_DATA ";
    case SZ_ERROR_MEM:
        return "LZMA SZ_ERROR_MEM";
    case SZ_ERROR_UNSUPPORTED:
        return "LZMA SZ_ERROR_UNSUPPORTED";
    case SZ_ERROR_INPUT_EOF:
        return "LZMA SZ_ERROR_INPUT_EOF";
    default:
        return nullptr;
    }
}

// Reads the little-endian directory tree; every read is checked against the end of the file.
class CIndexReader
{
  public:
    explicit CIndexReader(std::istream& in) : m_In(in) {}

    // Reads depth first: the name, both counts, the directories with all they contain, then the
    // files. The root has depth 0, so 256 levels below it pass and the next one throws. Parent
    // pointers stay valid because a node keeps its heap address when its owner moves into the map.
    std::unique_ptr<CResourcePack::TDirectoryNode> ReadNode(const CResourcePack::TDirectoryNode* parent, unsigned depth)
    {
        if (depth > MAX_DIRECTORY_DEPTH)
            throw XResourceError("Broken file: directories nested too deep");
        auto node = std::make_unique<CResourcePack::TDirectoryNode>();
        node->parent = parent;
        node->name = ReadName();
        const u16 directoryCount = ReadU16();
        const u16 fileCount = ReadU16();
        for (u32 i = 0; i < directoryCount; ++i)
        {
            std::unique_ptr<CResourcePack::TDirectoryNode> child = ReadNode(node.get(), depth + 1);
            // Copied first, as the child is given away in the same call. A repeated name replaces
            // the earlier directory.
            const std::string name = child->name;
            node->directories.insert_or_assign(name, std::move(child));
        }
        for (u32 i = 0; i < fileCount; ++i)
        {
            CResourcePack::TFileEntry entry;
            // After the name come 13 bytes: offset, packed length and unpacked length of four
            // each, then the compression flag. With its length byte, "a.ogg" takes 1 + 5 + 13 = 19
            // bytes.
            entry.name = ReadName();
            entry.offset = ReadU32();
            entry.packedLength = ReadU32();
            entry.unpackedLength = ReadU32();
            entry.compressed = ReadBytes(1)[0] != 0;
            const std::string name = entry.name;
            node->files.insert_or_assign(name, std::move(entry));
        }
        return node;
    }

  private:
    std::string ReadBytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        m_In.read(bytes.data(), static_cast<std::streamsize>(count));
        if (static_cast<std::size_t>(m_In.gcount()) != count)
            throw XResourceError("Broken file: index truncated");
        return bytes;
    }

    // One length byte, then that many characters. The cast keeps a length of 200 from turning
    // negative where char is signed.
    std::string ReadName() { return ReadBytes(static_cast<u8>(ReadBytes(1)[0])); }

    u16 ReadU16()
    {
        const std::string b = ReadBytes(2);
        return static_cast<u16>(static_cast<u8>(b[0]) | static_cast<u8>(b[1]) << 8);
    }

    u32 ReadU32()
    {
        const std::string b = ReadBytes(4);
        u32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<u8>(b[static_cast<std::size_t>(i)]);
        return value;
    }

    std::istream& m_In;
};

// Runs of "/" and "\" count as one; a leading or trailing one gives an empty first or last name.
std::vector<std::string> SplitComponents(const std::string& path)
{
    // Starts with one empty name, so that back() has something to append to; an empty path gives
    // just that name.
    std::vector<std::string> components(1);
    bool afterSeparator = false;
    for (const char c : path)
    {
        const bool separator = c == '/' || c == '\\';
        if (separator && !afterSeparator)
            components.emplace_back();
        else if (!separator)
            components.back() += c;
        afterSeparator = separator;
    }
    return components;
}
} // namespace

CResourcePack::CResourcePack(const std::string& fileName) : m_Root(std::make_unique<TDirectoryNode>())
{
    Open(fileName);
}

CResourcePack::~CResourcePack() = default;

void CResourcePack::Open(const std::string& fileName)
{
    m_FileName = fileName;
    std::ifstream file;
    OS::OpenInputFile(fileName, file);
    if (!file.is_open())
    {
        // A file that cannot be opened makes the pack empty instead of throwing. The root must not
        // be null, because Walk starts from it without a check.
        m_Root = std::make_unique<TDirectoryNode>();
        m_View.reset();
        m_Mapping.reset();
        m_Data = nullptr;
        m_DataLength = 0;
        return;
    }
    file.seekg(0, std::ios::end);
    const auto fileSize = static_cast<u64>(file.tellg());
    file.seekg(0);

    // A file too short to hold the index offset is as broken as one whose offset is 0.
    CIndexReader reader(file);
    u8 offsetBytes[4] = {};
    file.read(reinterpret_cast<char*>(offsetBytes), 4);
    const u32 indexOffset = file.gcount() != 4
                                ? 0
                                : static_cast<u32>(offsetBytes[0] | offsetBytes[1] << 8 | offsetBytes[2] << 16 |
                                                   static_cast<u32>(offsetBytes[3]) << 24);
    if (indexOffset == 0)
        throw XResourceError("Broken file");
    if (indexOffset < 4)
        throw XResourceError("Broken file: index offset inside the header");
    if (indexOffset > fileSize)
        throw XResourceError("Broken file: index offset past the end");
    file.seekg(indexOffset);
    std::unique_ptr<TDirectoryNode> root = reader.ReadNode(nullptr, 0);

    auto mapping = std::make_unique<ipc::file_mapping>(fileName.c_str(), ipc::read_only);
    // Covers the header and the data but not the index, which is already in the tree. The offset
    // is at least 4 here; a size of 0 would map the whole file.
    auto view = std::make_unique<ipc::mapped_region>(*mapping, ipc::read_only, 0, indexOffset);
    // Replaced only now that parsing and mapping have succeeded: a throw above leaves the earlier
    // tree and data in use, though m_FileName already holds the new name.
    m_Root = std::move(root);
    m_Mapping = std::move(mapping);
    m_View = std::move(view);
    m_Data = static_cast<const u8*>(m_View->get_address());
    m_DataLength = indexOffset;
}

// "Data\Sounds//A.ogg" becomes data, sounds and a.ogg: the leading data is skipped, sounds moves
// to that node and a.ogg sets the file. A directory wins over a file of the same name, names after
// a file are not looked at, and a name found in neither map gives nullopt.
std::optional<CResourcePack::TWalkEnd> CResourcePack::Walk(const std::string& path) const
{
    std::vector<std::string> components = SplitComponents(ToLowerAscii(path));
    auto component = components.begin();
    if (*component == "data")
        ++component;
    TWalkEnd end{m_Root.get(), nullptr};
    for (; component != components.end(); ++component)
    {
        const auto directory = end.node->directories.find(*component);
        if (directory != end.node->directories.end())
        {
            end.node = directory->second.get();
            continue;
        }
        const auto file = end.node->files.find(*component);
        if (file == end.node->files.end())
            return std::nullopt;
        end.file = &file->second;
        break;
    }
    return end;
}

const CResourcePack::TFileEntry* CResourcePack::FindFile(const std::string& path) const
{
    const std::optional<TWalkEnd> end = Walk(path);
    return end ? end->file : nullptr;
}

void CResourcePack::GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const
{
    data.reset();
    length = 0;
    const TFileEntry* entry = FindFile(path.GetPath());
    if (entry == nullptr)
    {
        LogResourceError("ResPack: File entry not found - " + path.GetPath());
        return;
    }
    ReadEntry(*entry, path.GetPath(), data, length);
}

// Expects data and length cleared, as GetResourceData does, because the early refusals return
// without touching them.
void CResourcePack::ReadEntry(const TFileEntry& entry, const std::string& path, TResourceBuffer& data,
                              u32& length) const
{
    // packedLength leaves out the 13 header bytes: an entry at offset 4 with 100 packed bytes ends
    // at 4 + 13 + 100 = 117. The 64-bit sum cannot wrap for the index's 32-bit values.
    const u64 storedSize = entry.compressed ? LZMA_HEADER_SIZE + entry.packedLength : entry.unpackedLength;
    if (entry.offset < 4 || entry.offset + storedSize > m_DataLength)
    {
        LogResourceError("ResPack: Entry outside the data region - " + path);
        return;
    }
    // A damaged size must not become a huge allocation before the decoder finds the damage.
    if (entry.compressed &&
        (entry.unpackedLength > MAX_UNPACKED_SIZE || entry.unpackedLength > entry.packedLength * MAX_LZMA_RATIO))
    {
        // With 100 packed bytes the ratio allows 819,200 unpacked ones; an entry announcing more
        // ends here.
        LogResourceError("ResPack: Implausible unpacked size - " + path);
        return;
    }
    // One byte more than announced, for the closing 0, so even an empty entry gets a buffer.
    data.reset(new (std::nothrow) u8[static_cast<std::size_t>(entry.unpackedLength) + 1]);
    if (!data)
    {
        LogResourceError("ResPack: Out of memory - " + path);
        return;
    }
    data[entry.unpackedLength] = 0;
    length = entry.unpackedLength;
    const u8* source = m_Data + entry.offset;
    if (!entry.compressed)
    {
        std::memcpy(data.get(), source, entry.unpackedLength);
        return;
    }

    // Both sizes go in as limits and come back as the counts used. The eight-byte size in the
    // header is skipped, since the index gives the length, and LZMA_FINISH_ANY lets decoding end
    // at a full buffer without an end marker.
    SizeT produced = entry.unpackedLength;
    SizeT consumed = entry.packedLength;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    ISzAlloc heap = {&LzmaAlloc, &LzmaFree};
    const SRes result = LzmaDecode(data.get(), &produced, source + LZMA_HEADER_SIZE, &consumed, source, LZMA_PROPS_SIZE,
                                   LZMA_FINISH_ANY, &status, &heap);
    if (const char* error = LzmaErrorText(result))
    {
        LogResourceError(error + path);
        // Partial output is dropped: the buffer stays, but the caller sees length 0.
        produced = 0;
    }
    // A 0 also right after the bytes produced, fewer than announced after an error or an early end marker.
    length = static_cast<u32>(produced);
    data[length] = 0;
}

bool CResourcePack::Exists(const TResourcePath& path) const
{
    return FindFile(path.GetPath()) != nullptr;
}

bool CResourcePack::DirectoryExists(const TResourcePath& path) const
{
    return Walk(path.GetPath()).has_value();
}

bool CResourcePack::ListDirectories(const TResourcePath& path, std::set<std::string>& names) const
{
    const std::optional<TWalkEnd> end = Walk(path.GetPath());
    if (!end)
        return false;
    // Adds to the set without clearing it. A path ending at a file lists the directory that holds
    // the file.
    for (const auto& directory : end->node->directories)
        names.insert(GetNodePath(*directory.second));
    return true;
}

bool CResourcePack::ListFiles(const TResourcePath& path, std::set<std::string>& names) const
{
    const std::optional<TWalkEnd> end = Walk(path.GetPath());
    if (!end)
        return false;
    const std::string folder = GetNodePath(*end->node);
    for (const auto& file : end->node->files)
        names.insert(folder + "/" + file.first);
    return true;
}

std::string CResourcePack::GetNodePath(const TDirectoryNode& node)
{
    // Climbs towards the root, then joins the names in reverse: ui inside gfx collects ui, gfx and
    // gives "gfx/ui". The root's own name is left out, so the root gives an empty path.
    std::vector<const std::string*> names;
    for (const TDirectoryNode* at = &node; at->parent != nullptr; at = at->parent)
        names.push_back(&at->name);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        if (name != names.rbegin())
            path += '/';
        path += **name;
    }
    return path;
}
} // namespace Zell::Internal
