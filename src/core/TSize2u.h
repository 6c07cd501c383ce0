/*
 * Pairs an unsigned width and height, zero by default, and compares both for equality.
 */
#pragma once

#include "core/Types.h"

namespace Zell
{
struct TSize2u
{
    u32 width = 0;
    u32 height = 0;

    bool operator==(const TSize2u& o) const { return width == o.width && height == o.height; }
    bool operator!=(const TSize2u& o) const { return !(*this == o); }
};
} // namespace Zell
