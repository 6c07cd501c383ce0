/*
 * Serves the game's desktop requests on Linux through helper programs, Irrlicht's cursor control
 * and Xlib. Web addresses and wallpaper go through started programs, whose process ids stay in
 * m_Children until a later call or the destructor reaps them. Cursor freezing is passed on to
 * m_PointerFreeze, and the main window gets its frame through a window property.
 */
#include "platform/CLinuxDesktopServices.h"

#include "platform/ProcessSpawn.h"
#include "platform/UserFolders.h"
#include "platform/X11GameWindow.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstdio>
#include <irrlicht.h>

namespace Zell::Platform
{
namespace
{
constexpr const char* WEB_ADDRESS_OPENER = "xdg-open";
constexpr const char* SETTINGS_TOOL = "gsettings";
constexpr const char* BACKGROUND_SCHEMA = "org.gnome.desktop.background";
constexpr u32 SETTINGS_TIMEOUT_MS = 5000;

// The window-manager hints of the Motif window manager, which every current one reads.
struct TMotifHints
{
    // Xlib takes 32-bit property items as an array of long, even where long has 64 bits, so these
    // fields must stay long and in this order.
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long MWM_HINTS_FUNCTIONS = 1;
constexpr unsigned long MWM_HINTS_DECORATIONS = 2;
constexpr unsigned long MWM_FUNC_MOVE = 4;
constexpr unsigned long MWM_FUNC_MINIMIZE = 8;
constexpr unsigned long MWM_FUNC_CLOSE = 32;
constexpr unsigned long MWM_DECOR_BORDER = 2;
constexpr unsigned long MWM_DECOR_TITLE = 8;
constexpr unsigned long MWM_DECOR_MENU = 16;
constexpr unsigned long MWM_DECOR_MINIMIZE = 32;

irr::gui::ECURSOR_ICON IconFor(ESystemCursor cursor)
{
    switch (cursor)
    {
    case ESystemCursor::UP_ARROW:
        return irr::gui::ECI_UP;
    case ESystemCursor::HELP:
        return irr::gui::ECI_HELP;
    case ESystemCursor::HAND:
        return irr::gui::ECI_HAND;
    // Cursors without a case of their own get the normal arrow.
    default:
        return irr::gui::ECI_NORMAL;
    }
}

bool IsUnreservedInAddress(unsigned char c)
{
    // "/" is kept so that the path's folders stay separate in the address.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}
} // namespace

CLinuxDesktopServices::~CLinuxDesktopServices()
{
    ReapChildren();
}

std::string CLinuxDesktopServices::GetDocumentsFolder()
{
    return Platform::GetDocumentsFolder();
}

bool CLinuxDesktopServices::OpenWebAddress(const std::string& address)
{
    // Collects handlers that ended since the last call, so they do not pile up as zombies.
    ReapChildren();
    // The handler may stay until the browser closes; it is reaped later, never waited for.
    const pid_t pid = SpawnProgram(WEB_ADDRESS_OPENER, {WEB_ADDRESS_OPENER, address}, true);
    if (pid <= 0)
        return false;
    m_Children.push_back(pid);
    return true;
}

void CLinuxDesktopServices::SetSystemCursor(irr::IrrlichtDevice& device, ESystemCursor cursor)
{
    irr::gui::ICursorControl* control = device.getCursorControl();
    if (control == nullptr)
        return;
    if (cursor == ESystemCursor::NONE)
    {
        control->setVisible(false);
        return;
    }
    const irr::gui::ECURSOR_ICON icon = IconFor(cursor);
    // Skips the work when the pointer already looks as asked.
    if (control->isVisible() && control->getActiveIcon() == icon)
        return;
    // Showing the pointer again gives the window the default shape; the icon follows.
    control->setVisible(true);
    control->setActiveIcon(icon);
}

std::string CLinuxDesktopServices::FileAddress(const std::string& path)
{
    std::string address = "file://";
    for (const char c : path)
    {
        // Without the cast, a char above 127 may be negative and would print as more than two hex
        // digits. A space gives "%20", and "é" in UTF-8 gives "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreservedInAddress(byte))
        {
            address += c;
            continue;
        }
        // Room for "%", two digits and the closing zero.
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        address += escaped;
    }
    return address;
}

bool CLinuxDesktopServices::SetDesktopSetting(const std::string& key, const std::string& value)
{
    const pid_t pid = SpawnProgram(SETTINGS_TOOL, {SETTINGS_TOOL, "set", BACKGROUND_SCHEMA, key, value}, true);
    if (pid <= 0)
        return false;
    const int exitCode = WaitForProgram(pid, SETTINGS_TIMEOUT_MS);
    // A negative result means no exit code was obtained, so the process is kept for a later
    // reaping instead of being forgotten.
    if (exitCode < 0)
        m_Children.push_back(pid);
    return exitCode == 0;
}

bool CLinuxDesktopServices::SetWallpaper(const std::string& pictureFile)
{
    ReapChildren();
    const std::string address = FileAddress(pictureFile);
    // The order matters: if the address cannot be set, the style is not touched. If the style
    // fails, the new address stays set although the result is false.
    if (!SetDesktopSetting("picture-uri", address) || !SetDesktopSetting("picture-options", "stretched"))
        return false;
    // Desktops with a dark style show this one instead; older ones do not know the key.
    SetDesktopSetting("picture-uri-dark", address);
    // The dark key's result does not count, since the two settings above already succeeded.
    return true;
}

bool CLinuxDesktopServices::RunShellInstall(const std::string&)
{
    return false;
}

void CLinuxDesktopServices::FreezeCursor(irr::IrrlichtDevice& device)
{
    m_PointerFreeze.Freeze(device);
}

bool CLinuxDesktopServices::RestoreCursorClip(irr::IrrlichtDevice& device)
{
    return m_PointerFreeze.Restore(device);
}

void CLinuxDesktopServices::SetupMainWindow(irr::IrrlichtDevice& device)
{
    TX11GameWindow game;
    if (!GetX11GameWindow(device, game))
        return;
    const Atom hintsAtom = XInternAtom(game.display, "_MOTIF_WM_HINTS", False);
    // The flags say that the functions and decorations fields are filled in. Resizing and
    // maximizing are left out of both, so the window manager is asked not to offer them.
    const TMotifHints hints{MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                            MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE,
                            MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE, 0, 0};
    // The 5 counts the items of TMotifHints and must change with the struct.
    XChangeProperty(game.display, game.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), 5);
    // Xlib buffers requests; this sends the change now.
    XFlush(game.display);
}

void CLinuxDesktopServices::ReapChildren()
{
    // Drops the ids for which ReapProgram returns true and keeps the others for the next call.
    m_Children.erase(std::remove_if(m_Children.begin(), m_Children.end(), ReapProgram), m_Children.end());
}
} // namespace Zell::Platform
