/*
 * Checks how atlas pages are sized, opened, finalised and destroyed, using the null driver.
 * Pictures go in through a CTextureAtlasSet, which hands back a page index, and the tests read the
 * page's size and write state from there. A page starts open for writing, and FinalizeAll closes
 * it. The application log and the driver's texture lookup show effects that the page itself does
 * not report.
 */
#include "GraphicsFixture.h"
#include "core/TIrrPtr.h"
#include "graphics/CTextureAtlas.h"
#include "graphics/CTextureAtlasSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
using AtlasTest = NullDriverFixture;
} // namespace

TEST(TextureAtlasSizes, RoundUpToPowersOfTwo)
{
    // Zero stays zero, and a value that already is a power of two is kept: 512 gives 512, while
    // 513 gives 1024.
    const std::pair<u32, u32> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {300, 512}, {512, 512}, {513, 1024}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CTextureAtlas::RoundUpToPowerOfTwo(value), expected) << value;
}

TEST_F(AtlasTest, PageSizesFollowThePictureAndTheMinimum)
{
    struct Case
    {
        u32 minimumWidth, width, height, pageWidth, pageHeight;
    };
    // The minimum applies to the width alone: 300 x 200 with a minimum of 1024 gives 1024 x 512.
    // The height of 200 becomes 512, not the 256 that rounding alone would give.
    const Case cases[] = {
        {512, 300, 200, 512, 512},
        {512, 700, 600, 1024, 1024},
        {1024, 300, 200, 1024, 512},
        {512, 512, 512, 512, 512},
    };
    for (const Case& c : cases)
    {
        // A new set for each case, so the first page has index 0 again.
        CTextureAtlasSet set("$font", c.minimumWidth);
        const TIrrPtr<irr::video::IImage> picture = SolidPicture(c.width, c.height, irr::video::SColor(0));
        ASSERT_EQ(set.AddPage(picture.Get()), 0);
        ASSERT_EQ(set.GetPageCount(), 1u);
        const CTextureAtlas& page = *set.GetPage(0);
        EXPECT_EQ(page.GetWidth(), c.pageWidth) << c.width << "x" << c.height;
        EXPECT_EQ(page.GetHeight(), c.pageHeight) << c.width << "x" << c.height;
        EXPECT_EQ(page.GetRootNode().width, static_cast<s32>(c.pageWidth));
        EXPECT_EQ(page.GetName(), "$font");
        EXPECT_TRUE(page.IsOpenForWrite());
    }
}

TEST_F(AtlasTest, MissingPictureAddsNoPage)
{
    CTextureAtlasSet set("$font", 512);
    EXPECT_EQ(set.AddPage(nullptr), -1);
    EXPECT_EQ(set.GetPageCount(), 0u);
    EXPECT_EQ(set.GetPage(0), nullptr);
    EXPECT_EQ(set.GetPage(-1), nullptr);
}

TEST_F(AtlasTest, FinalisingTwiceCopiesOnce)
{
    CTextureAtlasSet set("$twice", 512);
    const TIrrPtr<irr::video::IImage> picture = SolidPicture(16, 16, irr::video::SColor(0));
    set.AddPage(picture.Get());
    set.FinalizeAll();
    // The second call must find the page closed and do nothing, hence one log line of each kind
    // below.
    set.FinalizeAll();
    EXPECT_FALSE(set.GetPage(0)->IsOpenForWrite());
    EXPECT_EQ(set.GetPage(0)->GetWriteImage(), nullptr);
    const std::string log = AppLog();
    EXPECT_EQ(CountOccurrences(log, "[APP] TEX-DEBUG: Atlas.OpenForWrite $twice"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[APP] TEX-DEBUG: Atlas.FinalizeWriting $twice"), 1u) << log;
}

TEST_F(AtlasTest, DestroyingAnAtlasRemovesItsTexture)
{
    {
        // The inner scope ends the atlas's life before the second lookup.
        CTextureAtlas atlas(64, 64, "$gone");
        EXPECT_NE(driver->findTexture("$gone"), nullptr);
    }
    EXPECT_EQ(driver->findTexture("$gone"), nullptr);
}
