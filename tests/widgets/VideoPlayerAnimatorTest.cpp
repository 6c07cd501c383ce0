// Videos on widgets: the stream's headers and log line, frame timing on the scene's clock, the frames
// written into the texture, the end of the stream, and damaged or missing files.
#include "../graphics/MemoryPack.h"
#include "BufferTexture.h"
#include "SoundFixtures.h"
#include "VideoFixtures.h"
#include "WidgetFixture.h"
#include "graphics/CSpriteStandalone.h"
#include "widgets/CVideoPlayerAnimator.h"
#include "widgets/XVideoError.h"
#include "widgets/YuvConversion.h"

#include <IVideoDriver.h>
#include <cstdlib>

using namespace Zell;
using namespace ZellTest;

namespace
{
constexpr int RAMP_FRAMES = 6;
// Extra bytes after each row. A 32 pixel wide frame gets a pitch of 32 * 4 + 24 = 152 bytes, so
// code that takes width * 4 for the pitch writes to the wrong places.
constexpr u32 PADDING = 24;

// A frame sprite that keeps the quads it draws.
class VideoSprite : public CSpriteStandalone
{
  public:
    explicit VideoSprite(irr::video::ITexture* texture) : CSpriteStandalone(texture) {}

    // Records the quad in place of drawing it, so tests can check colour and corners without a
    // real driver.
    void DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                    const irr::core::vector2df[4]) override
    {
        ++draws;
        lastColour = colour.color;
        for (int i = 0; i < 4; ++i)
            quad[i] = corners[i];
    }

    int draws = 0;
    u32 lastColour = 0;
    std::array<irr::core::vector3df, 4> quad;
};

// A video animator whose frames go into a texture in memory with padded rows.
class BufferedVideo : public CVideoPlayerAnimator
{
  public:
    explicit BufferedVideo(const TResourcePath& path,
                           irr::video::ECOLOR_FORMAT textureFormat = irr::video::ECF_A8R8G8B8)
        : CVideoPlayerAnimator(path), format(textureFormat)
    {
    }

    irr::video::ECOLOR_FORMAT format;
    // Pointers for the tests to look through, without ownership. They are mutable because
    // MakeFrameSprite is const, and they stay null when the video never asks for a sprite.
    mutable BufferTexture* texture = nullptr;
    mutable VideoSprite* sprite = nullptr;
    mutable std::string textureName;

  protected:
    // Called while the video is attached, once the headers have told the frame's size. The sprite
    // goes to the caller; the members only remember it and its texture.
    std::unique_ptr<ISprite> MakeFrameSprite(const std::string& name, u32 width, u32 height) const override
    {
        textureName = name;
        const TIrrPtr<BufferTexture> made(new BufferTexture(width, height, width * 4 + PADDING, format));
        texture = made.Get();
        auto frame = std::make_unique<VideoSprite>(made.Get());
        sprite = frame.get();
        return frame;
    }
};

class VideoPlayerAnimatorTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto memory = std::make_unique<MemoryPack>();
        // The pointer is taken before the application gets ownership, so that tests can still add
        // files to the pack.
        pack = memory.get();
        app->resourcePack = std::move(memory);
        pack->Add("video/ramp.ogv", GreyRampVideo(RAMP_FRAMES));
        widget = &scene.AddTop(1);
        widget->SetPositionXY(100, 50);
        widget->SetWidth(64);
        widget->SetHeight(48);
        widget->SetColor(TColor_t(255, 255, 255, 255));
        // The scene's clock starts away from 0, so a mix-up of scene time and time since the start
        // would show.
        scene.time = 1000;
    }

    // Adding the animator attaches it, and attaching reads the stream's headers. HasStream and the
    // frame's size are therefore known before the first draw.
    std::shared_ptr<BufferedVideo> Play(const std::string& path = "video/ramp.ogv")
    {
        auto video = std::make_shared<BufferedVideo>(TResourcePath(path));
        widget->AddRenderAnimator(video);
        return video;
    }

    // The scene's clock and the time passed to the widget are kept the same, so it does not matter
    // which of them a reader uses.
    void DrawAt(u32 time)
    {
        scene.time = time;
        widget->Draw(time);
    }

    // The index of the frame last decoded, from the time at which it ends.
    static int FrameShown(const CVideoPlayerAnimator& video)
    {
        // At 25 frames per second the first frame ends at 0.04 s: 0.04 * 25 = 1, less 1 is index
        // 0. The added 0.5 rounds, so that a value just under a whole number does not lose a
        // frame.
        return static_cast<int>(video.GetFrameTime() * 25.0 + 0.5) - 1;
    }

    MemoryPack* pack = nullptr;
    WidgetTestScene scene;
    CWidget* widget = nullptr;
};

// The frame's luma as the picture's red, green and blue.
void ExpectGrey(const BufferTexture& texture, u32 x, u32 y, int luma, const std::string& what)
{
    const TRgb8 grey = YuvToRgb(luma, 128, 128);
    // The bytes of a 32-bit A8R8G8B8 pixel lie in memory as blue, green, red, alpha. Alpha must be
    // exactly 255, while the colours may differ a little through the coding.
    const std::uint8_t* pixel = texture.At(x, y);
    EXPECT_NEAR(pixel[0], grey.blue, 3) << what;
    EXPECT_NEAR(pixel[1], grey.green, 3) << what;
    EXPECT_NEAR(pixel[2], grey.red, 3) << what;
    EXPECT_EQ(pixel[3], 255) << what;
}
} // namespace

TEST_F(VideoPlayerAnimatorTest, AttachReadsTheHeadersAndLogsTheStream)
{
    const auto video = Play();
    ASSERT_TRUE(video->HasStream());
    EXPECT_EQ(video->GetFrameWidth(), 32u);
    EXPECT_EQ(video->GetFrameHeight(), 32u);
    // 1000 ms / 25 frames.
    EXPECT_EQ(video->GetFrameDuration(), 40u);
    // No picture packet has been decoded yet; attaching goes no further than the headers.
    EXPECT_EQ(video->GetGranulePosition(), -1);
    EXPECT_EQ(video->textureName, "video/ramp.ogv");
    EXPECT_EQ(video->sprite->GetSourceRect().width, 32);
    EXPECT_EQ(video->GetStart(), 0u) << "the start is not made absolute";
    EXPECT_EQ(video->GetAnimatorType(), 0);
    EXPECT_THROW(video->Clone(), XAbstractMethodCall);
    EXPECT_EQ(CountOccurrences(AppLog(), "Ogg logical stream 1516596333 is Theora 32 x 32 25 fps video. Encoded "
                                         "frame content is 32 x 32 with 0 x 0 offset\n"),
              1u)
        << AppLog();
}

// The wait for the next frame counts from the update that showed the last one. Frame 1 is due at
// 1040 and shown at 1048, so frame 2 is due at 1088 and shown at 1096. Counted from the start of
// the stream, frame 2 would be shown at 1080 already.
TEST_F(VideoPlayerAnimatorTest, FramesFollowTheStreamsRateOnTheScenesClock)
{
    const auto video = Play();
    std::vector<int> shown;
    for (u32 time = 1000; time <= 1300; time += 16)
    {
        DrawAt(time);
        shown.push_back(FrameShown(*video));
    }
    // 40 ms frames with updates every 16 ms: a new frame every 48 ms, the first one at once.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5}));
    ExpectGrey(*video->texture, 0, 0, GreyRampLevel(5), "the last frame");
    // One draw for each of the 19 updates from 1000 to 1288, with or without a new frame.
    EXPECT_EQ(video->sprite->draws, 19);
    EXPECT_FALSE(video->IsPlaying()) << "no packet was left at 1288";
}

TEST_F(VideoPlayerAnimatorTest, FramesAreWrittenRowByRowIntoTheTexture)
{
    const auto video = Play();
    DrawAt(1000);
    const BufferTexture& texture = *video->texture;
    // First, inner and last rows and columns: a wrong pitch would shift the later rows, and a
    // wrong row length would miss the last column.
    for (u32 y : {0u, 17u, 31u})
        for (u32 x : {0u, 9u, 31u})
            ExpectGrey(texture, x, y, GreyRampLevel(0), std::to_string(x) + "," + std::to_string(y));
    // The padding after each row is left alone.
    for (u32 y = 0; y < 32; ++y)
        EXPECT_EQ(texture.pixels[y * texture.pitch + 32 * 4], 0) << "cleared at Attach, row " << y;
    // A lock and its unlock must come in pairs, and a picture is copied under a single lock, not
    // one for each row.
    EXPECT_EQ(texture.locks, 2) << "one clear, one frame";
    EXPECT_EQ(texture.unlocks, 2);
    DrawAt(1040);
    ExpectGrey(texture, 5, 5, GreyRampLevel(1), "second frame");
}

TEST_F(VideoPlayerAnimatorTest, PictureIsDrawnOpaqueOverTheWidgetWhateverItsAlpha)
{
    const auto video = Play();
    // Neither the alpha nor the dark colour may reach the picture: it is drawn in plain white,
    // which leaves the frame's own colours unchanged.
    widget->SetAlpha(0);
    widget->SetColor(TColor_t(10, 20, 30, 0));
    DrawAt(1000);
    EXPECT_EQ(video->sprite->draws, 1);
    EXPECT_EQ(video->sprite->lastColour, 0xFFFFFFFFu);
    // Clockwise from the top left: 100 + 64 = 164 is the widget's right side and 50 + 48 = 98 its
    // bottom, so the 32 x 32 frame is stretched to the widget.
    const std::array<irr::core::vector3df, 4> expected = {
        irr::core::vector3df(100, 50, 500), irr::core::vector3df(164, 50, 500), irr::core::vector3df(164, 98, 500),
        irr::core::vector3df(100, 98, 500)};
    EXPECT_EQ(video->sprite->quad, expected);
}

TEST_F(VideoPlayerAnimatorTest, LastPictureStaysAfterTheStreamEnds)
{
    const auto video = Play();
    // Ten updates for six frames: the last frame comes at 1200, and the update at 1240 finds no
    // further packet and stops the playing.
    for (u32 time = 1000; time < 1000 + 40 * 10; time += 40)
        DrawAt(time);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(FrameShown(*video), RAMP_FRAMES - 1);
    const int draws = video->sprite->draws;
    // True keeps the animator on the widget. Even long after the end an update draws the last
    // picture again, so the widget does not go blank.
    EXPECT_TRUE(video->Update(5000));
    EXPECT_EQ(video->sprite->draws, draws + 1);
    EXPECT_EQ(widget->GetRenderAnimatorCount(), 1u);
    ExpectGrey(*video->texture, 3, 3, GreyRampLevel(RAMP_FRAMES - 1), "the last frame");
}

TEST_F(VideoPlayerAnimatorTest, TextureThatCannotTakeTheFramesLeavesThePictureButTheVideoRuns)
{
    // This format has 16 bits per pixel, while the frames are written with 32.
    auto video = std::make_shared<BufferedVideo>(TResourcePath("video/ramp.ogv"), irr::video::ECF_A1R5G5B5);
    widget->AddRenderAnimator(video);
    DrawAt(1000);
    DrawAt(1040);
    EXPECT_EQ(video->texture->locks, 0);
    // The buffer's first fill is untouched, so even the clearing at Attach was left out.
    EXPECT_EQ(video->texture->pixels[0], 0xAB);
    EXPECT_EQ(FrameShown(*video), 1) << "decoding goes on";
}

// A missing file and one without a Theora stream are no errors: the animator is attached, has
// neither stream nor sprite, and its updates do nothing but keep it on the widget.
TEST_F(VideoPlayerAnimatorTest, FilesWithoutATheoraStreamPlayNothing)
{
    pack->Add("video/sound.ogv", ToneOgg(0.2));
    pack->Add("video/noise.ogv", std::string(3000, '\x5a'));
    pack->Add("video/empty.ogv", "");
    for (const char* path : {"video/missing.ogv", "video/sound.ogv", "video/noise.ogv", "video/empty.ogv"})
    {
        // Removes the animator of the round before, so that the count of 1 below speaks for this
        // path alone.
        widget->ClearRenderAnimators();
        const auto video = Play(path);
        EXPECT_FALSE(video->HasStream()) << path;
        EXPECT_EQ(video->sprite, nullptr) << path;
        EXPECT_TRUE(video->Update(2000)) << path;
        EXPECT_EQ(widget->GetRenderAnimatorCount(), 1u) << path;
    }
    EXPECT_EQ(CountOccurrences(AppLog(), "Ogg logical stream"), 0u);
}

TEST_F(VideoPlayerAnimatorTest, DamagedHeadersFailTheAttachWithTheirMessage)
{
    // A copy, as the pack's files are added to further down.
    const std::string good = pack->files["video/ramp.ogv"];
    const std::vector<std::string> pages = SplitOggPages(good);
    ASSERT_GE(pages.size(), 3u);
    // The second page starts with the comment header; its type byte 0x81 becomes an unknown 0x83.
    std::string badComment = pages[1];
    ASSERT_EQ(static_cast<unsigned char>(badComment[OggPageBodyStart(badComment)]), 0x81);
    badComment[OggPageBodyStart(badComment)] = '\x83';
    // An Ogg page carries a checksum over its bytes. Without a new one the changed page would be
    // dropped while reading, and the case would test a lost page in place of a bad header.
    std::string secondHeaderDamaged = pages[0] + ResealOggPage(badComment);
    for (std::size_t i = 2; i < pages.size(); ++i)
        secondHeaderDamaged += pages[i];
    // Without its header pages the stream has a hole where they were.
    std::string headersLost = pages[0];
    for (std::size_t i = 2; i < pages.size(); ++i)
        headersLost += pages[i];

    struct Case
    {
        const char* path;
        std::string bytes;
        const char* message;
    };
    // A Theora stream has three header packets, here one on the first page and two on the second.
    // The first two cases end before all three are read. The messages of the others differ by
    // number: #2 for a packet that is no valid header, #1 for a gap in the packets.
    const Case cases[] = {
        {"video/cut.ogv", good.substr(0, pages[0].size() + 100), "End of file while searching for codec headers"},
        {"video/first.ogv", pages[0], "End of file while searching for codec headers"},
        {"video/comment.ogv", secondHeaderDamaged, "Parsing Theora stream headers - corrupt stream? #2"},
        {"video/hole.ogv", headersLost, "Parsing Theora stream headers - corrupt stream? #1"},
    };
    for (const Case& c : cases)
    {
        pack->Add(c.path, c.bytes);
        auto video = std::make_shared<CVideoPlayerAnimator>(TResourcePath(c.path));
        try
        {
            widget->AddRenderAnimator(video);
            ADD_FAILURE() << c.path << " was taken";
        }
        catch (const XVideoError& error)
        {
            EXPECT_STREQ(error.what(), c.message) << c.path;
        }
        // An animator whose attaching throws is not kept, so the next case starts with an empty
        // widget without clearing.
        EXPECT_EQ(widget->GetRenderAnimatorCount(), 0u) << c.path;
    }
}

TEST_F(VideoPlayerAnimatorTest, PlayVideoNamesAFileOfTheVideoFolder)
{
    pack->Add("video/ramp_cut.ogv", pack->files["video/ramp.ogv"].substr(0, 500));
    auto& shown = scene.AddTop(2);
    // The name is turned to lower case and put between "video/" and ".ogv".
    shown.PlayVideo("Ramp");
    ASSERT_EQ(shown.GetRenderAnimatorCount(), 1u);
    // The cast is unchecked; the count asserted above makes front() valid.
    const auto& video = static_cast<const CVideoPlayerAnimator&>(*shown.GetRenderAnimators().front());
    EXPECT_EQ(video.GetPath().GetPath(), "video/ramp.ogv");
    EXPECT_TRUE(video.HasStream());
    // On the null driver the blank texture is named after the video.
    EXPECT_NE(app->GetVideoDriver()->findTexture("video/ramp.ogv"), nullptr);
    // The first 500 bytes end within the headers, so attaching throws. The exception passes
    // through PlayVideo, and the video already on the widget stays.
    EXPECT_THROW(shown.PlayVideo("ramp_cut"), XVideoError);
    EXPECT_EQ(shown.GetRenderAnimatorCount(), 1u);
}

TEST_F(VideoPlayerAnimatorTest, VideoWhosePictureCannotBeDecodedStopsWithAnErrorLine)
{
    std::vector<std::string> pages = SplitOggPages(pack->files["video/ramp.ogv"]);
    // One page for the first header, one for the other two, and one for all the frames; the change
    // below relies on this layout.
    ASSERT_EQ(pages.size(), 3u);
    // The third page starts with the first frame's packet; marked as a header packet it cannot be decoded,
    // and before it no picture was decoded.
    pages[2][OggPageBodyStart(pages[2])] = static_cast<char>(pages[2][OggPageBodyStart(pages[2])] | 0x80);
    pack->Add("video/damaged.ogv", pages[0] + pages[1] + ResealOggPage(pages[2]));
    const auto video = Play("video/damaged.ogv");
    ASSERT_TRUE(video->HasStream());
    // Five updates, yet a single error line is expected: the first failure ends the playing, and
    // later updates only draw.
    for (u32 time = 1000; time < 1200; time += 40)
        DrawAt(time);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(CountOccurrences(AppLog(), "[ERROR] VideoPlayer.CopyFrame: Decode YUV error\n"), 1u) << AppLog();
    EXPECT_EQ(video->texture->locks, 1) << "only the clear at Attach";
    EXPECT_EQ(widget->GetRenderAnimatorCount(), 1u);
    EXPECT_EQ(video->sprite->draws, 5) << "the cleared picture stays";
}
