/*
 * Checks what an application object does from construction to a halted start: choosing the display
 * mode, opening its logs and console, creating the device and deciding whether gameplay is active.
 * Most tests build a TestApplication on the fixture's fake platform, set the fake desktop or
 * console beforehand, and then read back the application's getters, the recorded message boxes and
 * the log files on disk. The order matters, since the console is tried in the constructor while
 * the desktop size takes effect in Init. The display mode test needs no application, because the
 * calculation is static.
 */
#include "TestApplication.h"
#include "core/XProcessExit.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
class ApplicationTest : public ::testing::Test, protected ApplicationFixtureBase
{
};
} // namespace

// The picture keeps a 4:3 shape when widescreen is set: at 1920x1080 it is 1080 * 4 / 3 = 1440
// wide, leaving (1920 - 1440) / 2 = 240 pixels on either side. At 1280x1024 the same sum gives
// 1365, more than the screen has, so the offset is 0. A window must have room to spare: a desktop
// of 1280x768 is wide enough but exactly as high as the design size, so full screen is forced and
// desktopTooSmall is set.
TEST(DisplayMode, FullScreenScalingAndPillarBox)
{
    struct Case
    {
        bool fullscreen, widescreen;
        std::optional<TSize2u> desktop;
        bool expectFullscreen, expectTooSmall, expectScaled;
        TSize2u expectScreen;
        u32 expectOffset;
    };
    const Case cases[] = {
        {true, true, TSize2u{1920, 1080}, true, false, true, {1920, 1080}, 240},
        {true, true, TSize2u{1280, 1024}, true, false, true, {1280, 1024}, 0},
        {true, false, TSize2u{1920, 1080}, true, false, true, {1920, 1080}, 0},
        {true, true, TSize2u{1024, 768}, true, false, false, {1024, 768}, 0},
        {false, true, TSize2u{1920, 1080}, false, false, false, {1024, 768}, 0},
        {false, true, TSize2u{1024, 768}, true, true, false, {1024, 768}, 0},
        {false, true, TSize2u{1280, 768}, true, true, true, {1280, 768}, 128},
        // A desktop whose size cannot be read gets a window, never a full screen of size 0.
        {true, true, std::nullopt, false, false, false, {1024, 768}, 0},
        {false, false, std::nullopt, false, false, false, {1024, 768}, 0},
    };
    for (const Case& c : cases)
    {
        const auto mode = CApplication::ComputeDisplayMode(c.fullscreen, c.widescreen, c.desktop);
        SCOPED_TRACE(c.desktop ? std::to_string(c.desktop->width) + "x" + std::to_string(c.desktop->height)
                               : std::string("unknown"));
        EXPECT_EQ(mode.fullscreen, c.expectFullscreen);
        EXPECT_EQ(mode.desktopTooSmall, c.expectTooSmall);
        EXPECT_EQ(mode.scaled, c.expectScaled);
        EXPECT_EQ(mode.screenSize, c.expectScreen);
        EXPECT_EQ(mode.pillarBoxOffset, c.expectOffset);
    }
}

TEST_F(ApplicationTest, ConstructorOpensBothLogsInTheUserFolder)
{
    {
        TestApplication app(platform);
        EXPECT_EQ(app.GetUserDataPath(), UserFolder());
        EXPECT_EQ(g_Application, &app);
        app.Log() << "hello";
        app.QuestLog() << "quest";
    }
    const std::string appLog = AppLog();
    const std::string questLog = ReadFile(UserFolder() + "/QuestLog.html");
    EXPECT_NE(appLog.find(":  [APP] hello</PRE></BODY></HTML>"), std::string::npos) << appLog;
    EXPECT_NE(questLog.find(":  quest</PRE></BODY></HTML>"), std::string::npos) << questLog;
}

TEST_F(ApplicationTest, ConsoleSwitchIsASubstringTest)
{
    {
        // The switch is found inside a longer word: "--consoleish" contains "--console", and that
        // is enough.
        TestApplication app(platform, "-x --consoleish");
        EXPECT_TRUE(app.IsConsoleMode());
        app.Log() << "echoed";
    }
    bool echoed = false;
    for (const auto& piece : platform.console->pieces)
        echoed = echoed || piece.second == "echoed";
    EXPECT_TRUE(echoed);
    EXPECT_TRUE(platform.messageBox->shown.empty());
}

TEST_F(ApplicationTest, ConsoleThatCannotOpenShowsAMessage)
{
    // Has to be set before construction, because the constructor already tries to open the console
    // and reports the failure without waiting for Init.
    platform.console->opens = false;
    TestApplication app(platform, "--console");
    ASSERT_EQ(platform.messageBox->shown.size(), 1u);
    EXPECT_EQ(platform.messageBox->shown[0].first, "Could not create log console");
    EXPECT_EQ(platform.messageBox->shown[0].second, "Console init error");
}

// With no config file the defaults ask for full screen and widescreen, so a 1920x1080 desktop
// gives the same 240 pixel offset as the first display mode case. The design size stays 1024x768
// whatever the screen is.
TEST_F(ApplicationTest, InitOnTheNullDriverSetsSizes)
{
    platform.display->desktop = {1920, 1080};
    TestApplication app(platform);
    app.Init();
    ASSERT_NE(app.GetDevice(), nullptr);
    EXPECT_EQ(app.GetScreenSize(), (TSize2u{1920, 1080}));
    EXPECT_TRUE(app.IsScaled());
    EXPECT_EQ(app.GetPillarBoxOffset(), 240u);
    EXPECT_EQ(app.GetDesignSize(), (TSize2u{1024, 768}));
    EXPECT_FALSE(app.IsDesktopTooSmall());
}

TEST_F(ApplicationTest, InitWithADesktopOfUnknownSizeOpensAWindowOfTheDesignSize)
{
    platform.display->desktop = std::nullopt;
    TestApplication app(platform);
    app.Init();
    ASSERT_NE(app.GetDevice(), nullptr);
    // The default is true, so Init itself has turned the setting off after finding no desktop
    // size.
    EXPECT_FALSE(app.GetConfig().fullscreen);
    EXPECT_EQ(app.GetScreenSize(), (TSize2u{1024, 768}));
    EXPECT_FALSE(app.IsScaled());
    EXPECT_FALSE(app.IsDesktopTooSmall());
    EXPECT_NE(AppLog().find("[APP] Desktop size unknown: using a window of the design size"), std::string::npos);
}

TEST_F(ApplicationTest, LogsThatCannotBeOpenedAreReportedOnceTheWindowExists)
{
    for (const char* log : {"AppLog.html", "QuestLog.html"})
    {
        SCOPED_TRACE(log);
        boost::filesystem::remove_all(UserFolder());
        // A folder bearing the log's name makes opening that file fail, while the other log can
        // still be written. One bad log out of two is enough for the message.
        boost::filesystem::create_directories(UserFolder() + "/" + log);
        // A new platform for each round starts with an empty message list, so the count of 1 below
        // belongs to this log alone. It is declared before the application and therefore outlives
        // it.
        FakePlatform fresh;
        TestApplication app(fresh);
        EXPECT_TRUE(fresh.messageBox->shown.empty());
        app.Init();
        ASSERT_EQ(fresh.messageBox->shown.size(), 1u);
        EXPECT_EQ(fresh.messageBox->shown[0].first, "Cannot write the game's logs in " + UserFolder());
        EXPECT_EQ(fresh.messageBox->shown[0].second, "Write error");
        // The single entry is true: the message waited until a device existed, although the logs
        // had already failed in the constructor.
        EXPECT_EQ(fresh.messageBox->shownWithDevice, std::vector<bool>{true});
    }
    // The counter-check: with the blocking folder removed, the same steps show no message.
    boost::filesystem::remove_all(UserFolder());
    TestApplication writable(platform);
    writable.Init();
    EXPECT_TRUE(platform.messageBox->shown.empty());
}

TEST_F(ApplicationTest, MissingDataFolderHalts)
{
    {
        TestApplication app(platform);
        try
        {
            app.SetBaseDirectory(home.File("no-such-data"));
            // FAIL returns from the test, so the log checks further down run only if the exception
            // was thrown.
            FAIL() << "expected the run to end";
        }
        catch (const XProcessExit& stop)
        {
            EXPECT_EQ(stop.GetExitCode(), 1);
        }
    }
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Set base directory: " + home.File("no-such-data")), std::string::npos);
    EXPECT_NE(log.find("<div class='e'>[ERROR] Base directory does not exist. HALTING.</div></PRE>"), std::string::npos)
        << log;
}

// An empty main layer counts as active, and a popup makes the answer false even over type 0, which
// is active by itself. Types 1 and 6 are the ones here that switch gameplay off.
TEST_F(ApplicationTest, GameplayIsActiveOnlyForPlayableMainScenes)
{
    struct Case
    {
        bool popup;
        int mainType; // -1: no main scene
        bool expected;
    };
    const Case cases[] = {{false, -1, true}, {true, -1, false}, {false, 0, true},  {false, 1, false},
                          {false, 2, true},  {false, 3, true},  {false, 6, false}, {true, 0, false}};
    for (const Case& c : cases)
    {
        TestApplication app(platform);
        // The popup is built by the same factory and gets the same type. With mainType -1 it falls
        // back to 0, a type that alone would leave gameplay active, so the false result can only
        // come from the popup.
        app.factory = [&](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<FakeScene>(name, layer, static_cast<SceneType>(c.mainType < 0 ? 0 : c.mainType)); };
        if (c.popup)
            app.ApplyPendingScene("box", EApplicationSceneLayer::POPUPS);
        if (c.mainType >= 0)
            app.ApplyPendingScene("main", EApplicationSceneLayer::SCENE);
        EXPECT_EQ(app.IsGameplayActive(), c.expected) << c.popup << " " << c.mainType;
    }
}
