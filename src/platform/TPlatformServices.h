#pragma once

#include "core/IConsole.h"
#include "platform/IClock.h"
#include "platform/IDesktopServices.h"
#include "platform/IDisplay.h"
#include "platform/IMessageBox.h"
#include "platform/IRestartHandOver.h"
#include "platform/soundkit/SoundKitTypes.h"

#include <EDriverTypes.h>
#include <memory>

namespace Zell::Platform
{
// What the application needs from the machine it runs on; tests swap single services for fakes.
// A service left empty is not used.
struct TPlatformServices
{
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IDisplay> display;
    std::shared_ptr<IMessageBox> messageBox;
    std::shared_ptr<IConsole> console;
    std::shared_ptr<IDesktopServices> desktop;
    std::shared_ptr<IRestartHandOver> restart;
    irr::video::E_DRIVER_TYPE driverType = irr::video::EDT_OPENGL;
    // The sound output; the virtual driver follows the clock above.
    SoundKit::ESoundOutputDriver soundDriver = SoundKit::ESoundOutputDriver::AUTO_DETECT;

    static TPlatformServices CreateDefault();
};
} // namespace Zell::Platform
