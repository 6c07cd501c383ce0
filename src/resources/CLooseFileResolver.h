#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zell::Internal
{
// Finds loose files for lower-case resource paths when the names on disk carry upper-case letters.
class CLooseFileResolver
{
  public:
    enum class EEntryKind
    {
        FOLDER,
        REGULAR_FILE,
    };

    explicit CLooseFileResolver(std::string root);

    const std::string& GetRoot() const { return m_Root; }
    // The path on disk of the root joined with a relative path: each name matches exactly or else
    // regardless of ASCII letter case, looked up in cached listings of the folders. Nothing when some
    // name is missing.
    std::optional<std::string> Find(const std::string& relativePath) const;
    // The first of the names found so in the folder given by a relative path.
    std::optional<std::string> FindFirst(const std::string& relativeFolder,
                                         const std::vector<std::string>& names) const;
    // The folder given by a relative path, found as Find finds it, and the names of its entries of that kind
    // (symbolic links followed) as they are on disk; false when there is no such folder. A folder left
    // unchanged since its cached listing is not read again.
    bool List(const std::string& relativeFolder, EEntryKind kind, std::string& folder,
              std::vector<std::string>& names) const;

  private:
    struct TFolderNames
    {
        std::filesystem::file_time_type modified;
        std::filesystem::file_time_type scanned;
        // The folder could be read; the name sets are empty otherwise.
        bool listed = false;
        std::set<std::string> names;
        std::set<std::string> folders;
        std::set<std::string> regularFiles;
        // Lower-cased name to the name on disk; of names alike but for case, the first in byte order.
        std::map<std::string, std::string> byLowerName;
    };

    static bool IsCurrent(const TFolderNames& listing, std::filesystem::file_time_type modified);
    static std::optional<std::string> Match(const TFolderNames& listing, const std::vector<std::string>& names);
    std::optional<std::string> Walk(const std::vector<std::string>& names, bool revalidate) const;
    // Walk through cached listings, remembered for the relative folder until some listing is scanned anew.
    std::optional<std::string> WalkCached(const std::string& relativeFolder) const;
    std::optional<std::string> FindName(const std::string& folder, const std::vector<std::string>& names,
                                        bool revalidate) const;
    const TFolderNames& GetFolderNames(const std::string& folder, bool revalidate) const;

    std::string m_Root;
    // Listings of the folders walked so far; rescanned when a folder changes.
    mutable std::map<std::string, TFolderNames> m_Folders;
    // Relative folder to the folder on disk that a walk through the cached listings reached.
    mutable std::unordered_map<std::string, std::string> m_Walks;
};
} // namespace Zell::Internal
