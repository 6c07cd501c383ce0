// Runs the real program as a player would start it.
#include "ChildProcess.h"
#include "UserHome.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

using namespace ZellTest;

namespace
{
// The test framework builds a new fixture for each test, so no test sees another's files. The
// tests pass the home folder as XDG_DATA_HOME, which keeps the program's settings and logs away
// from the real user's and lets AppLog and ConfigFile find them.
class ProgramTest : public ::testing::Test, protected UserHome
{
  protected:
    // The end-to-end tests run in a window of the design size.
    void WriteWindowedConfig() const { WriteConfig("fullscreen=\"False\""); }

    // The starting folder for tests that build their own game data; the others start in the sample
    // game.
    TempDir work;
};
} // namespace

TEST_F(ProgramTest, WithoutDataFolderItHaltsWithExitCode1)
{
    // Declared before the game, so that it is destroyed after it and the display outlasts the
    // program.
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    WriteWindowedConfig();
    ChildProcess game({ZELL_AFTERMOOR_EXE}, work.Path(), {"XDG_DATA_HOME=" + home.Path()});
    ASSERT_TRUE(game.Started());
    // Nothing closes the program here: it has to end by itself within 20 seconds.
    EXPECT_EQ(game.Wait(20000), 1);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[ERROR] Base directory does not exist. HALTING."), std::string::npos) << log;
    // The closing tags show that the log was finished properly on this way out too.
    EXPECT_NE(log.find("</PRE></BODY></HTML>"), std::string::npos);
}

TEST_F(ProgramTest, StartupScriptThatRaisesEndsTheRunWithExitCode1)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    WriteWindowedConfig();
    // A file inside it makes the data folder exist, so the run gets past the halt of the test
    // above and reaches the script import.
    WriteFile(work.File("data/.keep"), "");
    WriteFile(work.File("scripts/__init__.py"), "");
    WriteFile(work.File("scripts/pystartup.py"), "import zell\nraise ImportError('pystartup is broken')\n");
    ChildProcess game({ZELL_AFTERMOOR_EXE}, work.Path(), {"XDG_DATA_HOME=" + home.Path()});
    ASSERT_TRUE(game.Started());
    // The failure is shown in the game window until the player presses Return.
    ChildProcess player({"xdotool", "search", "--sync", "--name", "^Aftermoor: Quellmark$", "windowfocus", "--sync",
                         "%1", "key", "--window", "%1", "Return"},
                        work.Path());
    // The key press has to come first: the player waits for a window with exactly this title,
    // focuses it and sends Return to it, %1 being the first window its search found. Its own exit
    // code 0 confirms that those steps worked, so the game's 1 follows a dismissed message.
    EXPECT_EQ(game.Wait(20000), 1);
    EXPECT_EQ(player.Wait(5000), 0);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Message box \"Fatal error\": Module import failed. Read log."), std::string::npos) << log;
    EXPECT_NE(log.find("Script error in ScriptEngine::Import " + work.Path() + "/scripts/pystartup.py"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("ImportError: pystartup is broken"), std::string::npos) << log;
    EXPECT_NE(log.find("</PRE></BODY></HTML>"), std::string::npos);
}

TEST_F(ProgramTest, WithoutDisplayTheDeviceFailsWithExitCode1)
{
    // No Xvfb is started, and DISPLAY names a display that is not expected to exist. No settings
    // are written beforehand either, because the test also checks the file that a first start
    // leaves behind.
    ChildProcess game({ZELL_AFTERMOOR_EXE}, ZELL_SAMPLE_DIR, {"XDG_DATA_HOME=" + home.Path(), "DISPLAY=:31999"});
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(20000), 1);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Desktop size unknown: using a window of the design size"), std::string::npos) << log;
    EXPECT_NE(log.find("[ERROR] Fatal error: Zell::CApplication::XInitError</div></PRE></BODY></HTML>"),
              std::string::npos)
        << log;
    // The settings are loaded before the device; a first start writes the defaults.
    EXPECT_NE(AppLog().find("[APP] CONFIG RESET TO DEFAULT - different savegame version supported"), std::string::npos);
    // The whole file is compared, so another attribute or a changed order fails the test. There is
    // no fullscreen attribute, as nothing set one.
    EXPECT_EQ(ReadFile(ConfigFile()),
              "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" _restartoptions=\"False\" />\n");
}

TEST_F(ProgramTest, RunsItsWindowUntilClosed)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    WriteWindowedConfig();
    ChildProcess game({ZELL_AFTERMOOR_EXE}, ZELL_SAMPLE_DIR, {"XDG_DATA_HOME=" + home.Path()});
    ASSERT_TRUE(game.Started());

    X11Window window("Aftermoor: Quellmark", 20000);
    ASSERT_TRUE(window.Found());
    EXPECT_EQ(window.Title(), "Aftermoor: Quellmark");
    window.Focus();
    // Half a second in which a failure after the window's appearance can show.
    usleep(500000);
    EXPECT_TRUE(game.IsRunning());
    window.RequestClose();
    EXPECT_EQ(game.Wait(20000), 0);

    // Read after the exit, so that the checks below cover the shutdown as well as the start.
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Created D3D8 device"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] Set base directory: " + std::string(ZELL_SAMPLE_DIR) + "/data"), std::string::npos);
    EXPECT_NE(log.find("[APP] Change scene misc/2logo requested"), std::string::npos);
    EXPECT_NE(log.find("[APP] [Python] Importing module 'pystartup'"), std::string::npos);
    EXPECT_NE(log.find("[APP] pystartup: scene layers SCENE=0, POCKET=1, UI=2"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] pystartup: screen centre 512;384"), std::string::npos) << log;
    // Just the beginnings are matched, which leaves the counts and names after them free to change
    // with the sample game.
    for (const char* line : {"[APP] Strings loaded: ", "[APP] XML: Loaded ", "[APP] Loading item texture definitions",
                             "[APP] Loading Items: locations/intro/items.xml"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_NE(log.find("</PRE></BODY></HTML>"), std::string::npos);
    EXPECT_NE(ReadFile(UserFolder() + "/QuestLog.html").find("</PRE></BODY></HTML>"), std::string::npos);
    // The fullscreen value from WriteWindowedConfig survives the program's own save, which adds
    // _restartoptions after it.
    EXPECT_EQ(ReadFile(ConfigFile()), "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" fullscreen=\"False\" "
                                      "_restartoptions=\"False\" />\n");
}
