#include "resources/CLooseFileResolver.h"

#include "core/StringUtils.h"
#include "resources/FileHelpers.h"

#include <chrono>

namespace Zell::Internal
{
namespace
{
namespace fs = std::filesystem;

bool ExistsOnDisk(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

fs::file_time_type ModificationTime(const std::string& folder)
{
    std::error_code error;
    return fs::last_write_time(fs::path(folder), error);
}
} // namespace

CLooseFileResolver::CLooseFileResolver(std::string root) : m_Root(std::move(root)) {}

std::optional<std::string> CLooseFileResolver::Find(const std::string& relativePath) const
{
    std::vector<std::string> names = SplitPathNames(relativePath);
    if (names.empty())
        return ExistsOnDisk(m_Root) ? std::optional<std::string>(m_Root) : std::nullopt;
    const std::string name = std::move(names.back());
    names.pop_back();
    std::string folder;
    for (const std::string& part : names)
        folder = OS::JoinPath(folder, part);
    return FindFirst(folder, {name});
}

std::optional<std::string> CLooseFileResolver::FindFirst(const std::string& relativeFolder,
                                                         const std::vector<std::string>& names) const
{
    // Names found in cached listings may have gone since; a path that is not there on disk is looked
    // for once more in fresh listings.
    for (const bool revalidate : {false, true})
    {
        const std::optional<std::string> folder =
            revalidate ? Walk(SplitPathNames(relativeFolder), true) : WalkCached(relativeFolder);
        const std::optional<std::string> name = folder ? FindName(*folder, names, revalidate) : std::nullopt;
        if (!name)
            return std::nullopt;
        std::string path = OS::JoinPath(*folder, *name);
        if (ExistsOnDisk(path))
            return path;
    }
    return std::nullopt;
}

bool CLooseFileResolver::List(const std::string& relativeFolder, EEntryKind kind, std::string& folder,
                              std::vector<std::string>& names) const
{
    // As in FindFirst: a folder reached through cached listings may have gone since.
    for (const bool revalidate : {false, true})
    {
        const std::optional<std::string> found =
            revalidate ? Walk(SplitPathNames(relativeFolder), true) : WalkCached(relativeFolder);
        if (!found)
            return false;
        const TFolderNames& listing = GetFolderNames(*found, true);
        if (!listing.listed)
            continue;
        folder = *found;
        const std::set<std::string>& kindNames = kind == EEntryKind::FOLDER ? listing.folders : listing.regularFiles;
        names.assign(kindNames.begin(), kindNames.end());
        return true;
    }
    return false;
}

std::optional<std::string> CLooseFileResolver::WalkCached(const std::string& relativeFolder) const
{
    if (const auto known = m_Walks.find(relativeFolder); known != m_Walks.end())
        return known->second;
    std::optional<std::string> folder = Walk(SplitPathNames(relativeFolder), false);
    if (folder)
        m_Walks.emplace(relativeFolder, *folder);
    return folder;
}

std::optional<std::string> CLooseFileResolver::Walk(const std::vector<std::string>& names, bool revalidate) const
{
    std::string current = m_Root;
    for (const std::string& name : names)
    {
        const std::optional<std::string> onDisk = FindName(current, {name}, revalidate);
        if (!onDisk)
            return std::nullopt;
        current = OS::JoinPath(current, *onDisk);
    }
    return current;
}

std::optional<std::string> CLooseFileResolver::Match(const TFolderNames& listing, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        if (listing.names.count(name) != 0)
            return name;
        const auto match = listing.byLowerName.find(ToLowerAscii(name));
        if (match != listing.byLowerName.end())
            return match->second;
    }
    return std::nullopt;
}

std::optional<std::string> CLooseFileResolver::FindName(const std::string& folder,
                                                        const std::vector<std::string>& names, bool revalidate) const
{
    std::optional<std::string> name = Match(GetFolderNames(folder, revalidate), names);
    // A name missing from a cached listing is looked for in a fresh one before it counts as missing.
    if (!name && !revalidate)
        name = Match(GetFolderNames(folder, true), names);
    return name;
}

bool CLooseFileResolver::IsCurrent(const TFolderNames& listing, fs::file_time_type modified)
{
    // A change made soon after the scan may carry the same coarse time stamp as the listing, so only a
    // listing of a folder that had been left alone for a while before its scan can be trusted.
    return listing.modified == modified && listing.modified + std::chrono::seconds(2) < listing.scanned;
}

const CLooseFileResolver::TFolderNames& CLooseFileResolver::GetFolderNames(const std::string& folder,
                                                                           bool revalidate) const
{
    const auto cached = m_Folders.find(folder);
    if (cached != m_Folders.end() && !revalidate)
        return cached->second;
    // Taken before the scan, so that a change made during the scan shows as a changed time next time.
    const fs::file_time_type modified = ModificationTime(folder);
    if (cached != m_Folders.end() && IsCurrent(cached->second, modified))
        return cached->second;

    TFolderNames listing;
    listing.modified = modified;
    listing.scanned = fs::file_time_type::clock::now();
    std::error_code error;
    fs::directory_iterator entry(fs::path(folder), error);
    listing.listed = !error;
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        listing.names.insert(name);
        // An entry whose type cannot be read is neither.
        std::error_code typeError;
        if (entry->is_directory(typeError))
            listing.folders.insert(name);
        else if (entry->is_regular_file(typeError))
            listing.regularFiles.insert(name);
        const std::string lower = ToLowerAscii(name);
        const auto known = listing.byLowerName.find(lower);
        if (known == listing.byLowerName.end() || name < known->second)
            listing.byLowerName[lower] = name;
    }
    // A walk through the old listing may no longer end where it did.
    m_Walks.clear();
    return m_Folders[folder] = std::move(listing);
}
} // namespace Zell::Internal
