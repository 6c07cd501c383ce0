#pragma once

#include <string>

namespace Zell::Platform
{
// Starting this program again with "--restart"; tests replace it with a recording fake.
class IRestartHandOver
{
  public:
    virtual ~IRestartHandOver() = default;
    // Takes the restart lock at that path and starts the new process, which waits for the lock.
    // False when another hand-over holds the lock (after waiting for it) or the start failed.
    virtual bool RestartProcess(const std::string& lockPath) = 0;
    // Releases a lock that a failed start left held.
    virtual void ReleaseRestartMutex() = 0;
    // Ends this process at once with the exit code; no destructor runs.
    virtual void EndProcess(int exitCode) = 0;
};
} // namespace Zell::Platform
