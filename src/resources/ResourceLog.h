#pragma once

#include <string>

namespace Zell::Internal
{
// Writes an error line to the application log; tools that run without an application have no log.
void LogResourceError(const std::string& line);
} // namespace Zell::Internal
