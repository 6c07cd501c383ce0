// Texture sequences: the frames shown in each play mode, the frame timing and the cross-fade weights.
#include "RecordingSprite.h"
#include "WidgetFixture.h"
#include "storage/CStorageSet.h"
#include "widgets/CTextureSequencer.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const TTextureGuid PICTURE(1, 0, 0, 1);

// A frame that writes "name@alpha" into the journal when it is drawn.
class FrameSprite : public RecordingSprite
{
  public:
    using RecordingSprite::RecordingSprite;
    // Frames must be drawn in white, with only the alpha varying. This override replaces the base
    // version entirely, so the quad counter and the stored colour stay unchanged.
    void DrawQuad(irr::video::SColor colour, const irr::core::vector3df corners[4]) override
    {
        EXPECT_EQ(colour.color & 0xFFFFFFu, 0xFFFFFFu);
        journal.push_back(name + "@" + std::to_string(colour.getAlpha()));
        for (int i = 0; i < 4; ++i)
            quad[i] = corners[i];
    }
};

// A sequencer over a number of frames named "0", "1", ... after their index, which writes the paths it
// asks for into the journal.
class RecordedSequencer : public CTextureSequencer
{
  public:
    RecordedSequencer(const TSequenceSettings& settings, int frameCount, std::vector<std::string>& drawJournal)
        : CTextureSequencer(settings), frames(frameCount), journal(drawJournal)
    {
    }

    // LoadFrame is const, so the lists it fills have to be mutable.
    mutable std::vector<std::string> asked;
    mutable std::vector<std::shared_ptr<FrameSprite>> made;

  protected:
    std::shared_ptr<ISprite> LoadFrame(const TResourcePath& path) const override
    {
        asked.push_back(path.GetPath());
        // The last two characters of the path are the frame number, so the folder setting has to
        // end in a two-digit placeholder. Paths count from 1 and names from 0: "seq/f03" becomes
        // frame "2". A number beyond the frame count returns null, which ends the loading.
        const int number = std::stoi(path.GetPath().substr(path.GetPath().size() - 2));
        if (number > frames)
            return nullptr;
        auto frame = std::make_shared<FrameSprite>(std::to_string(number - 1), journal);
        made.push_back(frame);
        return frame;
    }

  private:
    int frames;
    std::vector<std::string>& journal;
};

class TextureSequencerTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = PICTURE;
        info->file = "picture";
        // The texture has to be in the storage before the widget is given its uid.
        app->GetStorages().GetTextures().Set(PICTURE, info);
        widget = &scene.AddTop<RecordingWidget>(1);
        // Journal and id come before SetImage, because making the widget's sprite reads both; the
        // id gives the "w quad" entry that DrawAt looks for.
        widget->journal = &journal;
        widget->id = "w";
        widget->SetPositionXY(10, 20);
        widget->SetWidth(64);
        widget->SetHeight(32);
        widget->SetColor(TColor_t(255, 255, 255, 255));
        widget->SetImage(PICTURE);
    }

    // Settings of a 10 fps sequence starting at 1000 without cross-fade.
    static TSequenceSettings Settings()
    {
        TSequenceSettings settings;
        settings.folder = "seq/F##";
        // Ten frames a second make 100 ms a frame, the step that Frames uses. The end time lies
        // far beyond the tested times, so a sequence stops by it only where a test lowers it.
        settings.framesPerSecond = 10;
        settings.crossFade = false;
        settings.startTime = 1000;
        settings.endTime = 100000;
        return settings;
    }

    std::shared_ptr<RecordedSequencer> Play(const TSequenceSettings& settings, int frames)
    {
        auto sequencer = std::make_shared<RecordedSequencer>(settings, frames, journal);
        widget->AddRenderAnimator(sequencer);
        return sequencer;
    }

    // What the widget draws at the time, the frames as "index@alpha".
    std::string DrawAt(u32 time)
    {
        // The journal holds one draw at a time. Filter, blend and hook entries are left out of the
        // result, and an empty string means that neither a frame nor the widget's own picture was
        // drawn.
        journal.clear();
        scene.time = time;
        widget->Draw(time);
        std::string drawn;
        for (const std::string& entry : journal)
            if (entry.find('@') != std::string::npos || entry == "w quad")
                drawn += (drawn.empty() ? "" : " ") + entry;
        return drawn;
    }

    // The frames shown at the start and then every 100 ms, until the widget removes the sequencer.
    std::vector<std::string> Frames(int maxSteps)
    {
        std::vector<std::string> shown;
        for (int step = 0; step < maxSteps && widget->GetRenderAnimatorCount() > 0; ++step)
        {
            std::string drawn = DrawAt(1000 + 100 * static_cast<u32>(step));
            // The count is checked again because a draw can remove the finished sequencer, and
            // that draw is not a shown frame. The alpha is cut off; an empty result has no "@" and
            // stays an empty entry, which marks a step with nothing visible.
            if (widget->GetRenderAnimatorCount() > 0)
                shown.push_back(drawn.substr(0, drawn.find('@')));
        }
        return shown;
    }

    WidgetTestScene scene;
    RecordingWidget* widget = nullptr;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(TextureSequencerTest, FramesLoadUntilTheFirstMissingNumber)
{
    const auto sequencer = Play(Settings(), 3);
    // Three frames take four requests, since only the failed fourth one ends the search. The paths
    // come out in lower case although the setting has a capital F.
    EXPECT_EQ(sequencer->asked, (std::vector<std::string>{"seq/f01", "seq/f02", "seq/f03", "seq/f04"}));
    EXPECT_EQ(sequencer->GetFrameCount(), 3u);
    EXPECT_EQ(sequencer->GetAnimatorType(), 5);
    EXPECT_EQ(sequencer->GetStart(), 1000u) << "the start is absolute already";
    EXPECT_THROW(sequencer->Clone(), XAbstractMethodCall);
}

TEST_F(TextureSequencerTest, FramesComeFromTheTexturePathsOfTheScenes)
{
    for (int n : {1, 2, 3, 5})
    {
        // This test uses the real frame loading. The stored names have a capital L and the setting
        // a small one, so they must match regardless of case.
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = TTextureGuid(10 + static_cast<u32>(n), 0, 0, 0);
        info->file = "Lamp0" + std::to_string(n);
        app->GetStorages().GetTextures().Set(info->uid, info);
    }
    TSequenceSettings settings = Settings();
    settings.folder = "locations/test/scene/tex/lamp##";
    auto sequencer = std::make_shared<CTextureSequencer>(settings);
    widget->AddRenderAnimator(sequencer);
    EXPECT_EQ(sequencer->GetFrameCount(), 3u) << "the missing fourth frame ends the series";
}

TEST_F(TextureSequencerTest, FrameTimesComeFromTheListOrTheFrameRate)
{
    TSequenceSettings settings = Settings();
    settings.framesPerSecond = 0;
    // 1000 / 15 is 66.67, cut to 66.
    EXPECT_EQ(CTextureSequencer(settings).GetDefaultFrameTime(), 66u) << "0 means 15 fps";
    settings.framesPerSecond = 10;
    settings.frameDurations = {250, 30};
    const CTextureSequencer sequencer(settings);
    EXPECT_EQ(sequencer.GetDefaultFrameTime(), 100u);
    struct Case
    {
        s32 index;
        u32 time;
    };
    // Indices outside the list of two, -1 and 2 here, get the default time.
    for (const Case& c : {Case{-1, 100}, Case{0, 250}, Case{1, 30}, Case{2, 100}})
        EXPECT_EQ(sequencer.GetFrameTime(c.index), c.time) << c.index;
}

TEST_F(TextureSequencerTest, EachPlayModeShowsItsFrames)
{
    struct Case
    {
        const char* mode;
        bool loop;
        bool forward;
        bool pingPong;
        u32 firstFrame;
        int frames;
        std::vector<std::string> shown;
    };
    // Ping-pong turns at either end without showing the end frame twice: after 4 comes 3, and
    // after 0 comes 1. Plain runs end by themselves, while looping and ping-pong ones go on until
    // the limit of twelve steps. Without frames the sequencer does not outlast the first draw, so
    // no step is recorded.
    const Case cases[] = {
        {"forward", false, true, false, 0, 5, {"0", "1", "2", "3", "4"}},
        {"from the third frame", false, true, false, 2, 5, {"2", "3", "4"}},
        {"ping-pong", false, true, true, 0, 5, {"0", "1", "2", "3", "4", "3", "2", "1", "0", "1", "2", "3"}},
        {"loop", true, true, false, 0, 3, {"0", "1", "2", "0", "1", "2", "0", "1", "2", "0", "1", "2"}},
        // Backwards the first index lies beyond the last frame, which shows nothing.
        {"backwards", false, false, false, 0, 3, {"", "2", "1", "0"}},
        {"backwards ping-pong", false, false, true, 0, 3, {"", "2", "1", "0", "1", "2", "1", "0", "1", "2", "1", "0"}},
        {"no frames", false, true, false, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        TSequenceSettings settings = Settings();
        settings.loop = c.loop;
        settings.forward = c.forward;
        settings.pingPong = c.pingPong;
        settings.firstFrame = c.firstFrame;
        // Looping and ping-pong sequences are still attached after their case and would draw into
        // the next one.
        widget->ClearRenderAnimators();
        Play(settings, c.frames);
        EXPECT_EQ(Frames(12), c.shown) << c.mode;
    }
}

TEST_F(TextureSequencerTest, LoopingSequenceEndsAtItsEndTime)
{
    TSequenceSettings settings = Settings();
    settings.loop = true;
    settings.endTime = 1450;
    Play(settings, 3);
    // The draws at 1000 to 1400 come before the end time of 1450; the one at 1500 removes the
    // sequencer, well before the limit of 20 steps.
    EXPECT_EQ(Frames(20), (std::vector<std::string>{"0", "1", "2", "0", "1"}));
}

TEST_F(TextureSequencerTest, WaitsForItsStartAndThenHidesTheWidgetsPicture)
{
    const auto sequencer = Play(Settings(), 2);
    // The widget's picture disappears from the first frame on: the later results hold the frame
    // alone, at the full 255 because cross-fading is off.
    EXPECT_EQ(DrawAt(999), "w quad") << "before the start the widget draws its own picture";
    EXPECT_EQ(DrawAt(1000), "0@255");
    EXPECT_EQ(DrawAt(1099), "0@255") << "the first frame takes its whole time from the start";
    EXPECT_EQ(DrawAt(1100), "1@255");
}

TEST_F(TextureSequencerTest, FrameCoversTheWidgetsCorners)
{
    widget->SetRotation(1.5707964f);
    const auto sequencer = Play(Settings(), 2);
    DrawAt(1000);
    ASSERT_EQ(sequencer->made.size(), 2u);
    // The first frame made is the one drawn at the start time. Its corners run from the top left
    // around the widget, and with a quarter turn a frame that ignored the rotation would miss
    // them.
    const std::array<irr::core::vector3df, 4>& quad = sequencer->made[0]->quad;
    const Vec2f local[4] = {{0, 0}, {64, 0}, {64, 32}, {0, 32}};
    for (int i = 0; i < 4; ++i)
    {
        const Vec2f expected = widget->LocalToScreen(local[i]);
        EXPECT_NEAR(quad[i].X, expected.x, 0.001f) << i;
        EXPECT_NEAR(quad[i].Y, expected.y, 0.001f) << i;
        EXPECT_EQ(quad[i].Z, 500.0f) << i;
    }
}

TEST_F(TextureSequencerTest, CrossFadeWeightsThroughAFrame)
{
    TSequenceSettings settings = Settings();
    settings.crossFade = true;
    Play(settings, 3);
    struct Case
    {
        u32 into;
        u8 alpha;
        const char* drawn;
    };
    // The alpha is cut to whole numbers twice, first as the fade weight and then as weight x alpha
    // / 256, so even a whole frame reaches only 254 of 255. At 90 ms the weight comes out just
    // under 170 and counts as 169, which gives 168. At alpha 36 the next frame gets 42 x 36 / 256
    // = 5 and is dropped; at 37 it gets 6 and is drawn.
    const Case cases[] = {
        {0, 255, "0@254"},
        {50, 255, "0@254"},
        {70, 255, "0@254"},
        // The next frame fades in over the last 30 %: (int(0.05 x 255 / 0.3) x 255) / 256.
        {75, 255, "0@254 1@41"},
        {90, 255, "0@254 1@168"},
        // The current one fades out over the last 10 %: (int(255 - 0.05 x 255 / 0.1) x 255) / 256.
        {95, 255, "0@126 1@211"},
        {99, 255, "0@24 1@245"},
        // At a low alpha a layer is drawn only above 5.
        {75, 36, "0@35"},
        {75, 37, "0@36 1@6"},
        {95, 40, "0@19 1@33"},
        {0, 4, ""},
        {0, 6, ""},
        {0, 7, "0@6"},
    };
    for (const Case& c : cases)
    {
        widget->SetAlpha(c.alpha);
        // One sequencer serves all the cases. Every time lies within the first 100 ms, so it stays
        // on its first frame even when a case goes back in time.
        EXPECT_EQ(DrawAt(1000 + c.into), c.drawn) << c.into << " ms into the frame at alpha " << int(c.alpha);
    }
}

TEST_F(TextureSequencerTest, ShortFramesAndTheLastFrameDoNotFade)
{
    TSequenceSettings settings = Settings();
    settings.crossFade = true;
    // The first frame lasts 10 ms, under the 16 ms limit, and the second 100 ms.
    settings.frameDurations = {10, 100};
    Play(settings, 2);
    // Below 16 ms the frame counts as over: the next one shows almost whole, the current one not at all.
    EXPECT_EQ(DrawAt(1005), "1@253");
    EXPECT_EQ(DrawAt(1010), "1@254") << "the last frame stops playing and is drawn whole";
    // The last frame does not stay for its listed 100 ms: 85 ms after it appeared, nothing is
    // drawn and the sequencer has been removed.
    EXPECT_EQ(DrawAt(1095), "");
    EXPECT_EQ(widget->GetRenderAnimatorCount(), 0u);
}

TEST_F(TextureSequencerTest, OneFramePingPongLeavesTheFrameListSafely)
{
    TSequenceSettings settings = Settings();
    settings.pingPong = true;
    Play(settings, 1);
    // After its only frame the sequence stays attached and shows nothing. The empty entries also
    // prove that the widget's own picture remains hidden, since that would appear as "w quad".
    EXPECT_EQ(Frames(6), (std::vector<std::string>{"0", "", "", "", "", ""}));
}
