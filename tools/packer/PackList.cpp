/*
 * Turns a pack list into pairs of archive path and source path, then feeds the files behind them
 * to an archive builder. A listed file is read whole and added under its archive path; a listed
 * folder is walked recursively. Failures surface as exceptions that stop the adding part way, so
 * the builder then holds just some of the entries.
 */
#include "packer/PackList.h"

#include "packer/CArchiveBuilder.h"

#include <algorithm>
#include <boost/filesystem.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Zell::Tools
{
namespace
{
namespace fs = boost::filesystem;

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    // Without this test a blank text would pass npos to substr, which throws.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path.string(), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string JoinArchivePath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder + "/" + name;
}

bool IsSkipped(const fs::path& path, const std::string& skip)
{
    boost::system::error_code error;
    // Compares the files themselves and not the spelling of their paths. With the error code, a
    // failed comparison counts as false instead of throwing, so an archive that does not exist yet
    // skips nothing.
    return !skip.empty() && fs::equivalent(path, fs::path(skip), error);
}

void AddFolder(CArchiveBuilder& builder, const fs::path& folder, const std::string& archivePath,
               const std::string& skip)
{
    // Adding the folder itself keeps one without files in the archive.
    builder.AddDirectory(archivePath);
    // Sorted, so that the order of the file system never shows in the archive or its errors.
    std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries)
    {
        const std::string path = JoinArchivePath(archivePath, entry.filename().string());
        if (fs::is_directory(entry))
            AddFolder(builder, entry, path, skip);
        else if (fs::is_regular_file(entry) && !IsSkipped(entry, skip))
            builder.AddFile(path, ReadWholeFile(entry));
    }
}
} // namespace

std::vector<TPackSource> ParsePackList(const std::string& listText)
{
    std::vector<TPackSource> sources;
    std::istringstream lines(listText);
    for (std::string line; std::getline(lines, line);)
    {
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        TPackSource source;
        // "ui = data/ui" gives the source "data/ui" and the archive path "ui". The first "="
        // splits the line, so the source path may hold further ones.
        source.sourcePath = Trim(equals == std::string::npos ? line : line.substr(equals + 1));
        source.archivePath = equals == std::string::npos ? source.sourcePath : Trim(line.substr(0, equals));
        if (source.sourcePath.empty() || source.archivePath.empty())
            throw std::runtime_error("a list line without a path: " + line);
        // Done after the test for empty paths: a name left empty in the list is an error, while
        // the root is stored as an empty path.
        if (source.archivePath == ".")
            source.archivePath.clear();
        sources.push_back(std::move(source));
    }
    return sources;
}

void AddPackSources(CArchiveBuilder& builder, const std::string& sourceFolder, const std::vector<TPackSource>& sources,
                    const std::string& skip)
{
    for (const TPackSource& source : sources)
    {
        const fs::path path = fs::path(sourceFolder) / source.sourcePath;
        if (fs::is_directory(path))
            AddFolder(builder, path, source.archivePath, skip);
        else if (fs::is_regular_file(path))
            builder.AddFile(source.archivePath, ReadWholeFile(path));
        else
            throw std::runtime_error("no such file or folder to pack: " + path.string());
    }
}
} // namespace Zell::Tools
