#pragma once

#include <string>

namespace irr
{
class IrrlichtDevice;
}

namespace Zell::Platform
{
// The standard pointer shapes the game asks the desktop for.
enum class ESystemCursor
{
    ARROW,
    UP_ARROW,
    HELP,
    HAND,
    NONE, // the pointer is hidden
};

// The desktop's services that the game uses; tests replace them with a recording fake.
class IDesktopServices
{
  public:
    virtual ~IDesktopServices() = default;

    // The user's documents folder, created when missing; asked anew at every call.
    virtual std::string GetDocumentsFolder() = 0;
    // Hands a web address to the desktop's handler for web addresses; false when none started.
    virtual bool OpenWebAddress(const std::string& address) = 0;
    virtual void SetSystemCursor(irr::IrrlichtDevice& device, ESystemCursor cursor) = 0;
    // Makes the picture file the stretched desktop wallpaper; false when the desktop settings
    // cannot be changed.
    virtual bool SetWallpaper(const std::string& pictureFile) = 0;
    // Runs the desktop's "install" action on a file; false when the desktop has none.
    virtual bool RunShellInstall(const std::string& file) = 0;
    // Holds the pointer where it is, remembering the confinement it had.
    virtual void FreezeCursor(irr::IrrlichtDevice& device) = 0;
    // Gives the pointer back the confinement remembered by FreezeCursor; false when there is none.
    virtual bool RestoreCursorClip(irr::IrrlichtDevice& device) = 0;
    // Gives the game window its window-manager functions: move, minimise, close and the window menu.
    virtual void SetupMainWindow(irr::IrrlichtDevice& device) = 0;
};
} // namespace Zell::Platform
