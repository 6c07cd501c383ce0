// A scene's frame sequences: AddAnimation on a named widget with the frames of the scene's textures.
#include "SceneFixture.h"
#include "storage/CStorageSet.h"
#include "widgets/CTextureSequencer.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
class SceneAnimationTest : public SceneTest
{
  protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WriteSceneRecord("test/room");
        WriteSceneScript("test/room", "");
        WriteWidgets("test/room", Widget(1, "lamp", "xy=\"10;10\" size=\"32;32\" rgba=\"255;255;255;255\""));
        // Three frames of a lamp in the scene's textures; a fifth after a gap is never reached.
        for (unsigned n : {1u, 2u, 3u, 5u})
        {
            auto texture = std::make_shared<CTextureInfo>(TResourcePath("locations/test/room/tex"));
            texture->uid = TTextureGuid(n, 0, 0, 1);
            texture->file = "lamp0" + std::to_string(n);
            app->GetStorages().GetTextures().Set(texture->uid, texture);
        }
    }

    // The sequencer the widget runs.
    static const CTextureSequencer& Sequencer(const CWidget& widget)
    {
        return dynamic_cast<const CTextureSequencer&>(*widget.GetRenderAnimators().front());
    }
};
} // namespace

TEST_F(SceneAnimationTest, SequenceStartsAtTheSceneTimeAndEveryFrameTakesTheFrameTime)
{
    CBaseScene& scene = LoadScene("test/room");
    scene.Update(1200);
    scene.AddAnimation("locations/test/room/tex/lamp##", "lamp", 300, 2000, 120, true, true, false, 1, false);
    CWidget& lamp = *scene.FindWidget("lamp");
    ASSERT_EQ(lamp.GetRenderAnimatorCount(), 1u);
    const CTextureSequencer& sequencer = Sequencer(lamp);
    EXPECT_EQ(sequencer.GetStart(), 1500u);
    EXPECT_EQ(sequencer.GetFrameCount(), 3u);
    EXPECT_EQ(sequencer.GetCurrentIndex(), 1);
    for (s32 frame : {0, 1, 2, 98})
        EXPECT_EQ(sequencer.GetFrameTime(frame), 120u) << frame;

    // From its start it hides the widget's picture; a looping sequence ends at start plus duration.
    EXPECT_FALSE(lamp.HasStartedSequencer(scene.GetTime()));
    scene.Update(300);
    EXPECT_TRUE(lamp.HasStartedSequencer(scene.GetTime()));
    scene.Update(1999);
    scene.Draw();
    EXPECT_EQ(lamp.GetRenderAnimatorCount(), 1u);
    scene.Update(1);
    scene.Draw();
    EXPECT_EQ(lamp.GetRenderAnimatorCount(), 0u);
}

TEST_F(SceneAnimationTest, SequenceForAWidgetTheSceneDoesNotHoldIsAnError)
{
    CBaseScene& scene = LoadScene("test/room");
    scene.AddAnimation("locations/test/room/tex/lamp##", "candle", 0, 1000, 100, false, true, false, 0, true);
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"AddAnimation: no widget candle"}));
    EXPECT_EQ(scene.FindWidget("lamp")->GetRenderAnimatorCount(), 0u);
}
