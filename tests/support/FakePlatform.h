/*
 * Stands in for the platform services, so that a test decides the answers and can read back what
 * was asked. The fakes share a pattern: public fields set beforehand decide what a call returns,
 * while counters and vectors keep the calls in order. FakePlatform holds one of each fake through
 * a shared pointer, and Services passes on those same objects. The test and the application it
 * drives therefore see one state, and a field changed in the middle of a test takes effect at the
 * next call.
 */
#pragma once

#include "core/IConsole.h"
#include "platform/IClock.h"
#include "platform/IDesktopServices.h"
#include "platform/IDisplay.h"
#include "platform/IMessageBox.h"
#include "platform/IRestartHandOver.h"
#include "platform/TPlatformServices.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZellTest
{
// A tick count that moves only when told to, or by each Sleep.
class FakeClock : public Zell::Platform::IClock
{
  public:
    explicit FakeClock(Zell::u32 start = 100000) : now(start) {}
    Zell::u32 GetTickCount() override { return now; }
    void Sleep(Zell::u32 milliseconds) override
    {
        slept.push_back(milliseconds);
        // Returns at once instead of waiting. From 100000, Sleep(10) with extraPerSleep 5 gives
        // 100015; the unsigned sum wraps round to 0 past its largest value.
        now += milliseconds + extraPerSleep;
    }

    Zell::u32 now;
    // Imitates a sleep that overruns. The slept list still holds only the time asked for.
    Zell::u32 extraPerSleep = 0;
    std::vector<Zell::u32> slept;
};

// Gives the same desktop and window state until the test changes the fields. The device arguments
// are ignored, so the answers do not depend on a real window.
class FakeDisplay : public Zell::Platform::IDisplay
{
  public:
    std::optional<Zell::TSize2u> GetDesktopSize() override { return desktop; }
    Zell::Platform::TWindowState GetWindowState(irr::IrrlichtDevice&) override { return window; }
    void EnableVsync(irr::IrrlichtDevice&) override {}
    void KeepDisplayAwake(irr::IrrlichtDevice&) override { ++keepAwakeCalls; }

    // An empty optional here makes GetDesktopSize report that no size is known.
    std::optional<Zell::TSize2u> desktop = Zell::TSize2u{1920, 1080};
    Zell::Platform::TWindowState window{false, true, true};
    int keepAwakeCalls = 0;
};

// Keeps the texts instead of opening a box, so a test does not block waiting for a click.
class FakeMessageBox : public Zell::Platform::IMessageBox
{
  public:
    void Show(const std::string& text, const std::string& caption) override
    {
        shown.emplace_back(text, caption);
        // Noted at the time of the call, since the device can be attached or detached between two
        // boxes. Entry i belongs to entry i of shown, so both lists must grow together.
        shownWithDevice.push_back(device != nullptr);
    }
    void AttachDevice(irr::IrrlichtDevice* attached) override { device = attached; }

    std::vector<std::pair<std::string, std::string>> shown;
    std::vector<bool> shownWithDevice;
    // Not owned; this class only compares it with null.
    irr::IrrlichtDevice* device = nullptr;
};

// Records what the game asks of the desktop.
class FakeDesktopServices : public Zell::Platform::IDesktopServices
{
  public:
    std::string GetDocumentsFolder() override { return documentsFolder; }
    bool OpenWebAddress(const std::string& address) override
    {
        // The address is kept even when opensAddresses makes the call report a failure, so a test
        // can check the attempt as well as the reaction to it.
        openedAddresses.push_back(address);
        return opensAddresses;
    }
    void SetSystemCursor(irr::IrrlichtDevice&, Zell::Platform::ESystemCursor cursor) override
    {
        cursors.push_back(cursor);
    }
    bool SetWallpaper(const std::string& pictureFile) override
    {
        wallpapers.push_back(pictureFile);
        return settingsAvailable;
    }
    bool RunShellInstall(const std::string& file) override
    {
        installed.push_back(file);
        return hasInstallAction;
    }
    void FreezeCursor(irr::IrrlichtDevice&) override { frozen = true; }
    bool RestoreCursorClip(irr::IrrlichtDevice&) override
    {
        // The flag is read before it is cleared, so of several calls after one FreezeCursor only
        // the first returns true.
        const bool wasFrozen = frozen;
        frozen = false;
        return wasFrozen;
    }
    void SetupMainWindow(irr::IrrlichtDevice&) override { ++mainWindowSetups; }

    std::string documentsFolder = "/home/player/Documents";
    bool opensAddresses = true;
    bool settingsAvailable = true;
    bool hasInstallAction = false;
    bool frozen = false;
    int mainWindowSetups = 0;
    std::vector<std::string> openedAddresses;
    std::vector<Zell::Platform::ESystemCursor> cursors;
    std::vector<std::string> wallpapers;
    std::vector<std::string> installed;
};

// Records the relaunch instead of starting a process or ending this one.
class FakeRestartHandOver : public Zell::Platform::IRestartHandOver
{
  public:
    bool RestartProcess(const std::string& lockPath) override
    {
        lockPaths.push_back(lockPath);
        return starts;
    }
    void ReleaseRestartMutex() override { ++releases; }
    // Control comes back to the caller, unlike at a real end of the process, so the code after the
    // call still runs and more than one exit code can be recorded.
    void EndProcess(int exitCode) override { endedWith.push_back(exitCode); }

    bool starts = true;
    int releases = 0;
    std::vector<std::string> lockPaths;
    std::vector<int> endedWith;
};

// Records what a log console would print.
class FakeConsole : public Zell::Platform::IConsole
{
  public:
    bool Open() override { return opens; }
    void SetTextAttribute(Zell::u16 attribute) override { current = attribute; }
    // The attribute is stored with each piece, because a later SetTextAttribute must not recolour
    // what was already written. Attribute 7, Write of "a" and EndLine give the pairs (7, "a") and
    // (7, line feed).
    void Write(const std::string& text) override { pieces.emplace_back(current, text); }
    void EndLine() override { pieces.emplace_back(current, "\n"); }

    bool opens = true;
    Zell::u16 current = 0;
    std::vector<std::pair<Zell::u16, std::string>> pieces;
};

// A copy of this struct shares the fakes and their records with the first, but has its own
// driverType and soundDriver.
struct FakePlatform
{
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::shared_ptr<FakeMessageBox> messageBox = std::make_shared<FakeMessageBox>();
    std::shared_ptr<FakeConsole> console = std::make_shared<FakeConsole>();
    std::shared_ptr<FakeDesktopServices> desktop = std::make_shared<FakeDesktopServices>();
    std::shared_ptr<FakeRestartHandOver> restart = std::make_shared<FakeRestartHandOver>();

    // The null driver unless a test draws for real (OpenGL under Xvfb).
    irr::video::E_DRIVER_TYPE driverType = irr::video::EDT_NULL;
    // OpenAL's output device unless a test plays on the virtual driver, which follows the clock above.
    Zell::SoundKit::ESoundOutputDriver soundDriver = Zell::SoundKit::ESoundOutputDriver::AUTO_DETECT;

    // Services over the fakes with the driver above.
    Zell::Platform::TPlatformServices Services() const
    {
        // Built anew on each call from the present fields, so a driver or fake must be replaced
        // before the call that should pass it on.
        Zell::Platform::TPlatformServices services;
        services.clock = clock;
        services.display = display;
        services.messageBox = messageBox;
        services.console = console;
        services.desktop = desktop;
        services.restart = restart;
        services.driverType = driverType;
        services.soundDriver = soundDriver;
        return services;
    }
};
} // namespace ZellTest
