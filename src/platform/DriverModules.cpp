#include "platform/DriverModules.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

namespace Zell::Platform
{
#if defined(ZELL_SANITIZE)
namespace
{
int CollectDriver(dl_phdr_info* info, std::size_t, void* names)
{
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr)
        static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
    return 0;
}
} // namespace

void KeepGraphicsDriverModulesLoaded()
{
    // The loader's lock is held during the walk, so the modules are pinned after it.
    std::vector<std::string> names;
    dl_iterate_phdr(&CollectDriver, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepGraphicsDriverModulesLoaded() {}
#endif
} // namespace Zell::Platform
