// The sound, music and volume functions of "zell" on the virtual driver, with a location on screen.
#include "ScriptTestBase.h"
#include "SoundFixtures.h"
#include "platform/soundkit/ISound.h"
#include "resources/CFileSystemResourcePack.h"
#include "sound/CSoundEngine.h"
#include "sound/SoundEventLoading.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// The scene and both of its sounds carry this one uid, which ties a sound event in the location to
// its definitions and lets Playing look them up.
const char* const HALL = "a6244738-5c8e-46ad-b9cb-9983784f02a1";

// A whole application with one location on screen, built from files in temporary folders. Sounds
// are started through Python and then inspected through the engine's own records.
class ZellSoundFunctionsTest : public ScriptTest
{
  protected:
    // The driver has to be chosen before SetUp calls app->Init.
    ZellSoundFunctionsTest() { platform.soundDriver = SoundKit::ESoundOutputDriver::VIRTUAL; }

    // The order matters: the files are written first, StartScripts comes before anything touches
    // app, and the resource pack is in place before Init and the two loaders read through it. The
    // scene is applied last, when its sounds are already defined.
    void SetUp() override
    {
        // Four seconds long, so that one second of play is a quarter of the track. The bytes are
        // kept to compare with the copy that SaveMusic writes.
        theme = ToneOgg(4.0, 220.0);
        WriteFile(data.File("music/theme.ogg"), theme);
        WriteFile(data.File("locations/intro/hall/scene.xml"), std::string("<Scene uid='") + HALL + "'/>");
        WriteFile(data.File("locations/intro/hall/sound/tone.ogg"), ToneOgg(1.0));
        // Both sounds loop, so they are still playing when the volumes are checked. No type is
        // given for 'click', which makes it an effect, while 'wind' is ambient; the two follow
        // different settings.
        WriteFile(data.File("locations/intro/hall/sounds.xml"),
                  std::string("<Scene>") + "<Sound uid='" + HALL +
                      "' code='wind' file='tone' soundtype='ambient' loop='True' volume='0.5'/>"
                      "<Sound uid='" +
                      HALL + "' code='click' file='tone' volume='0.8' loop='True'/></Scene>");
        // The scene "intro/hall" is served by a module and class named intro_hall, with an
        // underscore for the slash. Its constructor has to accept the layer.
        scripts.WriteModule("intro_hall", "class intro_hall:\n"
                                          "    def __init__(self, layer):\n"
                                          "        pass\n");
        // SaveMusic writes its copies into this folder.
        platform.desktop->documentsFolder = documents.Path();
        StartScripts("import zell\n"
                     "def raises(error, f, *args):\n"
                     "    try:\n"
                     "        f(*args)\n"
                     "    except error:\n"
                     "        return True\n"
                     "    return False\n",
                     "--console");
        app->resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path());
        // The qualified name calls CApplication's own CreateScene even where the type of app
        // overrides it.
        app->factory = [this](const std::string& name, EApplicationSceneLayer layer)
        { return app->CApplication::CreateScene(name, layer); };
        app->Init();
        LoadMusic(Sound().GetDefinitions());
        LoadSoundEvents(Sound().GetDefinitions());
        app->ApplyPendingScene("intro/hall", EApplicationSceneLayer::SCENE);
    }

    CSoundEngine& Sound() { return app->GetSoundEngine(); }

    // For conditions that give a real bool; extraction throws on anything that does not convert.
    bool Holds(const std::string& condition) { return bp::extract<bool>(Eval(condition))(); }
    void Exec(const std::string& statements) { CScriptEngine::ExecScript(statements); }

    // The tick count, the game clock and the scenes move on together.
    void Run(u32 ms)
    {
        // Time moves in whole steps of 20 ms, so a span is rounded up: Run(100) makes 5 steps, and
        // Run(110) would make 6 and cover 120 ms. The clock moves before Update, so that the
        // update already sees the new time.
        for (u32 step = 0; step < ms; step += 20)
        {
            platform.clock->now += 20;
            app->Update(20);
        }
    }

    // What the log echoed on its console, a line feed after each line.
    std::string ConsoleText() const
    {
        std::string text;
        for (const auto& piece : platform.console->pieces)
            text += piece.second;
        return text;
    }

    // Gives null both when nothing is recorded under the code and when the record has no sound.
    // Look a sound up again after restarting its code, as the engine replaces the old one.
    SoundKit::ISound* Playing(const std::string& code) const
    {
        const TPlayingSound* record = app->GetSoundEngine().FindPlayingSound(TSoundGuid::FromString(HALL), code);
        return record != nullptr ? record->sound : nullptr;
    }

    TempDir data;
    TempDir documents;
    std::string theme;
};

// The position is a fraction of the track, not a time: 1000 ms of 4 s is 0.25, and the tolerance
// of 0.01 allows for 40 ms. Without music it is 0. Stopping releases the sound but keeps the name
// of the track.
TEST_F(ZellSoundFunctionsTest, MusicFunctionsSwitchReportAndCopyTheTrack)
{
    // The location has no music of its own.
    EXPECT_TRUE(Holds("zell.GetMusicPosition() == 0"));
    Exec("zell.MusicEvent('theme')");
    ASSERT_NE(Sound().GetMusic(), nullptr);
    Run(1000);
    EXPECT_TRUE(Holds("abs(zell.GetMusicPosition() - 0.25) < 0.01"));
    Exec("zell.StopMusic()");
    EXPECT_EQ(Sound().GetMusic(), nullptr);
    EXPECT_EQ(Sound().GetMusicName(), "theme");
    EXPECT_TRUE(Holds("zell.GetMusicPosition() == 0"));

    // Saving works from the definition, so the track need not be playing. An unknown name creates
    // no file.
    Exec("zell.SaveMusic('theme')\nzell.SaveMusic('unknown')");
    EXPECT_EQ(ReadFile(documents.File("theme.ogg")), theme);
    EXPECT_FALSE(FileExists(documents.File("unknown.ogg")));
    EXPECT_TRUE(Holds("raises(TypeError, zell.MusicEvent) and raises(TypeError, zell.SaveMusic, 1)"));
    EXPECT_TRUE(Holds("raises(TypeError, zell.GetMusicPosition, 1) and raises(TypeError, zell.StopMusic, 'x')"));
}

TEST_F(ZellSoundFunctionsTest, SoundEventsPlayFromTheLocationAndStopByCode)
{
    Exec("zell.SoundEvent('wind')\nzell.SoundEvent('nothing')");
    // A sound event is only scheduled by the call; it starts when the scenes have run on for 100
    // ms. StopSound, in contrast, acts at once.
    EXPECT_EQ(Playing("wind"), nullptr);
    Run(100);
    ASSERT_NE(Playing("wind"), nullptr);
    Exec("zell.StopSound('wind')");
    EXPECT_EQ(Playing("wind"), nullptr);
    const std::string log = ConsoleText();
    for (const char* line : {"[APP] SOUND_EVENT: 'wind'\n", "SOUND_EVENT: Fail - can't find nothing\n",
                             "[APP] <<<STOP>>> SOUND_EVENT: 'wind'"})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    EXPECT_TRUE(Holds("raises(TypeError, zell.SoundEvent, 3) and raises(TypeError, zell.StopSound)"));
}

TEST_F(ZellSoundFunctionsTest, VolumeSettersChangeTheSettingsAndWhatPlaysAsEachVolumeWants)
{
    // The tuples can be compared with == because 0.25, 0.5, 0.75 and 1 are exact in single
    // precision.
    EXPECT_TRUE(Holds("(zell.OPT_GetEffectsVolume(), zell.OPT_GetMusicVolume(), zell.OPT_GetEnvironmentVolume())"
                      " == (0.75, 0.5, 0.75)"));
    Exec("zell.MusicEvent('theme')\nzell.SoundEvent('wind')\nzell.SoundEvent('click')");
    // Both sound events are still waiting at this point; their pointers exist only after this run.
    Run(100);
    SoundKit::ISound* music = Sound().GetMusic();
    SoundKit::ISound* wind = Playing("wind");
    SoundKit::ISound* click = Playing("click");
    ASSERT_TRUE(music != nullptr && wind != nullptr && click != nullptr);
    EXPECT_FLOAT_EQ(wind->getVolume(), 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(click->getVolume(), 0.8f * 0.75f);

    // Music and ambient sounds take their new volume at once, the ambient one without its own
    // factor; effects keep theirs until they start again.
    Exec("zell.OPT_SetMusicVolume(0.25)\nzell.OPT_SetEnvironmentVolume(0.5)\nzell.OPT_SetEffectsVolume(1)");
    EXPECT_FLOAT_EQ(music->getVolume(), 0.25f);
    // With its own factor of 0.5 kept, this would be 0.25.
    EXPECT_FLOAT_EQ(wind->getVolume(), 0.5f);
    EXPECT_FLOAT_EQ(click->getVolume(), 0.8f * 0.75f);
    EXPECT_TRUE(Holds("(zell.OPT_GetEffectsVolume(), zell.OPT_GetMusicVolume(), zell.OPT_GetEnvironmentVolume())"
                      " == (1, 0.25, 0.5)"));
    EXPECT_FLOAT_EQ(app->GetConfig().music_vol, 0.25f);
    EXPECT_FLOAT_EQ(app->GetConfig().env_vol, 0.5f);
    EXPECT_FLOAT_EQ(app->GetConfig().fx_vol, 1.0f);

    // The restart replaces the old sound, so the pointer taken above is not used again. The new
    // one multiplies its own 0.8 by the new setting of 1.
    Exec("zell.SoundEvent('click')");
    Run(100);
    ASSERT_NE(Playing("click"), nullptr);
    EXPECT_FLOAT_EQ(Playing("click")->getVolume(), 0.8f);
    EXPECT_TRUE(Holds("raises(TypeError, zell.OPT_SetMusicVolume, 'loud') and raises(TypeError, "
                      "zell.OPT_GetEffectsVolume, 1)"));
}
} // namespace
