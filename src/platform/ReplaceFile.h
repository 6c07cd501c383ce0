#pragma once

#include <functional>
#include <string>

namespace Zell::Platform
{
// Writes a file through a new temporary file in the same folder, which replaces the file only once it is
// complete and flushed to disk; the old file stays when anything fails. The writer gets the temporary
// file's path, which ends in the file's extension, and tells whether it wrote it.
bool ReplaceFile(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write);
} // namespace Zell::Platform
