/*
 * Turns DXT blocks into plain 32-bit pixels on the processor. DecodeDxtLevel walks the blocks in
 * storage order, has DecodeDxtBlock decode each into a 16-pixel scratch array, and copies the part
 * inside the level to its place. Within a block, colours come before alpha, because the colour
 * step writes whole pixels and the alpha step then replaces just their top byte. The caller must
 * supply buffers large enough for the level.
 */
#include "graphics/DxtDecoder.h"

#include "graphics/DdsFormat.h"

#include <algorithm>

namespace Zell::Internal
{
namespace
{
u32 ReadU16(const u8* data)
{
    return static_cast<u32>(data[0]) | static_cast<u32>(data[1]) << 8;
}

struct TRgb
{
    u32 r;
    u32 g;
    u32 b;
};

TRgb Expand565(u32 colour)
{
    const u32 r = (colour >> 11) & 0x1F;
    const u32 g = (colour >> 5) & 0x3F;
    const u32 b = colour & 0x1F;
    // The top bits are repeated at the bottom so that full intensity reaches 255: a five-bit 31
    // gives 248 | 7 = 255, where the shift alone would stop at 248.
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

u32 Pack(u32 alpha, const TRgb& c)
{
    return alpha << 24 | c.r << 16 | c.g << 8 | c.b;
}

TRgb Mix(const TRgb& a, const TRgb& b, u32 weightA, u32 weightB)
{
    const u32 sum = weightA + weightB;
    return {(a.r * weightA + b.r * weightB) / sum, (a.g * weightA + b.g * weightB) / sum,
            (a.b * weightA + b.b * weightB) / sum};
}

// The colour half of a block. Only DXT1 knows the three-colour mode with a transparent fourth entry.
void DecodeColours(const u8* block, bool allowThreeColourMode, u32 pixels[16])
{
    const u32 raw0 = ReadU16(block);
    const u32 raw1 = ReadU16(block + 2);
    const TRgb c0 = Expand565(raw0);
    const TRgb c1 = Expand565(raw1);
    u32 palette[4];
    palette[0] = Pack(255, c0);
    palette[1] = Pack(255, c1);
    // The order of the raw end points selects the DXT1 mode. A greater first value gives two
    // blends at thirds; otherwise, equal values included, there is one midpoint and a fully
    // transparent black.
    if (raw0 > raw1 || !allowThreeColourMode)
    {
        palette[2] = Pack(255, Mix(c0, c1, 2, 1));
        palette[3] = Pack(255, Mix(c0, c1, 1, 2));
    }
    else
    {
        palette[2] = Pack(255, Mix(c0, c1, 1, 1));
        palette[3] = 0;
    }
    for (u32 row = 0; row < 4; ++row)
    {
        const u32 indices = block[4 + row];
        // The leftmost pixel sits in the lowest two bits: an index byte of 0xE4 picks entries 0,
        // 1, 2, 3.
        for (u32 column = 0; column < 4; ++column)
            pixels[row * 4 + column] = palette[(indices >> (2 * column)) & 3];
    }
}

void SetAlpha(u32& pixel, u32 alpha)
{
    pixel = (pixel & 0x00FFFFFFu) | alpha << 24;
}

// DXT2 and DXT3: sixteen 4-bit alpha values.
void DecodeExplicitAlpha(const u8* block, u32 pixels[16])
{
    for (u32 i = 0; i < 16; ++i)
    {
        const u32 nibble = (block[i / 2] >> (4 * (i % 2))) & 0xF;
        // Multiplying by 17 spreads 0 to 15 over exactly 0 to 255.
        SetAlpha(pixels[i], nibble * 17);
    }
}

// DXT4 and DXT5: two end points and sixteen 3-bit indices.
void DecodeInterpolatedAlpha(const u8* block, u32 pixels[16])
{
    const u32 a0 = block[0];
    const u32 a1 = block[1];
    u32 palette[8] = {a0, a1};
    // A greater first end point gives six steps in between; otherwise there are four, plus fixed 0
    // and 255. End points 255 and 0 make the first step (6 * 255 + 1 * 0) / 7 = 218.
    if (a0 > a1)
    {
        for (u32 i = 1; i < 7; ++i)
            palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    }
    else
    {
        for (u32 i = 1; i < 5; ++i)
            palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    // Some 3-bit indices straddle two bytes, so all 48 bits are joined, lowest byte first, before
    // any is taken out.
    u64 indices = 0;
    for (u32 i = 0; i < 6; ++i)
        indices |= static_cast<u64>(block[2 + i]) << (8 * i);
    for (u32 i = 0; i < 16; ++i)
        SetAlpha(pixels[i], palette[(indices >> (3 * i)) & 7]);
}
} // namespace

void DecodeDxtBlock(s32 dxtKind, const u8* block, u32 pixels[16])
{
    switch (dxtKind)
    {
    case 1:
        DecodeColours(block, true, pixels);
        break;
    case 2:
    case 3:
        DecodeColours(block + 8, false, pixels);
        DecodeExplicitAlpha(block, pixels);
        break;
    default:
        DecodeColours(block + 8, false, pixels);
        DecodeInterpolatedAlpha(block, pixels);
        break;
    }
}

void DecodeDxtLevel(s32 dxtKind, const u8* blocks, u32 width, u32 height, u32* pixels, std::size_t pitchInPixels)
{
    // A kind outside 1 to 5 gives an empty layout, so the loop below writes nothing.
    const TDdsLevelLayout layout = GetDdsLevelLayout(dxtKind, width, height);
    const u32 blockBytes = GetDxtBlockBytes(dxtKind);
    const u32 blocksAcross = layout.rowBytes / blockBytes;
    u32 block[16];
    for (u32 blockRow = 0; blockRow < layout.rowCount; ++blockRow)
    {
        const u32 top = blockRow * 4;
        // A level 6 pixels high has two block rows; the second starts at 4 and keeps min(4, 6 - 4)
        // = 2 rows.
        const u32 rows = std::min<u32>(4, height - top);
        for (u32 blockColumn = 0; blockColumn < blocksAcross; ++blockColumn)
        {
            DecodeDxtBlock(dxtKind, blocks, block);
            blocks += blockBytes;
            const u32 left = blockColumn * 4;
            const u32 columns = std::min<u32>(4, width - left);
            for (u32 y = 0; y < rows; ++y)
                std::copy_n(block + y * 4, columns, pixels + (top + y) * pitchInPixels + left);
        }
    }
}
} // namespace Zell::Internal
