// The real program asked to quit by a signal, in its main loop and inside a script.
#include "ChildProcess.h"
#include "UserHome.h"
#include "XvfbServer.h"

#include <csignal>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;
using ::testing::EndsWith;

namespace
{
const char* const FOOTER = "</PRE></BODY></HTML>";
// What the program writes back for the configuration that each test starts with.
const char* const SAVED_CONFIG =
    "<?xml version=\"1.0\"?>\n<Config conf_version=\"8\" fullscreen=\"False\" _restartoptions=\"False\" />\n";

class QuitProgramTest : public ::testing::Test
{
  protected:
    XvfbServer xvfb;
};

// A windowed configuration in another form than the program's own, so that reading it back shows
// that it was saved.
void WriteWindowedConfig(const UserHome& user)
{
    user.WriteConfig("fullscreen=\"False\"");
}
} // namespace

TEST_F(QuitProgramTest, EachQuitSignalEndsTheRunAsAClosedWindowDoes)
{
    ASSERT_TRUE(xvfb.IsRunning());
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(signal));
        UserHome user;
        WriteWindowedConfig(user);
        ChildProcess game({ZELL_AFTERMOOR_EXE}, ZELL_SAMPLE_DIR, {"XDG_DATA_HOME=" + user.home.Path()});
        // The logo scene's setup has run: the program is in its main loop, not inside a script.
        ASSERT_TRUE(WaitForFileText(user.UserFolder() + "/AppLog.html", "logo: shown for", 20000));
        usleep(200000);
        ASSERT_TRUE(game.IsRunning());
        game.Signal(signal);
        EXPECT_EQ(game.Wait(20000), 0);

        const std::string log = user.AppLog();
        EXPECT_THAT(log, EndsWith(FOOTER));
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_THAT(ReadFile(user.UserFolder() + "/QuestLog.html"), EndsWith(FOOTER));
        EXPECT_EQ(ReadFile(user.ConfigFile()), SAVED_CONFIG);
    }
}

TEST_F(QuitProgramTest, AStartupScriptThatNeverReturnsIsInterruptedAndTheRunEndsInOrder)
{
    ASSERT_TRUE(xvfb.IsRunning());
    UserHome user;
    WriteWindowedConfig(user);
    TempDir work;
    WriteFile(work.File("data/.keep"), "");
    WriteFile(work.File("scripts/__init__.py"), "");
    WriteFile(work.File("scripts/pystartup.py"), "import zell\nwhile True:\n    pass\n");
    ChildProcess game({ZELL_AFTERMOOR_EXE}, work.Path(), {"XDG_DATA_HOME=" + user.home.Path()});
    ASSERT_TRUE(
        WaitForFileText(user.UserFolder() + "/AppLog.html", "[APP] [Python] Importing module 'pystartup'", 20000));
    usleep(300000);
    ASSERT_TRUE(game.IsRunning());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(20000), 0);

    const std::string log = user.AppLog();
    const auto error =
        log.find("[ERROR] Script error in ScriptEngine::Import " + work.Path() + "/scripts/pystartup.py");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("while True:", error), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] KeyboardInterrupt", error), std::string::npos) << log;
    // The player asked to quit: no message waits to be closed first.
    EXPECT_EQ(log.find("Module import failed"), std::string::npos) << log;
    EXPECT_THAT(log, EndsWith(FOOTER));
    EXPECT_EQ(ReadFile(user.ConfigFile()), SAVED_CONFIG);
}
