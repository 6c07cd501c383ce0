#include "platform/CQuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>

namespace Zell::Platform
{
namespace
{
volatile std::sig_atomic_t g_QuitRequested = 0;
std::atomic<CQuitSignals::InterruptHook> g_InterruptHook{nullptr};
static_assert(std::atomic<CQuitSignals::InterruptHook>::is_always_lock_free,
              "the signal handler reads the hook without a lock");

extern "C" void OnQuitSignal(int)
{
    const int savedErrno = errno;
    g_QuitRequested = 1;
    if (const CQuitSignals::InterruptHook hook = g_InterruptHook.load())
        hook();
    errno = savedErrno;
}
} // namespace

CQuitSignals::CQuitSignals()
{
    g_QuitRequested = 0;
    struct sigaction action = {};
    action.sa_handler = &OnQuitSignal;
    // Interrupted reads and writes go on; a second quit signal waits until the first is handled.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : SIGNALS)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < SIGNALS.size(); ++i)
    {
        sigaction(SIGNALS[i], nullptr, &m_Previous[i]);
        // A signal ignored from the start stays ignored, as nohup and background jobs expect.
        const bool ignored = (m_Previous[i].sa_flags & SA_SIGINFO) == 0 && m_Previous[i].sa_handler == SIG_IGN;
        if (!ignored)
            sigaction(SIGNALS[i], &action, nullptr);
    }
}

CQuitSignals::~CQuitSignals()
{
    for (std::size_t i = 0; i < SIGNALS.size(); ++i)
        sigaction(SIGNALS[i], &m_Previous[i], nullptr);
}

bool CQuitSignals::IsQuitRequested()
{
    return g_QuitRequested != 0;
}

void CQuitSignals::SetInterruptHook(InterruptHook hook)
{
    g_InterruptHook.store(hook);
}
} // namespace Zell::Platform
