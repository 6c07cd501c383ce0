/*
 * Builds the default set of services, leaving the graphics and sound drivers at the defaults of
 * the struct.
 */
#include "platform/TPlatformServices.h"

#include "platform/CGameWindowMessageBox.h"
#include "platform/CLinuxDesktopServices.h"
#include "platform/CRestartHandOver.h"
#include "platform/CSystemClock.h"
#include "platform/CTerminalConsole.h"
#include "platform/CX11Display.h"

namespace Zell::Platform
{
TPlatformServices TPlatformServices::CreateDefault()
{
    TPlatformServices services;
    services.clock = std::make_shared<CSystemClock>();
    // The display shares the clock of this set, so the clock must be created first; a display made
    // earlier would receive an empty pointer.
    services.display = std::make_shared<CX11Display>(services.clock);
    services.messageBox = std::make_shared<CGameWindowMessageBox>();
    services.console = std::make_shared<CTerminalConsole>();
    services.desktop = std::make_shared<CLinuxDesktopServices>();
    services.restart = std::make_shared<CRestartHandOver>();
    return services;
}
} // namespace Zell::Platform
