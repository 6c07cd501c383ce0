// The program started with "--restart" waits for the relaunching process's lock.
#include "ChildProcess.h"
#include "UserHome.h"
#include "XvfbServer.h"
#include "platform/CLockFile.h"
#include "platform/CRestartHandOver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;

namespace
{
// Test and program meet through the runtime folder alone: LockPath names a file in it, and
// Environment hands the same folder to the program as XDG_RUNTIME_DIR. If the two came apart, the
// lock held by a test would not hold the program back.
class RestartHandOverTest : public ::testing::Test, protected UserHome
{
  protected:
    std::string LockPath() const { return runtime.Path() + "/" + Zell::Platform::RESTART_MUTEX_NAME; }
    std::vector<std::string> Environment() const
    {
        return {"XDG_DATA_HOME=" + home.Path(), "XDG_RUNTIME_DIR=" + runtime.Path()};
    }

    TempDir runtime;
    TempDir work;
};
} // namespace

TEST_F(RestartHandOverTest, RestartedProgramWaitsUntilTheOldOneLetsGo)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    // The test itself plays the old process. It must hold the lock before the program starts, or
    // the program would find it free and go on at once.
    Zell::Platform::CLockFile oldProcess;
    ASSERT_TRUE(oldProcess.Open(LockPath()));
    ASSERT_TRUE(oldProcess.TryLock());

    // Started without a data folder: once it goes on, it halts with exit code 1.
    ChildProcess game({ZELL_AFTERMOOR_EXE, "--restart"}, work.Path(), Environment());
    ASSERT_TRUE(game.Started());
    usleep(700000);
    EXPECT_TRUE(game.IsRunning());
    // No log yet shows that the wait comes before the program opens its log.
    EXPECT_FALSE(FileExists(UserFolder() + "/AppLog.html"));

    oldProcess.Unlock();
    EXPECT_EQ(game.Wait(20000), 1);
    EXPECT_NE(AppLog().find("[ERROR] Base directory does not exist. HALTING."), std::string::npos);
}

TEST_F(RestartHandOverTest, RestartWithoutAnOldProcessGoesOnAtOnce)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    // The switch sits inside a longer word here, and no one holds the lock, so the run must reach
    // its halt without waiting for anybody.
    ChildProcess game({ZELL_AFTERMOOR_EXE, "x--restartx"}, work.Path(), Environment());
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(20000), 1);
    EXPECT_NE(AppLog().find("[ERROR] Base directory does not exist. HALTING."), std::string::npos);
    // The lock file exists and nobody holds it.
    Zell::Platform::CLockFile probe;
    ASSERT_TRUE(probe.Open(LockPath()));
    EXPECT_TRUE(probe.TryLock());
}

TEST_F(RestartHandOverTest, SwitchesFromWindowToFullScreenAndBackIntoTheSameScene)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    // This file makes the data folder exist, so the program gets past the halt that the other two
    // tests end in.
    WriteFile(work.File("data/.keep"), "");
    WriteConfig("fullscreen=\"False\"");
    std::vector<std::string> environment = Environment();
    // Two toggles make three runs, window to full screen to window, and so three report lines.
    environment.push_back("ZELL_PROBE_TOGGLES=2");

    // The first run ends as soon as it has started the second; the third ends the game.
    ChildProcess first({ZELL_RELAUNCH_PROBE_EXE}, work.Path(), environment);
    ASSERT_TRUE(first.Started());
    EXPECT_EQ(first.Wait(20000), 0);
    std::string report;
    // Wait covers the first run only; the later ones are not children of this test, so their files
    // are polled. On a time-out the loop just ends, and the comparison below shows how far the
    // report got.
    for (int waited = 0; waited < 30000; waited += 50)
    {
        report = FileExists(work.File("probe-report.txt")) ? ReadFile(work.File("probe-report.txt")) : "";
        // The third line alone does not show that the log is complete; its closing tag is needed
        // too.
        if (std::count(report.begin(), report.end(), '\n') >= 3 && AppLog().find("</HTML>") != std::string::npos)
            break;
        usleep(50000);
    }
    EXPECT_EQ(report, "restart=0 fullscreen=0 screen=1024x768 scene=locations/probe_garden\n"
                      "restart=1 fullscreen=1 screen=1280x1024 scene=locations/probe_garden\n"
                      "restart=1 fullscreen=0 screen=1024x768 scene=locations/probe_garden\n");
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Change scene locations/probe_garden requested"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] Change scene ui/inv requested"), std::string::npos) << log;
    EXPECT_EQ(log.find("probe_logo"), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    // The stored scene was used once and cleared.
    const std::string config = ReadFile(ConfigFile());
    EXPECT_EQ(config.find("_restartscene"), std::string::npos) << config;
    // After the second toggle the saved setting is back at the value the test began with.
    EXPECT_NE(config.find("fullscreen=\"False\""), std::string::npos) << config;
}
