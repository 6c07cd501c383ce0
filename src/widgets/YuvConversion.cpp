/*
 * Converts decoded 4:2:0 pictures to 32-bit pixels in 8-bit fixed point, without floating point.
 * The size is first cut to what planes and target hold; then each row is walked in pairs of
 * pixels, whose chroma terms are computed once and added to each pixel's own luma term.
 */
#include "widgets/YuvConversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Zell
{
namespace
{
inline u8 Clamp(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : static_cast<u8>(value);
}

// What the chroma of a pixel adds to each channel, with the rounding: shared by the pixels of a block.
struct TChromaTerms
{
    int red;
    int green;
    int blue;
};

inline TChromaTerms ChromaTerms(int u, int v)
{
    const int d = u - 128;
    const int e = v - 128;
    // The coefficients are scaled by 256, so the 128 is one half and makes the later shift by 8
    // round to nearest.
    return {409 * e + 128, -100 * d - 208 * e + 128, 516 * d + 128};
}

inline TRgb8 Convert(int y, const TChromaTerms& chroma)
{
    // Luma 16 gives 0 and 235 gives 65262, which with neutral chroma ends as 65390 >> 8 = 255.
    // Values outside 16..235 overshoot and rely on Clamp.
    const int c = 298 * (y - 16);
    return {Clamp((c + chroma.red) >> 8), Clamp((c + chroma.green) >> 8), Clamp((c + chroma.blue) >> 8)};
}

inline void WriteBgra(u8* pixel, const TRgb8& rgb)
{
    pixel[0] = rgb.blue;
    pixel[1] = rgb.green;
    pixel[2] = rgb.red;
    pixel[3] = 255;
}

// Row r of a plane; the stride may run upwards.
const u8* Row(const u8* plane, s32 stride, s32 r)
{
    return plane + static_cast<std::ptrdiff_t>(stride) * r;
}

// A zero or negative limit becomes 0 here; cast to unsigned it would turn into a huge size.
u32 Fit(u32 wanted, std::int64_t limit)
{
    return limit <= 0 ? 0 : static_cast<u32>(std::min<std::int64_t>(wanted, limit));
}
} // namespace

TRgb8 YuvToRgb(int y, int u, int v)
{
    return Convert(y, ChromaTerms(u, v));
}

u32 ConvertYuv420ToBgra(const TYuvPlanes& planes, u32 width, u32 height, u8* target, u32 pitch)
{
    if (planes.y == nullptr || planes.u == nullptr || planes.v == nullptr || target == nullptr)
        return 0;
    // A chroma width of 2 allows 4 columns, even when the luma plane is 5 wide.
    const u32 columns =
        Fit(Fit(Fit(width, planes.yWidth), 2 * static_cast<std::int64_t>(planes.uvWidth)), pitch / 4);
    const u32 rows = Fit(Fit(height, planes.yHeight), 2 * static_cast<std::int64_t>(planes.uvHeight));
    for (u32 r = 0; r < rows; ++r)
    {
        const s32 row = static_cast<s32>(r);
        const u8* luma = Row(planes.y, planes.yStride, row);
        const u8* blueDifference = Row(planes.u, planes.uvStride, row / 2);
        const u8* redDifference = Row(planes.v, planes.uvStride, row / 2);
        u8* pixel = target + static_cast<std::size_t>(r) * pitch;
        // Two pixels of a row share their chroma.
        for (u32 x = 0; x < columns; x += 2, pixel += 8)
        {
            const TChromaTerms chroma = ChromaTerms(blueDifference[x / 2], redDifference[x / 2]);
            WriteBgra(pixel, Convert(luma[x], chroma));
            // With an odd column count the last pixel has no partner, and writing one could run
            // past the row.
            if (x + 1 < columns)
                WriteBgra(pixel + 4, Convert(luma[x + 1], chroma));
        }
    }
    return rows;
}
} // namespace Zell
