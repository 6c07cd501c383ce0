/*
 * Drives the engine's music calls with named tracks and reads the results back from the current
 * music sound, the kept track name, the kit's count of playing sounds and the exact log lines.
 * Advance moves the clock and runs the engine's update, so positions can be checked to the
 * millisecond. The log grows through a test, so each CountLines result covers everything since the
 * start.
 */
#include "SoundEngineFixture.h"
#include "platform/soundkit/ISound.h"

using namespace Zell;
using namespace Zell::SoundKit;
using namespace ZellTest;

TEST_F(SoundEngineTest, MusicEventStartsContinuesAndSwitchesTracks)
{
    engine.MusicEvent("theme");
    EXPECT_EQ(CountLines("MusicEvent: Starting music theme"), 1u);
    ISound* theme = engine.GetMusic();
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->isLooped());
    EXPECT_EQ(engine.GetMusicName(), "theme");

    Advance(1000);
    engine.MusicEvent("theme");
    EXPECT_EQ(CountLines("MusicEvent: Continue playing theme"), 1u);
    EXPECT_EQ(engine.GetMusic(), theme);
    // MusicEvent with the current name neither restarts nor replaces the sound: the pointer is the
    // same and the 1000 ms already played still count.
    EXPECT_EQ(theme->getPlayPosition(), 1000u) << "the track goes on undisturbed";

    ISound* wind = engine.Play(Group(LOCATION), "wind");
    // The extra reference keeps the sound readable after the engine lets go of it, until the drop
    // below.
    wind->grab();
    engine.MusicEvent("other");
    EXPECT_EQ(CountLines("MusicEvent: Stopping theme, now playing other"), 1u);
    EXPECT_TRUE(wind->isFinished()) << "a change of track removes every sound source";
    wind->drop();
    EXPECT_NE(engine.GetMusic(), nullptr);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 1u);

    engine.MusicEvent("");
    EXPECT_EQ(CountLines("MusicEvent: Stopping other, now playing "), 1u);
    EXPECT_EQ(engine.GetMusic(), nullptr);
    EXPECT_EQ(engine.GetMusicName(), "");
    // The name is already empty but no track is current, so this takes the starting branch, not
    // the continuing one, and still plays nothing.
    engine.MusicEvent("");
    EXPECT_EQ(CountLines("MusicEvent: Starting music "), 1u);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 0u);
}

TEST_F(SoundEngineTest, StopMusicKeepsTheNameSoTheSameTrackStartsAgain)
{
    engine.MusicEvent("theme");
    engine.StopMusic();
    EXPECT_EQ(engine.GetMusic(), nullptr);
    EXPECT_EQ(engine.GetMusicName(), "theme");
    // The name matches the kept one, yet with no current sound the track starts anew, hence two
    // starting lines.
    engine.MusicEvent("theme");
    EXPECT_EQ(CountLines("MusicEvent: Starting music theme"), 2u);
    EXPECT_NE(engine.GetMusic(), nullptr);
}

TEST_F(SoundEngineTest, AnUnknownOrBrokenTrackLeavesNoTrackCurrent)
{
    engine.MusicEvent("nope");
    EXPECT_EQ(CountLines("Sound::Play sound-def not found id=Snd=1111 code=nope", true), 1u);
    EXPECT_EQ(engine.GetMusic(), nullptr);
    EXPECT_EQ(engine.GetMusicName(), "nope");
    // Unlike the unknown code, this one gets as far as loading its file, so the error is a
    // different one.
    engine.MusicEvent("bad");
    EXPECT_EQ(CountLines("PlaySound: Music load failed - music/bad.ogg", true), 1u);
    EXPECT_EQ(engine.GetMusic(), nullptr);
}

TEST_F(SoundEngineTest, MusicPositionInEachState)
{
    EXPECT_EQ(engine.GetMusicPosition(), 0.0f);
    engine.MusicEvent("theme");
    Advance(2000);
    EXPECT_FLOAT_EQ(engine.GetMusicPosition(), 0.5f);
    Advance(3000);
    // Half at 2000 ms means a length of 4000 ms; at 5000 ms the loop is 1000 ms into its second
    // round, 1000 / 4000 = 0.25.
    EXPECT_FLOAT_EQ(engine.GetMusicPosition(), 0.25f) << "the track went round";
    engine.ReleaseKit();
    EXPECT_EQ(engine.GetMusic(), nullptr);
    // Minus one marks a released kit, while zero above means a kit with no music.
    EXPECT_EQ(engine.GetMusicPosition(), -1.0f);
}

TEST_F(SoundEngineTest, SaveMusicCopiesTheTrackByteForByte)
{
    host.documents = data.File("documents");
    // Writing a file here makes the target folder exist before the copy.
    WriteData("documents/.keep", "");
    engine.SaveMusic("theme");
    EXPECT_EQ(ReadFile(data.File("documents/theme.ogg")), ReadFile(data.File("music/theme.ogg")));
    engine.SaveMusic("nope");
    EXPECT_FALSE(FileExists(data.File("documents/nope.ogg")));
}
