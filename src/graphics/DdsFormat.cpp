/*
 * Checks the fixed header at the start of a DDS file and works out how many bytes each mip level
 * takes. ParseDdsHeader fills in the sides and the DXT kind, the kind gives the block size, and
 * the level functions use both to walk the chain from the largest level down. No state is kept
 * between calls.
 */
#include "graphics/DdsFormat.h"

#include <algorithm>

namespace Zell::Internal
{
namespace
{
// The first character lands in the lowest byte, as in ReadU32, so a tag compares equal to its four
// bytes in file order.
constexpr u32 MakeFourCC(char a, char b, char c, char d)
{
    return static_cast<u32>(static_cast<u8>(a)) | static_cast<u32>(static_cast<u8>(b)) << 8 |
           static_cast<u32>(static_cast<u8>(c)) << 16 | static_cast<u32>(static_cast<u8>(d)) << 24;
}

u32 ReadU32(const u8* data, std::size_t offset)
{
    return static_cast<u32>(data[offset]) | static_cast<u32>(data[offset + 1]) << 8 |
           static_cast<u32>(data[offset + 2]) << 16 | static_cast<u32>(data[offset + 3]) << 24;
}

constexpr u32 DDS_MAGIC = MakeFourCC('D', 'D', 'S', ' ');
constexpr u32 DDS_HEADER_SIZE = 124;

u32 BlocksAcross(u32 side)
{
    // Adding 3 before dividing could wrap for a side near the 32-bit limit; this form cannot. A
    // side of 5 gives 1 + 1 = 2 blocks.
    return side / 4 + (side % 4 != 0 ? 1 : 0);
}
} // namespace

s32 GetDxtKind(u32 fourCC)
{
    if (fourCC == 0)
        return DXT_KIND_NONE;
    for (s32 kind = 1; kind <= 5; ++kind)
        if (fourCC == MakeFourCC('D', 'X', 'T', static_cast<char>('0' + kind)))
            return kind;
    return DXT_KIND_OTHER;
}

bool IsDxtKind(s32 dxtKind)
{
    return dxtKind >= 1 && dxtKind <= 5;
}

u32 GetDxtBlockBytes(s32 dxtKind)
{
    return dxtKind == 1 ? 8 : 16;
}

bool ParseDdsHeader(const u8* data, std::size_t size, TDdsHeader& header)
{
    // The reads below end at byte 88, so this one test covers them all. On failure the caller's
    // header is left untouched.
    if (data == nullptr || size < DDS_HEADER_BYTES)
        return false;
    if (ReadU32(data, 0) != DDS_MAGIC || ReadU32(data, 4) != DDS_HEADER_SIZE)
        return false;
    header.height = ReadU32(data, 12);
    header.width = ReadU32(data, 16);
    header.mipMapCount = ReadU32(data, 28);
    header.fourCC = ReadU32(data, 84);
    header.dxtKind = GetDxtKind(header.fourCC);
    return true;
}

u32 GetDdsLevelCount(u32 mipMapCount)
{
    return mipMapCount > 1 ? mipMapCount : 1;
}

TDdsLevelLayout GetDdsLevelLayout(s32 dxtKind, u32 width, u32 height)
{
    // Only DXT data reaches a texture; every other format has no bytes to copy.
    if (!IsDxtKind(dxtKind))
        return {};
    return {BlocksAcross(width) * GetDxtBlockBytes(dxtKind), BlocksAcross(height)};
}

u32 GetNextDdsLevelSide(u32 side)
{
    return std::max<u32>(1, side / 2);
}

u32 CountCompleteDdsLevels(const TDdsHeader& header, u64 dataBytes)
{
    const u32 levels = GetDdsLevelCount(header.mipMapCount);
    u32 width = std::min(header.width, DDS_MAX_SIDE);
    u32 height = std::min(header.height, DDS_MAX_SIDE);
    u32 complete = 0;
    for (; complete < levels; ++complete)
    {
        const u64 bytes = GetDdsLevelLayout(header.dxtKind, width, height).Bytes();
        // Zero bytes means a kind without DXT data or a side of 0. An 8 x 8 DXT1 picture with
        // three levels needs 32, 8 and 8 bytes, so 40 bytes of data give 2.
        if (bytes == 0 || bytes > dataBytes)
            break;
        dataBytes -= bytes;
        width = GetNextDdsLevelSide(width);
        height = GetNextDdsLevelSide(height);
    }
    return complete;
}
} // namespace Zell::Internal
