/*
 * Follows the config file through loading, resetting, saving and its use at application start.
 * Load sorts a file into kept, reset or damaged; the last two put the defaults in place and write
 * them back at once, and the object saves again when it is destroyed. Only settings that differ
 * from their default are written, apart from the version and _restartoptions, so expected files
 * can be compared byte for byte. The later tests drive the same file through Init and StartGame,
 * where it decides the window size and the first scene.
 */
#include "TestApplication.h"
#include "app/CAppConfig.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// What a config with nothing but default values looks like on disk. _restartoptions appears even
// though False is its default.
const std::string DEFAULT_FILE = "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" _restartoptions=\"False\" />\n";
const std::string RESET_LINE = "[APP] CONFIG RESET TO DEFAULT - different savegame version supported";

class ConfigTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    bool LogHas(const std::string& text) const { return AppLog().find(text) != std::string::npos; }

    void ExpectDefaults(const CAppConfig& config) const
    {
        // The field stays 0 after a reset, although the file written at the same moment carries
        // version 8.
        EXPECT_EQ(config.conf_version, 0);
        EXPECT_TRUE(config.customcursor && config.fullscreen && config.widescreen);
        EXPECT_EQ(config.music_vol, 0.5f);
        EXPECT_EQ(config.fx_vol, 0.75f);
        EXPECT_EQ(config.env_vol, 0.75f);
        EXPECT_TRUE(config.last_player.empty() && config._restartscene.empty());
        EXPECT_FALSE(config._restartoptions);
    }

    // The CAppConfig objects built in the tests are not handed this application, yet their
    // messages are looked up in its log, so it has to exist throughout each test. The base class
    // is constructed first, so platform is ready when this member needs it.
    TestApplication app{platform};
};
} // namespace

TEST_F(ConfigTest, MissingOldOrEmptyFilesAreResetAndWrittenAtOnce)
{
    struct Case
    {
        const char* name;
        bool exists;
        std::string content;
    };
    const Case cases[] = {
        {"missing", false, ""},
        {"version 7", true, "<Config conf_version=\"7\" fullscreen=\"False\" music_vol=\"0.1\"/>"},
        {"no version", true, "<Config fullscreen=\"False\"/>"},
        {"empty", true, ""},
        {"other root", true, "<Settings conf_version=\"8\"/>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous round left a valid default file behind, which would turn the "missing" case
        // into a kept file if it ever ran later in the list.
        std::remove(ConfigFile().c_str());
        if (c.exists)
            WriteFile(ConfigFile(), c.content);
        CAppConfig config;
        EXPECT_EQ(config.Load(ConfigFile()), CAppConfig::ELoadResult::RESET);
        ExpectDefaults(config);
        // Read while config is still alive, so the file was written by Load and not by the
        // destructor.
        EXPECT_EQ(ReadFile(ConfigFile()), DEFAULT_FILE);
    }
    EXPECT_TRUE(LogHas(RESET_LINE));
}

TEST_F(ConfigTest, AFileThatDoesNotParseIsDamagedAndLoggedWithItsPathWithoutTheResetLine)
{
    // The text is 43 characters long and ends without the closing bracket, so the parser stops at
    // its last character, offset 42, the number expected in the log.
    WriteFile(ConfigFile(), "<Config conf_version=\"8\" fullscreen=\"False\"");
    {
        CAppConfig config;
        EXPECT_EQ(config.Load(ConfigFile()), CAppConfig::ELoadResult::DAMAGED);
        ExpectDefaults(config);
        EXPECT_EQ(ReadFile(ConfigFile()), DEFAULT_FILE);
    }
    // The reset line belongs to old or missing files. A damaged file gets the error line instead,
    // though both end with the same defaults.
    EXPECT_FALSE(LogHas("CONFIG RESET"));
    EXPECT_TRUE(LogHas("[ERROR] Config file damaged (Error parsing start element tag at offset 42), reset to "
                       "defaults: " +
                       ConfigFile()))
        << AppLog();
}

TEST_F(ConfigTest, ACurrentFileIsKeptAndWrittenBackByteExact)
{
    // Each value differs from its default, so no attribute may be left out when the file is
    // written back.
    const std::string file = "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" customcursor=\"False\" "
                             "fullscreen=\"False\" widescreen=\"False\" music_vol=\"0.25\" fx_vol=\"1\" env_vol=\"0\" "
                             "last_player=\"Ann Lee\" _restartscene=\"intro/hall\" _restartoptions=\"True\" />\n";
    WriteFile(ConfigFile(), file);
    {
        CAppConfig config;
        EXPECT_EQ(config.Load(ConfigFile()), CAppConfig::ELoadResult::KEPT);
        EXPECT_FALSE(config.customcursor || config.fullscreen || config.widescreen);
        EXPECT_EQ(config.music_vol, 0.25f);
        EXPECT_EQ(config.fx_vol, 1.0f);
        EXPECT_EQ(config.env_vol, 0.0f);
        EXPECT_EQ(config.last_player, "Ann Lee");
        EXPECT_EQ(config._restartscene, "intro/hall");
        EXPECT_TRUE(config._restartoptions);
        // Spoils the file on purpose: if it matches again after the scope, the destructor must
        // have saved it.
        WriteFile(ConfigFile(), "overwritten before the destructor runs");
    }
    EXPECT_EQ(ReadFile(ConfigFile()), file);
    EXPECT_FALSE(LogHas("CONFIG RESET"));
}

TEST_F(ConfigTest, SettingsReadFromAttrChildrenAndDefaultsLeaveTheFile)
{
    WriteFile(ConfigFile(),
              "<Config conf_version=\"8\" music_vol=\"0.2\"><Attr id=\"fullscreen\">False</Attr></Config>");
    CAppConfig config;
    ASSERT_EQ(config.Load(ConfigFile()), CAppConfig::ELoadResult::KEPT);
    EXPECT_FALSE(config.fullscreen);
    // Moves both settings back to their defaults. The file then drops them, whether they came from
    // an attribute or from an Attr child.
    config.music_vol = 0.5f;
    config.fullscreen = true;
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(ConfigFile()), DEFAULT_FILE);
}

TEST_F(ConfigTest, AFailedSaveLogsAnError)
{
    CAppConfig config;
    EXPECT_FALSE(config.Save()); // no file loaded yet: nowhere to save
    const std::string missingFolder = home.File("no-such-folder/Aftermoor-2.ini");
    // A file in a folder that does not exist counts as missing, so the result is RESET even though
    // the defaults cannot be written there.
    EXPECT_EQ(config.Load(missingFolder), CAppConfig::ELoadResult::RESET);
    EXPECT_FALSE(config.Save());
    EXPECT_TRUE(LogHas("[ERROR] Config save failed: " + missingFolder));

    // A folder in the file's place is a damaged file that cannot be replaced.
    boost::filesystem::create_directory(ConfigFile());
    EXPECT_EQ(config.Load(ConfigFile()), CAppConfig::ELoadResult::DAMAGED);
    EXPECT_TRUE(LogHas("[ERROR] Config file damaged (not a regular file), reset to defaults: " + ConfigFile()));
    EXPECT_FALSE(config.Save());
    EXPECT_TRUE(boost::filesystem::is_directory(ConfigFile()));
    // The third entry is the folder in the config's place. A count of 3 also shows that the failed
    // saves left no extra file behind.
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(UserFolder()), {}), 3); // the two logs
}

// The desktop has room for a window, so fullscreen=False gives 1024x768. Had the device been
// created from the defaults, the screen size would be 1920x1080.
TEST_F(ConfigTest, InitLoadsTheFileBeforeTheDevice)
{
    WriteFile(ConfigFile(), "<Config conf_version=\"8\" fullscreen=\"False\"/>");
    platform.display->desktop = {1920, 1080};
    app.Init();
    EXPECT_FALSE(app.GetConfig().fullscreen);
    EXPECT_EQ(app.GetScreenSize(), (TSize2u{1024, 768}));
    EXPECT_FALSE(app.GetConfigLoadErrorFlag());
}

TEST_F(ConfigTest, InitRaisesTheLoadErrorFlagForADamagedFile)
{
    WriteFile(ConfigFile(), "not xml <");
    app.Init();
    EXPECT_TRUE(app.GetConfigLoadErrorFlag());
    EXPECT_TRUE(app.GetConfig().fullscreen);
    // The flag stays raised after Init until somebody clears it.
    app.ResetConfigLoadErrorFlag();
    EXPECT_FALSE(app.GetConfigLoadErrorFlag());
}

// The stored scene wins over the name passed to StartGame and is lowered to "intro/hall". It is
// gone from the file straight away, so it serves one start only, while fullscreen=False is kept.
TEST_F(ConfigTest, TheRestartSceneIsConsumedAndSavedAtStart)
{
    WriteFile(ConfigFile(), "<Config conf_version=\"8\" fullscreen=\"False\" _restartscene=\"INTRO/HALL\"/>");
    app.Init();
    app.StartGame("MISC/2LOGO");
    EXPECT_EQ(app.GetPendingSceneName(EApplicationSceneLayer::SCENE), "intro/hall");
    EXPECT_EQ(app.GetPendingSceneName(EApplicationSceneLayer::UI), "ui/inv");
    EXPECT_EQ(
        ReadFile(ConfigFile()),
        "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" fullscreen=\"False\" _restartoptions=\"False\" />\n");
}
