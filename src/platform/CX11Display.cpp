#include "platform/CX11Display.h"

#include "platform/CX11ErrorTrap.h"
#include "platform/X11GameWindow.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <irrlicht.h>
#include <memory>

namespace Zell::Platform
{
namespace
{
struct TDisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
} // namespace

TSize2u CX11Display::GetDesktopSize()
{
    std::unique_ptr<Display, TDisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    const int screen = DefaultScreen(display.get());
    return {static_cast<u32>(DisplayWidth(display.get(), screen)),
            static_cast<u32>(DisplayHeight(display.get(), screen))};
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

    CX11ErrorTrap trap(game.display);
    if (swapExt != nullptr)
        swapExt(game.display, game.window, 1);
    else if (swapMesa != nullptr)
        swapMesa(1);
}
} // namespace Zell::Platform
