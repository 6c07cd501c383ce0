/*
 * Checks how sound definitions get from files into the storage: sound events from the two XML
 * files of a scene folder, and music from the names in the music folder. Each test writes its own
 * data, calls a loader and looks definitions up by group and code. The loaders add to the storage
 * they are given and return false when they found nothing to read.
 */
#include "SoundTestFixture.h"
#include "sound/CSoundEventStorage.h"
#include "sound/SoundEventLoading.h"
#include "sound/TSoundLocator.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const char* const HALL = "a6244738-5c8e-46ad-b9cb-9983784f02a1";
const char* const DESK = "4596fcf1-34aa-4b60-b9a0-b5678a5e86ab";

class SoundDefinitionsTest : public SoundTest
{
  protected:
    std::shared_ptr<CSoundEventInfo> Find(const char* group, const std::string& code)
    {
        std::shared_ptr<CSoundEventInfo> definition;
        storage.Find(TSoundGuid::FromString(group), code, definition);
        return definition;
    }

    CSoundEventStorage storage;
};
} // namespace

// Four definitions come from three files: clock, click, door and drawer. The STUDY file has the
// wrong root element and is passed over without making the whole load fail.
TEST_F(SoundDefinitionsTest, ReadsBothFilesOfEverySceneFolder)
{
    WriteData("locations/INTRO/HALL/sounds.xml",
              std::string("<Scene>") + "<Sound uid='" + HALL +
                  "' code='clock' file='Hall_Clock' volume='0.5/0.7' pause='2/4' delay='0.5' pan='-0.3/0.3'"
                  " loop='True' soundtype='ambient' musicfade_t='1.5'/>" +
                  "<Sound uid='" + HALL + "' code='click' file='click' soundtype='Music'/></Scene>");
    WriteData("locations/INTRO/HALL/quest_sounds.xml",
              std::string("<Scene><Sound uid='") + HALL + "' code='door' file='door'/></Scene>");
    WriteData("locations/INTRO/DESK/sounds.xml",
              std::string("<Scene><Sound uid='") + DESK + "' code='drawer' file='drawer'/></Scene>");
    WriteData("locations/INTRO/STUDY/sounds.xml", "<Sounds><Sound uid='1' code='lost'/></Sounds>");

    EXPECT_TRUE(LoadSoundEvents(storage));

    const auto hallClock = Find(HALL, "clock");
    ASSERT_TRUE(hallClock);
    // The path is built from the scene folder, the subfolder "sound", the file attribute and
    // ".ogg", all in lower case.
    EXPECT_EQ(hallClock->path.GetPath(), "locations/intro/hall/sound/hall_clock.ogg");
    EXPECT_EQ(hallClock->GetSoundType(), SoundType::AMBIENT);
    EXPECT_TRUE(hallClock->loop);
    EXPECT_FLOAT_EQ(hallClock->musicfade_t, 1.5f);
    // Read records take the record's default factor, not the one a new definition starts with.
    EXPECT_FLOAT_EQ(hallClock->musicfade_k, 0.0f);
    // A slash joins the two ends of a range, so "0.5/0.7" is one entry with 0.7 as its high end,
    // not two entries.
    ASSERT_EQ(hallClock->volumeList.entries.size(), 1u);
    EXPECT_FLOAT_EQ(hallClock->volumeList.entries[0].high, 0.7f);
    EXPECT_EQ(hallClock->pauseList.entries.size(), 1u);
    EXPECT_EQ(hallClock->delayList.entries.size(), 1u);
    EXPECT_EQ(hallClock->panList.entries.size(), 1u);

    const auto click = Find(HALL, "click");
    ASSERT_TRUE(click);
    // The file says 'Music' with a capital; as that matches no type, the sound falls back to an
    // effect.
    EXPECT_EQ(click->GetSoundType(), SoundType::EFFECT) << "enumeration texts match exactly";
    // An absent attribute leaves the list empty; no default entry is put in.
    EXPECT_TRUE(click->volumeList.entries.empty());
    EXPECT_TRUE(Find(HALL, "door"));
    EXPECT_TRUE(Find(DESK, "drawer"));
    EXPECT_EQ(storage.GetAll().GetCount(), 4u);
}

// A wrong root and a missing file look the same to the caller: false, with the storage unchanged.
TEST_F(SoundDefinitionsTest, AFileWithoutItsRootOrMissingGivesNothing)
{
    WriteData("locations/INTRO/HALL/sounds.xml", "<Sounds><Sound uid='1' code='lost'/></Sounds>");
    EXPECT_FALSE(LoadSoundEventFile(storage, "locations/INTRO/HALL", "sounds"));
    EXPECT_FALSE(LoadSoundEventFile(storage, "locations/INTRO/HALL", "quest_sounds"));
    EXPECT_EQ(storage.GetAll().GetCount(), 0u);
}

// Group and code together identify a definition, so the second element replaces the first instead
// of adding to it.
TEST_F(SoundDefinitionsTest, ALaterDefinitionOfTheSameLocatorWins)
{
    WriteData("locations/INTRO/HALL/sounds.xml", std::string("<Scene><Sound uid='") + HALL +
                                                     "' code='click' file='first'/><Sound uid='" + HALL +
                                                     "' code='click' file='second'/></Scene>");
    EXPECT_TRUE(LoadSoundEventFile(storage, "locations/INTRO/HALL", "sounds"));
    EXPECT_EQ(Find(HALL, "click")->file, "second");
}

TEST_F(SoundDefinitionsTest, EveryFileOfTheMusicFolderIsATrackNamedWithoutFolderAndExtension)
{
    // Nothing has been written to the music folder yet, and a load without any track counts as
    // failed.
    EXPECT_FALSE(LoadMusic(storage));
    // Empty files will do, since loading goes by name and does not decode them.
    WriteData("music/theme.ogg", "");
    WriteData("music/a.ogg.ogg", "");
    EXPECT_TRUE(LoadMusic(storage));

    const auto theme = Find("11111111-1111-1111-1111-111111111111", "theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->path.GetPath(), "music/theme.ogg");
    EXPECT_EQ(theme->GetSoundType(), SoundType::MUSIC);
    EXPECT_TRUE(theme->loop);
    // Tracks have no uid of their own and share one fixed group, in which they are found by name.
    EXPECT_EQ(theme->uid, MusicGroupGuid());
    EXPECT_FLOAT_EQ(theme->musicfade_k, 1.0f);
    // Both extensions are removed from "a.ogg.ogg" for the name, while the path keeps them.
    EXPECT_TRUE(Find("11111111-1111-1111-1111-111111111111", "a"));
    EXPECT_EQ(CountLines("MF=music/theme.ogg M_ID=theme"), 1u);
    EXPECT_EQ(CountLines("MF=music/a.ogg.ogg M_ID=a"), 1u);
}
