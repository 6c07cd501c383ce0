#pragma once

#include "core/Types.h"

#include <string>

namespace ZellTest
{
// Little-endian fields for archives written byte by byte, damaged ones included.
inline std::string Le(Zell::u64 value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

inline std::string Name(const std::string& name)
{
    return static_cast<char>(name.size()) + name;
}

inline std::string NodeHeader(const std::string& name, Zell::u16 directories, Zell::u16 files)
{
    return Name(name) + Le(directories, 2) + Le(files, 2);
}

inline std::string FileEntry(const std::string& name, Zell::u32 offset, Zell::u32 packed, Zell::u32 unpacked,
                             Zell::u8 flag)
{
    return Name(name) + Le(offset, 4) + Le(packed, 4) + Le(unpacked, 4) + static_cast<char>(flag);
}

// An archive of the data region and the index that follows it.
inline std::string RawArchive(const std::string& region, const std::string& index)
{
    return Le(4 + region.size(), 4) + region + index;
}
} // namespace ZellTest
