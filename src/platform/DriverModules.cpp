#include "platform/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace Zell::Platform
{
#if defined(ZELL_SANITIZE)
namespace
{
int PinIfDriver(dl_phdr_info* info, std::size_t, void*)
{
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr)
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
} // namespace

void KeepGraphicsDriverModulesLoaded()
{
    dl_iterate_phdr(&PinIfDriver, nullptr);
}
#else
void KeepGraphicsDriverModulesLoaded()
{
}
#endif
} // namespace Zell::Platform
