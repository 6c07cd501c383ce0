#pragma once

#include "core/Types.h"

namespace Zell
{
// A decoded picture in Y'CbCr 4:2:0: each plane with its size and its stride, which may be negative.
struct TYuvPlanes
{
    const u8* y = nullptr;
    const u8* u = nullptr;
    const u8* v = nullptr;
    s32 yWidth = 0;
    s32 yHeight = 0;
    s32 yStride = 0;
    s32 uvWidth = 0;
    s32 uvHeight = 0;
    s32 uvStride = 0;
};

struct TRgb8
{
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
};

// The ITU-R BT.601 integer conversion of one pixel (studio range), each channel clamped to 0..255.
TRgb8 YuvToRgb(int y, int u, int v);

// Writes width x height pixels from the planes' top left into 32-bit A8R8G8B8 rows (bytes B, G, R, 255)
// that lie pitch bytes apart; the chroma of (x, y) is read at (x / 2, y / 2). Only what the planes and
// the rows hold is converted: the size is cut to the luma plane, to twice the chroma planes and to the
// pitch. The number of rows written.
u32 ConvertYuv420ToBgra(const TYuvPlanes& planes, u32 width, u32 height, u8* target, u32 pitch);
} // namespace Zell
