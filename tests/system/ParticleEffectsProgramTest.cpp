// The particle effects of the sample game as a player sees them: the dust drifting in the entrance
// hall's light, and the sparks of the bell's chime, which end after their duration.
#include "SampleGameSession.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace ZellTest;

namespace
{
constexpr std::uint32_t LOGO_RING = 0xdeb44e;
constexpr std::uint32_t HALL_WALL = 0x836044;
// The wall below the hall's window, where the dust drifts, and the bare wall between it and the door.
constexpr int LIGHT_X = 400;
constexpr int LIGHT_WIDTH = 220;
constexpr int BESIDE_X = 285;
constexpr int BESIDE_WIDTH = 80;
constexpr int WALL_Y = 390;
constexpr int WALL_HEIGHT = 112;

bool WaitForColour(const SampleGameSession& game, int x, int y, std::uint32_t expected, int tolerance)
{
    for (int waited = 0; waited <= 10000; waited += 50)
    {
        if (ColourNear(game.Pixel(x, y), expected, tolerance))
            return true;
        usleep(50000);
    }
    return false;
}

// Far brighter than the brown wall: a mote lit by the additive dust.
bool IsMote(std::uint32_t colour)
{
    return RedOf(colour) > 205 && GreenOf(colour) > 165;
}

std::vector<bool> MoteMask(const ScreenImage& image)
{
    std::vector<bool> mask;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            mask.push_back(IsMote(image.Pixel(x, y)));
    return mask;
}

std::size_t Count(const std::vector<bool>& mask)
{
    return static_cast<std::size_t>(std::count(mask.begin(), mask.end(), true));
}

class ParticleEffectsProgramTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.IsReady());
        ASSERT_TRUE(game.MoveTo(1010, 750));
        ASSERT_TRUE(game.WaitForLog("logo: shown for 4000 ms")) << game.Log();
        ASSERT_TRUE(WaitForColour(game, 464, 328, LOGO_RING, 6));
        ASSERT_TRUE(game.ClickAt(600, 600));
        ASSERT_TRUE(game.WaitForLog("hall: set up")) << game.Log();
        ASSERT_TRUE(WaitForColour(game, 700, 150, HALL_WALL, 6)) << game.Log();
        ASSERT_TRUE(game.WaitForLog("ui: head-up scene ready")) << game.Log();
        usleep(200000);
    }

    void TearDown() override
    {
        if (game.IsRunning())
        {
            EXPECT_EQ(game.Close(), 0);
        }
        EXPECT_EQ(game.Log().find("[ERROR]"), std::string::npos) << game.Log();
    }

    SampleGameSession game;
};
} // namespace

TEST_F(ParticleEffectsProgramTest, DustDriftsInTheHallLightBetweenTwoScreenshots)
{
    EXPECT_TRUE(game.WaitForLog("New group added into the particle system")) << game.Log();
    const ScreenImage first = game.Capture(LIGHT_X, WALL_Y, LIGHT_WIDTH, WALL_HEIGHT);
    const ScreenImage besideFirst = game.Capture(BESIDE_X, WALL_Y, BESIDE_WIDTH, WALL_HEIGHT);
    usleep(400000);
    const ScreenImage second = game.Capture(LIGHT_X, WALL_Y, LIGHT_WIDTH, WALL_HEIGHT);
    const ScreenImage besideSecond = game.Capture(BESIDE_X, WALL_Y, BESIDE_WIDTH, WALL_HEIGHT);
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());

    const std::vector<bool> before = MoteMask(first);
    const std::vector<bool> after = MoteMask(second);
    std::size_t moved = 0;
    std::size_t either = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        moved += before[i] != after[i] ? 1 : 0;
        either += before[i] || after[i] ? 1 : 0;
    }
    EXPECT_GT(Count(before), 40u) << "the motes light the wall below the window";
    EXPECT_GT(Count(after), 40u);
    EXPECT_GT(moved * 10, either * 3) << moved << " of " << either << " lit pixels changed: the motes drifted";
    // Beside the light the wall stays bare.
    EXPECT_EQ(Count(MoteMask(besideFirst)), 0u);
    EXPECT_EQ(Count(MoteMask(besideSecond)), 0u);
    if (HasFailure())
    {
        first.WritePpm(::testing::TempDir() + "hall-dust-first.ppm");
        second.WritePpm(::testing::TempDir() + "hall-dust-second.ppm");
    }
}

TEST_F(ParticleEffectsProgramTest, BellChimeSparksEndAfterTheirDuration)
{
    const std::size_t deletedBefore = CountOccurrences(game.Log(), "Particle animator deleted");
    ASSERT_TRUE(game.ClickAt(908, 248));
    ASSERT_TRUE(game.WaitForLog("hall: the bell rings (1)")) << game.Log();
    EXPECT_TRUE(game.WaitForLogCount("New group added into the particle system", 2)) << game.Log();
    // 800 ms of sparks, gone within the second after.
    EXPECT_TRUE(game.WaitForLogCount("Particle animator deleted", deletedBefore + 1, 3000)) << game.Log();
    // The dust stays.
    usleep(500000);
    EXPECT_EQ(CountOccurrences(game.Log(), "Particle animator deleted"), deletedBefore + 1);
}
