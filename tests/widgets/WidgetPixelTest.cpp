// Widgets drawn with their real pictures on the OpenGL driver under Xvfb and read back.
#include "../graphics/GraphicsFixture.h"
#include "WidgetTestScene.h"
#include "XvfbServer.h"
#include "storage/CStorageSet.h"

#include <GL/gl.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
const TTextureGuid PICTURE(1, 0, 0, 1);

class WidgetPixelTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        // The display server is a member and so exists before SetUp runs. Without it no OpenGL
        // window can be opened, and the test is skipped, not failed.
        if (!xvfb.IsRunning())
            GTEST_SKIP() << "no Xvfb";
        // Driver type and windowed mode are set before the application is made and initialised.
        platform.driverType = irr::video::EDT_OPENGL;
        WriteConfig("fullscreen=\"False\"");
        app = std::make_unique<TestApplication>(platform);
        app->Init();
        // Without scaling, one design unit is one pixel, which At relies on.
        ASSERT_FALSE(app->IsScaled());

        // 16 x 16: the left half opaque red, the right half red at alpha 160.
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        // The whole picture is filled with alpha 160 first, and then the left half is painted over
        // with opaque red.
        const TIrrPtr<irr::video::IImage> picture = SolidPicture(driver, 16, 16, irr::video::SColor(160, 255, 0, 0));
        FillRect(*picture, 0, 0, 8, 16, irr::video::SColor(255, 255, 0, 0));
        auto pack = std::make_unique<MemoryPack>();
        // The path has to agree with the texture record below: its folder, then its file name
        // "picture".
        pack->Add("locations/test/scene/tex/picture.png", EncodePicture(*app->GetDevice(), picture.Get(), "p.png"));
        app->resourcePack = std::move(pack);
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = PICTURE;
        info->file = "picture";
        info->rawsz = Vec2i(16, 16);
        info->format = 1;
        app->GetStorages().GetTextures().Set(PICTURE, info);
    }

    CWidget& Add(u32 n, f32 x, f32 y, u8 alpha)
    {
        CWidget& widget = scene.AddTop(n);
        widget.SetPositionXY(x, y);
        widget.SetWidth(64);
        widget.SetHeight(64);
        widget.SetColor(TColor_t(255, 255, 255, alpha));
        widget.SetImage(PICTURE);
        return widget;
    }

    // Draws the scene on blue and keeps the back buffer.
    void DrawFrame()
    {
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        driver.beginScene(true, false, irr::video::SColor(255, 0, 0, 255));
        app->Setup2DTransforms();
        driver.setViewPort(irr::core::recti(0, 0, 1024, 768));
        scene.Draw();
        glFinish();
        pixels.assign(1024 * 768 * 4, 0);
        glReadBuffer(GL_BACK);
        // Rows are packed without padding, as the index in At expects.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The pixels are read before endScene, because the back buffer's contents are undefined
        // once the buffers have been swapped.
        glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        driver.endScene();
    }

    // Red, green and blue at design coordinates; the back buffer's rows start at the bottom.
    std::array<int, 3> At(int x, int y) const
    {
        // For y = 130 the row is 767 - 130 = 637, so (90, 130) starts at byte (637 x 1024 + 90) x
        // 4 = 2609512.
        const std::size_t at = (static_cast<std::size_t>(767 - y) * 1024 + static_cast<std::size_t>(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    // Allows a difference of 4 in each channel for the driver's rounding.
    void ExpectNear(int x, int y, std::array<int, 3> expected, const char* what) const
    {
        const std::array<int, 3> actual = At(x, y);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(actual[i], expected[i], 4) << what << " at " << x << "," << y << " channel " << i;
    }

    // Declared before app so that it is destroyed after it: the application's window needs the
    // display until the end.
    XvfbServer xvfb;
    std::unique_ptr<TestApplication> app;
    WidgetTestScene scene;
    std::vector<u8> pixels;
};
} // namespace

TEST_F(WidgetPixelTest, NearlyOpaqueWidgetsLoseTheirOwnBlend)
{
    Add(1, 100, 100, 255);
    // The same blend at alpha 252 and 253 puts the two widgets on either side of the limit above
    // which the blend is dropped.
    Add(2, 300, 100, 252).SetBlend(1);
    Add(3, 500, 100, 253).SetBlend(1);
    CWidget& turned = Add(4, 800, 100, 255);
    turned.SetHeight(32);
    turned.SetRotation(1.5707964f);
    DrawFrame();

    ExpectNear(90, 130, {0, 0, 255}, "outside");
    // The picture is stretched to 64 pixels, so its opaque half covers x 100 to 132 and the other
    // half 132 to 164.
    ExpectNear(116, 130, {255, 0, 0}, "opaque half");
    // Ordinary blending keeps 255 - 160 = 95 of the blue.
    ExpectNear(148, 130, {160, 0, 95}, "alpha 160 over blue");
    // Additive blending leaves the blue at 255 and adds the red. In the other half the alphas
    // multiply: 160 x 252 / 255 is about 158.
    ExpectNear(316, 130, {252, 0, 255}, "additive at alpha 252");
    ExpectNear(348, 130, {158, 0, 255}, "additive, alpha 160 x 252");
    ExpectNear(516, 130, {253, 0, 2}, "at alpha 253 the additive widget is blended as the others are");
    ExpectNear(548, 130, {159, 0, 96}, "blended, alpha 160 x 253");
    // A quarter turn about the origin puts the 64 x 32 widget at x 768 to 800, y 100 to 164.
    ExpectNear(784, 110, {255, 0, 0}, "turned, opaque half");
    // The turn points the picture's x axis down the screen, so its right half is now the lower
    // one, y 132 to 164.
    ExpectNear(784, 150, {160, 0, 95}, "turned, other half");
    ExpectNear(810, 130, {0, 0, 255}, "right of the turned widget");
}
