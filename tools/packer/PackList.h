#pragma once

#include <string>
#include <vector>

namespace Zell::Tools
{
class CArchiveBuilder;

// One file or folder of the source folder and the archive path it is packed under (empty for the root).
struct TPackSource
{
    std::string archivePath;
    std::string sourcePath;
};

// A list names what to pack, one a line, relative to the source folder: "path" packs it under the
// same path, "name = path" under another ("." being the archive's root); a folder packs everything
// beneath it. Blank lines and lines starting with "#" are skipped.
std::vector<TPackSource> ParsePackList(const std::string& listText);

// Adds every listed file and folder of the source folder to the builder, leaving out the file
// named by skip (the archive itself when it is written into the source folder). Throws
// std::runtime_error for a listed path that does not exist.
void AddPackSources(CArchiveBuilder& builder, const std::string& sourceFolder, const std::vector<TPackSource>& sources,
                    const std::string& skip);
} // namespace Zell::Tools
