/*
 * Raises real signals in the test process to check how CQuitSignals answers them while an object
 * lives, and which reactions are in place once it is gone. The quit request and the hook are
 * reached through static functions, so the cases set the signal reactions themselves before they
 * create an object.
 */
#include "platform/CQuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>

using Zell::Platform::CQuitSignals;

namespace
{
// This type may be written from a signal handler, which is where the hook runs.
volatile std::sig_atomic_t g_HookCalls = 0;

void CountHookCall()
{
    g_HookCalls = g_HookCalls + 1;
}

void OtherHandler(int) {}

// Each case starts from the reaction a fresh process has, whatever the test was started from.
void SetDefaultReactions()
{
    for (int signal : CQuitSignals::SIGNALS)
        std::signal(signal, SIG_DFL);
}
} // namespace

TEST(QuitSignals, EachSignalAsksForAQuitAndCallsTheHook)
{
    SetDefaultReactions();
    for (int signal : CQuitSignals::SIGNALS)
    {
        SCOPED_TRACE(signal);
        g_HookCalls = 0;
        const CQuitSignals quitSignals;
        // From the second round on, this also shows that the request of the round before has been
        // cleared.
        EXPECT_FALSE(CQuitSignals::IsQuitRequested());
        CQuitSignals::SetInterruptHook(&CountHookCall);
        std::raise(signal);
        EXPECT_TRUE(CQuitSignals::IsQuitRequested());
        EXPECT_EQ(g_HookCalls, 1);
        CQuitSignals::SetInterruptHook(nullptr);
        std::raise(signal);
        EXPECT_EQ(g_HookCalls, 1);
    }
}

TEST(QuitSignals, IgnoredSignalsStayIgnoredAndEveryHandlerComesBack)
{
    SetDefaultReactions();
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, &OtherHandler);
    {
        const CQuitSignals quitSignals;
        std::raise(SIGHUP);
        EXPECT_FALSE(CQuitSignals::IsQuitRequested());
        std::raise(SIGTERM);
        EXPECT_TRUE(CQuitSignals::IsQuitRequested());
    }
    struct sigaction action = {};
    // A null new action just reads the current one.
    sigaction(SIGHUP, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, &OtherHandler);
    sigaction(SIGINT, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}
