#pragma once

#include "platform/IClock.h"

#include <functional>

namespace Zell::Platform
{
// A display server that is resetting refuses or drops new connections for a moment.
constexpr u32 DISPLAY_RETRY_MS = 1000;
constexpr u32 DISPLAY_RETRY_STEP_MS = 20;

// Calls attempt until it succeeds or boundMs have passed on the clock, sleeping stepMs between
// tries; false when no attempt succeeded.
bool RetryBriefly(IClock& clock, const std::function<bool()>& attempt, u32 boundMs = DISPLAY_RETRY_MS,
                  u32 stepMs = DISPLAY_RETRY_STEP_MS);
} // namespace Zell::Platform
