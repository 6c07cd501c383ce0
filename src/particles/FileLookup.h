#pragma once

#include <optional>
#include <string>

namespace Vosk
{
// The path on disk of a file named by a path relative to the working folder, or absolute, whose
// names may differ from those on disk in letter case; nothing when there is no such file.
std::optional<std::string> FindFileAnyCase(const std::string& path);
} // namespace Vosk
