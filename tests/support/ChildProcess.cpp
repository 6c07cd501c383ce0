/*
 * Forks and runs a program for a test and reaps it when it ends. The constructor returns in the
 * parent right after the fork, so a failed set-up or exec shows only later, as exit code 126 or
 * 127. Wait polls through IsRunning, which records the exit code and sets m_Reaped. That flag
 * keeps later calls from signalling or waiting on a pid that the system may have given to another
 * process.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ZellTest
{
namespace
{
// A test started from a background job inherits ignored SIGINT and SIGQUIT; the program gets
// what a player's start gives it.
void ResetSignals()
{
    for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE})
        std::signal(signal, SIG_DFL);
    // The mask of blocked signals survives fork and exec, so resetting the handlers alone would
    // not be enough.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool ApplySetup(const ChildSetup& setup)
{
    if (!setup.errorFile.empty())
    {
        const int fd = open(setup.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The copy on descriptor 2 does not inherit close-on-exec, so it lives through the exec
        // while fd itself closes.
        if (fd < 0 || dup2(fd, 2) != 2)
            return false;
    }
    // The groups change first, because setuid gives up the right to change them.
    if (setup.userId != static_cast<uid_t>(-1))
        return setgroups(0, nullptr) == 0 && setgid(setup.groupId) == 0 && setuid(setup.userId) == 0;
    return true;
}
} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workingFolder,
                           const std::vector<std::string>& extraEnvironment, const ChildSetup& setup)
{
    m_Pid = fork();
    if (m_Pid == 0)
    {
        ResetSignals();
        // The error file is opened before the chdir, so a relative errorFile starts from the
        // test's folder, not from workingFolder.
        if (!ApplySetup(setup) || chdir(workingFolder.c_str()) != 0)
            _exit(126);
        for (const std::string& entry : extraEnvironment)
        {
            const auto eq = entry.find('=');
            setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // The search uses the PATH set just above, if any, and execvp returns only on failure.
        execvp(args[0], args.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (m_Pid > 0 && !m_Reaped)
    {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) const
{
    if (m_Pid > 0 && !m_Reaped)
        kill(m_Pid, signal);
}

bool ChildProcess::IsRunning()
{
    if (m_Pid <= 0 || m_Reaped)
        return false;
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) == m_Pid)
    {
        m_Reaped = true;
        // Exit code 3 gives 3; an end by SIGKILL gives 128 + 9 = 137.
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int ChildProcess::Wait(int timeoutMs)
{
    // A time-out of 25 checks at about 0, 10 and 20 ms and kills at about 30.
    for (int waited = 0; waited <= timeoutMs; waited += 10)
    {
        if (!IsRunning())
            return m_ExitCode;
        usleep(10000);
    }
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, nullptr, 0);
    m_Reaped = true;
    return -1;
}
} // namespace ZellTest
