// The application's desktop services and its full-screen relaunch, against recording fakes.
#include "TestApplication.h"
#include "resources/CFileSystemResourcePack.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace Zell;
using namespace ZellTest;
using Platform::ESystemCursor;

namespace
{
// Builds the application over the fake platform but leaves Init to the tests, so that each can
// first write a config or change the fakes.
class ApplicationDesktopTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        app = std::make_unique<TestApplication>(platform);
        // Every scene the application creates is a FakeScene, which the static_cast in the custom
        // cursor test depends on.
        app->factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<FakeScene>(name, layer); };
    }

    // Files in the per-user folder left by a wallpaper write other than the wallpaper itself.
    std::vector<std::string> LeftoverWallpaperFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : boost::filesystem::directory_iterator(UserFolder()))
        {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test: "wallpaper.tmp" counts, "wallpapers" does not.
            if (name != "wallpaper.bmp" && name.rfind("wallpaper.", 0) == 0)
                names.push_back(name);
        }
        return names;
    }

    // As a member of the derived class it is destroyed before the fixture base, so the application
    // goes before the fakes it was given.
    std::unique_ptr<TestApplication> app;
};
} // namespace

TEST_F(ApplicationDesktopTest, WebAddressIsTheFirstWordWithAnHttpPrefix)
{
    struct Case
    {
        const char* content;
        const char* address;
    };
    // Leading white space is skipped and the address ends at the next white space. The prefix is
    // matched in lower case only, and a link that is not the first word gives an empty string.
    const Case cases[] = {
        {"https://example.org/aftermoor more words\n", "https://example.org/aftermoor"},
        {"  \n\t http://example.org/a?b=c;d", "http://example.org/a?b=c;d"},
        {"HTTPS://example.org", ""},
        {"ftp://example.org", ""},
        {"see https://example.org", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        WriteFile(home.File("link.txt"), c.content);
        EXPECT_EQ(CApplication::ReadWebAddress(home.File("link.txt")), c.address) << c.content;
    }
    // A file that does not exist reads like one without an address.
    EXPECT_EQ(CApplication::ReadWebAddress(home.File("missing.txt")), "");
}

TEST_F(ApplicationDesktopTest, OpenUrlFromFileHandsOnlyAnAllowedAddressToTheDesktop)
{
    app->Init();
    WriteFile(home.File("ok.txt"), "https://example.org/x y");
    WriteFile(home.File("bad.txt"), "javascript:alert(1)");
    app->OpenUrlFromFile(home.File("ok.txt"));
    app->OpenUrlFromFile(home.File("bad.txt"));
    app->OpenUrlFromFile(home.File("missing.txt"));
    // Comparing the whole list also proves that the script address and the missing file handed
    // nothing over.
    EXPECT_EQ(platform.desktop->openedAddresses, std::vector<std::string>{"https://example.org/x"});
}

TEST(SystemCursors, NameToCursor)
{
    struct Case
    {
        const char* name;
        bool customCursor;
        ESystemCursor cursor;
    };
    // The exact name "arrow" differs from the prefix "arrow_", which gives the up arrow whatever
    // follows. Names are case-sensitive, and unknown ones give NONE. The flag decides the empty
    // name: ARROW without a custom cursor, NONE with one.
    const Case cases[] = {
        {"arrow", true, ESystemCursor::ARROW},      {"arrow_left", true, ESystemCursor::UP_ARROW},
        {"arrow_", false, ESystemCursor::UP_ARROW}, {"zoom", true, ESystemCursor::HELP},
        {"gears", true, ESystemCursor::HAND},       {"hand", false, ESystemCursor::HAND},
        {"", false, ESystemCursor::ARROW},          {"", true, ESystemCursor::NONE},
        {"Arrow", false, ESystemCursor::NONE},      {"talk", true, ESystemCursor::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CApplication::SystemCursorFor(c.name, c.customCursor), c.cursor) << c.name << c.customCursor;
}

TEST_F(ApplicationDesktopTest, InitSetsUpTheWindowAndHidesTheSystemCursor)
{
    app->Init();
    EXPECT_EQ(platform.desktop->mainWindowSetups, 1);
    EXPECT_EQ(platform.desktop->cursors, std::vector<ESystemCursor>{ESystemCursor::NONE});
    EXPECT_EQ(platform.messageBox->device, app->GetDevice());

    // Destroying the application must also take its device out of the message box, which outlives
    // it here.
    app.reset();
    EXPECT_EQ(platform.messageBox->device, nullptr);
    WriteConfig("customcursor=\"False\"");
    // Called by hand to build a second application, whose Init then reads the config just written.
    SetUp();
    // The fake desktop is shared by both applications, so the first one's entry has to go before
    // the check.
    platform.desktop->cursors.clear();
    app->Init();
    EXPECT_TRUE(platform.desktop->cursors.empty());
}

TEST_F(ApplicationDesktopTest, DrawCursorSelectsTheSystemCursorUnlessInputIsLocked)
{
    app->Init();
    // Drops the NONE that Init recorded, leaving just the DrawCursor calls to compare.
    platform.desktop->cursors.clear();
    app->DrawCursor("zoom");
    app->GetConfig().customcursor = false;
    app->DrawCursor("arrow_up");
    // The lock ends 100 ms after the current game time and the clock is not moved, so "hand" falls
    // inside it and must add no entry.
    app->SetInputLockEnd(app->GetGameTime() + 100);
    app->DrawCursor("hand");
    EXPECT_EQ(platform.desktop->cursors, (std::vector<ESystemCursor>{ESystemCursor::HELP, ESystemCursor::UP_ARROW}));
}

TEST_F(ApplicationDesktopTest, CustomCursorHidesTheSystemOneOnlyOverTheRunningWindow)
{
    // The desktop is larger than the 1024 x 768 window, which leaves room for pointer positions
    // outside it.
    platform.display->desktop = {1920, 1080};
    WriteConfig("fullscreen=\"False\"");
    app->Init();
    irr::gui::ICursorControl* pointer = app->GetDevice()->getCursorControl();
    struct Case
    {
        irr::s32 x, y;
        bool drawn;
    };
    // The window's far edges are exclusive: 1023, 767 is its last pixel, while x = 1024 or y = 768
    // is already outside, as is a negative coordinate.
    const Case cases[] = {{10, 10, true}, {1023, 767, true}, {1024, 10, false}, {10, 768, false}, {-1, 10, false}};
    for (const Case& c : cases)
    {
        pointer->setPosition(c.x, c.y);
        EXPECT_EQ(app->SelectCursorForCustomDrawing(), c.drawn) << c.x << "," << c.y;
        EXPECT_EQ(platform.desktop->cursors.back(), c.drawn ? ESystemCursor::NONE : ESystemCursor::ARROW);
    }

    // A window that is neither active nor focused, read by one loop turn, freezes the game.
    pointer->setPosition(10, 10);
    app->ApplyPendingScene("locations/hall", EApplicationSceneLayer::SCENE);
    // Quitting from the scene's first draw lets Run return; without it the loop would not end and
    // the test would hang.
    static_cast<FakeScene*>(app->GetLayerScene(EApplicationSceneLayer::SCENE))->onDraw = [this] { app->Quit(); };
    platform.display->window = {false, false, false};
    app->Run();
    // The pointer is back at 10, 10, where the first case gave true, so the refusal now comes from
    // the window's state and not from the position.
    EXPECT_FALSE(app->SelectCursorForCustomDrawing());
    EXPECT_EQ(platform.desktop->cursors.back(), ESystemCursor::ARROW);
}

TEST_F(ApplicationDesktopTest, WallpaperIsWrittenAsBitmapAndHandedToTheDesktop)
{
    app->Init();
    irr::video::IImage* picture =
        app->GetVideoDriver()->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(8, 4));
    picture->fill(irr::video::SColor(255, 10, 20, 30));
    app->SetDesktopWallpaperImage(*picture);
    const std::string file = UserFolder() + "/wallpaper.bmp";
    EXPECT_EQ(platform.desktop->wallpapers, std::vector<std::string>{file});
    const std::string bitmap = ReadFile(file);
    // 54 bytes are the two headers of a plain bitmap, 14 for the file and 40 for the picture; a
    // shorter file could hold no pixels.
    ASSERT_GE(bitmap.size(), 54u);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    EXPECT_TRUE(LeftoverWallpaperFiles().empty());
    EXPECT_TRUE(platform.messageBox->shown.empty());

    // The second call uses the same picture, so the refused setting is the one difference; the
    // player must be told once, and the log must repeat the message.
    platform.desktop->settingsAvailable = false;
    app->SetDesktopWallpaperImage(*picture);
    // createImage hands over a reference that the caller has to drop, here after the last use.
    picture->drop();
    ASSERT_EQ(platform.messageBox->shown.size(), 1u);
    EXPECT_EQ(platform.messageBox->shown[0].first, "I can not change desktop settings.");
    EXPECT_EQ(platform.messageBox->shown[0].second, "ZarorIvidede");
    EXPECT_NE(AppLog().find("Message box \"ZarorIvidede\": I can not change desktop settings."), std::string::npos);
}

TEST_F(ApplicationDesktopTest, WallpaperPictureComesThroughThePackOrNothingHappens)
{
    TempDir data;
    // The pack is put in place before Init and reads from a temporary folder that the test fills
    // itself.
    app->resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path());
    app->Init();
    irr::video::IImage* picture =
        app->GetVideoDriver()->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
    boost::filesystem::create_directories(data.File("wallpapers"));
    ASSERT_TRUE(app->GetVideoDriver()->writeImageToFile(picture, data.File("wallpapers/lake.png").c_str()));
    picture->drop();

    // The missing picture goes first, while no earlier wallpaper file exists that could hide a
    // wrongly written one.
    app->SetDesktopWallpaper("wallpapers/missing");
    EXPECT_TRUE(platform.desktop->wallpapers.empty());
    EXPECT_FALSE(FileExists(UserFolder() + "/wallpaper.bmp"));
    // The name differs from the stored file in case and lacks the extension, yet has to find
    // wallpapers/lake.png through the pack.
    app->SetDesktopWallpaper("Wallpapers/Lake");
    EXPECT_EQ(platform.desktop->wallpapers, std::vector<std::string>{UserFolder() + "/wallpaper.bmp"});
    EXPECT_EQ(ReadFile(UserFolder() + "/wallpaper.bmp").substr(0, 2), "BM");
}

TEST_F(ApplicationDesktopTest, WallpaperThatCannotBeWrittenTouchesNoDesktopSetting)
{
    app->Init();
    // A folder where the picture should go.
    boost::filesystem::create_directory(UserFolder() + "/wallpaper.bmp");
    irr::video::IImage* picture =
        app->GetVideoDriver()->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(2, 2));
    app->SetDesktopWallpaperImage(*picture);
    picture->drop();
    // A failed write must stop before the desktop is asked, or the setting would point at
    // something that is no picture.
    EXPECT_TRUE(platform.desktop->wallpapers.empty());
    // No partly written file may stay beside the blocked target either.
    EXPECT_TRUE(LeftoverWallpaperFiles().empty());
    EXPECT_NE(AppLog().find("[ERROR] SetDesktopWallpaper: can not write "), std::string::npos) << AppLog();
}

TEST_F(ApplicationDesktopTest, ScreensaverInstallIsLoggedAndNothingRuns)
{
    app->Init();
    app->RunShellInstall("saver.scr");
    // The request reaches the fake desktop, which records the name, while the log says that
    // nothing was installed.
    EXPECT_EQ(platform.desktop->installed, std::vector<std::string>{"saver.scr"});
    EXPECT_NE(AppLog().find("RunShellInstall: this desktop has no install action; nothing installed from saver.scr"),
              std::string::npos);
}

TEST_F(ApplicationDesktopTest, CursorFreezeAndDocumentsGoToTheDesktop)
{
    // Before Init there is no frozen cursor, so there is nothing to restore and the call gives
    // false.
    EXPECT_FALSE(app->RestoreCursorClip());
    app->Init();
    app->FreezeCursor();
    EXPECT_TRUE(platform.desktop->frozen);
    EXPECT_TRUE(app->RestoreCursorClip());
    // The first restore used up the freeze; a second one reports that nothing was left to do.
    EXPECT_FALSE(app->RestoreCursorClip());
    EXPECT_EQ(app->GetMyDocumentsPath(), "/home/player/Documents");
}

TEST_F(ApplicationDesktopTest, ToggleFullscreenStoresTheSceneClosesTheDeviceAndEnds)
{
    app->Init();
    app->ApplyPendingScene("locations/hall", EApplicationSceneLayer::SCENE);
    // A texture is added so that the count of 0 after the toggle shows a real release, not a
    // driver that held none.
    irr::video::IImage* image = app->GetVideoDriver()->createImage(irr::video::ECF_A8R8G8B8, {2, 2});
    app->GetVideoDriver()->addTexture("t", image);
    image->drop();
    app->ToggleFullscreen();
    EXPECT_EQ(app->GetConfig()._restartscene, "locations/hall");
    // The scene name has to be in the saved file as well, since the config in memory ends with the
    // process.
    EXPECT_NE(ReadFile(ConfigFile()).find("_restartscene=\"locations/hall\""), std::string::npos);
    EXPECT_EQ(platform.restart->lockPaths,
              std::vector<std::string>{UserFolder() + "/ZELL_RESTART_10609208ece146c9a9eb0defc17f9672"});
    EXPECT_EQ(platform.restart->endedWith, std::vector<int>{0});
    EXPECT_EQ(app->GetVideoDriver()->getTextureCount(), 0u);
    // A closed Irrlicht device answers false from run, which is what ends a loop built on it.
    EXPECT_FALSE(app->GetDevice()->run());
    EXPECT_EQ(platform.messageBox->device, nullptr);
    EXPECT_NE(AppLog().find("[APP] F10 Toggle Fullscreen"), std::string::npos);
}

TEST_F(ApplicationDesktopTest, FailedRelaunchIsAnErrorAndTheLoopEnds)
{
    // With this variable set, the lock path lies in the runtime folder instead of the per-user
    // folder of the test above. The variable is set before Init and the toggle.
    ScopedEnv runtime("XDG_RUNTIME_DIR", home.Path());
    platform.restart->starts = false;
    app->Init();
    app->ToggleFullscreen();
    // No scene was applied before the toggle, so there is no name to store.
    EXPECT_EQ(app->GetConfig()._restartscene, "");
    EXPECT_EQ(platform.restart->lockPaths,
              std::vector<std::string>{home.Path() + "/ZELL_RESTART_10609208ece146c9a9eb0defc17f9672"});
    // After a failed start the process is not ended from inside the toggle; the loop has to finish
    // by itself.
    EXPECT_TRUE(platform.restart->endedWith.empty());
    EXPECT_NE(AppLog().find("[ERROR] Fullscreen toggle restart - something went wrong"), std::string::npos);
    // Returning at all is the check here, as no scene calls Quit.
    app->Run();
    app->ReleaseRestartMutex();
    EXPECT_EQ(platform.restart->releases, 1);
}

TEST_F(ApplicationDesktopTest, ResolutionMessageOnlyOnceAndOnlyForASmallDesktop)
{
    // A desktop of just the window's size counts as too small for windowed play.
    platform.display->desktop = {1024, 768};
    WriteConfig("fullscreen=\"False\"");
    app->Init();
    ASSERT_TRUE(app->IsDesktopTooSmall());
    app->ShowResolutionMessage();
    EXPECT_TRUE(app->IsResolutionMessageShown());

    app.reset();
    // A fresh application starts with the message not shown, so the false below is not left over
    // from the first one.
    SetUp();
    platform.display->desktop = {1920, 1080};
    app->Init();
    app->ShowResolutionMessage();
    EXPECT_FALSE(app->IsResolutionMessageShown());
}
