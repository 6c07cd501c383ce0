#include "platform/ReplaceFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Zell::Platform
{
namespace
{
bool SyncToDisk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
} // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write)
{
    std::vector<char> pattern(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    pattern.insert(pattern.end(), suffix.begin(), suffix.end());
    pattern.push_back('\0');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    const std::string temporaryPath(pattern.data());

    if (write(temporaryPath) && SyncToDisk(temporaryPath) && std::rename(temporaryPath.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporaryPath.c_str());
    return false;
}
} // namespace Zell::Platform
