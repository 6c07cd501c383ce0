// The sample game played as a player plays it: the logo, the entrance hall with its moving widgets,
// a click, a scene change through the crossfade, and a drag and drop.
#include "SampleGameSession.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace ZellTest;

namespace
{
// Colours of the sample's pictures where the tests look at them.
constexpr std::uint32_t LOGO_BACKDROP = 0x301c15;
constexpr std::uint32_t LOGO_BOX = 0x141d3c;
constexpr std::uint32_t LOGO_RING = 0xdeb44e;
constexpr std::uint32_t LOGO_SEAL = 0xc81e1e;
constexpr std::uint32_t HALL_WALL = 0x836044;
constexpr std::uint32_t STUDY_WALL = 0x43674d;
constexpr std::uint32_t CHEST_LID = 0x855a3a;
constexpr std::uint32_t CHEST_GLOW = 0xffdc5a;
// A wall pixel of the hall and the study, clear of every widget.
constexpr int WALL_X = 700;
constexpr int WALL_Y = 150;

bool WaitForColour(const SampleGameSession& game, int x, int y, std::uint32_t expected, int tolerance,
                   int timeoutMs = 10000)
{
    for (int waited = 0; waited <= timeoutMs; waited += 50)
    {
        if (ColourNear(game.Pixel(x, y), expected, tolerance))
            return true;
        usleep(50000);
    }
    return false;
}

// The pixels of a widget told apart by its colour.
struct TColourBlob
{
    int count = 0;
    double x = 0;
    double y = 0;
};

template <typename Match> TColourBlob FindBlob(const ScreenImage& image, Match match)
{
    TColourBlob blob;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (match(image.Pixel(x, y)))
            {
                ++blob.count;
                blob.x += x;
                blob.y += y;
            }
    if (blob.count > 0)
    {
        blob.x /= blob.count;
        blob.y /= blob.count;
    }
    return blob;
}

bool IsMothWing(std::uint32_t c)
{
    return RedOf(c) > 170 && GreenOf(c) < 130 && BlueOf(c) > 140;
}

bool IsBellFace(std::uint32_t c)
{
    return RedOf(c) < 100 && GreenOf(c) > 160 && BlueOf(c) > 150;
}

class SampleGameProgramTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.IsReady());
        // The pointer stays clear of the pictures until a test moves it.
        ASSERT_TRUE(game.MoveTo(1010, 750));
    }

    // Waits for the logo to show, skips it with a click and waits for the hall to show.
    void EnterTheHall()
    {
        ASSERT_TRUE(game.WaitForLog("logo: shown for 4000 ms")) << game.Log();
        ASSERT_TRUE(WaitForColour(game, 464, 328, LOGO_RING, 6));
        ASSERT_TRUE(game.ClickAt(600, 600));
        ASSERT_TRUE(game.WaitForLog("hall: set up")) << game.Log();
        ASSERT_TRUE(WaitForColour(game, WALL_X, WALL_Y, HALL_WALL, 6)) << game.Log();
        ASSERT_TRUE(game.WaitForLog("ui: head-up scene ready")) << game.Log();
        // The fade-in has ended once the wall shows; input is taken again.
        usleep(200000);
    }

    void TearDown() override
    {
        if (game.IsRunning())
        {
            EXPECT_EQ(game.Close(), 0);
        }
        const std::string log = game.Log();
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_NE(game.RawLog().find("</PRE></BODY></HTML>"), std::string::npos);
    }

    SampleGameSession game;
};
} // namespace

TEST_F(SampleGameProgramTest, LogoSceneShowsItsPicturesAtTheirPlaces)
{
    ASSERT_TRUE(game.WaitForLog("logo: shown for 4000 ms")) << game.Log();
    // Once the brightest picture shows in full, the fade-in is over.
    ASSERT_TRUE(WaitForColour(game, 464, 328, LOGO_RING, 6));
    EXPECT_TRUE(ColourAt(game, 100, 100, LOGO_BACKDROP, 16));
    EXPECT_TRUE(ColourAt(game, 200, 600, LOGO_BACKDROP, 16));
    // The logo at (256, 200): its box, and its ring around (384, 328).
    EXPECT_TRUE(ColourAt(game, 300, 220, LOGO_BOX, 16));
    EXPECT_TRUE(ColourAt(game, 464, 328, LOGO_RING, 24));
    EXPECT_TRUE(ColourAt(game, 250, 328, LOGO_BACKDROP, 16)) << "left of the logo";
    // The seal at (880, 620).
    EXPECT_TRUE(ColourAt(game, 928, 640, LOGO_SEAL, 16));
    EXPECT_TRUE(ColourAt(game, 870, 668, LOGO_BACKDROP, 16)) << "left of the seal";

    // The logo's script moves on by itself after four seconds.
    EXPECT_TRUE(game.WaitForLog("logo: moving on", 8000)) << game.Log();
    EXPECT_TRUE(game.WaitForLog("hall: set up; Look behind the study door.")) << game.Log();
}

TEST_F(SampleGameProgramTest, AnimatedWidgetsMoveBetweenScreenshots)
{
    EnterTheHall();
    // Five shots over a second: the bell's pulse and the door's glow run through a whole period.
    std::vector<ScreenImage> shots;
    for (int shot = 0; shot < 5; ++shot)
    {
        if (shot > 0)
            usleep(250000);
        shots.push_back(game.Capture(0, 0, 1024, 640));
        ASSERT_FALSE(shots.back().IsEmpty());
    }

    // The moth flies along its curve.
    const TColourBlob mothBefore = FindBlob(shots.front(), IsMothWing);
    const TColourBlob mothAfter = FindBlob(shots.back(), IsMothWing);
    ASSERT_GT(mothBefore.count, 50);
    ASSERT_GT(mothAfter.count, 50);
    EXPECT_GT(std::abs(mothAfter.x - mothBefore.x) + std::abs(mothAfter.y - mothBefore.y), 20.0)
        << mothBefore.x << "," << mothBefore.y << " -> " << mothAfter.x << "," << mothAfter.y;

    // The bell pulses: its face is not of one size in every shot; the door's glow changes its pixels.
    std::vector<int> bellSizes;
    std::vector<std::uint32_t> doorPixels;
    for (const ScreenImage& shot : shots)
    {
        bellSizes.push_back(FindBlob(shot, IsBellFace).count);
        doorPixels.push_back(shot.Pixel(214, 420));
    }
    const auto [smallest, largest] = std::minmax_element(bellSizes.begin(), bellSizes.end());
    EXPECT_GT(*smallest, 2000);
    EXPECT_GT(*largest - *smallest, *largest / 20) << *smallest << " to " << *largest;
    EXPECT_NE(std::count(doorPixels.begin(), doorPixels.end(), doorPixels.front()),
              static_cast<std::ptrdiff_t>(doorPixels.size()));
    if (HasFailure())
        shots.front().WritePpm(::testing::TempDir() + "hall-animated.ppm");
}

TEST_F(SampleGameProgramTest, ClickOnTheBellRunsItsHandler)
{
    EnterTheHall();
    ASSERT_TRUE(game.ClickAt(908, 248));
    EXPECT_TRUE(game.WaitForLog("hall: the bell rings (1)")) << game.Log();
    ASSERT_TRUE(game.ClickAt(900, 240));
    EXPECT_TRUE(game.WaitForLog("hall: the bell rings (2)")) << game.Log();
    // A click on the bare wall runs nothing.
    ASSERT_TRUE(game.ClickAt(WALL_X, WALL_Y));
    usleep(300000);
    EXPECT_EQ(CountOccurrences(game.Log(), "hall: the bell rings"), 2u);
}

TEST_F(SampleGameProgramTest, SceneChangeFadesOutUnloadsTheHallAndFadesIntoTheStudy)
{
    EnterTheHall();
    ASSERT_TRUE(game.ClickAt(214, 380));
    // The wall darkens to black, then the study's wall comes up.
    std::vector<int> reds;
    for (int sample = 0; sample < 150 && !(reds.size() > 5 && ColourNear(game.Pixel(WALL_X, WALL_Y), STUDY_WALL, 6));
         ++sample)
    {
        reds.push_back(RedOf(game.Pixel(WALL_X, WALL_Y)));
        usleep(20000);
    }
    ASSERT_TRUE(WaitForColour(game, WALL_X, WALL_Y, STUDY_WALL, 6)) << game.Log();
    const auto darkest = std::min_element(reds.begin(), reds.end());
    EXPECT_LT(*darkest, 40) << "the screen went dark between the scenes";
    EXPECT_TRUE(std::any_of(reds.begin(), darkest, [](int red) { return red > 90; })) << "the hall faded out";

    const std::string log = game.Log();
    std::size_t at = 0;
    for (const char* line :
         {"hall: the study door opens", "Change scene intro/hall -> intro/study requested", "hall: unloaded",
          "Loaded scene id=intro/study", "study: set up", "Change scene intro/hall -> intro/study"})
    {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found;
    }

    // The study's arrow leads back; the head-up scene stays loaded all along.
    usleep(300000);
    ASSERT_TRUE(game.ClickAt(72, 592));
    EXPECT_TRUE(game.WaitForLog("study: unloaded")) << game.Log();
    EXPECT_TRUE(game.WaitForLogCount("hall: set up", 2)) << game.Log();
    EXPECT_TRUE(WaitForColour(game, WALL_X, WALL_Y, HALL_WALL, 6));
    EXPECT_EQ(CountOccurrences(game.Log(), "ui: head-up scene ready"), 1u);
}

TEST_F(SampleGameProgramTest, KeyDroppedOnTheChestReachesItsDropHandler)
{
    EnterTheHall();
    // Picked up and dropped on the bare wall, the key goes back.
    ASSERT_TRUE(game.ClickAt(512, 576));
    ASSERT_TRUE(game.MoveTo(600, 300));
    ASSERT_TRUE(game.ClickAt(600, 300));
    EXPECT_TRUE(game.WaitForLog("hall: the key goes back to the floor")) << game.Log();

    EXPECT_TRUE(ColourAt(game, 780, 480, CHEST_LID, 30));
    ASSERT_TRUE(game.ClickAt(512, 576));
    ASSERT_TRUE(game.MoveTo(700, 520));
    ASSERT_TRUE(game.ClickAt(820, 500));
    EXPECT_TRUE(game.WaitForLog("hall: key dropped on the chest; The key turns: the chest is open.")) << game.Log();
    EXPECT_TRUE(WaitForColour(game, 780, 480, CHEST_GLOW, 30, 3000)) << "the open chest";
    EXPECT_EQ(CountOccurrences(game.Log(), "hall: the key goes back"), 1u);
}

TEST_F(SampleGameProgramTest, QuitButtonOfTheHeadUpSceneEndsTheGame)
{
    EnterTheHall();
    ASSERT_TRUE(game.ClickAt(976, 704));
    EXPECT_TRUE(game.WaitForLog("ui: quit")) << game.Log();
    EXPECT_EQ(game.WaitForExit(20000), 0);
}
