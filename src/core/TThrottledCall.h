/*
 * Stores a callback through Bind and runs it from Invoke, which the owner calls with the current
 * time; nothing fires by itself between those calls.
 */
#pragma once

#include "core/Types.h"

#include <functional>
#include <utility>

namespace Zell
{
// Calls its callback at most once per interval of the clock it is given.
class TThrottledCall
{
  public:
    enum EFirstTest
    {
        CALL_ON_FIRST_TEST,
        RECORD_ON_FIRST_TEST,
    };

    explicit TThrottledCall(u32 interval, EFirstTest firstTest = CALL_ON_FIRST_TEST)
        : m_Interval(interval), m_FirstTest(firstTest)
    {
    }

    void Bind(std::function<void()> callback) { m_Callback = std::move(callback); }

    void Invoke(u32 now)
    {
        if (m_LastTime == 0)
        {
            m_LastTime = now;
            if (m_FirstTest == CALL_ON_FIRST_TEST && m_Callback)
                m_Callback();
            return;
        }
        // Unsigned subtraction keeps the gap right when the clock wraps: last 0xFFFFFFF0 and now
        // 0x10 give 32.
        if (now - m_LastTime >= m_Interval && m_Callback)
        {
            // Stored before the call, so with a nonzero interval a nested Invoke at the same time
            // does not recurse.
            m_LastTime = now;
            m_Callback();
        }
    }

    u32 GetLastTime() const { return m_LastTime; }

  private:
    u32 m_Interval;
    EFirstTest m_FirstTest;
    u32 m_LastTime = 0;
    std::function<void()> m_Callback;
};
} // namespace Zell
