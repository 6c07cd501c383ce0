/*
 * Supplies milliseconds from the monotonic clock, which setting the system time does not move, and
 * a sleep that signals cannot cut short.
 */
#include "platform/CSystemClock.h"

#include <time.h>

namespace Zell::Platform
{
u32 CSystemClock::GetTickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const u64 ms = static_cast<u64>(now.tv_sec) * 1000u + static_cast<u64>(now.tv_nsec) / 1000000u;
    // Keeping the low 32 bits makes the count wrap after about 49.7 days.
    return static_cast<u32>(ms);
}

void CSystemClock::Sleep(u32 milliseconds)
{
    timespec delay{};
    delay.tv_sec = static_cast<time_t>(milliseconds / 1000u);
    delay.tv_nsec = static_cast<long>(milliseconds % 1000u) * 1000000L;
    // An interrupted nanosleep stores the remaining time in delay, so the next round sleeps just
    // for that.
    while (nanosleep(&delay, &delay) != 0)
    {
    }
}
} // namespace Zell::Platform
