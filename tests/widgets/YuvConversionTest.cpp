// The integer Y'CbCr to RGB conversion of video frames and its walk over the planes.
#include "widgets/YuvConversion.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Zell;

// Neutral chroma of 128 gives grey: luma 16 becomes 0, 235 becomes 255, and 126 becomes (126 - 16)
// * 255 / 219, about 128. Luma 0 and 255 lie outside the studio range and have to clamp, not wrap
// around.
TEST(YuvConversionTest, StudioRangeMapsToFullRangeAndClamps)
{
    struct Case
    {
        int y, u, v;
        TRgb8 rgb;
    };
    const Case cases[] = {
        {16, 128, 128, {0, 0, 0}},  {235, 128, 128, {255, 255, 255}}, {255, 128, 128, {255, 255, 255}},
        {0, 128, 128, {0, 0, 0}},   {126, 128, 128, {128, 128, 128}}, {81, 90, 240, {255, 0, 0}},
        {145, 54, 34, {0, 255, 1}}, {41, 240, 110, {0, 0, 255}},      {100, 200, 60, {0, 125, 243}},
    };
    for (const Case& c : cases)
    {
        const TRgb8 rgb = YuvToRgb(c.y, c.u, c.v);
        EXPECT_EQ(rgb.red, c.rgb.red) << c.y << "," << c.u << "," << c.v;
        EXPECT_EQ(rgb.green, c.rgb.green) << c.y << "," << c.u << "," << c.v;
        EXPECT_EQ(rgb.blue, c.rgb.blue) << c.y << "," << c.u << "," << c.v;
    }
}

namespace
{
// A 4 x 2 picture: luma 16, 40, 80, 235 on the top row and 126 below, stored with padded rows; the left
// chroma pair is neutral, the right one red.
struct Picture
{
    // Each row takes 6 bytes, 4 samples and 2 of padding. A walk that used the width as the stride
    // would read the padding as the second row.
    std::vector<u8> luma = {16, 40, 80, 235, 0, 0, 126, 126, 126, 126, 0, 0};
    std::vector<u8> blue = {128, 90, 0};
    std::vector<u8> red = {128, 240, 0};

    // The planes point into this object's vectors, so the picture must outlive them. The single
    // chroma row serves both luma rows.
    TYuvPlanes Planes()
    {
        TYuvPlanes planes;
        planes.y = luma.data();
        planes.u = blue.data();
        planes.v = red.data();
        planes.yWidth = 4;
        planes.yHeight = 2;
        planes.yStride = 6;
        planes.uvWidth = 2;
        planes.uvHeight = 1;
        planes.uvStride = 3;
        return planes;
    }
};

// Reads four bytes at a pixel; the pitch counts bytes, so with a pitch of 20 pixel (3, 1) starts
// at 20 + 12 = 32.
std::vector<u8> Pixel(const std::vector<u8>& rows, u32 pitch, u32 x, u32 y)
{
    const std::size_t at = y * pitch + x * 4;
    return {rows[at], rows[at + 1], rows[at + 2], rows[at + 3]};
}

// Takes the expected colour from YuvToRgb itself, so the tests below check which samples are
// picked and where they land. The colour values are pinned by the table above.
std::vector<u8> Bgra(int y, int u, int v)
{
    const TRgb8 rgb = YuvToRgb(y, u, v);
    return {rgb.blue, rgb.green, rgb.red, 255};
}
} // namespace

TEST(YuvConversionTest, PixelsTakeTheChromaOfTheirTwoByTwoBlockAndLandAsBgra)
{
    Picture picture;
    constexpr u32 PITCH = 20;
    // Four pixels fill 16 of the 20 bytes in a row. The fill value shows whether the last 4 were
    // touched.
    std::vector<u8> rows(PITCH * 2, 0xAB);
    EXPECT_EQ(ConvertYuv420ToBgra(picture.Planes(), 4, 2, rows.data(), PITCH), 2u);
    EXPECT_EQ(Pixel(rows, PITCH, 0, 0), Bgra(16, 128, 128));
    EXPECT_EQ(Pixel(rows, PITCH, 1, 0), Bgra(40, 128, 128));
    EXPECT_EQ(Pixel(rows, PITCH, 2, 0), Bgra(80, 90, 240));
    EXPECT_EQ(Pixel(rows, PITCH, 3, 0), Bgra(235, 90, 240));
    EXPECT_EQ(Pixel(rows, PITCH, 3, 1), Bgra(126, 90, 240));
    // Written out as plain numbers, so that the byte layout and the opaque alpha are also checked
    // without the helper.
    EXPECT_EQ(Pixel(rows, PITCH, 0, 1), (std::vector<u8>{128, 128, 128, 255}));
    for (u32 y = 0; y < 2; ++y)
        for (u32 i = 16; i < PITCH; ++i)
            EXPECT_EQ(rows[y * PITCH + i], 0xAB) << "row " << y << " padding " << i;
}

TEST(YuvConversionTest, PlanesStoredBottomUpAreReadTopDown)
{
    Picture picture;
    // The same picture with its rows the other way round in memory and a negative stride.
    std::vector<u8> flipped = {126, 126, 126, 126, 0, 0, 16, 40, 80, 235, 0, 0};
    TYuvPlanes planes = picture.Planes();
    // The top row is the second one in memory. It starts at byte 6, and a step of -6 leads to the
    // bottom row at byte 0.
    planes.y = flipped.data() + 6;
    planes.yStride = -6;
    std::vector<u8> rows(16 * 2, 0);
    ConvertYuv420ToBgra(planes, 4, 2, rows.data(), 16);
    EXPECT_EQ(Pixel(rows, 16, 1, 0), Bgra(40, 128, 128));
    EXPECT_EQ(Pixel(rows, 16, 1, 1), Bgra(126, 128, 128));
}

TEST(YuvConversionTest, OnlyWhatThePlanesAndTheRowsHoldIsConverted)
{
    Picture picture;
    struct Case
    {
        const char* what;
        u32 width, height, pitch;
        s32 uvWidth;
        u32 rowsWritten, pixelsPerRow;
    };
    // Each case has a different limit: the plane size, then a pitch of 12 bytes that holds 3
    // pixels, then one chroma column that covers 2 pixels.
    const Case cases[] = {
        {"larger than the planes", 9, 5, 64, 2, 2, 4},
        {"rows shorter than the picture", 4, 2, 12, 2, 2, 3},
        {"chroma for only two columns", 4, 2, 16, 1, 2, 2},
        {"nothing asked", 0, 0, 16, 2, 0, 0},
    };
    for (const Case& c : cases)
    {
        TYuvPlanes planes = picture.Planes();
        planes.uvWidth = c.uvWidth;
        // Has room for a third row, which no case may write.
        std::vector<u8> rows(c.pitch * 3, 0xAB);
        EXPECT_EQ(ConvertYuv420ToBgra(planes, c.width, c.height, rows.data(), c.pitch), c.rowsWritten) << c.what;
        std::size_t written = 0;
        // Looks at alpha bytes only. A converted pixel has 255 there and an untouched one still
        // has 0xAB; each pitch is a multiple of 4, so the step stays aligned across rows.
        for (std::size_t i = 3; i < rows.size(); i += 4)
            written += rows[i] == 255 ? 1 : 0;
        EXPECT_EQ(written, c.rowsWritten * c.pixelsPerRow) << c.what;
    }
    TYuvPlanes none;
    std::vector<u8> rows(64, 0);
    EXPECT_EQ(ConvertYuv420ToBgra(none, 4, 2, rows.data(), 16), 0u);
}
