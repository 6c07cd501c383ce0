/*
 * Checks how the application drives its sound engine from start-up to shutdown: loading, running
 * without a device, ducking the music under an effect, and stopping. The tests act through the
 * application's Init, Update and ReleaseDevice, then read the result from the engine, the sounds
 * it returns or the log.
 */
#include "TestApplication.h"
#include "platform/soundkit/ISound.h"
#include "sound/CSoundEngine.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
const TSoundGuid HALL = TSoundGuid::FromString("a6244738-5c8e-46ad-b9cb-9983784f02a1");

// The application on the tests' audio device without output, over the sample data.
class ApplicationSoundTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // Called by each test itself, so that the environment can be changed before the device is
    // opened.
    void Start()
    {
        app->Init();
        app->SetBaseDirectory(ZELL_SAMPLE_DIR "/data");
    }

    CSoundEngine& Sound() { return app->GetSoundEngine(); }

    std::unique_ptr<TestApplication> app = std::make_unique<TestApplication>(platform);
};
} // namespace

TEST_F(ApplicationSoundTest, StartUpStartsTheSoundAndReadsTheMusicAndEveryScenesSounds)
{
    Start();
    EXPECT_TRUE(Sound().IsSoundEnabled());
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] [irrKlang] Sound driver started OpenAL (No Output)"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] MF=music/intro_theme.ogg M_ID=intro_theme"), std::string::npos) << log;
    EXPECT_TRUE(Sound().FindMusic("study_theme"));
    // The test opens no scene, so the hall's sounds must have been read at start-up.
    EXPECT_TRUE(Sound().GetDefinitions().Contains(HALL, "hall_clock"));
}

TEST_F(ApplicationSoundTest, WithoutAnAudioDeviceTheGameStartsSilently)
{
    // Names no usable OpenAL Soft backend, and has to be set before Start.
    const ScopedEnv noDevice("ALSOFT_DRIVERS", "none");
    Start();
    EXPECT_FALSE(Sound().IsSoundEnabled());
    EXPECT_NE(AppLog().find("[APP] [irrKlang] Sound disabled, NULL-driver started"), std::string::npos);
    // Events must still be accepted in silence; the position of -1 tells that no music plays.
    Sound().MusicEvent("intro_theme");
    EXPECT_EQ(Sound().GetMusicPosition(), -1.0f);
    app->Update(20);
}

TEST_F(ApplicationSoundTest, TheUpdateRestoresTheMusicAfterAnEffectsFadeTime)
{
    Start();
    Sound().MusicEvent("intro_theme");
    SoundKit::ISound* music = Sound().GetMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);
    ASSERT_NE(Sound().Play(HALL, "click"), nullptr);
    // The effect lowers the music to 0.3 of its volume, from 0.5 to 0.15.
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f * 0.3f);

    platform.clock->now += 20;
    // 1499 ms is one short of the fade time; the further 1 ms completes 1500 and brings the volume
    // back.
    app->Update(1499);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f * 0.3f);
    platform.clock->now += 20;
    app->Update(1);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);
}

TEST_F(ApplicationSoundTest, ReleasingTheDeviceAndEndingTheProgramStopEverySound)
{
    Start();
    Sound().MusicEvent("intro_theme");
    // The test's own reference keeps the sound alive after the engine lets go, so its state can
    // still be asked.
    const TIrrPtr<SoundKit::ISound> music = TIrrPtr<SoundKit::ISound>::Share(Sound().GetMusic());
    app->ReleaseDevice();
    EXPECT_TRUE(music->isFinished());
    EXPECT_FALSE(Sound().IsSoundEnabled());
    EXPECT_EQ(Sound().GetKitEngine(), nullptr);

    app.reset();
    app = std::make_unique<TestApplication>(platform);
    Start();
    Sound().MusicEvent("intro_theme");
    const TIrrPtr<SoundKit::ISound> second = TIrrPtr<SoundKit::ISound>::Share(Sound().GetMusic());
    // This time ReleaseDevice is not called first: destroying the application alone must stop the
    // music.
    app.reset();
    EXPECT_TRUE(second->isFinished());
}
