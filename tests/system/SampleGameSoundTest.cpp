// What a player of the sample game hears: the program's sound goes through OpenAL Soft's wave
// output into a file, and the test listens to it for the hall's music and the bell's click.
#include "SampleGameSession.h"
#include "TempDir.h"
#include "WavRecording.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace ZellTest;

namespace
{
using Clock = std::chrono::steady_clock;

// The lowest note of the chord that the hall's track holds throughout, and the bell's click.
constexpr double MUSIC_HZ = 220.0;
constexpr double CLICK_HZ = 3000.0;
// The span each level is measured over, and the tolerance of every level and moment.
constexpr double WINDOW_S = 0.05;
constexpr double LEVEL_TOLERANCE = 0.25;
constexpr double TIME_TOLERANCE_S = 0.2;
// A wall pixel of the hall, clear of every widget, and the bell.
constexpr int WALL_X = 700;
constexpr int WALL_Y = 150;
constexpr std::uint32_t HALL_WALL = 0x836044;
constexpr int BELL_X = 908;
constexpr int BELL_Y = 248;

double SecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The click's "musicfade" setting in the hall's sound definitions.
struct TMusicFade
{
    double seconds = 0.0;
    double factor = 0.0;
};

TMusicFade ClickFade()
{
    pugi::xml_document document;
    document.load_file(ZELL_SAMPLE_DIR "/data/locations/INTRO/HALL/sounds.xml");
    const pugi::xml_node click = document.child("Scene").find_child_by_attribute("Sound", "code", "click");
    return {click.attribute("musicfade_t").as_double(), click.attribute("musicfade_k").as_double()};
}

// The level of a tone in each window of the recording.
std::vector<double> Levels(const WavRecording& recording, double frequency)
{
    std::vector<double> levels;
    for (double start = 0.0; start + WINDOW_S <= recording.Seconds(); start += WINDOW_S)
        levels.push_back(recording.ToneLevel(frequency, start, WINDOW_S));
    return levels;
}

std::size_t WindowAt(double seconds)
{
    return static_cast<std::size_t>(std::max(seconds, 0.0) / WINDOW_S);
}

double TimeOf(std::size_t window)
{
    return static_cast<double>(window) * WINDOW_S;
}

// The first window from the given one whose level exceeds the threshold; the end when none does.
std::size_t FirstAbove(const std::vector<double>& levels, double threshold, std::size_t from = 0)
{
    for (std::size_t window = from; window < levels.size(); ++window)
        if (levels[window] > threshold)
            return window;
    return levels.size();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Every window whose whole span lies between the two times holds the level, within the tolerance.
::testing::AssertionResult HoldsLevel(const std::vector<double>& levels, double from, double to, double level,
                                      const char* what)
{
    if (to - from < WINDOW_S)
        return ::testing::AssertionFailure() << what << ": no time between " << from << " s and " << to << " s";
    for (std::size_t window = WindowAt(from) + 1; TimeOf(window + 1) <= to && window < levels.size(); ++window)
        if (std::abs(levels[window] - level) > LEVEL_TOLERANCE * level)
            return ::testing::AssertionFailure()
                   << what << ": " << levels[window] << " at " << TimeOf(window) << " s, expected " << level;
    return ::testing::AssertionSuccess();
}

class SampleGameSoundTest : public ::testing::Test
{
  protected:
    SampleGameSoundTest()
    {
        WriteFile(output.File("alsoft.conf"), "[general]\n"
                                              "drivers=wave\n"
                                              "sample-type=int16\n"
                                              "channels=stereo\n"
                                              "frequency=44100\n"
                                              "[wave]\n"
                                              "file=" +
                                                  wavPath + "\n");
        game = std::make_unique<SampleGameSession>(
            ZELL_SAMPLE_DIR,
            std::vector<std::string>{"ALSOFT_CONF=" + output.File("alsoft.conf"), "ALSOFT_DRIVERS=wave"});
    }

    bool WaitForHallWall() const
    {
        for (int waited = 0; waited <= 10000; waited += 50)
        {
            if (ColourNear(game->Pixel(WALL_X, WALL_Y), HALL_WALL, 6))
                return true;
            usleep(50000);
        }
        return false;
    }

    TempDir output;
    std::string wavPath = output.File("heard.wav");
    std::unique_ptr<SampleGameSession> game;
};
} // namespace

TEST_F(SampleGameSoundTest, TheHallsMusicPlaysThroughAndMakesRoomForTheBellsClickForItsFadeTime)
{
    const TMusicFade fade = ClickFade();
    ASSERT_GT(fade.seconds, 0.5);
    ASSERT_GT(fade.factor, 0.0);
    ASSERT_LT(fade.factor, 0.7);
    ASSERT_TRUE(game->IsReady());
    ASSERT_TRUE(game->MoveTo(1010, 750));

    // The logo moves on to the hall by itself; the hall starts its track as it loads.
    ASSERT_TRUE(game->WaitForLog("MusicEvent: Starting music intro_theme")) << game->Log();
    const Clock::time_point musicSeen = Clock::now();
    ASSERT_TRUE(WaitForHallWall()) << game->Log();
    // Input is taken once the fade-in is over; the music plays a while before the click.
    std::this_thread::sleep_until(musicSeen + std::chrono::milliseconds(2000));
    const Clock::time_point clickStart = Clock::now();
    ASSERT_TRUE(game->ClickAt(BELL_X, BELL_Y));
    const Clock::time_point clickDone = Clock::now();
    ASSERT_TRUE(game->WaitForLog("Sound::Play (T=0, Code=click,")) << game->Log();
    std::this_thread::sleep_until(clickDone + std::chrono::milliseconds(static_cast<int>(fade.seconds * 1000) + 2000));
    const Clock::time_point closing = Clock::now();
    EXPECT_EQ(game->Close(), 0);
    EXPECT_EQ(game->Log().find("[ERROR]"), std::string::npos) << game->Log();

    const WavRecording heard = WavRecording::Read(wavPath);
    ASSERT_FALSE(heard.IsEmpty()) << "nothing written to " << wavPath;
    const std::vector<double> music = Levels(heard, MUSIC_HZ);
    const std::vector<double> click = Levels(heard, CLICK_HZ);
    const double loudestMusic = *std::max_element(music.begin(), music.end());
    const double loudestClick = *std::max_element(click.begin(), click.end());
    ASSERT_GT(loudestMusic, 100.0) << "no music heard";

    // The track's start, and the click's burst: the only one, and after the click.
    const std::size_t musicStart = FirstAbove(music, 0.25 * loudestMusic);
    const std::size_t burst = FirstAbove(click, 0.25 * loudestClick);
    ASSERT_LT(burst, click.size());
    const double musicAt = TimeOf(musicStart);
    const double burstAt = TimeOf(burst);
    EXPECT_LT(*std::max_element(click.begin(), click.begin() + static_cast<long>(burst)), 0.05 * loudestClick);
    EXPECT_GE(burstAt - musicAt, SecondsBetween(musicSeen, clickStart) - TIME_TOLERANCE_S);
    EXPECT_LE(burstAt - musicAt, SecondsBetween(musicSeen, clickDone) + 1.0);
    const double closingAt = musicAt + SecondsBetween(musicSeen, closing) - TIME_TOLERANCE_S;

    // Music from its start on: steady before the click, lowered by the fade factor for the fade
    // time of the game clock, then back at its level until the end.
    std::vector<double> before(music.begin() + static_cast<long>(musicStart) + 2,
                               music.begin() + static_cast<long>(burst) - 1);
    const double level = Median(before);
    ASSERT_GT(level, 100.0);
    EXPECT_GT(loudestClick, level) << "the click is lost under the music";
    EXPECT_TRUE(HoldsLevel(music, musicAt + WINDOW_S, burstAt - WINDOW_S, level, "before the click"));
    EXPECT_TRUE(HoldsLevel(music, burstAt + 0.25, burstAt + fade.seconds - 0.25, fade.factor * level, "ducked"));
    const std::size_t restored = FirstAbove(music, 0.5 * (1.0 + fade.factor) * level, WindowAt(burstAt + 0.25));
    EXPECT_NEAR(TimeOf(restored) - burstAt, fade.seconds, TIME_TOLERANCE_S);
    EXPECT_TRUE(HoldsLevel(music, burstAt + fade.seconds + 0.3, closingAt, level, "after the fade"));
    if (HasFailure())
    {
        const std::string kept = ::testing::TempDir() + "sample-game-heard.wav";
        WriteFile(kept, ReadFile(wavPath));
        std::printf("recording kept as %s: music from %.2f s, click at %.2f s\n", kept.c_str(), musicAt, burstAt);
    }
}
