// The Linux desktop services, with stand-in desktop programs on PATH and a real X server.
#include "DisplayRequirement.h"
#include "IrrlichtFixtures.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/CLinuxDesktopServices.h"
#include "platform/UserFolders.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <irrlicht.h>
#include <sys/stat.h>
#include <unistd.h>

// Last: Xlib's macros clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace Zell::Platform;
using namespace ZellTest;

namespace
{
// Stand-ins for the desktop's programs: each appends its arguments, one a line, then an empty
// line, to "calls.txt" beside itself and exits with the given code.
class FakePrograms
{
  public:
    // The scripts' directory comes first, so a program added here is found before one of the same
    // name in /usr/bin. The system directories stay on PATH because each script itself calls
    // dirname.
    FakePrograms() : m_Path("PATH", m_Bin.Path() + ":/usr/bin:/bin") {}

    void Add(const std::string& name, int exitCode = 0)
    {
        const std::string script = m_Bin.File(name);
        // printf repeats its format for each argument, so the script's own path, the arguments and
        // a last empty string each get a line. The empty one closes the record: "set a" gives
        // path, "set", "a", blank.
        WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" '' >> \"$(dirname \"$0\")/calls.txt\"\nexit " +
                              std::to_string(exitCode) + "\n");
        // Without the execute bit a search along PATH would not start the script.
        chmod(script.c_str(), 0700);
    }

    // Waits until that many calls were recorded.
    std::string Calls(std::size_t expected) const
    {
        std::string calls;
        // A program may still be running when the service returns, so the file is polled every 10
        // ms for about 10 seconds. On a time-out the partial text is returned, and the caller's
        // comparison then shows what did arrive.
        for (int waited = 0; waited < 10000; waited += 10)
        {
            calls = FileExists(m_Bin.File("calls.txt")) ? ReadFile(m_Bin.File("calls.txt")) : "";
            if (CountOccurrences(calls, "\n\n") >= expected)
                break;
            usleep(10000);
        }
        return calls;
    }

    // The full path, since that is what $0 holds for a script found through PATH; expected records
    // start with it.
    std::string Program(const std::string& name) const { return m_Bin.File(name); }

  private:
    // Must stay declared before m_Path: members are built in this order, and m_Path's value is
    // made from this directory's path.
    TempDir m_Bin;
    ScopedEnv m_Path;
};

} // namespace

TEST(DesktopServices, WebAddressGoesToXdgOpenAsOneArgument)
{
    FakePrograms programs;
    programs.Add("xdg-open");
    TempDir work;
    // In a shell the semicolon would end the command and ${IFS} would expand to a blank, so
    // "touch" would create the file "pwned". The $(id) and the two quotes would be changed as
    // well. The address has to arrive byte for byte as a single argument.
    const std::string address = "https://example.org/a?b=1;touch${IFS}" + work.File("pwned") + "&c=$(id)'\"";
    CLinuxDesktopServices desktop;
    EXPECT_TRUE(desktop.OpenWebAddress(address));
    EXPECT_EQ(programs.Calls(1), programs.Program("xdg-open") + "\n" + address + "\n\n");
    EXPECT_FALSE(FileExists(work.File("pwned")));
}

TEST(DesktopServices, WithoutHandlerNothingOpens)
{
    TempDir empty;
    // PATH holds one empty directory, so neither xdg-open nor gsettings can be found by name, and
    // both calls have to report the failure.
    ScopedEnv path("PATH", empty.Path());
    CLinuxDesktopServices desktop;
    EXPECT_FALSE(desktop.OpenWebAddress("https://example.org"));
    EXPECT_FALSE(desktop.SetWallpaper("/tmp/wallpaper.bmp"));
}

TEST(DesktopServices, WallpaperIsSetStretchedThroughGsettings)
{
    FakePrograms programs;
    programs.Add("gsettings");
    CLinuxDesktopServices desktop;
    EXPECT_TRUE(desktop.SetWallpaper("/home/p/.local/share/Halvorn Games/Aftermoor-2/wallpaper.bmp"));
    // The lines shared by the three records; the key and its value follow in each. The whole text
    // is compared, so the order of the three settings counts too.
    const std::string gsettings = programs.Program("gsettings") + "\nset\norg.gnome.desktop.background\n";
    const std::string address = "file:///home/p/.local/share/Halvorn%20Games/Aftermoor-2/wallpaper.bmp";
    EXPECT_EQ(programs.Calls(3), gsettings + "picture-uri\n" + address + "\n\n" + gsettings +
                                     "picture-options\nstretched\n\n" + gsettings + "picture-uri-dark\n" + address +
                                     "\n\n");
}

TEST(DesktopServices, WallpaperFailsWhenTheDesktopRefusesTheSetting)
{
    FakePrograms programs;
    // The script is found and does run, but exits with 1. A false result therefore shows that the
    // service looks at the exit code and not just at whether the program started.
    programs.Add("gsettings", 1);
    CLinuxDesktopServices desktop;
    EXPECT_FALSE(desktop.SetWallpaper("/tmp/wallpaper.bmp"));
    EXPECT_FALSE(desktop.RunShellInstall("/tmp/saver.scr"));
}

TEST(DesktopServices, FileAddressesEscapeEverythingButPlainCharacters)
{
    // The letter é is two bytes in UTF-8, C3 and A9, and each is escaped by itself. The percent
    // sign becomes %25 so that decoding gives the same path back, while the slashes stay as
    // separators.
    EXPECT_EQ(CLinuxDesktopServices::FileAddress("/a b/c%d/é#?.bmp"), "file:///a%20b/c%25d/%C3%A9%23%3F.bmp");
    EXPECT_EQ(CLinuxDesktopServices::FileAddress("/x-y_z~1.2"), "file:///x-y_z~1.2");
}

TEST(DesktopServices, DocumentsFolderFromUserDirs)
{
    struct Case
    {
        const char* text;
        const char* folder;
    };
    // Comments and other keys are passed over, blanks around the key and the equals sign are
    // allowed, a trailing slash is dropped and the last entry wins. An empty result means no
    // usable entry: a relative path, a longer key that merely starts the same, or a value without
    // quotes.
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/h/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/data/docs/\"", "/data/docs"},
        {"  XDG_DOCUMENTS_DIR = \"$HOME/My \\\"Docs\\\"\"", "/h/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"", "/h/b"},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"", ""},
        {"XDG_DOCUMENTS_DIRX=\"/x\"", ""},
        {"XDG_DOCUMENTS_DIR=/unquoted", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDocumentsFolder(c.text, "/h"), c.folder) << c.text;

    TempDir home;
    // Both variables point into the temporary directory, which keeps the folders created below out
    // of the real home.
    ScopedEnv homeEnv("HOME", home.Path());
    ScopedEnv config("XDG_CONFIG_HOME", home.File("config"));
    CLinuxDesktopServices desktop;
    // The config directory does not exist yet, so the name falls back to "Documents" under the
    // home. Nothing in the test makes that folder, so its presence shows that the call creates it.
    EXPECT_EQ(desktop.GetDocumentsFolder(), home.File("Documents"));
    EXPECT_TRUE(FileExists(home.File("Documents")));
    mkdir(home.File("config").c_str(), 0700);
    WriteFile(home.File("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    // The same object gives the new folder, so the settings file is read again on this call and
    // the first answer is not kept.
    EXPECT_EQ(desktop.GetDocumentsFolder(), home.File("Papers"));
    EXPECT_TRUE(FileExists(home.File("Papers")));
}

namespace
{
class DesktopServicesX11Test : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ZELL_SKIP_WITHOUT_XVFB(xvfb);
        device = CreateTestDevice(irr::video::EDT_OPENGL);
        ASSERT_NE(device, nullptr);
        const irr::video::SExposedVideoData& data = device->getVideoDriver()->getExposedVideoData();
        display = static_cast<Display*>(data.OpenGLLinux.X11Display);
        // A window id is valid across the whole X server, so the second connection can use it as
        // well.
        window = static_cast<Window>(data.OpenGLLinux.X11Window);
        // A separate client sees what the server really holds, and its pointer moves are subject
        // to a confinement set by the device's connection.
        other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
    }

    void TearDown() override
    {
        // The framework calls this even when SetUp skipped or failed half-way, so either pointer
        // can still be null.
        if (other != nullptr)
            XCloseDisplay(other);
        if (device != nullptr)
            device->drop();
    }

    // Moves the pointer from another client, as the player's mouse would.
    void MovePointer(int x, int y)
    {
        XWarpPointer(other, None, window, 0, 0, 0, 0, x, y);
        // Waits until the server has handled the move. A freeze sent over the device's own
        // connection could otherwise overtake it.
        XSync(other, False);
    }

    std::pair<int, int> Pointer()
    {
        // XQueryPointer wants an address for each result; the pair returned is relative to the
        // window, like the coordinates of MovePointer.
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = -1;
        int y = -1;
        unsigned int mask = 0;
        XQueryPointer(other, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
        return {x, y};
    }

    // Declared first and so destroyed last; TearDown has closed the connections before the server
    // goes away.
    XvfbServer xvfb;
    irr::IrrlichtDevice* device = nullptr;
    Display* display = nullptr;
    Window window = 0;
    Display* other = nullptr;
};
} // namespace

TEST_F(DesktopServicesX11Test, FrozenPointerStaysUntilRestored)
{
    CLinuxDesktopServices desktop;
    MovePointer(100, 80);
    desktop.FreezeCursor(*device);
    MovePointer(200, 150);
    EXPECT_EQ(Pointer(), std::make_pair(100, 80));
    // A second freeze keeps the first one's confinement, so one restore frees the pointer.
    desktop.FreezeCursor(*device);
    EXPECT_TRUE(desktop.RestoreCursorClip(*device));
    MovePointer(200, 150);
    EXPECT_EQ(Pointer(), std::make_pair(200, 150));
    // The return value tells whether there was a confinement to lift, and the restore above has
    // already lifted it.
    EXPECT_FALSE(desktop.RestoreCursorClip(*device));
}

TEST_F(DesktopServicesX11Test, MainWindowOffersMoveMinimiseCloseAndTheWindowMenu)
{
    CLinuxDesktopServices desktop;
    desktop.SetupMainWindow(*device);
    const Atom hints = XInternAtom(other, "_MOTIF_WM_HINTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(
        XGetWindowProperty(other, window, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after, &data),
        Success);
    // A missing property still gives Success, with a count of 0, so this check has to stand before
    // the values are read.
    ASSERT_EQ(count, 5u);
    // Xlib hands over 32-bit properties as an array of long, which is 8 bytes on 64-bit Linux;
    // reading them as 32-bit integers would give wrong entries.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    EXPECT_EQ(values[0], 3u);                  // functions and decorations given
    EXPECT_EQ(values[1], 4u | 8u | 32u);       // move, minimise, close
    EXPECT_EQ(values[2], 2u | 8u | 16u | 32u); // border, title, menu, minimise button
    XFree(data);
}

TEST_F(DesktopServicesX11Test, SystemCursorsMapToCursorIcons)
{
    irr::gui::ICursorControl* control = device->getCursorControl();
    CLinuxDesktopServices desktop;
    const std::pair<ESystemCursor, irr::gui::ECURSOR_ICON> icons[] = {{ESystemCursor::UP_ARROW, irr::gui::ECI_UP},
                                                                      {ESystemCursor::HELP, irr::gui::ECI_HELP},
                                                                      {ESystemCursor::HAND, irr::gui::ECI_HAND},
                                                                      {ESystemCursor::ARROW, irr::gui::ECI_NORMAL}};
    for (const auto& [cursor, icon] : icons)
    {
        // Hiding the cursor before each icon makes the later visibility check prove that setting
        // an icon shows it again.
        desktop.SetSystemCursor(*device, ESystemCursor::NONE);
        EXPECT_FALSE(control->isVisible());
        desktop.SetSystemCursor(*device, cursor);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->getActiveIcon(), icon);
    }
}
