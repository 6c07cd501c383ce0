// Pictures, sprites and text drawn on the OpenGL driver under Xvfb and read back from the back buffer.
#include "DdsTestData.h"
#include "DisplayRequirement.h"
#include "GraphicsFixture.h"
#include "XvfbServer.h"
#include "graphics/CBitmapFont.h"
#include "graphics/COneLineTextPrinter.h"
#include "graphics/CSpriteStandalone.h"

#include <GL/gl.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Channels are int rather than u8, so At can widen the bytes inside braces and EXPECT_NEAR can
// work on them directly.
struct TRgb
{
    int r, g, b;
};

class PixelTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // The driver type is set before the application is made from platform, and the configuration
    // is written before Init. Reading the setting back stops the test if Init did not take it,
    // since Frame and At count on a 1024 x 768 picture.
    void SetUp() override
    {
        ZELL_SKIP_WITHOUT_XVFB(xvfb);
        platform.driverType = irr::video::EDT_OPENGL;
        app = std::make_unique<TestApplication>(platform);
        // A 1024 x 768 window, one pixel per design unit.
        WriteConfig("fullscreen=\"False\"");
        app->Init();
        ASSERT_FALSE(app->GetConfig().fullscreen);
        driver = app->GetVideoDriver();
        // The fixture keeps a plain pointer so that tests can add files after the application has
        // taken ownership. It stays valid as long as app->resourcePack holds this pack.
        auto memory = std::make_unique<MemoryPack>();
        pack = memory.get();
        app->resourcePack = std::move(memory);
    }

    // Draws one frame on a cleared background and keeps what it shows.
    template <typename F> void Frame(irr::video::SColor background, F&& draw)
    {
        // Clears the colour buffer but not the depth buffer.
        driver->beginScene(true, false, background);
        app->Setup2DTransforms();
        driver->setViewPort(irr::core::recti(0, 0, 1024, 768));
        draw();
        // The pixels are read before endScene, which swaps the buffers; after a swap the contents
        // of the back buffer are undefined. glFinish makes sure that the drawing is complete by
        // then.
        glFinish();
        pixels.assign(1024 * 768 * 4, 0);
        glReadBuffer(GL_BACK);
        // Rows are packed without padding, so a row is exactly 1024 * 4 bytes, as At assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        driver->endScene();
    }

    // The pixel at design coordinates (x, y); the back buffer's rows start at the bottom.
    TRgb At(int x, int y) const
    {
        // Flips the row and finds the first of four RGBA bytes. For (110, 120) that is row 647,
        // pixel 647 * 1024 + 110 = 662638 and byte 2650552. There is no range check: x must be 0
        // to 1023, y 0 to 767, and Frame must have run before.
        const std::size_t at = (static_cast<std::size_t>(767 - y) * 1024 + static_cast<std::size_t>(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    // The default tolerance of 3 allows for rounding in 8-bit blending. The checks do not stop the
    // test, so a wrong pixel reports its three channels together with its position.
    void ExpectColour(int x, int y, TRgb expected, const char* what = "", int tolerance = 3) const
    {
        const TRgb actual = At(x, y);
        EXPECT_NEAR(actual.r, expected.r, tolerance) << "red at " << x << "," << y << " " << what;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << "green at " << x << "," << y << " " << what;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << "blue at " << x << "," << y << " " << what;
    }

    std::string Encode(irr::video::IImage* image, const char* name, u32 param = 0)
    {
        // Turns an image into the bytes of a picture file, ready for pack->Add.
        return EncodePicture(*app->GetDevice(), image, name, param);
    }

    // Declared before app because members are destroyed in reverse order: the application has to
    // go before the display it draws on.
    XvfbServer xvfb;
    std::unique_ptr<TestApplication> app;
    irr::video::IVideoDriver* driver = nullptr;
    // Not owned here; app->resourcePack owns it.
    MemoryPack* pack = nullptr;
    std::vector<u8> pixels;
};
} // namespace

TEST_F(PixelTest, PngSpriteInItsBlendModes)
{
    // Left half opaque red, right half blue at half alpha.
    TIrrPtr<irr::video::IImage> picture = SolidPicture(*driver, 64, 64, irr::video::SColor(255, 255, 0, 0));
    FillRect(*picture, 32, 0, 64, 64, irr::video::SColor(128, 0, 0, 255));
    // The pack entry has an extension, while the sprites ask for the path without one.
    pack->Add("s/tex/halves.png", Encode(picture.Get(), "x.png"));

    CSpriteStandalone normal(TResourcePath("s/tex/halves"));
    CSpriteStandalone additive(TResourcePath("s/tex/halves"));
    additive.SetBlendMode(1);
    CSpriteStandalone multiplying(TResourcePath("s/tex/halves"));
    multiplying.SetBlendMode(2);
    CSpriteStandalone solid(TResourcePath("s/tex/halves"));
    solid.SetBlendMode(3);
    // Stops here if the picture did not load, as the colours below would then say nothing about
    // blending.
    ASSERT_EQ(normal.GetWidth(), 64u);

    const irr::video::SColor white(255, 255, 255, 255);
    // The sprites stand 100 pixels apart and are 64 wide, the last one 128, so they do not overlap
    // and each one blends with the plain grey 100.
    Frame(irr::video::SColor(255, 100, 100, 100),
          [&]
          {
              normal.Draw(Vec2f(100, 100), white, Vec2f(1, 1));
              additive.Draw(Vec2f(200, 100), white, Vec2f(1, 1));
              multiplying.Draw(Vec2f(300, 100), white, Vec2f(1, 1));
              solid.Draw(Vec2f(400, 100), white, Vec2f(1, 1));
              normal.Draw(Vec2f(500, 100), irr::video::SColor(128, 255, 255, 255), Vec2f(2, 1));
          });
    ExpectColour(110, 120, {255, 0, 0});
    // Alpha 128 is about 0.502. Grey keeps 100 * 0.498 = 50, and blue adds 255 * 0.502 = 128 to
    // that, which makes 178.
    ExpectColour(150, 120, {50, 50, 178});
    ExpectColour(99, 120, {100, 100, 100}, "the quad starts at its position");
    ExpectColour(164, 120, {100, 100, 100}, "and ends at its width");
    // Red is 100 + 255, cut off at 255.
    ExpectColour(210, 120, {255, 100, 100}, "additive");
    // The source is still weighted by its alpha: 100 + 128 = 228, with nothing taken from the
    // background.
    ExpectColour(250, 120, {100, 100, 228}, "additive, half alpha");
    // Background times source: red keeps 100 * 1, green and blue become 100 * 0.
    ExpectColour(310, 120, {100, 0, 0}, "multiplying");
    // This is the half-alpha side of the picture; without blending its blue arrives at full
    // strength.
    ExpectColour(450, 120, {0, 0, 255}, "no blending");
    // The red half is opaque, so the alpha of 128 comes from the draw colour alone: 128 + 50 =
    // 178.
    ExpectColour(520, 120, {178, 50, 50}, "vertex alpha");
    // Picture alpha and draw alpha multiply: 0.502 * 0.502 = 0.252. Grey keeps 75, and blue adds
    // 64 to reach 139. At double width the blue half runs from 564 to 627.
    ExpectColour(620, 120, {75, 75, 139}, "scaled to twice the width");
    // 500 + 64 * 2 = 628 is the first column past the quad, so 629 shows the background.
    ExpectColour(629, 120, {100, 100, 100});
}

TEST_F(PixelTest, EdgesAreClampedNotWrapped)
{
    // A green picture with a red first column: scaled up with bilinear filtering, the right edge must
    // not pick up the red of the other side.
    TIrrPtr<irr::video::IImage> picture = SolidPicture(*driver, 16, 16, irr::video::SColor(255, 0, 255, 0));
    FillRect(*picture, 0, 0, 1, 16, irr::video::SColor(255, 255, 0, 0));
    pack->Add("s/tex/edge.png", Encode(picture.Get(), "x.png"));
    CSpriteStandalone sprite(TResourcePath("s/tex/edge"));
    Frame(irr::video::SColor(255, 0, 0, 0),
          [&] { sprite.Draw(Vec2f(100, 100), irr::video::SColor(255, 255, 255, 255), Vec2f(8, 8)); });
    // Pixel 227 samples column position 127.5 / 8 = 15.94, beyond the last column's centre at
    // 15.5. Wrapping would mix in about 44 percent of the red column 0; clamping repeats green
    // column 15.
    ExpectColour(100 + 128 - 1, 160, {0, 255, 0});
    // The same at the other end: position 0.06 lies left of the first centre at 0.5, where
    // wrapping would mix in green.
    ExpectColour(100, 160, {255, 0, 0}, "", 10);
}

TEST_F(PixelTest, JpegPairAndDdsPictures)
{
    // JPEG has no alpha channel, so the pictures are made in a format without one.
    const auto jpeg = [&](irr::video::SColor colour)
    { return Encode(SolidPicture(*driver, 32, 32, colour, irr::video::ECF_R8G8B8).Get(), "x.jpg", 100); };
    // One sprite picture made of two files: the colour in .rgb.jpg and the alpha as grey levels in
    // .a.jpg. The sprite asks for s/tex/pair although the files are under s/jpg.
    pack->Add("s/jpg/pair.rgb.jpg", jpeg(irr::video::SColor(255, 0, 255, 0)));
    pack->Add("s/jpg/pair.a.jpg", jpeg(irr::video::SColor(255, 128, 128, 128)));
    // 8 x 8 DXT1: red, blue / blue, and a block in three-colour mode whose index 3 is transparent.
    std::vector<u8> blocks;
    // Blocks run left to right, then top to bottom. The first three have two equal end colours and
    // indices of 0, so they are solid. In the last one the first colour is numerically smaller
    // than the second, which selects three-colour mode, and the index bits 0xFFFFFFFF give index 3
    // to its 16 pixels.
    for (const auto& block : {Dxt1Block(0xF800, 0xF800, 0), Dxt1Block(0x001F, 0x001F, 0), Dxt1Block(0x001F, 0x001F, 0),
                              Dxt1Block(0x001F, 0xF800, 0xFFFFFFFF)})
        blocks.insert(blocks.end(), block.begin(), block.end());
    pack->Add("s/dds/blocks.dds", AsString(MakeDdsFile(8, 8, "DXT1", blocks)));

    CSpriteStandalone pair(TResourcePath("s/tex/pair"));
    CSpriteStandalone dds(TResourcePath("s/tex/blocks"));
    ASSERT_TRUE(pair.IsValid());
    ASSERT_EQ(dds.GetWidth(), 8u);
    // Without filtering the 8 x 8 picture keeps hard borders when scaled by 8: a 4 x 4 block fills
    // 32 x 32 pixels, and the four points checked below lie in one block each.
    dds.SetBilinearFilter(false);
    Frame(irr::video::SColor(255, 0, 0, 0),
          [&]
          {
              pair.Draw(Vec2f(100, 100), irr::video::SColor(255, 255, 255, 255), Vec2f(1, 1));
              dds.Draw(Vec2f(200, 100), irr::video::SColor(255, 255, 255, 255), Vec2f(8, 8));
          });
    // Grey 128 used as alpha over black leaves 255 * 0.502 = 128 of the green. JPEG is lossy,
    // which the tolerance of 4 allows for.
    ExpectColour(116, 116, {0, 128, 0}, "", 4);
    ExpectColour(210, 110, {255, 0, 0});
    ExpectColour(250, 110, {0, 0, 255});
    ExpectColour(210, 150, {0, 0, 255});
    ExpectColour(250, 150, {0, 0, 0}, "transparent");
}

TEST_F(PixelTest, LineOfTextWithMarkupAndShadow)
{
    // A font whose glyphs are all one white 8 x 8 box.
    TIrrPtr<irr::video::IImage> page = SolidPicture(*driver, 32, 32, irr::video::SColor(0, 0, 0, 0));
    FillRect(*page, 0, 0, 8, 8, irr::video::SColor(255, 255, 255, 255));
    pack->Add("fonts/box_0.png", Encode(page.Get(), "x.png"));
    // The space has no picture but advances by 10. The letter a is 8 wide and also advances by 10,
    // which leaves a gap of 2 between boxes.
    pack->Add("fonts/box.fnt", "info size=10\ncommon scaleW=32 scaleH=32\npage id=0 file=\"box_0.png\"\n"
                               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                               "char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10 page=0\n");
    // The font is registered under "box", the name the printer asks for, after its page and
    // description are in the pack.
    app->GetFonts().LoadFont("box", TResourcePath("fonts/box.fnt"));

    COneLineTextPrinter printer("box");
    // Boxes start at x = 100 and 110, the item's at 130 and the last at 150. Markup takes no room
    // when drawn, and the shadow copies lie 2 pixels further right and down.
    printer.SetText("aa [[item:a]] a");
    Frame(irr::video::SColor(255, 128, 128, 128), [&] { printer.DrawShadowed(100, 100, 2); });
    ExpectColour(104, 104, {254, 254, 254});
    // The first box ends at 107 and its shadow at 109, while the second box starts at 110, so here
    // the shadow shows alone.
    ExpectColour(109, 109, {0, 0, 0}, "the shadow of a default word is black");
    ExpectColour(134, 104, {0x66, 0xCC, 0x66}, "the item colour");
    ExpectColour(139, 109, {0x66, 0xCC, 0x66}, "its shadow keeps the colour");
    ExpectColour(128, 104, {128, 128, 128}, "the space");
    ExpectColour(154, 104, {254, 254, 254});
}

TEST_F(PixelTest, FrameDrawsTheCustomCursorAtTheMouse)
{
    // Dropping the pack destroys it, so the fixture's pack pointer must not be used in this test.
    // The cursors come from the sample game's directory instead.
    app->resourcePack.reset();
    app->SetBaseDirectory(ZELL_SAMPLE_DIR "/data");
    TInputEvent move;
    move.kind = TInputEvent::MOUSE_MOVE;
    move.x = 300;
    move.y = 200;
    // The application learns of the mouse through its input event, and the window's pointer is
    // moved as well, to the same spot.
    app->OnInput(move);
    irr::gui::ICursorControl* pointer = app->GetDevice()->getCursorControl();
    pointer->setPosition(300, 200);
    ASSERT_EQ(pointer->getPosition(), irr::core::position2di(300, 200));

    const irr::video::SColor grey(255, 90, 90, 90);
    // With the mouse at (300, 200) and a hotspot of (1, 1) the picture's corner is at (299, 199).
    // The checks add picture coordinates to that corner.
    Frame(grey, [&] { app->DrawCursor("arrow"); });
    // The arrow's hotspot (1, 1) sits on the mouse; its body is light, its outline dark.
    ExpectColour(299 + 5, 199 + 15, {250, 245, 230}, "inside the arrow", 12);
    EXPECT_LT(At(299 + 1, 199 + 13).r, 60) << "the outline";
    ExpectColour(299 + 28, 199 + 5, {90, 90, 90}, "beside the arrow");

    // Frame clears to grey, so grey at the arrow's body means that no cursor was drawn in this
    // frame.
    Frame(grey, [&] { app->DrawCursor("no such cursor"); });
    ExpectColour(299 + 5, 199 + 15, {90, 90, 90}, "a name without a custom cursor draws none");

    pointer->setPosition(1100, 900);
    Frame(grey, [&] { app->DrawCursor("arrow"); });
    ExpectColour(299 + 5, 199 + 15, {90, 90, 90}, "the pointer is outside the window");

    // The pointer is brought back inside first, so that the input lock alone can keep the cursor
    // from being drawn.
    pointer->setPosition(300, 200);
    app->SetInputLockEnd(app->GetGameTime() + 1000);
    Frame(grey, [&] { app->DrawCursor("arrow"); });
    ExpectColour(299 + 5, 199 + 15, {90, 90, 90}, "input is locked");
}
