/*
 * Repeats an attempt within a time bound.
 */
#include "platform/BriefRetry.h"

namespace Zell::Platform
{
bool RetryBriefly(IClock& clock, const std::function<bool()>& attempt, u32 boundMs, u32 stepMs)
{
    const u32 start = clock.GetTickCount();
    while (!attempt())
    {
        // Checked after a failure, so even boundMs 0 allows one attempt.
        if (clock.GetTickCount() - start >= boundMs)
            return false;
        clock.Sleep(stepMs);
    }
    return true;
}
} // namespace Zell::Platform
