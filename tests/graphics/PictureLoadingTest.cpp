/*
 * Checks how a texture path becomes a picture: which file forms are tried, which one is read, and
 * how a JPEG colour picture and its alpha picture are merged. The tests encode small pictures into
 * a memory pack, load them by path, and compare the pixels with the pack's lists of requests and
 * the log. The memory stream is tested on its own first, and a sprite built from a path comes
 * last.
 */
#include "graphics/PictureLoading.h"

#include "DdsTestData.h"
#include "GraphicsFixture.h"
#include "graphics/CIrrcompatibleMemoryStream.h"
#include "graphics/CSpriteStandalone.h"

using namespace Zell;
using namespace Zell::Internal;
using namespace ZellTest;

namespace
{
class PictureLoadingTest : public NullDriverFixture
{
  protected:
    void SetUp() override
    {
        NullDriverFixture::SetUp();
        pack = &UseMemoryPack();
    }

    std::string Png(irr::video::SColor colour, u32 width = 4, u32 height = 4)
    {
        return Encode(SolidPicture(width, height, colour).Get(), "x.png");
    }
    // Uses a format without alpha, as JPEG stores none, and the highest quality to keep colours
    // close to the given ones.
    std::string Jpeg(irr::video::SColor colour, u32 width = 8, u32 height = 8)
    {
        return Encode(SolidPicture(width, height, colour, irr::video::ECF_R8G8B8).Get(), "x.jpg", 100);
    }

    // JPEG is lossy, so each channel may be off by up to 3.
    static void ExpectNear(irr::video::SColor actual, irr::video::SColor expected)
    {
        EXPECT_NEAR(actual.getAlpha(), expected.getAlpha(), 3);
        EXPECT_NEAR(actual.getRed(), expected.getRed(), 3);
        EXPECT_NEAR(actual.getGreen(), expected.getGreen(), 3);
        EXPECT_NEAR(actual.getBlue(), expected.getBlue(), 3);
    }

    MemoryPack* pack = nullptr;
};

// The stream takes over the buffer. The size passed on leaves out the spare byte, so reads stop at
// the end of the text.
TIrrPtr<CIrrcompatibleMemoryStream> Stream(const std::string& bytes)
{
    TResourceBuffer data(new u8[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    return TIrrPtr<CIrrcompatibleMemoryStream>(
        new CIrrcompatibleMemoryStream("a/b.png", std::move(data), static_cast<u32>(bytes.size())));
}
} // namespace

TEST(MemoryStreamTest, ReadAndSeekStayInsideTheData)
{
    const TIrrPtr<CIrrcompatibleMemoryStream> stream = Stream("abcdef");
    EXPECT_EQ(stream->getFileName(), irr::io::path("a/b.png"));
    EXPECT_EQ(stream->getSize(), 6);
    char buffer[8] = {};
    EXPECT_EQ(stream->read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    // Only two of the six bytes are left, so a request for eight is cut to two.
    EXPECT_EQ(stream->read(buffer, 8), 2);
    EXPECT_EQ(stream->getPos(), 6);
    EXPECT_EQ(stream->read(buffer, 8), 0) << "a read at the end copies nothing";

    struct Case
    {
        long offset;
        bool relative;
        bool result;
        long position;
    };
    // The cases run on one stream, each starting where the one before ended, so their order
    // matters. A seek outside the data fails and puts the position on the last byte: -5 from 4
    // would be -1, and the position becomes 5. Offset 6 fails as well, although reading can bring
    // the position there.
    const Case cases[] = {{2, false, true, 2},  {3, true, true, 5},    {6, false, false, 5}, {-1, true, true, 4},
                          {-5, true, false, 5}, {-1, false, false, 5}, {0, false, true, 0},  {100, true, false, 5}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(stream->seek(c.offset, c.relative), c.result) << c.offset << (c.relative ? " relative" : "");
        EXPECT_EQ(stream->getPos(), c.position) << c.offset << (c.relative ? " relative" : "");
    }

    // Without a last byte to stand on, even a seek to 0 fails and the position stays 0.
    const TIrrPtr<CIrrcompatibleMemoryStream> empty = Stream("");
    EXPECT_FALSE(empty->seek(0));
    EXPECT_EQ(empty->getPos(), 0);
    EXPECT_EQ(empty->read(buffer, 1), 0);
}

TEST_F(PictureLoadingTest, FormsAreTriedInOrderDdsPngJpeg)
{
    EXPECT_FALSE(LoadTextureImage(TResourcePath("locations/l/s/tex/door")));
    // The DDS and JPEG forms live in sibling directories of tex, while the PNG stays in tex
    // itself.
    EXPECT_EQ(pack->asked, (std::vector<std::string>{"locations/l/s/dds/door.dds", "locations/l/s/tex/door.png",
                                                     "locations/l/s/jpg/door.rgb.jpg"}));
    EXPECT_NE(AppLog().find("[ERROR] _LoadImage: PNG and JPG versions not found: locations/l/s/tex/door"),
              std::string::npos);

    pack->asked.clear();
    LoadTextureImage(TResourcePath("locations/texts/tex/door"));
    // The replacement works on text, not on whole directory names, so /texts turns into /jpgts.
    EXPECT_EQ(pack->asked.back(), "locations/jpgts/jpg/door.rgb.jpg") << "every /tex goes, also inside a name";

    pack->asked.clear();
    // A path without /tex has all its forms looked for in its own directory.
    LoadTextureImage(TResourcePath("fonts/page0"));
    EXPECT_EQ(pack->asked, (std::vector<std::string>{"fonts/page0.dds", "fonts/page0.png", "fonts/page0.rgb.jpg"}));
}

TEST_F(PictureLoadingTest, FirstFormFoundIsTheOnlyOneRead)
{
    // A good PNG is present to show that it is not used as a fallback when the DDS is broken.
    pack->Add("scene/tex/a.png", Png(irr::video::SColor(255, 10, 20, 30)));
    pack->Add("scene/dds/a.dds", "DDS broken");
    EXPECT_FALSE(LoadTextureImage(TResourcePath("scene/tex/a"))) << "a DDS that does not decode ends the search";
    EXPECT_EQ(pack->reads, (std::vector<std::string>{"scene/dds/a.dds"}));
    EXPECT_NE(AppLog().find("[ERROR] Font texture page found but not loaded: scene/dds/a.dds"), std::string::npos);

    pack->files.erase("scene/dds/a.dds");
    pack->reads.clear();
    // The path in capitals must reach the same lower-case key.
    const TIrrPtr<irr::video::IImage> png = LoadTextureImage(TResourcePath("SCENE/TEX/A"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->getPixel(1, 1).color, 0xFF0A141Eu);
    EXPECT_EQ(pack->reads, (std::vector<std::string>{"scene/tex/a.png"}));

    // 0xF800 has all five red bits of RGB565 set and no others, and index 0 picks the first end
    // point, so the whole block is opaque red.
    pack->Add("scene/dds/b.dds", AsString(MakeDdsFile(4, 4, "DXT1", Dxt1Block(0xF800, 0xF800, 0))));
    const TIrrPtr<irr::video::IImage> dds = LoadTextureImage(TResourcePath("scene/tex/b"));
    ASSERT_TRUE(dds);
    EXPECT_EQ(dds->getPixel(3, 3).color, 0xFFFF0000u);
}

TEST_F(PictureLoadingTest, NamedFileIsNotLookedForInOtherForms)
{
    // A decoy: with an extension in the path, the DDS beside it must not even be asked for.
    pack->Add("scene/tex/a.dds", "x");
    EXPECT_FALSE(LoadTextureImage(TResourcePath("scene/tex/a.png")));
    EXPECT_EQ(pack->asked, (std::vector<std::string>{"scene/tex/a.png"}));
    EXPECT_NE(AppLog().find("[ERROR] _LoadImage: Can't open: scene/tex/a.png"), std::string::npos);
    EXPECT_EQ(AppLog().find("PNG and JPG versions not found"), std::string::npos);
}

TEST_F(PictureLoadingTest, JpegPairMergesIntoColourWithAlpha)
{
    pack->Add("scene/jpg/a.rgb.jpg", Jpeg(irr::video::SColor(255, 200, 100, 50)));
    // Red, green and blue differ here so that the result shows which channel became alpha: 128 is
    // the green one.
    pack->Add("scene/jpg/a.a.jpg", Jpeg(irr::video::SColor(255, 90, 128, 10)));
    const TIrrPtr<irr::video::IImage> merged = LoadTextureImage(TResourcePath("scene/tex/a"));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->getColorFormat(), irr::video::ECF_A8R8G8B8);
    EXPECT_EQ(merged->getDimension(), irr::core::dimension2du(8, 8));
    for (u32 y : {0u, 7u})
        ExpectNear(merged->getPixel(7, y), irr::video::SColor(128, 200, 100, 50));
    const auto* bytes = static_cast<const u8*>(merged->lock());
    EXPECT_NEAR(bytes[0], 50, 3) << "blue first in memory";
    EXPECT_NEAR(bytes[3], 128, 3) << "alpha from the alpha picture's green";
    merged->unlock();
}

TEST_F(PictureLoadingTest, JpegPairEdgeCases)
{
    pack->Add("s/jpg/solo.rgb.jpg", Jpeg(irr::video::SColor(255, 0, 0, 255)));
    const TIrrPtr<irr::video::IImage> solo = LoadTextureImage(TResourcePath("s/tex/solo"));
    ASSERT_TRUE(solo) << "a colour picture without its alpha picture is no error";
    EXPECT_EQ(solo->getColorFormat(), irr::video::ECF_R8G8B8);

    // An alpha picture of another size is scaled to the colour picture's, never read past its end.
    pack->Add("s/jpg/odd.rgb.jpg", Jpeg(irr::video::SColor(255, 255, 255, 255), 64, 32));
    // The alpha picture is black, so alpha must be 0 in the far corner as well, a position that
    // the 8 x 4 picture does not have before scaling.
    pack->Add("s/jpg/odd.a.jpg", Jpeg(irr::video::SColor(255, 0, 0, 0), 8, 4));
    const TIrrPtr<irr::video::IImage> odd = LoadTextureImage(TResourcePath("s/tex/odd"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->getDimension(), irr::core::dimension2du(64, 32));
    ExpectNear(odd->getPixel(63, 31), irr::video::SColor(0, 255, 255, 255));

    pack->Add("s/jpg/bad.rgb.jpg", "not a picture");
    EXPECT_FALSE(LoadTextureImage(TResourcePath("s/tex/bad")));
    EXPECT_NE(AppLog().find("[ERROR] Font texture page found but not loaded: s/jpg/bad.rgb.jpg"), std::string::npos);

    pack->Add("s/jpg/badalpha.rgb.jpg", Jpeg(irr::video::SColor(255, 1, 2, 3)));
    // The empty entry still exists for the pack, so it is found and then fails to decode, unlike
    // the solo case above.
    pack->Add("s/jpg/badalpha.a.jpg", "");
    const TIrrPtr<irr::video::IImage> badAlpha = LoadTextureImage(TResourcePath("s/tex/badalpha"));
    ASSERT_TRUE(badAlpha);
    EXPECT_EQ(badAlpha->getColorFormat(), irr::video::ECF_R8G8B8) << "a broken alpha picture leaves the colour one";
}

TEST_F(PictureLoadingTest, SpriteFromAPathKeepsThePathAndSavesThePictureAgain)
{
    // Width and height differ so that swapping them would show in the saved copy.
    pack->Add("s/tex/a.png", Png(irr::video::SColor(255, 1, 2, 3), 6, 5));
    CSpriteStandalone sprite(TResourcePath("s/tex/a"));
    EXPECT_TRUE(sprite.IsValid());
    EXPECT_EQ(sprite.GetPath().GetPath(), "s/tex/a");
    // The driver knows the texture by the path as given, without the extension of the file that
    // was found.
    EXPECT_EQ(driver->findTexture("s/tex/a"), sprite.GetTexture());

    TempDir out;
    sprite.SaveToFile(out.File("copy.png"));
    const TIrrPtr<irr::video::IImage> copy(driver->createImageFromFile(out.File("copy.png").c_str()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getDimension(), irr::core::dimension2du(6, 5));

    // A sprite without a picture can still be used: it reports width 0, and saving it writes no
    // file.
    CSpriteStandalone missing(TResourcePath("s/tex/none"));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetWidth(), 0u);
    missing.SaveToFile(out.File("none.png"));
    EXPECT_FALSE(FileExists(out.File("none.png")));
}
