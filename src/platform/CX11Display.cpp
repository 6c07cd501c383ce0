/*
 * Serves display requests over two X connections: its own, opened on demand, for the desktop size,
 * and the device's for the screen saver and vsync. Those last two do nothing when GetX11GameWindow
 * finds no window to work on. Window state comes from Irrlicht alone.
 */
#include "platform/CX11Display.h"

#include "platform/BriefRetry.h"
#include "platform/CX11ErrorTrap.h"
#include "platform/X11GameWindow.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <irrlicht.h>
#include <utility>

namespace Zell::Platform
{
CX11Display::CX11Display(std::shared_ptr<IClock> clock) : m_Clock(std::move(clock)) {}

void CX11Display::TConnectionCloser::operator()(Display* connection) const
{
    XCloseDisplay(connection);
}

std::optional<TSize2u> CX11Display::GetDesktopSize()
{
    // A failed attempt leaves the pointer empty, so the next call tries again, while a successful
    // one is reused.
    if (!m_Connection)
        RetryBriefly(*m_Clock,
                     [this]
                     {
                         m_Connection.reset(XOpenDisplay(nullptr));
                         return m_Connection != nullptr;
                     });
    Display* const connection = m_Connection.get();
    if (connection == nullptr)
        return std::nullopt;
    const int screen = DefaultScreen(connection);
    // The macros read what Xlib stored for this connection and make no request to the server.
    const int width = DisplayWidth(connection, screen);
    const int height = DisplayHeight(connection, screen);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return TSize2u{static_cast<u32>(width), static_cast<u32>(height)};
}

TWindowState CX11Display::GetWindowState(irr::IrrlichtDevice& device)
{
    return {device.isWindowMinimized(), device.isWindowActive(), device.isWindowFocused()};
}

void CX11Display::KeepDisplayAwake(irr::IrrlichtDevice& device)
{
    TX11GameWindow game;
    if (!GetX11GameWindow(device, game))
        return;
    // This restarts the idle timer just once, so it has to be repeated for as long as the screen
    // should stay on. The flush sends the request now, as nothing here waits for a reply.
    XResetScreenSaver(game.display);
    XFlush(game.display);
}

void CX11Display::EnableVsync(irr::IrrlichtDevice& device)
{
    // Asking Irrlicht for vsync at creation ends the process on some GLX servers; a failing
    // swap-interval call here only means "no vsync".
    TX11GameWindow game;
    if (!GetX11GameWindow(device, game))
        return;

    using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
    using SwapIntervalMesa = int (*)(unsigned int);
    auto swapExt =
        reinterpret_cast<SwapIntervalExt>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
    auto swapMesa =
        reinterpret_cast<SwapIntervalMesa>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));

    // glXGetProcAddress can return an address even for an extension that is not supported, so a
    // non-null pointer proves little. The trap's destructor waits for late errors before the
    // former handler returns.
    CX11ErrorTrap trap(game.display);
    // The EXT call names its window, while the MESA one acts on the current GL context, which
    // therefore has to be current on this thread. An interval of 1 means one refresh per buffer
    // swap.
    if (swapExt != nullptr)
        swapExt(game.display, game.window, 1);
    else if (swapMesa != nullptr)
        swapMesa(1);
}
} // namespace Zell::Platform
