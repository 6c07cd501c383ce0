#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace ZellTest
{
// A program started without a shell in a given folder, with extra environment variables.
class ChildProcess
{
  public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& workingFolder,
                 const std::vector<std::string>& extraEnvironment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Started() const { return m_Pid > 0; }
    pid_t Pid() const { return m_Pid; }
    // The exit code, -1 on a time-out (the process is then killed), 128 + n for signal n.
    int Wait(int timeoutMs);
    bool IsRunning();

  private:
    pid_t m_Pid = -1;
    int m_ExitCode = -1;
    bool m_Reaped = false;
};
} // namespace ZellTest
