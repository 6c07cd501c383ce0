/*
 * Puts new content into a temporary sibling file and renames it over the target, so that other
 * processes see either the old file or the whole new one. The writer, the flush and the rename run
 * in that order, and the first failure skips the rest and removes the temporary file.
 */
#include "platform/ReplaceFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

// The length of the file name's extension (".bmp"), 0 when it has none.
std::size_t ExtensionLength(const std::string& path)
{
    // "shot.bmp" gives 4; "a.b/shot" stops at the slash and ".profile" starts with its dot, so
    // both give 0.
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.' || dot == 0 || path[dot - 1] == '/')
        return 0;
    return path.size() - dot;
}
} // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write,
                 ETemporaryName naming)
{
    const std::size_t extension = naming == ETemporaryName::KEEP_EXTENSION ? ExtensionLength(path) : 0;
    std::string temporaryPath = path;
    // "a/shot.bmp" becomes "a/shot.XXXXXX.bmp" or, with AFTER_NAME, "a/shot.bmp.XXXXXX". mkostemps
    // needs the six X right before a suffix of the given length.
    temporaryPath.insert(temporaryPath.size() - extension, ".XXXXXX");
    const int fd = ::mkostemps(temporaryPath.data(), static_cast<int>(extension), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);

    // The flush comes before the rename, so the name never moves to data that may not be on disk
    // yet.
    if (write(temporaryPath) && SyncToDisk(temporaryPath) && std::rename(temporaryPath.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporaryPath.c_str());
    return false;
}
} // namespace Zell::Platform
