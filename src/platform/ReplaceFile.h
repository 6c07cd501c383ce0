#pragma once

#include <functional>
#include <string>

namespace Zell::Platform
{
// How the temporary file is named: with the file's extension at its end (for writers that choose a
// format by it), or with a random part after the whole name (so that a temporary left by a killed
// process never passes for a file of that extension).
enum class ETemporaryName
{
    KEEP_EXTENSION,
    AFTER_NAME,
};

// Writes a file through a new temporary file in the same folder, which replaces the file only once it is
// complete and flushed to disk; the old file stays when anything fails. The writer gets the temporary
// file's path and tells whether it wrote it.
bool ReplaceFile(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write,
                 ETemporaryName naming = ETemporaryName::KEEP_EXTENSION);
} // namespace Zell::Platform
