#pragma once

#include <array>
#include <signal.h>

namespace Zell::Platform
{
// While an object of this class lives, SIGTERM, SIGINT and SIGHUP ask the program to quit
// instead of ending it: they raise a flag that the main loop polls. Signals that were ignored
// stay ignored; the handlers in place before are put back when the object goes.
class CQuitSignals
{
  public:
    // Called from the signal handler once the flag is raised; it must be async-signal-safe.
    using InterruptHook = void (*)();
    static constexpr std::array<int, 3> SIGNALS = {SIGTERM, SIGINT, SIGHUP};

    CQuitSignals();
    CQuitSignals(const CQuitSignals&) = delete;
    CQuitSignals& operator=(const CQuitSignals&) = delete;
    ~CQuitSignals();

    static bool IsQuitRequested();
    // Lets the request also interrupt what runs at that moment (a script); null for nothing.
    static void SetInterruptHook(InterruptHook hook);

  private:
    std::array<struct sigaction, SIGNALS.size()> m_Previous{};
};
} // namespace Zell::Platform
