/*
 * Holds the pointer by grabbing it with a one-pixel window as its boundary, and later undoes that.
 * Freeze stores its handles only after the grab and the requests before it went through, and a
 * non-zero m_Confine is what marks the frozen state. Restore sends requests only while the device
 * still has the same display and window, but clears the state in either case.
 */
#include "platform/CX11PointerFreeze.h"

#include "platform/CX11ErrorTrap.h"
#include "platform/X11GameWindow.h"

namespace Zell::Platform
{
namespace
{
constexpr unsigned int GRAB_EVENTS = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
} // namespace

void CX11PointerFreeze::Freeze(irr::IrrlichtDevice& device)
{
    TX11GameWindow game;
    if (IsFrozen() || !GetX11GameWindow(device, game))
        return;

    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    XWindowAttributes attributes{};
    // The trap is set before the first request that names the window, since a window that has
    // vanished would raise an X error.
    CX11ErrorTrap trap(game.display);
    if (!XQueryPointer(game.display, game.window, &root, &child, &rootX, &rootY, &x, &y, &buttons) ||
        !XGetWindowAttributes(game.display, game.window, &attributes))
        return;

    // The child takes no events of its own, so the pointer's events still reach the game window.
    const Window confine =
        XCreateWindow(game.display, game.window, x, y, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    // Mapping comes before the grab, because XGrabPointer refuses a confining window that is not
    // viewable.
    XMapWindow(game.display, confine);
    const int grab = XGrabPointer(game.display, game.window, True, GRAB_EVENTS, GrabModeAsync, GrabModeAsync, confine,
                                  None, CurrentTime);
    // The grab's result says nothing about creating or mapping the window, so their errors are
    // asked for separately.
    if (grab != GrabSuccess || trap.Failed())
    {
        XDestroyWindow(game.display, confine);
        return;
    }
    m_Display = game.display;
    m_GameWindow = game.window;
    m_Confine = confine;
    // An override-redirect window is taken as the sign of a device that had a grab of its own,
    // which the new grab has replaced.
    m_RestoreWindowGrab = attributes.override_redirect != False;
}

bool CX11PointerFreeze::Restore(irr::IrrlichtDevice& device)
{
    TX11GameWindow game;
    if (!IsFrozen())
        return false;
    if (GetX11GameWindow(device, game) && game.display == m_Display && game.window == m_GameWindow)
    {
        CX11ErrorTrap trap(m_Display);
        // A client's new grab replaces its old one directly, so the pointer is not let loose in
        // between.
        if (m_RestoreWindowGrab)
            XGrabPointer(m_Display, m_GameWindow, True, ButtonPressMask, GrabModeAsync, GrabModeAsync, m_GameWindow,
                         None, CurrentTime);
        else
            XUngrabPointer(m_Display, CurrentTime);
        // The boundary window goes last, since a grab ends by itself once its confining window is
        // no longer viewable.
        XDestroyWindow(m_Display, m_Confine);
    }
    m_Display = nullptr;
    m_GameWindow = 0;
    m_Confine = 0;
    return true;
}
} // namespace Zell::Platform
