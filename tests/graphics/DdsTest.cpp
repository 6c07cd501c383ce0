/*
 * Tests DDS reading from the bottom up: header and level arithmetic first, then the decoding of
 * single DXT blocks, then whole levels, and last the image loader as the driver calls it. The
 * expected pixels are A8R8G8B8 values worked out by hand from small blocks built with the test
 * data helpers. The loader tests pass complete files from memory through the driver, so they also
 * cover how a file is recognised and which damaged files are refused.
 */
#include "DdsTestData.h"
#include "GraphicsFixture.h"
#include "core/TIrrPtr.h"
#include "graphics/CImageLoaderNativeDDS.h"
#include "graphics/DdsFormat.h"
#include "graphics/DxtDecoder.h"

#include <array>
#include <gtest/gtest.h>
#include <irrlicht.h>
#include <tuple>

using namespace Zell;
using namespace Zell::Internal;
using namespace ZellTest;

namespace
{
// End points are 16-bit colours with 5 bits red, 6 green and 5 blue from the top down. As numbers
// RED is greater than BLUE, and that order selects the DXT1 mode.
constexpr u16 RED = 0xF800;
constexpr u16 BLUE = 0x001F;

// The block must hold 8 bytes for kind 1 and 16 for the other DXT kinds, as the decoder gets no
// length.
std::array<u32, 16> DecodeBlock(s32 kind, const std::vector<u8>& block)
{
    std::array<u32, 16> pixels{};
    DecodeDxtBlock(kind, block.data(), pixels.data());
    return pixels;
}

// A block whose sixteen indices are 0, 1, 2, 3, 0, 1, ...
constexpr u32 INDICES_0123 = 0xE4E4E4E4;
} // namespace

TEST(DdsFormatTest, DxtKindFromFourCC)
{
    // 0 stands for no FourCC and 6 for one that is not DXT1 to DXT5, so neither has a block size.
    EXPECT_EQ(GetDxtKind(0), 0);
    EXPECT_EQ(GetDxtKind(FourCC("DXT1")), 1);
    EXPECT_EQ(GetDxtKind(FourCC("DXT2")), 2);
    EXPECT_EQ(GetDxtKind(FourCC("DXT3")), 3);
    EXPECT_EQ(GetDxtKind(FourCC("DXT5")), 5);
    EXPECT_EQ(GetDxtKind(FourCC("DXT6")), 6);
    EXPECT_EQ(GetDxtKind(FourCC("ATI2")), 6);
}

TEST(DdsFormatTest, HeaderCheck)
{
    // No level data follows the header, so parsing must succeed on the header alone. Nine levels
    // are the full chain from 256 down to 1.
    const std::vector<u8> good = MakeDdsFile(256, 128, "DXT5", {}, 9);
    TDdsHeader header;
    ASSERT_TRUE(ParseDdsHeader(good.data(), good.size(), header));
    EXPECT_EQ(header.width, 256u);
    EXPECT_EQ(header.height, 128u);
    EXPECT_EQ(header.mipMapCount, 9u);
    EXPECT_EQ(header.dxtKind, 5);

    // The magic and the header together take 128 bytes.
    EXPECT_FALSE(ParseDdsHeader(good.data(), 127, header)) << "short of a whole header";
    std::vector<u8> badMagic = good;
    badMagic[3] = 'X';
    EXPECT_FALSE(ParseDdsHeader(badMagic.data(), badMagic.size(), header));
    std::vector<u8> badSize = good;
    // Offset 4 holds the header's own size, which must be 124.
    PutU32(badSize, 4, 123);
    EXPECT_FALSE(ParseDdsHeader(badSize.data(), badSize.size(), header));
}

TEST(DdsFormatTest, LevelWalkAndRowLayout)
{
    EXPECT_EQ(GetDdsLevelCount(0), 1u);
    EXPECT_EQ(GetDdsLevelCount(1), 1u);
    EXPECT_EQ(GetDdsLevelCount(7), 7u);

    // kind, width, height -> row bytes, row count
    const std::vector<std::tuple<s32, u32, u32, u32, u32>> cases = {
        {1, 4, 4, 8, 1},   {1, 2, 2, 8, 1}, {5, 256, 128, 1024, 32}, {3, 1, 1, 16, 1},  {1, 6, 6, 16, 2},
        {5, 10, 5, 48, 2}, {1, 0, 0, 0, 0}, {0, 64, 64, 0, 0},       {6, 64, 64, 0, 0},
    };
    for (const auto& [kind, width, height, rowBytes, rowCount] : cases)
    {
        const TDdsLevelLayout layout = GetDdsLevelLayout(kind, width, height);
        EXPECT_EQ(layout.rowBytes, rowBytes) << kind << " " << width << "x" << height;
        EXPECT_EQ(layout.rowCount, rowCount) << kind << " " << width << "x" << height;
    }

    // Each side halves on its own and stops at 1, so the shorter side waits there while the longer
    // one goes on.
    u32 width = 8;
    u32 height = 2;
    std::vector<std::pair<u32, u32>> sides;
    for (int level = 0; level < 5; ++level)
    {
        sides.emplace_back(width, height);
        width = GetNextDdsLevelSide(width);
        height = GetNextDdsLevelSide(height);
    }
    EXPECT_EQ(sides, (std::vector<std::pair<u32, u32>>{{8, 2}, {4, 1}, {2, 1}, {1, 1}, {1, 1}}));

    // 8 x 8 DXT1 levels need 32, 8, 8 and 8 bytes.
    TDdsHeader header;
    header.width = 8;
    header.height = 8;
    header.dxtKind = 1;
    header.mipMapCount = 4;
    // A level counts only when all its bytes are there: 56 is the exact sum, 55 loses the last
    // level, and 40 covers 32 + 8. More bytes than needed, as with 100, do not raise the count
    // above mipMapCount.
    const std::pair<u64, u32> complete[] = {{56, 4}, {100, 4}, {55, 3}, {40, 2}, {32, 1}, {31, 0}, {0, 0}};
    for (const auto& [bytes, levels] : complete)
        EXPECT_EQ(CountCompleteDdsLevels(header, bytes), levels) << bytes;
    header.mipMapCount = 0;
    EXPECT_EQ(CountCompleteDdsLevels(header, 56), 1u) << "mip-map count 0 is one level";
    header.dxtKind = 6;
    EXPECT_EQ(CountCompleteDdsLevels(header, 56), 0u) << "no level of a format that is not DXT";
}

TEST(DxtDecoderTest, Dxt1FourColourAndThreeColourModes)
{
    // The first end point is the greater, so indices 2 and 3 are blends by thirds: (2 * 255 + 0) /
    // 3 = 170, which is 0xAA, and the other blend is 85, 0x55.
    const auto four = DecodeBlock(1, Dxt1Block(RED, BLUE, INDICES_0123));
    EXPECT_EQ(four[0], 0xFFFF0000u);
    EXPECT_EQ(four[1], 0xFF0000FFu);
    EXPECT_EQ(four[2], 0xFFAA0055u); // two thirds red
    EXPECT_EQ(four[3], 0xFF5500AAu);
    EXPECT_EQ(four[4], four[0]) << "the second row starts again at index 0";

    // Swapping the end points selects three colours. The mean of 255 and 0 is cut to 127, 0x7F.
    const auto three = DecodeBlock(1, Dxt1Block(BLUE, RED, INDICES_0123));
    EXPECT_EQ(three[0], 0xFF0000FFu);
    EXPECT_EQ(three[2], 0xFF7F007Fu); // the mean
    EXPECT_EQ(three[3], 0x00000000u) << "index 3 is transparent";

    // Red and blue are 16 of 31 and green is 32 of 63. Repeating the top bits at the bottom widens
    // them to 0x84 and 0x82.
    const auto grey = DecodeBlock(1, Dxt1Block(0x8410, 0x8410, 0));
    EXPECT_EQ(grey[15], 0xFF848284u) << "equal end points are the three-colour mode, index 0 is c0";
}

TEST(DxtDecoderTest, Dxt3ExplicitAlpha)
{
    // Four alpha bits per pixel, low half first, each widened by repeating it: 0x08 gives 0x88
    // then 0x00, and the high half of the last byte, 1, gives pixel 15 the alpha 0x11.
    std::vector<u8> block = {0x08, 0xF0, 0, 0, 0, 0, 0, 0x10};
    // Colour end points in the order that would be three-colour mode in DXT1.
    const std::vector<u8> colours = Dxt1Block(BLUE, RED, INDICES_0123);
    block.insert(block.end(), colours.begin(), colours.end());
    const auto pixels = DecodeBlock(3, block);
    EXPECT_EQ(pixels[0], 0x880000FFu);
    EXPECT_EQ(pixels[1] >> 24, 0x00u);
    EXPECT_EQ(pixels[3] >> 24, 0xFFu);
    EXPECT_EQ(pixels[15] >> 24, 0x11u);
    EXPECT_EQ(pixels[3] & 0xFFFFFF, 0xAA0055u) << "DXT3 colours are always four-colour";
    EXPECT_EQ(DecodeBlock(2, block), pixels) << "DXT2 decodes as DXT3";
}

TEST(DxtDecoderTest, Dxt5InterpolatedAlpha)
{
    // Alpha indices 0, 1, 2, ... 7, 0, 1, ... packed three bits each.
    u64 indices = 0;
    // Sixteen indices of three bits fill 48 bits, which makeBlock writes as six bytes, lowest
    // first.
    for (u32 i = 0; i < 16; ++i)
        indices |= static_cast<u64>(i % 8) << (3 * i);
    auto makeBlock = [&](u8 a0, u8 a1)
    {
        std::vector<u8> block = {a0, a1};
        for (int i = 0; i < 6; ++i)
            block.push_back(static_cast<u8>(indices >> (8 * i)));
        const std::vector<u8> colours = Dxt1Block(RED, BLUE, 0);
        block.insert(block.end(), colours.begin(), colours.end());
        return block;
    };

    const auto eight = DecodeBlock(5, makeBlock(255, 0));
    // With a0 above a1 there are six steps between them, cut to whole numbers: index 2 is 6 * 255
    // / 7 = 218.
    const std::vector<u32> eightAlphas = {255, 0, 218, 182, 145, 109, 72, 36};
    for (u32 i = 0; i < 8; ++i)
        EXPECT_EQ(eight[i] >> 24, eightAlphas[i]) << i;
    EXPECT_EQ(eight[0] & 0xFFFFFF, 0xFF0000u);

    const auto six = DecodeBlock(5, makeBlock(0, 255));
    // With a0 not above a1 there are only four steps, so index 2 is 255 / 5 = 51, and indices 6
    // and 7 are fixed at 0 and 255.
    const std::vector<u32> sixAlphas = {0, 255, 51, 102, 153, 204, 0, 255};
    for (u32 i = 0; i < 8; ++i)
        EXPECT_EQ(six[i] >> 24, sixAlphas[i]) << i;
    EXPECT_EQ(DecodeBlock(4, makeBlock(0, 255)), six) << "DXT4 decodes as DXT5";
}

TEST(DxtDecoderTest, LevelClipsEdgeBlocksAndKeepsThePitch)
{
    // 6 x 5 pixels: 2 x 2 blocks, red, blue / blue, red.
    const std::vector<u8> red = Dxt1Block(RED, RED, 0);
    const std::vector<u8> blue = Dxt1Block(BLUE, BLUE, 0);
    std::vector<u8> blocks;
    for (const auto* block : {&red, &blue, &blue, &red})
        blocks.insert(blocks.end(), block->begin(), block->end());
    // The pitch counts pixels, not bytes. It is wider than the picture and the buffer has one row
    // more, so the filler value shows any write outside 6 x 5.
    const std::size_t pitch = 8;
    std::vector<u32> pixels(pitch * 6, 0x12345678u);
    DecodeDxtLevel(1, blocks.data(), 6, 5, pixels.data(), pitch);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[4], 0xFF0000FFu);
    EXPECT_EQ(pixels[5], 0xFF0000FFu);
    EXPECT_EQ(pixels[6], 0x12345678u) << "beyond the width";
    // Row 4 is the first row of the lower blocks, which are blue then red, and the only one of
    // their rows inside the picture.
    EXPECT_EQ(pixels[4 * pitch + 0], 0xFF0000FFu);
    EXPECT_EQ(pixels[4 * pitch + 5], 0xFFFF0000u);
    EXPECT_EQ(pixels[5 * pitch + 0], 0x12345678u) << "beyond the height";
}

namespace
{
// The application's driver, which Init gave the DDS loader.
class DdsLoaderTest : public NullDriverFixture
{
  protected:
    TIrrPtr<irr::video::IImage> Load(std::vector<u8> bytes, const char* name)
    {
        // The file reads straight from bytes, and the final false leaves that memory to the
        // vector. As a parameter, bytes outlives the file object.
        TIrrPtr<irr::io::IReadFile> file(app->GetDevice()->getFileSystem()->createMemoryReadFile(
            bytes.data(), static_cast<irr::s32>(bytes.size()), name, false));
        return TIrrPtr<irr::video::IImage>(driver->createImageFromFile(file.Get()));
    }
};
} // namespace

TEST_F(DdsLoaderTest, LoadsByExtensionAndByContent)
{
    // Two blocks side by side, with index 1 for every pixel, so the whole picture is BLUE, the
    // second end point.
    const std::vector<u8> file = MakeDdsFile(8, 4, "DXT1", Repeat(Dxt1Block(RED, BLUE, 0x55555555), 2));
    // The second name has no DDS extension, so the loader must recognise that file by its content.
    for (const char* name : {"pic.dds", "pic.bin"})
    {
        const TIrrPtr<irr::video::IImage> image = Load(file, name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->getColorFormat(), irr::video::ECF_A8R8G8B8);
        EXPECT_EQ(image->getDimension(), irr::core::dimension2du(8, 4));
        EXPECT_EQ(image->getPixel(7, 3).color, 0xFF0000FFu);
    }
}

TEST_F(DdsLoaderTest, BadFilesGiveNoImage)
{
    const std::vector<u8> block = Dxt1Block(RED, BLUE, 0);
    const std::vector<u8> whole = MakeDdsFile(4, 4, "DXT1", block);
    std::vector<u8> badMagic = MakeDdsFile(4, 4, "DXT1", block);
    badMagic[0] = 'X';
    // Each entry breaks one thing. The 8 x 8 picture needs four blocks and gets three, while the
    // one above the size limit has all its data, so only its side can be the reason for refusal.
    const std::vector<std::pair<const char*, std::vector<u8>>> cases = {
        {"empty", {}},
        {"header cut short", std::vector<u8>(whole.begin(), whole.begin() + 100)},
        {"bad magic", badMagic},
        {"level data cut short", MakeDdsFile(8, 8, "DXT1", Repeat(block, 3))},
        {"lying size", MakeDdsFile(0x7FFFFFFF, 0x7FFFFFFF, "DXT5", block)},
        {"side above the limit", MakeDdsFile(DDS_MAX_SIDE * 2, 4, "DXT1", Repeat(block, 2 * DDS_MAX_SIDE / 4))},
        {"zero width", MakeDdsFile(0, 4, "DXT1", block)},
        {"not DXT", MakeDdsFile(4, 4, "ATI2", Repeat(block, 2))},
        {"no FourCC", MakeDdsFile(4, 4, nullptr, Repeat(block, 8))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(Load(bytes, "pic.dds")) << what;
    // All nine files fail to load, but just two of those failures write this message.
    EXPECT_EQ(CountOccurrences(AppLog(), "[ERROR] \nCould not create DDS:DX8 staging texture"), 2u) << AppLog();
}

TEST_F(DdsLoaderTest, MissingSmallerLevelsCutTheChainShort)
{
    // The header announces three levels, yet only the 8 bytes of the first follow. The picture
    // must still load, from that complete level.
    const TIrrPtr<irr::video::IImage> image = Load(MakeDdsFile(4, 4, "DXT1", Dxt1Block(RED, RED, 0), 3), "a.dds");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixel(0, 0).color, 0xFFFF0000u);
}
