#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace ZellTest
{
struct ChildSetup
{
    // Where standard error goes; the test's own when empty.
    std::string errorFile;
    // The user (with that user's group) the program runs as; the test's own when not set.
    uid_t userId = static_cast<uid_t>(-1);
    gid_t groupId = static_cast<gid_t>(-1);
};

// A program started without a shell in a given folder, with extra environment variables and
// the default reaction to every signal.
class ChildProcess
{
  public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& workingFolder,
                 const std::vector<std::string>& extraEnvironment = {}, const ChildSetup& setup = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Started() const { return m_Pid > 0; }
    pid_t Pid() const { return m_Pid; }
    // The exit code, -1 on a time-out (the process is then killed), 128 + n for signal n.
    int Wait(int timeoutMs);
    bool IsRunning();
    void Signal(int signal) const;

  private:
    pid_t m_Pid = -1;
    int m_ExitCode = -1;
    bool m_Reaped = false;
};
} // namespace ZellTest
