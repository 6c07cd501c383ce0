#pragma once

#include "platform/CLockFile.h"
#include "platform/IRestartHandOver.h"

#include <memory>
#include <string>

namespace Zell::Platform
{
// The name of the lock file that hands over from a relaunching process to the new one.
constexpr const char* RESTART_MUTEX_NAME = "ZELL_RESTART_10609208ece146c9a9eb0defc17f9672";

// The lock file in $XDG_RUNTIME_DIR when that names a folder, else in the given folder.
std::string RestartLockPath(const std::string& fallbackFolder);

// Waits until no process holds the restart lock at that path; returns at once when none does.
void WaitForRestartMutex(const std::string& lockPath);

// Relaunches this executable (through /proc/self/exe unless told another one) with
// {executable, "--restart"}, no shell and no inherited descriptors.
class CRestartHandOver : public IRestartHandOver
{
  public:
    explicit CRestartHandOver(std::string executable = "/proc/self/exe");
    CRestartHandOver(const CRestartHandOver&) = delete;
    CRestartHandOver& operator=(const CRestartHandOver&) = delete;
    ~CRestartHandOver() override;

    bool RestartProcess(const std::string& lockPath) override;
    void ReleaseRestartMutex() override;
    [[noreturn]] void EndProcess(int exitCode) override;

    bool HoldsLock() const { return m_Lock != nullptr; }

  private:
    std::string m_Executable;
    // Held from a relaunch until this process ends.
    std::unique_ptr<CLockFile> m_Lock;
};
} // namespace Zell::Platform
