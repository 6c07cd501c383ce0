/*
 * Loads the music and sound events of the sample game through its resource pack and checks that
 * they are fit to play. SetUp starts the engine first and then fills its definitions, which the
 * tests search or play one by one.
 */
#include "SoundTestFixture.h"
#include "platform/soundkit/ISound.h"
#include "resources/CSmartResourcePack.h"
#include "sound/SoundEventLoading.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// The sample game's data as the game reads it, under the virtual driver.
class SampleSoundsTest : public SoundTest
{
  protected:
    void SetUp() override
    {
        app.resourcePack = std::make_unique<Internal::CSmartResourcePack>(ZELL_SAMPLE_DIR "/data", std::string());
        ASSERT_TRUE(engine.Init());
        ASSERT_TRUE(LoadMusic(engine.GetDefinitions()));
        ASSERT_TRUE(LoadSoundEvents(engine.GetDefinitions()));
    }

    // Stays null when the group has no such code.
    std::shared_ptr<CSoundEventInfo> Find(const char* group, const char* code)
    {
        std::shared_ptr<CSoundEventInfo> definition;
        engine.GetDefinitions().Find(TSoundGuid::FromString(group), code, definition);
        return definition;
    }
};
} // namespace

TEST_F(SampleSoundsTest, TheSampleHasMusicAnAmbienceAndEffectsThatDuckIt)
{
    EXPECT_TRUE(engine.FindMusic("intro_theme"));
    EXPECT_TRUE(engine.FindMusic("study_theme"));

    const auto ambience = Find("a6244738-5c8e-46ad-b9cb-9983784f02a1", "hall_clock");
    ASSERT_TRUE(ambience);
    EXPECT_EQ(ambience->GetSoundType(), SoundType::AMBIENT);
    EXPECT_TRUE(ambience->loop);
    // With pauses, the engine itself repeats a looping ambience instead of leaving it to the kit.
    EXPECT_FALSE(ambience->pauseList.entries.empty());

    const auto click = Find("a6244738-5c8e-46ad-b9cb-9983784f02a1", "click");
    ASSERT_TRUE(click);
    // Ducking needs both: a time above 0 and a factor below 1.
    EXPECT_GT(click->musicfade_t, 0.0f);
    EXPECT_LT(click->musicfade_k, 1.0f);
    EXPECT_TRUE(Find("a1b55c2c-4661-486a-a379-fb88a681afaa", "find_clue"));
}

TEST_F(SampleSoundsTest, EverySampleSoundDecodes)
{
    // Music tracks share this storage with the sound events, so they are decoded too.
    for (const auto& [code, definition] : engine.GetDefinitions().GetAll().GetMap())
    {
        SoundKit::ISound* sound = engine.Play(definition->uid, code);
        ASSERT_NE(sound, nullptr) << definition->path.GetPath();
        EXPECT_GT(sound->getPlayLength(), 50u) << definition->path.GetPath();
    }
    // Load failures are logged with this prefix.
    EXPECT_EQ(CountLinesStartingWith("PlaySound:"), 0u);
}
