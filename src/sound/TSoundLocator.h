#pragma once

#include "core/GuidT.h"

#include <string>
#include <tuple>

namespace Zell
{
// The key of one sound: the scene's (or the music's) group and the sound's code in it.
struct TSoundLocator
{
    TSoundGuid group;
    std::string code;

    friend bool operator==(const TSoundLocator& a, const TSoundLocator& b)
    {
        return a.group == b.group && a.code == b.code;
    }
    friend bool operator<(const TSoundLocator& a, const TSoundLocator& b)
    {
        return std::tie(a.group, a.code) < std::tie(b.group, b.code);
    }
};

// The group of every music track: each of its bytes is 0x11.
inline TSoundGuid MusicGroupGuid()
{
    return TSoundGuid(0x11111111u, 0x11111111u, 0x11111111u, 0x11111111u);
}
} // namespace Zell
