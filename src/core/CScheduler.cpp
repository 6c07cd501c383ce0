/*
 * Runs callbacks once their time has come, earliest first and in filing order for equal times.
 * Update collects the due calls before running any, so a call filed with delay 0 by a callback
 * waits for the next update.
 */
#include "core/CScheduler.h"

#include <utility>
#include <vector>

namespace Zell
{
void CScheduler::Schedule(u32 delay, Callback callback)
{
    m_Queue[m_Clock + delay].push_back(std::move(callback));
}

void CScheduler::Update(u32 dt)
{
    // Advances by the full step first: a call due at 150 that runs in an update from 100 to 160
    // sees time 160, and its own delays count from there.
    m_Clock += dt;

    struct TDue
    {
        u32 time;
        CallbackList::iterator call;
    };
    // The stored list iterators stay valid while other calls are added or erased, but not after
    // Clear, hence the check before each use.
    std::vector<TDue> due;
    for (auto entry = m_Queue.begin(); entry != m_Queue.end() && entry->first <= m_Clock; ++entry)
        for (auto call = entry->second.begin(); call != entry->second.end(); ++call)
            due.push_back({entry->first, call});

    const u32 clears = m_Clears;
    for (const TDue& item : due)
    {
        if (m_Clears != clears)
            return;
        // Take the call out first so that it may schedule more without touching its own node.
        auto entry = m_Queue.find(item.time);
        Callback callback = std::move(*item.call);
        entry->second.erase(item.call);
        if (entry->second.empty())
            m_Queue.erase(entry);
        if (callback)
            callback();
    }
}

void CScheduler::Clear()
{
    m_Queue.clear();
    ++m_Clears;
}
} // namespace Zell
