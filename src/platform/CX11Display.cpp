#include "platform/CX11Display.h"

#include <irrlicht.h>

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <memory>

namespace Zell::Platform
{
namespace
{
struct TDisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}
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
    irr::video::IVideoDriver* driver = device.getVideoDriver();
    if (driver == nullptr || driver->getDriverType() != irr::video::EDT_OPENGL)
        return;
    auto* display = static_cast<Display*>(driver->getExposedVideoData().OpenGLLinux.X11Display);
    if (display == nullptr)
        return;
    XResetScreenSaver(display);
    XFlush(display);
}

void CX11Display::EnableVsync(irr::IrrlichtDevice& device)
{
    // Asking Irrlicht for vsync at creation ends the process on some GLX servers; a failing
    // swap-interval call here only means "no vsync".
    irr::video::IVideoDriver* driver = device.getVideoDriver();
    if (driver == nullptr || driver->getDriverType() != irr::video::EDT_OPENGL)
        return;
    auto* display = static_cast<Display*>(driver->getExposedVideoData().OpenGLLinux.X11Display);
    const GLXDrawable window = driver->getExposedVideoData().OpenGLLinux.X11Window;
    if (display == nullptr || window == 0)
        return;

    using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
    using SwapIntervalMesa = int (*)(unsigned int);
    auto swapExt = reinterpret_cast<SwapIntervalExt>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
    auto swapMesa = reinterpret_cast<SwapIntervalMesa>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));

    XSync(display, False);
    auto previous = XSetErrorHandler(IgnoreXError);
    if (swapExt != nullptr)
        swapExt(display, window, 1);
    else if (swapMesa != nullptr)
        swapMesa(1);
    XSync(display, False);
    XSetErrorHandler(previous);
}
} // namespace Zell::Platform
