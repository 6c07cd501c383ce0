/*
 * Keeps a whole-file flock on one descriptor; Open has to succeed first, since TryLock and Lock
 * return false on the initial -1.
 */
#include "platform/CLockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zell::Platform
{
CLockFile::~CLockFile()
{
    if (m_Fd >= 0)
        close(m_Fd);
}

bool CLockFile::Open(const std::string& path)
{
    if (m_Fd >= 0)
        close(m_Fd);
    m_Fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_Fd < 0)
        return false;
    struct stat info
    {
    };
    // A FIFO or a device can be opened as well, so the type is checked on the open descriptor
    // rather than on the path.
    if (fstat(m_Fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(m_Fd);
        m_Fd = -1;
    }
    return m_Fd >= 0;
}

bool CLockFile::TryLock()
{
    // Only a call interrupted by a signal is repeated; a lock held elsewhere fails with
    // EWOULDBLOCK and gives false.
    int result = 0;
    do
        result = flock(m_Fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool CLockFile::Lock()
{
    int result = 0;
    do
        result = flock(m_Fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void CLockFile::Unlock()
{
    if (m_Fd >= 0)
        flock(m_Fd, LOCK_UN);
}
} // namespace Zell::Platform
