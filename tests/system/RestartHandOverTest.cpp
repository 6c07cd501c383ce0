// The program started with "--restart" waits for the relaunching process's lock.
#include "ChildProcess.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/CLockFile.h"
#include "platform/CRestartHandOver.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;

namespace
{
class RestartHandOverTest : public ::testing::Test
{
  protected:
    std::string AppLogPath() const { return home.Path() + "/Halvorn Games/Aftermoor-2/AppLog.html"; }
    std::string LockPath() const { return runtime.Path() + "/" + Zell::Platform::RESTART_MUTEX_NAME; }
    std::vector<std::string> Environment() const
    {
        return {"XDG_DATA_HOME=" + home.Path(), "XDG_RUNTIME_DIR=" + runtime.Path()};
    }

    TempDir home;
    TempDir runtime;
    TempDir work;
};
} // namespace

TEST_F(RestartHandOverTest, RestartedProgramWaitsUntilTheOldOneLetsGo)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    Zell::Platform::CLockFile oldProcess;
    ASSERT_TRUE(oldProcess.Open(LockPath()));
    ASSERT_TRUE(oldProcess.TryLock());

    // Started without a data folder: once it goes on, it halts with exit code 1.
    ChildProcess game({ZELL_AFTERMOOR_EXE, "--restart"}, work.Path(), Environment());
    ASSERT_TRUE(game.Started());
    usleep(700000);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(FileExists(AppLogPath()));

    oldProcess.Unlock();
    EXPECT_EQ(game.Wait(20000), 1);
    EXPECT_NE(ReadFile(AppLogPath()).find("[ERROR] Base directory does not exist. HALTING."), std::string::npos);
}

TEST_F(RestartHandOverTest, RestartWithoutAnOldProcessGoesOnAtOnce)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    ChildProcess game({ZELL_AFTERMOOR_EXE, "x--restartx"}, work.Path(), Environment());
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(20000), 1);
    EXPECT_NE(ReadFile(AppLogPath()).find("[ERROR] Base directory does not exist. HALTING."), std::string::npos);
    // The lock file exists and nobody holds it.
    Zell::Platform::CLockFile probe;
    ASSERT_TRUE(probe.Open(LockPath()));
    EXPECT_TRUE(probe.TryLock());
}
