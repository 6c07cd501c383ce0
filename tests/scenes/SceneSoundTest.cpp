// What scenes do with sound: the location's music, the sound events of its scripts timed by its
// clock, the sound stop when it leaves and the sound ticks of loading, on the virtual driver.
#include "SceneFixture.h"
#include "SoundFixtures.h"
#include "platform/soundkit/ISound.h"
#include "scenes/CGameScene.h"
#include "sound/CSoundEngine.h"
#include "sound/SoundEventLoading.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

class SceneSoundTest : public SceneTest
{
  protected:
    SceneSoundTest() { platform.soundDriver = SoundKit::ESoundOutputDriver::VIRTUAL; }

    void SetUp() override
    {
        WriteData("music/theme.ogg", ToneOgg(4.0, 220.0));
        WriteData("music/other.ogg", ToneOgg(4.0, 330.0));
        WriteRoom("hall", 100, "theme",
                  "<Sound code='clock' file='tone' soundtype='ambient' loop='True' pause='1'/>"
                  "<Sound code='click' file='tone' musicfade_t='0.5' musicfade_k='0.5'/>");
        WriteRoom("cellar", 101, "theme", "<Sound code='drip' file='tone' soundtype='ambient' loop='True'/>");
        WriteRoom("attic", 102, "other", "");
        SceneTest::SetUp();
        app->factory = [this](const std::string& name, Layer layer)
        { return App().CApplication::CreateScene(name, layer); };
        LoadMusic(Sound().GetDefinitions());
        LoadSoundEvents(Sound().GetDefinitions());
        CScriptEngine::ExecScript("import builtins\nbuiltins.STARTS = {}");
    }

    // A location "intro/<name>" with the uid n, its music, its sounds (each on a half-second tone)
    // and a script whose setup sends the sound events that StartSounds gave it.
    void WriteRoom(const std::string& name, unsigned n, const std::string& music, const std::string& sounds) const
    {
        const std::string folder = "locations/intro/" + name;
        WriteData(folder + "/scene.xml", "<Scene uid='" + Uid(n) + "' music='" + music + "'/>");
        std::string text = "<Scene>" + sounds + "</Scene>";
        for (auto at = text.find("<Sound "); at != std::string::npos; at = text.find("<Sound ", at + 1))
            text.insert(at + 7, "uid='" + Uid(n) + "' ");
        WriteData(folder + "/sounds.xml", text);
        WriteData(folder + "/sound/tone.ogg", ToneOgg(0.5));
        WriteSceneScript("intro/" + name, "    def SCENE_SETUP(self):\n"
                                          "        import zell\n"
                                          "        for code in STARTS.get(self.__class__.__name__, ()):\n"
                                          "            zell.SoundEvent(code)\n");
    }

    // The sound events a room's setup sends, as a script tuple of codes.
    static void StartSounds(const std::string& room, const std::string& codes)
    {
        CScriptEngine::ExecScript("STARTS['intro_" + room + "'] = " + codes);
    }

    CSoundEngine& Sound() { return app->GetSoundEngine(); }

    CGameScene& Show(const std::string& room)
    {
        app->ApplyPendingScene("intro/" + room, Layer::SCENE);
        return dynamic_cast<CGameScene&>(*app->GetLayerScene(Layer::SCENE));
    }

    // The tick count, the game clock and the scenes move on together.
    void Run(u32 ms)
    {
        for (u32 step = 0; step < ms; step += 20)
        {
            platform.clock->now += 20;
            app->Update(20);
        }
    }

    SoundKit::ISound* Playing(unsigned n, const std::string& code) const
    {
        const TPlayingSound* record = app->GetSoundEngine().FindPlayingSound(TSoundGuid::FromString(Uid(n)), code);
        return record != nullptr ? record->sound : nullptr;
    }

    std::size_t LogCount(const std::string& text) const { return CountOccurrences(AppLog(), text); }

    // Music at half volume, ducked to a quarter until 500 ms of game clock have passed.
    SoundKit::ISound& DuckedMusic()
    {
        Sound().MusicEvent("theme");
        Sound().DuckMusic(0.5f, 0.5f);
        SoundKit::ISound* music = Sound().GetMusic();
        EXPECT_NE(music, nullptr);
        EXPECT_FLOAT_EQ(music->getVolume(), 0.25f);
        app->GetScheduler().Update(500);
        platform.clock->now += 20;
        return *music;
    }
};

TEST_F(SceneSoundTest, TheLocationStartsItsMusicAndTimesItsSoundEventsOnItsOwnClock)
{
    StartSounds("hall", "('clock', 'click')");
    Show("hall");
    EXPECT_EQ(Sound().GetMusicName(), "theme");
    ASSERT_NE(Sound().GetMusic(), nullptr);
    EXPECT_EQ(LogCount("[APP] MusicEvent: Starting music theme"), 1u);
    EXPECT_EQ(LogCount("[APP] SOUND_EVENT: 'clock'"), 1u);

    // The events play 100 ms of the location's clock later.
    Run(80);
    EXPECT_EQ(Playing(100, "clock"), nullptr);
    Run(20);
    ASSERT_NE(Playing(100, "clock"), nullptr);
    ASSERT_NE(Playing(100, "click"), nullptr);
    EXPECT_FLOAT_EQ(Sound().GetMusic()->getVolume(), 0.25f);

    // The clock's half-second tone ends, and it comes back after its pause of one second.
    Run(520);
    EXPECT_EQ(Playing(100, "clock"), nullptr);
    EXPECT_FLOAT_EQ(Sound().GetMusic()->getVolume(), 0.5f);
    Run(900);
    EXPECT_EQ(Playing(100, "clock"), nullptr);
    Run(100);
    EXPECT_NE(Playing(100, "clock"), nullptr);
    EXPECT_EQ(LogCount("Sound::Play (T=1, Code=clock, Path=locations/intro/hall/sound/tone.ogg"), 2u);
}

TEST_F(SceneSoundTest, LeavingTheLocationStopsItsSoundEventsForGoodAndTheNextOneChoosesTheMusic)
{
    StartSounds("hall", "('clock',)");
    StartSounds("cellar", "('drip',)");
    Show("hall");
    Run(100);
    SoundKit::ISound* music = Sound().GetMusic();
    ASSERT_NE(Playing(100, "clock"), nullptr);

    // The same track plays on in the next location; the hall's clock is stopped and stays silent.
    Show("cellar");
    EXPECT_EQ(Playing(100, "clock"), nullptr);
    EXPECT_EQ(Sound().GetMusic(), music);
    EXPECT_EQ(LogCount("[APP] MusicEvent: Continue playing theme"), 1u);
    Run(3000);
    EXPECT_EQ(Playing(100, "clock"), nullptr);
    EXPECT_EQ(LogCount("Code=clock,"), 1u);
    EXPECT_NE(Playing(101, "drip"), nullptr);

    // Another track replaces it.
    Show("attic");
    EXPECT_EQ(Playing(101, "drip"), nullptr);
    EXPECT_EQ(LogCount("[APP] MusicEvent: Stopping theme, now playing other"), 1u);
    EXPECT_EQ(Sound().GetMusicName(), "other");
    EXPECT_NE(Sound().GetMusic(), nullptr);
}

TEST_F(SceneSoundTest, OnlyALocationOnTheSceneLayerPlaysMusicAndSoundEvents)
{
    // A location scene made for another layer starts no music, and its leaving stops nothing.
    WriteSceneScript("intro/hall", "");
    CGameScene& pocket = LoadScene<CGameScene>("intro/hall", Layer::POCKET);
    EXPECT_EQ(LogCount("MusicEvent"), 0u);
    ASSERT_NE(Sound().Play(TSoundGuid::FromString(Uid(101)), "drip"), nullptr);
    pocket.OnSceneUnLoad();
    EXPECT_NE(Playing(101, "drip"), nullptr);

    // A base scene on the SCENE layer is no location: its group is not searched.
    app->factory = [](const std::string& name, Layer layer) { return std::make_unique<CBaseScene>(name, layer); };
    app->ApplyPendingScene("intro/hall", Layer::SCENE);
    Sound().SoundEvent("click");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"SOUND_EVENT: Fail - can't find click"});
}

TEST_F(SceneSoundTest, LoadingASceneAndReadingItsWidgetsKeepTheSoundUpdated)
{
    // The set-up of a scene without widgets updates the sound.
    WriteSceneRecord("test/bare");
    WriteSceneScript("test/bare", "");
    SoundKit::ISound& music = DuckedMusic();
    CBaseScene& bare = MakeScene("test/bare");
    EXPECT_FLOAT_EQ(music.getVolume(), 0.25f);
    bare.OnSceneLoad();
    EXPECT_FLOAT_EQ(music.getVolume(), 0.5f);

    // So does reading a widget, before the scene is set up.
    WriteSceneRecord("test/room");
    WriteWidgets("test/room", Widget(1, "panel", "xy=\"0;0\" size=\"10;10\""));
    SoundKit::ISound& again = DuckedMusic();
    MakeScene("test/room");
    EXPECT_FLOAT_EQ(again.getVolume(), 0.5f);
}
} // namespace
