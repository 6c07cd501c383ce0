#include "platform/CRestartHandOver.h"

#include "platform/ProcessSpawn.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Zell::Platform
{
namespace
{
// The path the executable was started from, for the new process's argv[0].
std::string ExecutableName(const std::string& executable)
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink(executable.c_str(), buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : executable;
}
} // namespace

std::string RestartLockPath(const std::string& fallbackFolder)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    const bool useRuntime =
        runtime != nullptr && runtime[0] == '/' && stat(runtime, &info) == 0 && S_ISDIR(info.st_mode);
    return (useRuntime ? std::string(runtime) : fallbackFolder) + "/" + RESTART_MUTEX_NAME;
}

void WaitForRestartMutex(const std::string& lockPath)
{
    CLockFile lock;
    if (lock.Open(lockPath) && lock.Lock())
        lock.Unlock();
}

CRestartHandOver::CRestartHandOver(std::string executable) : m_Executable(std::move(executable)) {}

CRestartHandOver::~CRestartHandOver() = default;

bool CRestartHandOver::RestartProcess(const std::string& lockPath)
{
    // A lock still held from a failed start is this process's own hand-over.
    if (m_Lock)
        return false;
    auto lock = std::make_unique<CLockFile>();
    if (lock->Open(lockPath) && !lock->TryLock())
    {
        // Another hand-over is running: let it finish, then give up.
        if (lock->Lock())
            lock->Unlock();
        return false;
    }
    m_Lock = std::move(lock);
    return SpawnProgram(m_Executable, {ExecutableName(m_Executable), "--restart"}, false) > 0;
}

void CRestartHandOver::ReleaseRestartMutex()
{
    m_Lock.reset();
}

void CRestartHandOver::EndProcess(int exitCode)
{
    _exit(exitCode);
}
} // namespace Zell::Platform
