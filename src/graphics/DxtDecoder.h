#pragma once

#include "core/Types.h"

#include <cstddef>

namespace Zell::Internal
{
// Decodes one block into 16 pixels, row by row, as A8R8G8B8 values (0xAARRGGBB).
// DXT2 and DXT4 decode as DXT3 and DXT5: their colours stay premultiplied, as a card samples them.
void DecodeDxtBlock(s32 dxtKind, const u8* block, u32 pixels[16]);

// Decodes a whole level of width x height pixels from its blocks (GetDdsLevelLayout bytes) into rows of
// pitchInPixels values each; the parts of edge blocks outside the level are dropped.
void DecodeDxtLevel(s32 dxtKind, const u8* blocks, u32 width, u32 height, u32* pixels, std::size_t pitchInPixels);
} // namespace Zell::Internal
