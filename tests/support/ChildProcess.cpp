#include "ChildProcess.h"

#include <cstring>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ZellTest
{
ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workingFolder,
                           const std::vector<std::string>& extraEnvironment)
{
    m_Pid = fork();
    if (m_Pid == 0)
    {
        if (chdir(workingFolder.c_str()) != 0)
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

bool ChildProcess::IsRunning()
{
    if (m_Pid <= 0 || m_Reaped)
        return false;
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) == m_Pid)
    {
        m_Reaped = true;
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int ChildProcess::Wait(int timeoutMs)
{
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
