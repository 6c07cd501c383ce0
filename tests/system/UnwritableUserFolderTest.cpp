// The real program whose per-user folder cannot be written.
#include "ChildProcess.h"
#include "UserHome.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <boost/filesystem.hpp>
#include <csignal>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ZellTest;

TEST(UnwritableUserFolderTest, TheFolderIsNamedOnStandardErrorAndTheMessageWaitsInTheWindow)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    UserHome user;
    boost::filesystem::create_directories(user.UserFolder());
    const std::string companyFolder = user.home.Path() + "/Halvorn Games";
    for (const std::string& folder : {user.home.Path(), companyFolder})
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(user.UserFolder().c_str(), 0555), 0);

    TempDir output;
    ChildSetup setup;
    setup.errorFile = output.File("stderr.txt");
    // Root writes into any folder: the program then runs as an ordinary user.
    if (geteuid() == 0)
    {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        setup.userId = nobody->pw_uid;
        setup.groupId = nobody->pw_gid;
    }
    ChildProcess game({ZELL_AFTERMOOR_EXE}, ZELL_SAMPLE_DIR, {"XDG_DATA_HOME=" + user.home.Path()}, setup);
    const std::string message = "Write error: Cannot write the game's logs in " + user.UserFolder() + "\n";
    EXPECT_TRUE(WaitForFileText(setup.errorFile, message, 20000)) << ReadFile(setup.errorFile);

    // The message box holds the game in its window until it is closed, or until a quit signal.
    X11Window window("Aftermoor: Quellmark", 20000);
    EXPECT_TRUE(window.Found());
    usleep(300000);
    EXPECT_TRUE(game.IsRunning());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(20000), 0);
    EXPECT_EQ(ReadFile(setup.errorFile), message);
    EXPECT_FALSE(FileExists(user.UserFolder() + "/AppLog.html"));
    chmod(user.UserFolder().c_str(), 0755);
}
