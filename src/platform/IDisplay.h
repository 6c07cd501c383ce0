#pragma once

#include "core/TSize2u.h"
#include "core/Types.h"

#include <optional>

namespace irr
{
class IrrlichtDevice;
}

namespace Zell::Platform
{
struct TWindowState
{
    bool minimised = false;
    bool active = false;
    bool focused = false;
};

// The desktop and the game window as the window system reports them; tests replace it.
class IDisplay
{
  public:
    virtual ~IDisplay() = default;
    // Size of the desktop; none when it cannot be read.
    virtual std::optional<TSize2u> GetDesktopSize() = 0;
    virtual TWindowState GetWindowState(irr::IrrlichtDevice& device) = 0;
    // Turns on vsync for the device's window where the display supports it.
    virtual void EnableVsync(irr::IrrlichtDevice& device) = 0;
    // Tells the window system that the display is in use, which resets its idle timers.
    virtual void KeepDisplayAwake(irr::IrrlichtDevice& device) = 0;
};
} // namespace Zell::Platform
