#pragma once

#include "core/Types.h"

namespace Zell::Platform
{
// The tick count and sleep of the main loop; tests replace it.
class IClock
{
  public:
    virtual ~IClock() = default;
    // Milliseconds of a steady clock, wrapping at 32 bits.
    virtual u32 GetTickCount() = 0;
    virtual void Sleep(u32 milliseconds) = 0;
};
} // namespace Zell::Platform
