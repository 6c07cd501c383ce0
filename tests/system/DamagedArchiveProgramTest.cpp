// The real program on a data folder whose archive is damaged: it logs the archive and plays on.
#include "ChildProcess.h"
#include "UserHome.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;

TEST(DamagedArchiveProgramTest, LogsTheArchiveAndRunsOnLooseFiles)
{
    UserHome user;
    TempDir work;
    // The explicit length keeps the zero bytes, where a plain C string would end: 4 bytes and 7
    // letters make 11. Read as little-endian, the first four give 64, which lies beyond the file's
    // 11 bytes and fits the error expected below.
    WriteFile(work.File("data/resources.bin"), std::string("\x40\x00\x00\x00garbage", 11));
    WriteFile(work.File("data/cursors.xml"), "<Cursors/>");
    boost::filesystem::create_directory_symlink(std::string(ZELL_SAMPLE_DIR) + "/scripts", work.File("scripts"));
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    ChildProcess game({ZELL_AFTERMOOR_EXE}, work.Path(), {"XDG_DATA_HOME=" + user.home.Path()});
    ASSERT_TRUE(game.Started());

    X11Window window("Aftermoor: Quellmark", 20000);
    ASSERT_TRUE(window.Found());
    window.Focus();
    // Gives a late crash time to happen before the program is asked whether it still runs.
    usleep(300000);
    EXPECT_TRUE(game.IsRunning());
    window.RequestClose();
    EXPECT_EQ(game.Wait(20000), 0);

    const std::string log = user.AppLog();
    EXPECT_NE(log.find("[ERROR] ResPack: Broken file: index offset past the end - " + work.File("data/resources.bin")),
              std::string::npos)
        << log;
}
