// The message box drawn in the game window: its layout, its closing, and a real modal run.
#include "ChildProcess.h"
#include "DisplayRequirement.h"
#include "IrrlichtFixtures.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/CGameWindowMessageBox.h"
#include "platform/CMessageBoxOverlay.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <irrlicht.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Zell;
using namespace Zell::Platform;
using namespace ZellTest;

namespace
{
class MessageBoxOverlayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The null driver needs no X server, yet the built-in font still measures text, which is
        // what the layout depends on.
        device = CreateTestDevice(irr::video::EDT_NULL);
        ASSERT_NE(device, nullptr);
        font = device->getGUIEnvironment()->getBuiltInFont();
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        if (device != nullptr)
            device->drop();
    }

    CMessageBoxOverlay Box(const std::wstring& text = L"I can not change desktop settings.")
    {
        return CMessageBoxOverlay(L"ZarorIvidede", text, irr::core::dimension2du(640, 480), *font);
    }

    irr::IrrlichtDevice* device = nullptr;
    // Borrowed from the GUI environment and so not dropped here; it is valid as long as the device
    // is.
    irr::gui::IGUIFont* font = nullptr;
};

// Each character is 10 wide.
u32 TenEach(const std::wstring& text)
{
    return static_cast<u32>(text.size()) * 10;
}

// Runs the body in a process of its own, killed after the time-out; its exit code, or -1.
int RunInChild(const std::function<int()>& body, int timeoutMs)
{
    // A modal box blocks its caller until it is closed, so it runs in a process that can be ended
    // from outside.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    for (int waited = 0; waited < timeoutMs; waited += 20)
    {
        int status = 0;
        // With WNOHANG the result is 0 while the child still runs. A child ended by a signal gives
        // -1, which cannot be mistaken for an exit code, as those lie between 0 and 255.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    // Collects the killed child so that it does not remain as a zombie.
    waitpid(pid, nullptr, 0);
    return -1;
}
} // namespace

TEST(MessageBoxText, WrapsAtBreaksBetweenWordsAndInsideLongWords)
{
    struct Case
    {
        std::wstring text;
        std::vector<std::wstring> lines;
    };
    // At 10 per character the limit of 100 is ten characters. "one two" takes 70 and " three"
    // would make it 130, so the line breaks there. A word of 16 letters is cut into 10 and 6, runs
    // of blanks shrink to one, and an empty text still gives one empty line.
    const Case cases[] = {
        {L"short", {L"short"}},
        {L"one two three four", {L"one two", L"three four"}},
        {L"first\nsecond", {L"first", L"second"}},
        {L"a\n\nb", {L"a", L"", L"b"}},
        {L"abcdefghijklmnop", {L"abcdefghij", L"klmnop"}},
        {L"go abcdefghijklmn", {L"go", L"abcdefghij", L"klmn"}},
        {L"  spaced   out  ", {L"spaced out"}},
        {L"", {L""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMessageBoxOverlay::WrapText(c.text, 100, TenEach), c.lines);
}

TEST_F(MessageBoxOverlayTest, LaidOutInTheMiddleWithTheButtonInside)
{
    // A run of 400 letters has no blank to break at, so the box stays within the screen only if
    // long words are cut.
    const CMessageBoxOverlay box = Box(std::wstring(400, L'x') + L" end");
    const irr::core::recti screen(0, 0, 640, 480);
    EXPECT_TRUE(screen.isRectCollided(box.GetBox()));
    EXPECT_GE(box.GetBox().UpperLeftCorner.X, 0);
    EXPECT_LE(box.GetBox().LowerRightCorner.X, 640);
    // Equal margins on both sides: a box from 120 to 520, for example, adds up to 640.
    EXPECT_EQ(box.GetBox().UpperLeftCorner.X + box.GetBox().LowerRightCorner.X, 640);
    EXPECT_TRUE(box.GetBox().isRectCollided(box.GetOkButton()));
    EXPECT_GT(box.GetLines().size(), 1u);
    for (const std::wstring& line : box.GetLines())
        EXPECT_LE(font->getDimension(line.c_str()).Width, 640u);
}

TEST_F(MessageBoxOverlayTest, ClosedByReturnEscapeOrAClickOnOk)
{
    for (const irr::EKEY_CODE key : {irr::KEY_RETURN, irr::KEY_ESCAPE})
    {
        CMessageBoxOverlay box = Box();
        // Letting the key go does not close the box, nor does the press of another key; both
        // events are left unhandled.
        EXPECT_FALSE(box.OnEvent(KeyEvent(key, 0, false)));
        EXPECT_FALSE(box.OnEvent(KeyEvent(irr::KEY_SPACE, 0, true)));
        EXPECT_TRUE(box.IsOpen());
        EXPECT_TRUE(box.OnEvent(KeyEvent(key, 0, true)));
        EXPECT_FALSE(box.IsOpen());
    }

    CMessageBoxOverlay box = Box();
    const irr::core::position2di ok = box.GetOkButton().getCenter();
    // Two pixels in from the corner, inside the box but beside the button.
    const irr::core::position2di outside = box.GetBox().UpperLeftCorner + irr::core::position2di(2, 2);
    // Pressed beside the button and released on it: not a click on OK.
    box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_PRESSED_DOWN, outside.X, outside.Y));
    box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_LEFT_UP, ok.X, ok.Y));
    // The other way round, pressed on the button and released beside it, must leave the box open
    // as well.
    box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_PRESSED_DOWN, ok.X, ok.Y));
    box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_LEFT_UP, outside.X, outside.Y));
    EXPECT_TRUE(box.IsOpen());
    box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_PRESSED_DOWN, ok.X, ok.Y));
    EXPECT_TRUE(box.OnEvent(MouseEvent(irr::EMIE_LMOUSE_LEFT_UP, ok.X, ok.Y)));
    EXPECT_FALSE(box.IsOpen());
    box.Draw(*device->getVideoDriver());
}

TEST(GameWindowMessageBox, WithoutAWindowItOnlyWrites)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    // The stream sets the buffer and size when it is flushed or closed, so they are read after
    // fclose, once the box that writes to it is gone.
    std::FILE* errors = open_memstream(&buffer, &size);
    {
        CGameWindowMessageBox box(errors);
        box.Show("no device yet", "Console init error");
        // The null driver has no window to draw a box in, so Show must return at once instead of
        // waiting for a key.
        irr::IrrlichtDevice* device = CreateTestDevice(irr::video::EDT_NULL);
        box.AttachDevice(device);
        box.Show("null driver", "Caption");
        // Detached before the device is dropped, so the box does not keep a pointer to a destroyed
        // device.
        box.AttachDevice(nullptr);
        device->drop();
    }
    std::fclose(errors);
    EXPECT_EQ(std::string(buffer, size), "Console init error: no device yet\nCaption: null driver\n");
    // The buffer of open_memstream is allocated with malloc and belongs to the caller.
    std::free(buffer);
}

TEST(GameWindowMessageBox, ModalInTheWindowUntilClosedByKeyOrButton)
{
    XvfbServer xvfb;
    ZELL_SKIP_WITHOUT_XVFB(xvfb);
    // Nothing closes it: it is still open when its process is ended.
    EXPECT_EQ(RunInChild(
                  []
                  {
                      irr::IrrlichtDevice* device = CreateTestDevice(irr::video::EDT_OPENGL, L"Message Box Test");
                      CGameWindowMessageBox box;
                      box.AttachDevice(device);
                      box.Show("waiting", "Caption");
                      return 0;
                  },
                  1500),
              -1);

    struct Case
    {
        const char* name;
        bool click;
    };
    for (const Case c : {Case{"Return", false}, Case{"OK button", true}})
    {
        SCOPED_TRACE(c.name);
        const int result = RunInChild(
            [&c]
            {
                irr::IrrlichtDevice* device = CreateTestDevice(irr::video::EDT_OPENGL, L"Message Box Test");
                if (device == nullptr)
                    return 3;
                irr::gui::IGUIFont& font = *device->getGUIEnvironment()->getBuiltInFont();
                // Laid out from the same caption, text, screen size and font as the box shown
                // below, so the centre of its button is where the real one will be.
                const CMessageBoxOverlay layout(L"ZarorIvidede", L"I can not change desktop settings.",
                                                device->getVideoDriver()->getScreenSize(), font);
                const irr::core::position2di ok = layout.GetOkButton().getCenter();
                // The search waits until a window with exactly this title exists, and %1 then
                // stands for the first window found.
                std::vector<std::string> xdotool = {"xdotool", "search", "--sync", "--name", "^Message Box Test$"};
                if (c.click)
                    xdotool.insert(xdotool.end(), {"mousemove", "--window", "%1", std::to_string(ok.X),
                                                   std::to_string(ok.Y), "click", "1"});
                else
                    xdotool.insert(xdotool.end(), {"windowfocus", "--sync", "%1", "key", "--window", "%1", "Return"});
                // The player has to be started first, because Show does not return until the
                // player's key or click closes the box.
                ChildProcess player(xdotool, ".");
                CGameWindowMessageBox box;
                box.AttachDevice(device);
                box.Show("I can not change desktop settings.", "ZarorIvidede");
                // Closing the box must not close the game window, so the device has to be still
                // running afterwards.
                const bool running = device->run();
                device->drop();
                // Exit code 4 means that xdotool failed or the device had stopped; 3 above means
                // that there was no device.
                return player.Wait(5000) == 0 && running ? 0 : 4;
            },
            30000);
        EXPECT_EQ(result, 0);
    }
}
