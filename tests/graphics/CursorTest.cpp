/*
 * Covers cursors from the XML record to the drawn quad. LoadCursorInfos fills a map by name, a
 * cursor's GetSprite turns its texture id into a sprite through the texture storage, and Draw
 * places that sprite relative to the mouse. The fixture supplies an in-memory pack for the files,
 * and StoreArrowTexture links a picture in that pack to a texture record. Until that helper has
 * run, the arrow texture cannot be resolved.
 */
#include "GraphicsFixture.h"
#include "graphics/CCursorInfo.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/SpriteCreation.h"
#include "graphics/SpriteMaterial.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const char* const ARROW_TEXTURE = "0c1d2e3f-0000-4000-8000-000000000001";

class CursorTest : public NullDriverFixture
{
  protected:
    void SetUp() override
    {
        NullDriverFixture::SetUp();
        pack = &UseMemoryPack();
    }

    // A scene texture record of the picture s/tex/arrow, which the pack holds.
    void StoreArrowTexture()
    {
        pack->Add("s/tex/arrow.png", Encode(SolidPicture(32, 32, irr::video::SColor(0xFFFFFFFF)).Get(), "a.png"));
        auto texture = std::make_shared<CTextureInfo>(TResourcePath("s/tex"));
        texture->uid = TTextureGuid::FromString(ARROW_TEXTURE);
        texture->file = "arrow";
        // Smaller than the 32 x 32 picture on purpose: the sprite's source rectangle must come
        // from this record, not from the picture's own size.
        texture->rawsz = Vec2i(24, 30);
        texture->mip = true;
        app->GetStorages().GetTextures().Set(texture->uid, texture);
    }

    MemoryPack* pack = nullptr;
};
} // namespace

TEST_F(CursorTest, LoadKeepsTheLaterCursorOfAName)
{
    TCursorMap cursors;
    EXPECT_FALSE(LoadCursorInfos(TResourcePath(), cursors)) << "no file";
    EXPECT_EQ(AppLog().find("cursors.xml"), std::string::npos) << "a missing file is no message";

    // Three Cursor elements give two entries because arrow occurs twice, and its later hotspot
    // wins. The Other element is skipped.
    pack->Add("cursors.xml", "<Global><Cursor id='arrow' hotspot='1;1'/><Other id='x'/>"
                             "<Cursor id='hand'/><Cursor id='arrow' hotspot='2;2'/></Global>");
    EXPECT_TRUE(LoadCursorInfos(TResourcePath(), cursors));
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors["arrow"]->hotspot, Vec2f(2, 2));
    EXPECT_NE(AppLog().find("XML: cursors.xml - Loaded 2 records"), std::string::npos) << AppLog();

    // Without the Global root nothing is added, but loading still succeeds and the two earlier
    // entries stay in the map.
    pack->Add("cursors.xml", "<Other/>");
    EXPECT_TRUE(LoadCursorInfos(TResourcePath(), cursors));
    // The search starts just past the first "Loaded 2", which lies inside the first message, so
    // only a second message can match.
    EXPECT_NE(AppLog().find("XML: cursors.xml - Loaded 2 records", AppLog().find("Loaded 2") + 1), std::string::npos)
        << "a missing root counts what the map holds";
}

TEST_F(CursorTest, SpriteIsMadeOnceItsTextureIsStored)
{
    const std::shared_ptr<CCursorInfo> cursor = NewCursorInfo();
    cursor->img = TTextureGuid::FromString(ARROW_TEXTURE);
    // Asking before the record exists gives null. If that result were cached, the request after
    // StoreArrowTexture would fail as well.
    EXPECT_EQ(cursor->GetSprite(), nullptr);
    StoreArrowTexture();
    const std::shared_ptr<CSpriteStandalone> sprite = cursor->GetSprite();
    ASSERT_NE(sprite, nullptr) << "a miss is not kept";
    EXPECT_EQ(cursor->GetSprite(), sprite);
    EXPECT_EQ(sprite->GetPath().GetPath(), "s/tex/arrow");
    EXPECT_EQ(sprite->GetSourceRect().width, 24);
    EXPECT_EQ(sprite->GetSourceRect().height, 30);
    EXPECT_TRUE(sprite->GetMaterial().UseMipMaps);
}

TEST_F(CursorTest, SpritesByPathGoThroughThePathMaps)
{
    StoreArrowTexture();
    const std::shared_ptr<CSpriteStandalone> first = CreateSpriteByPath(TResourcePath("s/tex/arrow"));
    // The upper-case spelling finds the same record, so the path lookup ignores case.
    const std::shared_ptr<CSpriteStandalone> second = CreateSpriteByPath(TResourcePath("S/TEX/ARROW"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->GetTexture(), second->GetTexture()) << "every sprite gets a texture of its own";
    EXPECT_EQ(CreateSpriteByPath(TResourcePath("s/tex/none")), nullptr);
    EXPECT_EQ(CreateItemSpriteByPath(TResourcePath("s/tex/arrow")), nullptr) << "not an item texture";
}

TEST_F(CursorTest, DrawPutsTheHotspotOnTheMouse)
{
    CCursorInfo cursor;
    EXPECT_FALSE(cursor.Draw(Vec2f(0, 0))) << "no picture";
    StoreArrowTexture();
    cursor.img = TTextureGuid::FromString(ARROW_TEXTURE);
    cursor.hotspot = Vec2f(4, 2);
    cursor.scale = Vec2f(2, 0.5f);
    ASSERT_NE(cursor.GetSprite(), nullptr);
    // Switched off here so that the last check proves Draw switches it on.
    cursor.GetSprite()->SetBilinearFilter(false);
    // The null driver's textures have no size: the quad collapses onto its top-left corner.
    EXPECT_EQ(TrianglesDrawnBy([&] { EXPECT_TRUE(cursor.Draw(Vec2f(100, 50))); }), 2u);
    // Draw leaves its vertices in this shared quad, so it is read after the call.
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    // The hotspot is scaled before it is subtracted from the mouse position: 100 - 4 * 2 = 92 and
    // 50 - 2 * 0.5 = 49.
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(92, 49, 500));
    EXPECT_EQ(quad[2].Pos, irr::core::vector3df(92, 49, 500));
    EXPECT_EQ(quad[0].Color.color, 0xFFFFFFFFu);
    EXPECT_TRUE(cursor.GetSprite()->GetMaterial().TextureLayer[0].BilinearFilter);
}
