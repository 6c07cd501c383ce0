#pragma once

#include "platform/IClock.h"
#include "platform/IConsole.h"
#include "platform/IDisplay.h"
#include "platform/IMessageBox.h"

#include <EDriverTypes.h>

#include <memory>

namespace Zell::Platform
{
// What the application needs from the machine it runs on; tests swap single services for fakes.
struct TPlatformServices
{
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IDisplay> display;
    std::shared_ptr<IMessageBox> messageBox;
    std::shared_ptr<IConsole> console;
    irr::video::E_DRIVER_TYPE driverType = irr::video::EDT_OPENGL;

    static TPlatformServices CreateDefault();
};
} // namespace Zell::Platform
