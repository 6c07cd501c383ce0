#pragma once

#include "core/Types.h"

#include <boost/pool/pool_alloc.hpp>
#include <functional>
#include <list>
#include <map>

namespace Zell
{
// Delayed calls on a millisecond clock that only Update advances.
class CScheduler
{
  public:
    using Callback = std::function<void()>;

    CScheduler() = default;
    CScheduler(const CScheduler&) = delete;
    CScheduler& operator=(const CScheduler&) = delete;

    // Files the callback at clock + delay, after those already filed for that time.
    void Schedule(u32 delay, Callback callback);

    // Advances the clock and runs what is due; calls filed meanwhile wait for a later update.
    void Update(u32 dt);

    // Drops every pending call, also from inside a call that Update runs; the clock stays.
    void Clear();

    u32 GetTime() const { return m_Clock; }
    bool IsEmpty() const { return m_Queue.empty(); }

  private:
    using CallbackList = std::list<Callback, boost::fast_pool_allocator<Callback>>;
    using Queue =
        std::map<u32, CallbackList, std::less<u32>, boost::fast_pool_allocator<std::pair<const u32, CallbackList>>>;

    Queue m_Queue;
    u32 m_Clock = 0;
    // Counts the Clear calls, so that an update stops running the calls it had found due.
    u32 m_Clears = 0;
};
} // namespace Zell
