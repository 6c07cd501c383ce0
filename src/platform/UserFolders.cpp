#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Zell::Platform
{
namespace
{
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
} // namespace

std::string GetHomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr)
        return result->pw_dir;
    return "/tmp";
}

std::string GetUserDataBase()
{
    std::string base = Environment("XDG_DATA_HOME");
    // The XDG rules ignore relative values.
    if (!base.empty() && base[0] == '/')
        return base;
    return GetHomeFolder() + "/.local/share";
}
} // namespace Zell::Platform
