#pragma once

#include "core/Types.h"

#include <cstddef>

namespace Zell::Internal
{
// DXT kinds read from the pixel format's FourCC.
constexpr s32 DXT_KIND_NONE = 0;
constexpr s32 DXT_KIND_OTHER = 6;

constexpr std::size_t DDS_HEADER_BYTES = 128;
// What the content test reads of a file.
constexpr std::size_t DDS_PROBE_BYTES = 132;
// Larger sides are refused: no driver holds such a texture, and the sizes below stay within 32 bits.
constexpr u32 DDS_MAX_SIDE = 16384;

struct TDdsHeader
{
    u32 width = 0;
    u32 height = 0;
    u32 mipMapCount = 0;
    u32 fourCC = 0;
    s32 dxtKind = DXT_KIND_NONE;
};

// The bytes of one level: rowCount rows of rowBytes each.
struct TDdsLevelLayout
{
    u32 rowBytes = 0;
    u32 rowCount = 0;
    u64 Bytes() const { return static_cast<u64>(rowBytes) * rowCount; }
};

// 0 for a FourCC of 0, 1 to 5 for "DXT1" to "DXT5", 6 for anything else.
s32 GetDxtKind(u32 fourCC);
bool IsDxtKind(s32 dxtKind);
// Bytes of one 4 x 4 block: 8 for DXT1, 16 for DXT2 to DXT5.
u32 GetDxtBlockBytes(s32 dxtKind);

// Fails unless the buffer holds a whole header with the magic "DDS " and the header size 124.
bool ParseDdsHeader(const u8* data, std::size_t size, TDdsHeader& header);

// A mip-map count of 0 or 1 means one level.
u32 GetDdsLevelCount(u32 mipMapCount);
// Block rows of a DXT level (sides up to DDS_MAX_SIDE); a side that is not a multiple of 4 still needs
// its last, partial block.
TDdsLevelLayout GetDdsLevelLayout(s32 dxtKind, u32 width, u32 height);
// The next level's side: half, at least 1.
u32 GetNextDdsLevelSide(u32 side);
// How many of the header's levels, largest first, the data after the header holds whole; the chain is cut
// short at the first level that is not all there.
u32 CountCompleteDdsLevels(const TDdsHeader& header, u64 dataBytes);
} // namespace Zell::Internal
