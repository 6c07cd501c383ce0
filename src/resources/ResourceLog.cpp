/*
 * Hands each resource error line unchanged to LogErrorLine.
 */
#include "resources/ResourceLog.h"

#include "core/ApplicationLookup.h"

namespace Zell::Internal
{
void LogResourceError(const std::string& line)
{
    LogErrorLine(line);
}
} // namespace Zell::Internal
