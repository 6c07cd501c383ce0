/*
 * Starts child processes with posix_spawn and collects them with non-blocking waitpid calls.
 * SpawnProgram gives out a process id that the caller later passes to WaitForProgram or
 * ReapProgram; an ended child stays a zombie until one of them sees its end. A child can be
 * collected once, so a later wait on the same id no longer finds it.
 */
#include "platform/ProcessSpawn.h"

#include "platform/CSystemClock.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Zell::Platform
{
namespace
{
constexpr u32 WAIT_STEP_MS = 5;

// Owns the spawn's file actions.
class CSpawnActions
{
  public:
    CSpawnActions() { m_Valid = posix_spawn_file_actions_init(&m_Actions) == 0; }
    CSpawnActions(const CSpawnActions&) = delete;
    CSpawnActions& operator=(const CSpawnActions&) = delete;
    ~CSpawnActions()
    {
        if (m_Valid)
            posix_spawn_file_actions_destroy(&m_Actions);
    }

    // Closes descriptor 3 and up in the child, which leaves 0, 1 and 2 open.
    bool CloseInheritedDescriptors() { return m_Valid && posix_spawn_file_actions_addclosefrom_np(&m_Actions, 3) == 0; }
    const posix_spawn_file_actions_t* Get() const { return &m_Actions; }

  private:
    posix_spawn_file_actions_t m_Actions{};
    bool m_Valid = false;
};
} // namespace

pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& arguments, bool searchPath)
{
    if (arguments.empty())
        return -1;
    CSpawnActions actions;
    if (!actions.CloseInheritedDescriptors())
        return -1;

    std::vector<char*> argv;
    // The pointers borrow the text of the arguments, which must outlive the spawn call; the list
    // ends with the null that exec requires.
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int result = searchPath ? posix_spawnp(&pid, program.c_str(), actions.Get(), nullptr, argv.data(), environ)
                                  : posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
    // The spawn functions return an error number, so anything but 0 means that pid holds no child.
    return result == 0 ? pid : -1;
}

int WaitForProgram(pid_t pid, u32 timeoutMs)
{
    // Polls before it compares the time, so a timeout of 0 still checks once. Only the sleeps are
    // counted: 12 ms gives polls at 0, 5, 10 and 15.
    for (u32 waited = 0;; waited += WAIT_STEP_MS)
    {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 || waited >= timeoutMs)
            return -1;
        CSystemClock().Sleep(WAIT_STEP_MS);
    }
}

bool ReapProgram(pid_t pid)
{
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // An error, such as a child already collected, counts as ended so that callers stop asking; 0
    // means it still runs.
    return done == pid || done < 0;
}
} // namespace Zell::Platform
