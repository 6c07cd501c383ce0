// Starts the real program many times in a row against one display server that resets whenever
// its last client leaves, as a plain Xvfb does.
#include "ChildProcess.h"
#include "UserHome.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

using namespace ZellTest;

TEST(RepeatedStartTest, EveryStartAgainstAResettingServerCreatesItsDevice)
{
    XvfbServer xvfb(XvfbReset::WHEN_LAST_CLIENT_LEAVES);
    ASSERT_TRUE(xvfb.IsRunning());
    UserHome user;
    user.WriteConfig("fullscreen=\"False\"");
    // Without a data folder each start halts by itself right after it has created its device.
    TempDir work;

    constexpr int STARTS = 30;
    int halted = 0;
    std::string failures;
    for (int start = 1; start <= STARTS; ++start)
    {
        ChildProcess game({ZELL_AFTERMOOR_EXE}, work.Path(), {"XDG_DATA_HOME=" + user.home.Path()});
        const int exitCode = game.Wait(20000);
        const std::string log = user.AppLog();
        if (exitCode == 1 && log.find("[APP] Created D3D8 device") != std::string::npos &&
            log.find("[ERROR] Base directory does not exist. HALTING.") != std::string::npos)
            ++halted;
        else
            failures +=
                "start " + std::to_string(start) + " ended with " + std::to_string(exitCode) + ":\n" + log + "\n";
    }
    EXPECT_EQ(halted, STARTS) << failures;
}
