// A video played on a widget on the OpenGL driver under Xvfb: its frames reach the screen.
#include "../graphics/GraphicsFixture.h"
#include "VideoFixtures.h"
#include "WidgetTestScene.h"
#include "XvfbServer.h"
#include "widgets/YuvConversion.h"

#include <GL/gl.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
class VideoPixelTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        if (!xvfb.IsRunning())
            GTEST_SKIP() << "no Xvfb";
        platform.driverType = irr::video::EDT_OPENGL;
        WriteConfig("fullscreen=\"False\"");
        app = std::make_unique<TestApplication>(platform);
        app->Init();
        auto pack = std::make_unique<MemoryPack>();
        pack->Add("video/ramp.ogv", GreyRampVideo(4));
        app->resourcePack = std::move(pack);
    }

    // Draws the scene at the time on blue and gives the red, green and blue at a design point.
    std::array<int, 3> DrawAt(u32 time, int x, int y)
    {
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        // The blue background tells a point the video missed from its greys, in which all three
        // channels are nearly equal.
        driver.beginScene(true, false, irr::video::SColor(255, 0, 0, 255));
        app->Setup2DTransforms();
        driver.setViewPort(irr::core::recti(0, 0, 1024, 768));
        scene.time = time;
        scene.Draw();
        // The frame must be finished and read before endScene, which swaps the buffers and leaves
        // the back buffer's content undefined.
        glFinish();
        std::array<unsigned char, 4> pixel{};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // OpenGL counts rows from the bottom, so design row 130 of 768 is row 767 - 130 = 637.
        glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        driver.endScene();
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Declared before the application, so the X server outlives the window opened on it.
    XvfbServer xvfb;
    std::unique_ptr<TestApplication> app;
    WidgetTestScene scene;
};

// Chroma 128 is neutral, so the frame's luma alone decides the colour. The expected value goes
// through the same conversion as the player's frames.
std::array<int, 3> Grey(int frame)
{
    const TRgb8 grey = YuvToRgb(GreyRampLevel(frame), 128, 128);
    return {grey.red, grey.green, grey.blue};
}

// The tolerance of 4 levels leaves room for the losses of video coding and for rounding.
void ExpectNear(const std::array<int, 3>& actual, const std::array<int, 3>& expected, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 4) << what << ", channel " << i;
}
} // namespace

// Each frame lasts 40 ms on the scene's clock, so the times 1000, 1040 and 1080 show frames 0, 1
// and 2. Drawing twice at 1000 uses up no frame. The widget covers 100 to 164 on both axes; the
// later points lie near its corners to show that the picture fills it.
TEST_F(VideoPixelTest, FramesOfTheVideoShowOverTheWidget)
{
    CWidget& widget = scene.AddTop(1);
    widget.SetPositionXY(100, 100);
    widget.SetWidth(64);
    widget.SetHeight(64);
    // Invisible to the eye, yet the video shows whole.
    widget.SetColor(TColor_t(255, 255, 255, 0));
    widget.PlayVideo("ramp");
    ASSERT_EQ(widget.GetRenderAnimatorCount(), 1u);

    ExpectNear(DrawAt(1000, 130, 130), Grey(0), "first frame");
    ExpectNear(DrawAt(1000, 90, 130), {0, 0, 255}, "beside the widget");
    ExpectNear(DrawAt(1040, 110, 160), Grey(1), "second frame");
    ExpectNear(DrawAt(1080, 160, 105), Grey(2), "third frame");
}
