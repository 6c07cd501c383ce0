// The sample game's pictures, cursors and fonts, read the way start-up reads them.
#include "GraphicsFixture.h"
#include "graphics/CCursorInfo.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/PictureLoading.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
class SampleDataTest : public NullDriverFixture
{
  protected:
    // The base directory is set after the base class has finished its own set-up.
    void SetUp() override
    {
        NullDriverFixture::SetUp();
        app->SetBaseDirectory(ZELL_SAMPLE_DIR "/data");
    }
};
} // namespace

TEST_F(SampleDataTest, EveryTexturePictureLoadsInItsForm)
{
    CStorageSet& storages = app->GetStorages();
    std::size_t pictures = 0;
    // The casts bring both storages to their common type, so that one loop covers them.
    for (const CTextureStorage* storage : {static_cast<CTextureStorage*>(&storages.GetTextures()),
                                           static_cast<CTextureStorage*>(&storages.GetItemTextures())})
    {
        for (const auto& [id, texture] : storage->GetMap())
        {
            const TIrrPtr<irr::video::IImage> image = LoadTextureImage(TResourcePath(texture->GetFullPath()));
            // Stops the test, because the image is dereferenced right after.
            ASSERT_TRUE(image) << texture->GetFullPath();
            // The decoded picture must have the size that the texture's record declares.
            EXPECT_EQ(image->getDimension(),
                      irr::core::dimension2du(static_cast<u32>(texture->rawsz.x), static_cast<u32>(texture->rawsz.y)))
                << texture->GetFullPath();
            const bool alpha = texture->format != 0; // every form but "jpg24" carries alpha
            EXPECT_EQ(image->getColorFormat(), alpha ? irr::video::ECF_A8R8G8B8 : irr::video::ECF_R8G8B8)
                << texture->GetFullPath();
            ++pictures;
        }
    }
    // Without a lower bound, empty storages would pass, as the loop would check nothing. More
    // pictures may be added.
    EXPECT_GE(pictures, 17u);
    // The log is read after the loop, so it covers the loading of the pictures too.
    const std::string log = AppLog();
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}

TEST_F(SampleDataTest, CursorsAreLoadedWithTheirPictures)
{
    CStorageSet::CursorMap& cursors = app->GetStorages().GetCursors();
    ASSERT_EQ(cursors.size(), 8u);
    for (const char* name : {"arrow", "hand", "zoom", "gears", "arrow_up", "arrow_right", "arrow_down", "arrow_left"})
    {
        // Checked before cursors[name], because operator[] would insert an empty entry for an
        // unknown name and the next line would dereference it.
        ASSERT_TRUE(cursors.count(name)) << name;
        const std::shared_ptr<CSpriteStandalone> sprite = cursors[name]->GetSprite();
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->IsValid()) << name;
        EXPECT_EQ(cursors[name]->scale, Vec2f(1, 1)) << name;
    }
    // The count in the log has to agree with the size of the map.
    EXPECT_NE(AppLog().find("XML: cursors.xml - Loaded 8 records"), std::string::npos);
}
