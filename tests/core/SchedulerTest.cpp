/*
 * Checks the scheduler, which runs filed calls as its own clock passes their due times, and the
 * throttle, which limits how often one callback runs. Neither reads a real clock: the tests move
 * time through Update and Invoke and record which calls ran and when.
 */
#include "core/CScheduler.h"
#include "core/TThrottledCall.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Zell;

TEST(Scheduler, RunsInDueTimeThenFilingOrder)
{
    CScheduler scheduler;
    std::string order;
    scheduler.Schedule(100, [&] { order += "A"; });
    scheduler.Schedule(50, [&] { order += "B"; });
    scheduler.Schedule(50, [&] { order += "C"; });
    scheduler.Schedule(101, [&] { order += "D"; });
    // B and C are due at 50 and keep their filing order; A is due exactly at 100 and still runs. D
    // at 101 waits.
    scheduler.Update(100);
    EXPECT_EQ(order, "BCA");
    EXPECT_EQ(scheduler.GetTime(), 100u);
    scheduler.Update(1);
    EXPECT_EQ(order, "BCAD");
    EXPECT_TRUE(scheduler.IsEmpty());
}

TEST(Scheduler, CallsFiledWhileRunningWaitForTheNextUpdate)
{
    CScheduler scheduler;
    std::vector<u32> ranAt;
    scheduler.Schedule(0,
                       [&]
                       {
                           ranAt.push_back(scheduler.GetTime());
                           // Due at once, but left for the next update. Otherwise a call that
                           // files itself again with no delay would never let Update return.
                           scheduler.Schedule(0, [&] { ranAt.push_back(scheduler.GetTime()); });
                       });
    scheduler.Update(0);
    ASSERT_EQ(ranAt.size(), 1u);
    // No time passes, yet calls already due are run.
    scheduler.Update(0);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[1], 0u);
}

TEST(Scheduler, ClockMovesOnlyWithUpdate)
{
    CScheduler scheduler;
    bool ran = false;
    scheduler.Schedule(30, [&] { ran = true; });
    scheduler.Update(29);
    EXPECT_FALSE(ran);
    scheduler.Update(1);
    EXPECT_TRUE(ran);
}

TEST(Scheduler, DestructionDropsPendingCalls)
{
    bool ran = false;
    {
        CScheduler scheduler;
        scheduler.Schedule(1, [&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

TEST(Scheduler, ClearFromInsideACallStopsTheCallsFoundDue)
{
    CScheduler scheduler;
    std::string order;
    scheduler.Schedule(10, [&] { order += "A"; });
    scheduler.Schedule(10,
                       [&]
                       {
                           order += "B";
                           // Drops C, which this update had already found due, and E, which is
                           // still pending. D is filed after the clearing and survives it.
                           scheduler.Clear();
                           scheduler.Schedule(0, [&] { order += "D"; });
                       });
    scheduler.Schedule(10, [&] { order += "C"; });
    scheduler.Schedule(500, [&] { order += "E"; });
    scheduler.Update(10);
    EXPECT_EQ(order, "AB");
    // Clearing does not turn back the clock.
    EXPECT_EQ(scheduler.GetTime(), 10u);
    // Goes well past 510, when E would have been due.
    scheduler.Update(1000);
    EXPECT_EQ(order, "ABD");
}

TEST(ThrottledCall, CallsAtMostOncePerInterval)
{
    std::vector<u32> calls;
    u32 now = 0;
    TThrottledCall limiter(500);
    limiter.Bind([&] { calls.push_back(now); });
    // The first call passes at once. 1200 is too early, 1500 is exactly one interval later and
    // passes, 1999 is 499 ms after that and does not.
    for (u32 t : {1000u, 1200u, 1500u, 1999u, 2000u})
    {
        now = t;
        limiter.Invoke(t);
    }
    EXPECT_EQ(calls, (std::vector<u32>{1000, 1500, 2000}));
}

TEST(ThrottledCall, RecordingFirstTestWaitsAFullInterval)
{
    int calls = 0;
    TThrottledCall limiter(9900, TThrottledCall::RECORD_ON_FIRST_TEST);
    limiter.Bind([&] { ++calls; });
    // Only notes the time. 10065 is 9899 ms later and too early; 10066 completes the 9900 ms.
    limiter.Invoke(166);
    limiter.Invoke(10065);
    EXPECT_EQ(calls, 0);
    limiter.Invoke(10066);
    EXPECT_EQ(calls, 1);
}

TEST(ThrottledCall, WithoutCallbackKeepsItsFirstTime)
{
    TThrottledCall limiter(500);
    limiter.Invoke(1000);
    // A full interval has passed, but with nothing bound the recorded time stays at 1000.
    limiter.Invoke(2000);
    EXPECT_EQ(limiter.GetLastTime(), 1000u);
}
