#pragma once

#include <X11/Xlib.h>

namespace Zell::Platform
{
// Turns the X errors of the requests made during its life into a flag instead of the
// default handler, which ends the process. Xlib's handler is process-wide, so traps must
// not overlap.
class CX11ErrorTrap
{
  public:
    explicit CX11ErrorTrap(Display* display);
    CX11ErrorTrap(const CX11ErrorTrap&) = delete;
    CX11ErrorTrap& operator=(const CX11ErrorTrap&) = delete;
    ~CX11ErrorTrap();

    // Waits for the server to answer the requests so far; true when one of them failed.
    bool Failed();

  private:
    Display* m_Display;
    int (*m_Previous)(Display*, XErrorEvent*);
};
} // namespace Zell::Platform
