#include "platform/TPlatformServices.h"

#include "platform/CStderrMessageBox.h"
#include "platform/CSystemClock.h"
#include "platform/CTerminalConsole.h"
#include "platform/CX11Display.h"

namespace Zell::Platform
{
TPlatformServices TPlatformServices::CreateDefault()
{
    TPlatformServices services;
    services.clock = std::make_shared<CSystemClock>();
    services.display = std::make_shared<CX11Display>();
    services.messageBox = std::make_shared<CStderrMessageBox>();
    services.console = std::make_shared<CTerminalConsole>();
    return services;
}
} // namespace Zell::Platform
