/*
 * Drives the sound engine through starting, playing, repeating, ducking and stopping. Three kinds
 * of time are moved separately: Advance moves the clock that sounds play by, RunScenes runs the
 * scheduler of one scene, and host.gameTime decides when ducking ends. A test that waits for
 * something has to move the right one. Results are read from the engine's records, the kit's count
 * of playing sounds and the log.
 */
#include "SoundEngineFixture.h"
#include "platform/soundkit/ISound.h"

using namespace Zell;
using namespace Zell::SoundKit;
using namespace ZellTest;

TEST_F(SoundEngineTest, InitStartsTheDriverWithItsLines)
{
    EXPECT_TRUE(engine.IsSoundEnabled());
    EXPECT_EQ(CountLines("[irrKlang] Device detected #0: Virtual output"), 1u);
    EXPECT_EQ(CountLines("[irrKlang] Sound driver started Virtual"), 1u);
}

TEST_F(SoundEngineTest, WithoutAnAudioDeviceTheNullDriverStartsAndNothingPlays)
{
    // OpenAL Soft reads this variable when it opens a device, so it has to be set before the
    // second engine starts. The fixture's own engine is already running and cannot show this case.
    const ScopedEnv noDevice("ALSOFT_DRIVERS", "none");
    CSoundEngine silent(host, clock);
    EXPECT_FALSE(silent.Init());
    EXPECT_EQ(CountLines("[irrKlang] Sound disabled, NULL-driver started"), 1u);
    LoadMusic(silent.GetDefinitions());
    LoadSoundEvents(silent.GetDefinitions());
    // A folder is given so that the missing copy at the end is due to the disabled engine and not
    // to a lack of somewhere to write.
    host.documents = data.File("documents");

    EXPECT_EQ(silent.Play(Group(LOCATION), "click"), nullptr);
    silent.SoundEvent("click");
    silent.StopSound("click");
    silent.MusicEvent("theme");
    silent.SaveMusic("theme");
    silent.Update();
    // A value outside the range of 0 to 1 that a playing track can report.
    EXPECT_EQ(silent.GetMusicPosition(), -1.0f);
    EXPECT_EQ(silent.GetMusic(), nullptr);
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty());
    EXPECT_EQ(CountLinesStartingWith("Sound::Play"), 0u);
    EXPECT_EQ(CountLinesStartingWith("SOUND_EVENT"), 0u);
    EXPECT_FALSE(FileExists(data.File("documents/theme.ogg")));
}

TEST_F(SoundEngineTest, PlayLogsTheSoundAndSetsItsVolumeFromTheSetting)
{
    ISound* sound = engine.Play(Group(LOCATION), "click");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(CountLines("Sound::Play (T=0, Code=click, Path=locations/intro/hall/sound/click.ogg"), 1u);
    EXPECT_EQ(Playing(LOCATION, "click"), sound);
    EXPECT_FALSE(sound->getIsPaused());
    EXPECT_FALSE(sound->isLooped());
    // The definition's own factor times the setting for effects, which gives 0.6.
    EXPECT_FLOAT_EQ(sound->getVolume(), 0.8f * 0.75f);
    EXPECT_EQ(sound->getPan(), 0.0f);

    // The click lasts 0.2 s, exactly this step.
    Advance(200);
    EXPECT_EQ(Playing(LOCATION, "click"), nullptr) << "the record goes with the sound's end";
}

// There are two stages of failure: 'nope' has no definition, while the other two are defined but
// their files do not load. In both cases null comes back and no record stays behind.
TEST_F(SoundEngineTest, WhatCannotBePlayedIsLoggedAndLeavesNoRecord)
{
    EXPECT_EQ(engine.Play(Group(LOCATION), "nope"), nullptr);
    EXPECT_EQ(CountLines("Sound::Play sound-def not found id=Snd=a624 code=nope", true), 1u);
    for (const char* code : {"broken", "missing"})
    {
        EXPECT_EQ(engine.Play(Group(LOCATION), code), nullptr);
        EXPECT_EQ(
            CountLines(std::string("PlaySound: Sound load failed - locations/intro/hall/sound/") + code + ".ogg", true),
            1u);
        EXPECT_EQ(Playing(LOCATION, code), nullptr);
    }
}

TEST_F(SoundEngineTest, PlayingALocatorAgainStopsTheOldSoundFirst)
{
    // Share takes a reference of its own, so the old sound can still be asked about after the
    // engine has let go of it.
    const TIrrPtr<ISound> old = TIrrPtr<ISound>::Share(engine.Play(Group(LOCATION), "wind"));
    ISound* newer = engine.Play(Group(LOCATION), "wind");
    EXPECT_TRUE(old->isFinished());
    EXPECT_EQ(old->getVolume(), 0.0f);
    EXPECT_EQ(Playing(LOCATION, "wind"), newer);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 1u);
}

TEST_F(SoundEngineTest, ALateStopReportLeavesTheRecordOfTheNewerSoundAlone)
{
    ISound* old = engine.Play(Group(LOCATION), "clock");
    // The kit's report of the old sound arrives again after the newer sound was recorded.
    old->grab();
    old->grab();
    ISound* newer = engine.Play(Group(LOCATION), "clock");
    // Both sounds have the same locator, so the engine can tell them apart only by the sound
    // itself. Going by the locator alone would remove the newer record and schedule a second
    // repeat.
    engine.OnSoundStopped(old, EStopEventCause::FINISHED_PLAYING,
                          std::make_unique<TSoundLocator>(TSoundLocator{Group(LOCATION), "clock"}));
    EXPECT_EQ(Playing(LOCATION, "clock"), newer);
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty()) << "no repeat for the old sound";
    old->drop();
}

TEST_F(SoundEngineTest, AnAmbientSoundWithPausesComesBackAfterEachPauseAndDelay)
{
    ISound* sound = engine.Play(Group(LOCATION), "clock");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isLooped()) << "the manager repeats it, not the kit";
    // Picked at random from '2/4' for this play and kept in milliseconds, so the rest of the test
    // has to work with the value found here.
    const s32 pause = engine.FindPlayingSound(Group(LOCATION), "clock")->pause;
    EXPECT_GE(pause, 2000);
    EXPECT_LE(pause, 4000);

    // The tone lasts 1 s; its end removes the record and starts the pause.
    Advance(1000);
    EXPECT_EQ(Playing(LOCATION, "clock"), nullptr);
    // Stops 1 ms short of the pause to show that the repeat is still waiting.
    RunScenes(ESceneRole::LOCATION, static_cast<u32>(pause) - 1);
    EXPECT_FALSE(host.Scheduler(ESceneRole::LOCATION).IsEmpty());
    // After the pause, the delay is picked and waited for.
    RunScenes(ESceneRole::LOCATION, 1);
    // The delay of 0.5 s is 500 ms, again tested on both sides: nothing at 499, the second play at
    // 500.
    RunScenes(ESceneRole::LOCATION, 499);
    EXPECT_EQ(CountLinesStartingWith("Sound::Play (T=1, Code=clock"), 1u);
    RunScenes(ESceneRole::LOCATION, 1);
    EXPECT_EQ(CountLinesStartingWith("Sound::Play (T=1, Code=clock"), 2u);
    EXPECT_NE(Playing(LOCATION, "clock"), nullptr);
}

TEST_F(SoundEngineTest, HowALoopingAmbientSoundRepeats)
{
    ISound* wind = engine.Play(Group(LOCATION), "wind");
    EXPECT_TRUE(wind->isLooped()) << "without pauses the kit loops it";
    ISound* once = engine.Play(Group(LOCATION), "once");
    EXPECT_FALSE(once->isLooped());
    // The pause of 0.0004 s is 0.4 ms, which leaves 0 whole milliseconds. The list of pauses is
    // not empty, though, so the kit does not loop the sound, and the engine does not repeat it
    // either.
    EXPECT_EQ(engine.FindPlayingSound(Group(LOCATION), "once")->pause, 0);
    // Five times the length of the tone: 'wind' survives it only by looping.
    Advance(5000);
    EXPECT_EQ(Playing(LOCATION, "wind"), wind);
    EXPECT_EQ(Playing(LOCATION, "once"), nullptr);
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty()) << "a pause of 0 ms ends the repetition";
}

// Pauses keep the kit from looping the sound, but only ambient sounds are repeated by the engine.
// As no record is made, Playing cannot find it, and the returned pointer is the only way to reach
// it.
TEST_F(SoundEngineTest, AMusicDefinitionWithPausesPlaysOnceAndIsNotRecorded)
{
    ISound* jingle = engine.Play(Group(LOCATION), "jingle");
    ASSERT_NE(jingle, nullptr);
    EXPECT_FALSE(jingle->isLooped());
    EXPECT_EQ(Playing(LOCATION, "jingle"), nullptr);
    // The sound ends here, so its pointer is not used any more.
    Advance(1000);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 0u);
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty());
}

TEST_F(SoundEngineTest, AStoppedSoundIsNotReplayed)
{
    engine.Play(Group(LOCATION), "clock");
    engine.StopSound("clock");
    EXPECT_EQ(CountLines("<<<STOP>>> SOUND_EVENT: 'clock'"), 1u);
    EXPECT_EQ(Playing(LOCATION, "clock"), nullptr);

    engine.Play(Group(LOCATION), "clock");
    engine.Play(Group(LOCATION), "wind");
    engine.StopAllSoundEvents();
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 0u);
    // Longer than the longest pause and delay together, 4000 + 500 ms, so a repeat left behind
    // would have shown up.
    RunScenes(ESceneRole::LOCATION, 10000);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 0u);
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty());
}

TEST_F(SoundEngineTest, TheKitIsUpdatedAtMostEvery16Milliseconds)
{
    // Brings the engine's last update level with the clock, so that the next 16 ms are counted
    // from here.
    Advance(16);
    ISound* click = engine.Play(Group(LOCATION), "click");
    clock->now += 15;
    engine.Update();
    EXPECT_EQ(click->getPlayPosition(), 0u);
    clock->now += 1;
    engine.Update();
    // The 15 ms skipped before are not lost: the kit gets the whole time since its last update.
    EXPECT_EQ(click->getPlayPosition(), 16u);
    // 16 + 300 ms is past the end of the 200 ms click.
    clock->now += 300;
    engine.Update();
    EXPECT_EQ(Playing(LOCATION, "click"), nullptr);
}

TEST_F(SoundEngineTest, EffectsDuckTheMusicForTheirFadeTimeOfGameClock)
{
    engine.MusicEvent("theme");
    ISound* music = engine.GetMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);

    engine.Play(Group(LOCATION), "click");
    // The music setting of 0.5 times the click's factor of 0.5. A second click while the music is
    // ducked leaves it at 0.25 and does not halve it again.
    EXPECT_FLOAT_EQ(music->getVolume(), 0.25f);
    // Game time starts at 1000 here, and the fade time of 2 s is added to it. The click at 2000
    // then moves the end to 4000.
    EXPECT_EQ(engine.GetDuckEnd(), 3000u);
    host.gameTime = 2000;
    engine.Play(Group(LOCATION), "click");
    EXPECT_EQ(engine.GetDuckEnd(), 4000u) << "the later end holds";
    // The end itself is no longer ducked: at 3999 the music is still low, at 4000 it is restored.
    // Advance does not move the game time, but it is needed because the restoring happens in an
    // update.
    host.gameTime = 3999;
    Advance(16);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.25f);
    host.gameTime = 4000;
    Advance(16);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);
    EXPECT_EQ(engine.GetDuckEnd(), 0u);

    engine.Play(Group(LOCATION), "click");
    host.quitting = true;
    host.gameTime = 10000;
    Advance(16);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.25f) << "nothing is restored while the program ends";
}

// 'wind' names no volume but starts at 0.6, so a default factor applies at the start. The new
// setting then replaces the whole volume: 0.3 is the setting itself. Effects are left as they are.
TEST_F(SoundEngineTest, VolumesFollowTheSettingOfTheirType)
{
    ISound* wind = engine.Play(Group(LOCATION), "wind");
    ISound* click = engine.Play(Group(LOCATION), "click");
    EXPECT_FLOAT_EQ(wind->getVolume(), 0.6f);
    engine.SetAmbientVolume(0.3f);
    EXPECT_FLOAT_EQ(wind->getVolume(), 0.3f);
    EXPECT_FLOAT_EQ(click->getVolume(), 0.8f * 0.75f);
}

// Two choices are made apart from each other. The code is searched in the head-up group, then the
// pocket, then the location. The play is timed by the pocket scene if there is one, else by the
// location, so a head-up sound may wait on the pocket's scheduler.
TEST_F(SoundEngineTest, SoundEventTakesTheFirstGroupThatKnowsTheCodeAndPlaysItLater)
{
    host.Show(ESceneRole::HEAD_UP, Group(HEAD_UP));
    host.Show(ESceneRole::POCKET, Group(POCKET));
    engine.SoundEvent("both");
    EXPECT_EQ(CountLines("SOUND_EVENT: 'both'"), 1u);
    // Timed by the pocket scene rather than the location scene, 100 ms later.
    EXPECT_TRUE(host.Scheduler(ESceneRole::LOCATION).IsEmpty());
    RunScenes(ESceneRole::POCKET, 99);
    EXPECT_EQ(Playing(HEAD_UP, "both"), nullptr);
    RunScenes(ESceneRole::POCKET, 1);
    EXPECT_NE(Playing(HEAD_UP, "both"), nullptr);

    host.Hide(ESceneRole::HEAD_UP);
    engine.SoundEvent("both");
    RunScenes(ESceneRole::POCKET, 100);
    EXPECT_NE(Playing(POCKET, "both"), nullptr);

    host.Hide(ESceneRole::POCKET);
    engine.SoundEvent("both");
    RunScenes(ESceneRole::LOCATION, 100);
    EXPECT_NE(Playing(LOCATION, "both"), nullptr);

    // 'desk' is defined only in the pocket group, which is hidden by now. Its definition is still
    // loaded, but just the groups on screen are searched.
    engine.SoundEvent("desk");
    EXPECT_EQ(CountLines("SOUND_EVENT: Fail - can't find desk", true), 1u);
}

// The code is found and logged as usual, but without a location or a pocket there is no scheduler
// to time the play, so it is dropped without a failure line.
TEST_F(SoundEngineTest, WithOnlyTheHeadUpSceneASoundEventPlaysNothing)
{
    host.Hide(ESceneRole::LOCATION);
    host.Show(ESceneRole::HEAD_UP, Group(HEAD_UP));
    engine.SoundEvent("ui");
    EXPECT_EQ(CountLines("SOUND_EVENT: 'ui'"), 1u);
    EXPECT_TRUE(host.Scheduler(ESceneRole::HEAD_UP).IsEmpty());
    EXPECT_EQ(CountLinesStartingWith("SOUND_EVENT: Fail"), 0u);
    EXPECT_EQ(Kit().GetPlayingSoundCount(), 0u);
}

// A single group is chosen by which scene is shown, with the location before the pocket, and no
// other is tried. This differs from SoundEvent, which begins with the head-up group, so a head-up
// sound cannot be stopped by code this way.
TEST_F(SoundEngineTest, StopSoundStopsInTheLocationGroupElseThePocketGroup)
{
    host.Show(ESceneRole::POCKET, Group(POCKET));
    host.Show(ESceneRole::HEAD_UP, Group(HEAD_UP));
    engine.Play(Group(LOCATION), "both");
    engine.Play(Group(POCKET), "both");
    engine.Play(Group(HEAD_UP), "both");

    engine.StopSound("both");
    EXPECT_EQ(Playing(LOCATION, "both"), nullptr);
    EXPECT_NE(Playing(POCKET, "both"), nullptr);
    host.Hide(ESceneRole::LOCATION);
    engine.StopSound("both");
    EXPECT_EQ(Playing(POCKET, "both"), nullptr);
    host.Hide(ESceneRole::POCKET);
    engine.StopSound("both");
    EXPECT_NE(Playing(HEAD_UP, "both"), nullptr) << "with only the head-up scene nothing is stopped";
    // The line is written for each call, even for the third, which stops nothing.
    EXPECT_EQ(CountLines("<<<STOP>>> SOUND_EVENT: 'both'"), 3u);
}
