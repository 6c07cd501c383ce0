/*
 * Builds DDS test pictures in memory, so a test can choose each pixel block and header field it
 * cares about. Blocks made from two end points and an index word can be repeated to fill a level,
 * and the result is placed behind a header whose unwritten fields stay zero.
 */
#pragma once

#include "core/Types.h"

#include <cstring>
#include <string>
#include <vector>

namespace ZellTest
{
// Writes the low byte first whatever the host's byte order. The vector must already hold offset +
// 4 bytes, as indexing does not grow it.
inline void PutU32(std::vector<Zell::u8>& bytes, std::size_t offset, Zell::u32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<Zell::u8>(value >> (8 * i));
}

// Keeps the characters in memory order, so text must have at least four of them.
inline Zell::u32 FourCC(const char* text)
{
    Zell::u32 value = 0;
    std::memcpy(&value, text, 4);
    return value;
}

// A DDS file: the 128-byte header, then the given level data.
inline std::vector<Zell::u8> MakeDdsFile(Zell::u32 width, Zell::u32 height, const char* fourCC,
                                         const std::vector<Zell::u8>& data, Zell::u32 mipMapCount = 1)
{
    std::vector<Zell::u8> bytes(128 + data.size(), 0);
    std::memcpy(bytes.data(), "DDS ", 4);
    // The header size leaves out the four magic bytes: 4 + 124 = 128.
    PutU32(bytes, 4, 124);
    PutU32(bytes, 12, height);
    PutU32(bytes, 16, width);
    PutU32(bytes, 28, mipMapCount);
    PutU32(bytes, 84, fourCC == nullptr ? 0 : FourCC(fourCC));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!data.empty())
        std::memcpy(bytes.data() + 128, data.data(), data.size());
    return bytes;
}

inline std::string AsString(const std::vector<Zell::u8>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// One DXT1 block of two RGB565 end points and sixteen 2-bit indices (row by row, low bits first).
inline std::vector<Zell::u8> Dxt1Block(Zell::u16 c0, Zell::u16 c1, Zell::u32 indices)
{
    return {static_cast<Zell::u8>(c0),
            static_cast<Zell::u8>(c0 >> 8),
            static_cast<Zell::u8>(c1),
            static_cast<Zell::u8>(c1 >> 8),
            static_cast<Zell::u8>(indices),
            static_cast<Zell::u8>(indices >> 8),
            static_cast<Zell::u8>(indices >> 16),
            static_cast<Zell::u8>(indices >> 24)};
}

inline std::vector<Zell::u8> Repeat(const std::vector<Zell::u8>& block, std::size_t times)
{
    std::vector<Zell::u8> bytes;
    for (std::size_t i = 0; i < times; ++i)
        bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}
} // namespace ZellTest
