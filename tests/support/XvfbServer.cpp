/*
 * Starts an Xvfb child that picks a free display number itself, and points DISPLAY at it until the
 * destructor puts the old state back. The constructor blocks on a pipe until the number arrives; a
 * failure leaves the pid or the display name unset, which IsRunning reports. DISPLAY belongs to
 * the whole process, so objects that overlap must be destroyed in reverse order.
 */
#include "XvfbServer.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ZellTest
{
XvfbServer::XvfbServer(XvfbReset reset)
{
    if (const char* old = std::getenv("DISPLAY"))
    {
        m_HadDisplay = true;
        m_OldDisplay = old;
    }

    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Xvfb writes the display number it picked to this descriptor.
    const std::string fdText = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fdText, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    if (reset == XvfbReset::NEVER)
        args.push_back("-noreset");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change until the spawn is done.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&m_Pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or a read would not see the end of the pipe
    // when Xvfb dies without writing.
    close(fds[1]);
    if (rc != 0)
    {
        m_Pid = -1;
        close(fds[0]);
        return;
    }

    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    // The 10 seconds apply to each byte. "99" and a newline give the display ":99".
    while (poll(&pfd, 1, 10000) > 0)
    {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty())
        return;
    m_Display = ":" + number;
    setenv("DISPLAY", m_Display.c_str(), 1);
}

XvfbServer::~XvfbServer()
{
    if (m_Pid > 0)
    {
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
    }
    if (m_HadDisplay)
        setenv("DISPLAY", m_OldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}
} // namespace ZellTest
