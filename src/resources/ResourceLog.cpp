#include "resources/ResourceLog.h"

#include "app/CHtmlLog.h"
#include "app/IApplication.h"

namespace Zell::Internal
{
void LogResourceError(const std::string& line)
{
    if (g_Application != nullptr)
        g_Application->Log().BeginError() << line;
}
} // namespace Zell::Internal
