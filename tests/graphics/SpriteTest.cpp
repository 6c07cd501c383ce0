/*
 * Checks sprites on the null driver by looking at what a draw leaves behind: the shared default
 * quad, the sprite's material and the number of triangles. Source rectangles in pixels become
 * texture coordinates when they are set, and Draw then writes positions, coordinates and colour
 * into the shared quad. That quad therefore describes the last sprite drawn and has to be read
 * before another draw. Other tests follow lifetimes: reference counts of a shared texture, named
 * textures in the driver's list and the link between an atlas and its sprites.
 */
#include "GraphicsFixture.h"
#include "core/TIrrPtr.h"
#include "graphics/CAtlasSprite.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/CTextureAtlas.h"
#include "graphics/SpriteMaterial.h"

#include <cstring>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Blend factors are packed into a float parameter. Read as a number, 0x3167 is a tiny denormal, so
// the tests compare exact bits; memcpy reads them without breaking aliasing rules.
u32 Bits(f32 value)
{
    u32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class SpriteTest : public NullDriverFixture
{
  protected:
    // The pointer takes over the reference that new creates, so the count starts at 1. A side of
    // 256 turns pixel positions into exact fractions.
    TIrrPtr<FakeTexture> texture{new FakeTexture(256, 256)};
};
} // namespace

TEST_F(SpriteTest, DefaultMaterialIsSetExplicitly)
{
    const irr::video::SMaterial& material = GetDefaultSpriteMaterial();
    EXPECT_EQ(material.MaterialType, irr::video::EMT_ONETEXTURE_BLEND);
    EXPECT_EQ(Bits(material.MaterialTypeParam), 0x3167u);
    EXPECT_EQ(material.TextureLayer[0].TextureWrapU, irr::video::ETC_CLAMP_TO_EDGE);
    EXPECT_EQ(material.TextureLayer[0].TextureWrapV, irr::video::ETC_CLAMP_TO_EDGE);
    EXPECT_TRUE(material.TextureLayer[0].BilinearFilter);
    EXPECT_FALSE(material.TextureLayer[0].TrilinearFilter);
    EXPECT_EQ(material.TextureLayer[0].AnisotropicFilter, 0);
    // The depth test passes whatever the buffer holds, so sprites cover one another in the order
    // they are drawn.
    EXPECT_EQ(material.ZBuffer, irr::video::ECFN_ALWAYS);
    EXPECT_EQ(material.AntiAliasing, irr::video::EAAM_OFF);
    EXPECT_FALSE(material.Lighting);
    EXPECT_FALSE(material.BackfaceCulling);
    EXPECT_FALSE(material.Wireframe);
    EXPECT_FALSE(material.UseMipMaps);
    EXPECT_TRUE(material.ZWriteEnable);
    for (const irr::video::S3DVertex2TCoords& vertex : Internal::GetDefaultSpriteQuad())
        EXPECT_EQ(vertex.Normal, irr::core::vector3df(0, 0, -1));
}

TEST_F(SpriteTest, BlendModes)
{
    CSpriteStandalone sprite(texture.Get());
    struct Case
    {
        int mode;
        irr::video::E_MATERIAL_TYPE type;
        u32 paramBits;
    };
    // The order matters, because one sprite goes through the cases and keeps its material. Mode 3
    // changes the type alone, so it shows the 0x3161 left by mode 1. Mode 9, which is not a known
    // mode, gives the blend type with a parameter of 0.
    const Case cases[] = {
        {1, irr::video::EMT_ONETEXTURE_BLEND, 0x3161},
        {3, irr::video::EMT_SOLID, 0x3161}, // the parameter stays as it was
        {0, irr::video::EMT_ONETEXTURE_BLEND, 0x3167},
        {2, irr::video::EMT_ONETEXTURE_BLEND, 0x3104},
        {4, irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL, Bits(0.007843138f)},
        {9, irr::video::EMT_ONETEXTURE_BLEND, 0},
    };
    for (const Case& c : cases)
    {
        sprite.SetBlendMode(c.mode);
        EXPECT_EQ(sprite.GetMaterial().MaterialType, c.type) << c.mode;
        EXPECT_EQ(Bits(sprite.GetMaterial().MaterialTypeParam), c.paramBits) << c.mode;
    }
    // These setters work on the sprite's own material and leave its texture in place.
    sprite.SetBilinearFilter(false);
    sprite.SetUseMipMaps(true);
    EXPECT_FALSE(sprite.GetMaterial().TextureLayer[0].BilinearFilter);
    EXPECT_TRUE(sprite.GetMaterial().UseMipMaps);
    EXPECT_EQ(sprite.GetMaterial().getTexture(0), texture.Get());
}

TEST_F(SpriteTest, DrawFillsTheQuadAtDepth500)
{
    CSpriteStandalone sprite(texture.Get());
    sprite.SetSourceRect(0, 0, 200, 100);
    // 200 / 256 = 0.78125, and 100 / 256 = 0.390625 below.
    EXPECT_FLOAT_EQ(sprite.GetUvRect().width, 0.78125f);
    EXPECT_FLOAT_EQ(sprite.GetUvRect().height, 0.390625f);

    // A rectangle at (64, 128) starts at 64 / 256 = 0.25 and 128 / 256 = 0.5. Scaled by (2, 1),
    // its 100 x 50 pixels cover 200 x 50, so the quad runs from (10, 20) to (210, 70).
    sprite.SetSourceRect(64, 128, 100, 50);
    const irr::u32 triangles =
        TrianglesDrawnBy([&] { sprite.Draw(Vec2f(10, 20), irr::video::SColor(0x80112233), Vec2f(2, 1)); });
    EXPECT_EQ(triangles, 2u);
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    // Corners go clockwise from the top left, and the texture coordinates must follow the same
    // order or the picture would be twisted.
    const irr::core::vector3df corners[4] = {{10, 20, 500}, {210, 20, 500}, {210, 70, 500}, {10, 70, 500}};
    const irr::core::vector2df uvs[4] = {{0.25f, 0.5f},
                                         {0.25f + 100 / 256.0f, 0.5f},
                                         {0.25f + 100 / 256.0f, 0.5f + 50 / 256.0f},
                                         {0.25f, 0.5f + 50 / 256.0f}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(quad[i].Pos, corners[i]) << i;
        EXPECT_EQ(quad[i].TCoords, uvs[i]) << i;
        EXPECT_EQ(quad[i].Color.color, 0x80112233u) << i;
    }
}

TEST_F(SpriteTest, SpritesWithoutTextureDrawNothing)
{
    CSpriteStandalone empty(nullptr);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetWidth(), 0u);
    // The size of an absent texture is 0, so dividing by it would give infinity here; the width
    // must stay 0 instead.
    empty.SetSourceRect(0, 0, 10, 10);
    EXPECT_EQ(empty.GetUvRect().width, 0.0f) << "no division by a zero size";

    CAtlasSprite noAtlas;
    noAtlas.SetSourceRect(0, 0, 8, 8);
    EXPECT_FALSE(noAtlas.IsValid());
    // Both kinds of sprite are drawn in one count, so a single triangle from either would show.
    EXPECT_EQ(TrianglesDrawnBy(
                  [&]
                  {
                      empty.Draw(Vec2f(0, 0), irr::video::SColor(0xFFFFFFFF), Vec2f(1, 1));
                      noAtlas.Draw(Vec2f(0, 0), irr::video::SColor(0xFFFFFFFF), Vec2f(1, 1));
                  }),
              0u);
}

TEST_F(SpriteTest, AtlasSpriteKeepsTheMarginOutOfItsCoordinates)
{
    // Declared before the sprite, which holds a plain pointer to it, so that the atlas is
    // destroyed last.
    CTextureAtlas atlas(512, 512, "$test");
    CAtlasSprite sprite;
    sprite.SetAtlas(&atlas);
    sprite.SetSourceRect(16, 32, 8, 8);
    // The stored rectangle moves in by the margin of 1, from (16, 32) to (17, 33), but the texture
    // coordinates still come from the position passed in: 16 / 512 = 0.03125 and 32 / 512 =
    // 0.0625.
    EXPECT_EQ(sprite.GetSourceRect().x, 17);
    EXPECT_EQ(sprite.GetSourceRect().y, 33);
    EXPECT_FLOAT_EQ(sprite.GetUvRect().u, 0.03125f);
    EXPECT_FLOAT_EQ(sprite.GetUvRect().v, 0.0625f);
    EXPECT_FLOAT_EQ(sprite.GetUvRect().width, 8 / 512.0f);
    EXPECT_TRUE(sprite.IsValid());
    EXPECT_EQ(sprite.GetWidth(), 8u);
    EXPECT_EQ(sprite.GetTexture(), atlas.GetTexture());
    EXPECT_EQ(TrianglesDrawnBy([&] { sprite.Draw(Vec2f(0, 0), irr::video::SColor(0xFFFFFFFF), Vec2f(1, 1)); }), 2u);
    // Checked after the draw, when the material must carry the atlas texture.
    EXPECT_EQ(sprite.GetMaterial().getTexture(0), atlas.GetTexture());
}

TEST_F(SpriteTest, NodeDestructionClearsItsAtlasSprite)
{
    CTextureAtlas atlas(16, 16, "$nodes");
    auto sprite = std::make_shared<CAtlasSprite>();
    sprite->SetAtlas(&atlas);
    {
        // The node shares the sprite. When the node goes at the end of the block the sprite lives
        // on through the outer pointer, and its atlas pointer must have been cleared so that it
        // cannot dangle.
        CTextureAtlas::Node_t node;
        node.sprite = sprite;
    }
    EXPECT_EQ(sprite->GetAtlas(), nullptr);
}

TEST_F(SpriteTest, CloneOutlivesItsOriginal)
{
    auto original = std::make_unique<CSpriteStandalone>(texture.Get());
    original->SetSourceRect(0, 0, 128, 64);
    original->SetBlendMode(1);
    const std::shared_ptr<CSpriteStandalone> clone = CSpriteStandalone::Clone(*original);
    // One reference each for the fixture, the original and the clone. Destroying the original
    // gives back its own, which leaves 2.
    EXPECT_EQ(texture->getReferenceCount(), 3);
    original.reset();
    EXPECT_EQ(texture->getReferenceCount(), 2);
    EXPECT_EQ(clone->GetTexture(), texture.Get());
    EXPECT_EQ(clone->GetSourceRect().width, 128);
    // The clone keeps the source rectangle, and 64 / 256 = 0.25, but not the blend mode 1 set on
    // the original.
    EXPECT_FLOAT_EQ(clone->GetUvRect().height, 0.25f);
    EXPECT_EQ(Bits(clone->GetMaterial().MaterialTypeParam), 0x3167u) << "a clone starts from the default material";
    EXPECT_EQ(clone->GetPath().GetPath(), "");
    EXPECT_EQ(TrianglesDrawnBy([&] { clone->Draw(Vec2f(0, 0), irr::video::SColor(0xFFFFFFFF), Vec2f(1, 1)); }), 2u);
}

TEST_F(SpriteTest, BlankSpriteSharesANamedTextureAndRemovesItWhenDestroyed)
{
    {
        // A name and a size make a blank texture that the driver lists under that name. A second
        // sprite with the same name finds it there instead of making another.
        CSpriteStandalone first("video/intro.ogv", 64, 32);
        ASSERT_NE(first.GetTexture(), nullptr);
        EXPECT_EQ(driver->findTexture("video/intro.ogv"), first.GetTexture());
        EXPECT_EQ(first.GetSourceRect().width, 0) << "no source rectangle until the caller sets one";
        CSpriteStandalone second("video/intro.ogv", 64, 32);
        EXPECT_EQ(second.GetTexture(), first.GetTexture());
    }
    // Both sprites are gone here, and the name with them.
    EXPECT_EQ(driver->findTexture("video/intro.ogv"), nullptr);

    auto kept = std::make_unique<CSpriteStandalone>("video/outro.ogv", 64, 32);
    // Quit comes before the sprite is destroyed, which is the order at shutdown: from then on the
    // sprite no longer removes its texture from the driver's list.
    app->Quit();
    kept.reset();
    EXPECT_NE(driver->findTexture("video/outro.ogv"), nullptr) << "at shutdown the driver list is left alone";
}
