#include "platform/CX11ErrorTrap.h"

namespace Zell::Platform
{
namespace
{
// Written only by the handler while a trap is installed.
bool g_ErrorSeen = false;

int RecordXError(Display*, XErrorEvent*)
{
    g_ErrorSeen = true;
    return 0;
}
} // namespace

CX11ErrorTrap::CX11ErrorTrap(Display* display) : m_Display(display)
{
    XSync(m_Display, False);
    g_ErrorSeen = false;
    m_Previous = XSetErrorHandler(RecordXError);
}

CX11ErrorTrap::~CX11ErrorTrap()
{
    XSync(m_Display, False);
    XSetErrorHandler(m_Previous);
}

bool CX11ErrorTrap::Failed()
{
    XSync(m_Display, False);
    return g_ErrorSeen;
}
} // namespace Zell::Platform
