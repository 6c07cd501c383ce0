// The real program on the sample game draws its own mouse cursor where the pointer is.
#include "ChildProcess.h"
#include "UserHome.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;

namespace
{
int Red(int x, int y)
{
    const long colour = ReadScreenPixel(x, y);
    return colour < 0 ? -1 : static_cast<int>(colour >> 16);
}

bool MovePointer(int x, int y, const TempDir& folder)
{
    ChildProcess move({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)}, folder.Path());
    return move.Wait(20000) == 0;
}
} // namespace

TEST(CustomCursorProgramTest, TheArrowFollowsThePointer)
{
    UserHome user;
    user.WriteConfig("fullscreen=\"False\"");
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.IsRunning());
    ChildProcess game({ZELL_AFTERMOOR_EXE}, ZELL_SAMPLE_DIR, {"XDG_DATA_HOME=" + user.home.Path()});
    ASSERT_TRUE(game.Started());
    X11Window window("Aftermoor: Quellmark", 20000);
    ASSERT_TRUE(window.Found());
    window.Focus();

    // Wherever the window lies, the cursor's hotspot (1, 1) is drawn on the pointer, here over the logo
    // scene's dark backdrop. Moves are dropped while the first scene change fades, so the pointer is
    // moved until the cursor shows.
    for (const auto& [x, y] : {std::pair<int, int>{120, 120}, std::pair<int, int>{160, 600}})
    {
        for (int attempt = 0; attempt < 50 && Red(x - 1 + 5, y - 1 + 15) < 200; ++attempt)
        {
            ASSERT_TRUE(MovePointer(x + 1, y, user.home));
            ASSERT_TRUE(MovePointer(x, y, user.home));
            usleep(100000);
        }
        EXPECT_GT(Red(x - 1 + 5, y - 1 + 15), 200) << "the arrow's light body at " << x << "," << y;
        EXPECT_LT(Red(x - 1 + 28, y - 1 + 5), 60) << "the dark screen beside it";
    }

    window.RequestClose();
    EXPECT_EQ(game.Wait(20000), 0);
    const std::string log = user.AppLog();
    EXPECT_NE(log.find("XML: cursors.xml - Loaded 8 records"), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}
