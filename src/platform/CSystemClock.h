/*
 * Implements IClock on the operating system's clock, with no state of its own.
 */
#pragma once

#include "platform/IClock.h"

namespace Zell::Platform
{
class CSystemClock : public IClock
{
  public:
    u32 GetTickCount() override;
    void Sleep(u32 milliseconds) override;
};
} // namespace Zell::Platform
