#pragma once

#include <X11/Xlib.h>

namespace irr
{
class IrrlichtDevice;
}

namespace Zell::Platform
{
// The X display and window of a device's OpenGL driver.
struct TX11GameWindow
{
    Display* display = nullptr;
    Window window = 0;
};

// False when the device draws into no X window (the null driver).
bool GetX11GameWindow(irr::IrrlichtDevice& device, TX11GameWindow& result);
} // namespace Zell::Platform
