/*
 * Gathers the path and file operations that the resource code builds on. Path helpers work on
 * UTF-8 strings with "/" as separator, and JoinPath is what brings other input into that form. The
 * localised lookups split a path, build the variant name with edition and language, and let a
 * resolver look for it before the plain name. Loading reports failure through an error line and a
 * null buffer, whereas the stream openers leave testing to the caller.
 */
#include "resources/FileHelpers.h"

#include "core/IApplication.h"
#include "resources/CLooseFileResolver.h"
#include "core/ApplicationLookup.h"

#include <algorithm>
#include <boost/filesystem.hpp>
#include <filesystem>
#include <limits>
#include <new>
#include <utf8.h>

namespace OS
{
namespace fs = boost::filesystem;

namespace
{
// The folder part (up to and including the last "/"), the stem and the extension (from the last ".").
struct TPathParts
{
    // Keeps its final "/", so folder, stem and extension put together give the path again.
    std::string folder;
    std::string stem;
    std::string extension;
};

// Splits "ui/menu.main.xml" into "ui/", "menu.main" and ".xml". It looks for "/" alone, so a path
// that may hold "\" has to pass through JoinPath first.
TPathParts SplitPath(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Counted from the start of the whole path, hence the subtraction of nameStart for the stem's
    // length.
    const std::string::size_type dot = FindExtension(path);
    TPathParts parts;
    parts.folder = path.substr(0, nameStart);
    if (dot == std::string::npos)
    {
        parts.stem = path.substr(nameStart);
    }
    else
    {
        parts.stem = path.substr(nameStart, dot - nameStart);
        parts.extension = path.substr(dot);
    }
    return parts;
}

// The codes go between stem and extension: "intro.xml" becomes "intro,", the edition code and
// ",EN.xml".
std::string LocalizedName(const TPathParts& parts)
{
    return parts.stem + "," + GetEditionCode() + "," + GetLanguageCode() + parts.extension;
}

// The standard library's directory entries know their type from the listing itself, so that only links
// cost a status call of their own.
template <typename Predicate> bool ListFolder(const std::string& folder, std::set<std::string>& paths, Predicate keep)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(std::filesystem::path(folder), error);
    // A folder that cannot be read still is a folder.
    if (error)
        return std::filesystem::is_directory(std::filesystem::path(folder), error);
    // The error-code form of increment does not throw; a failure in mid-listing ends the loop, and
    // the names found so far are kept.
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error))
    {
        // An entry whose type cannot be read is left out.
        std::error_code statusError;
        // The set is added to, never cleared, so several folders can be listed into one set.
        if (keep(*entry, statusError))
            paths.insert(JoinPath(folder, entry->path().filename().string()));
    }
    return true;
}

// Returns nothing, so LoadFile can leave with it in one statement. LoadFile has already set the
// length to 0, which leaves the caller with a null buffer and no bytes.
void FailLoad(const std::string& message, const fs::path& path, Zell::TResourceBuffer& data)
{
    data.reset();
    Zell::LogErrorLine(message + path.string());
}
} // namespace

std::u16string Utf8ToWide(const std::string& text)
{
    std::u16string wide;
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
    return wide;
}

std::string WideToUtf8(const std::u16string& text)
{
    std::string narrow;
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(narrow));
    return narrow;
}

fs::path ToWidePath(const std::string& path)
{
    // The native form on this system already is UTF-8.
    return fs::path(path);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    std::string joined = folder;
    // An empty folder adds no "/", so that a relative name does not become an absolute path; after
    // a drive's ":" none is added either.
    const bool folderEnds = folder.empty() || folder.back() == '/' || folder.back() == ':';
    const bool nameStarts = name.empty() || name.front() == '/' || name.front() == '\\';
    if (!folderEnds && !nameStarts)
        joined += '/';
    joined += name;
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

std::string GetFileName(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string::size_type FindExtension(const std::string& name)
{
    const std::string::size_type dot = name.rfind('.');
    const std::string::size_type slash = name.rfind('/');
    // A dot before the last "/" belongs to a folder name: in "v1.2/readme" the dot is at 2 and the
    // slash at 4, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string::npos;
    return dot;
}

std::string GetFileStem(const std::string& path)
{
    return SplitPath(path).stem;
}

const char* GetEditionCode()
{
    return ZELL_EDITION;
}

const char* GetLanguageCode()
{
    return "EN";
}

std::string GetLocalizedVariant(const std::string& path)
{
    // Joining with an empty folder only turns "\" into "/", which SplitPath needs.
    const TPathParts parts = SplitPath(JoinPath(std::string(), path));
    return JoinPath(parts.folder, LocalizedName(parts));
}

std::string GetLocalizedPath(const Zell::TResourcePath& path)
{
    // Needs the application object to exist already, since the base directory comes from it.
    const Zell::Internal::CLooseFileResolver files(Zell::g_Application->GetBaseDirectory());
    // When neither name is found, the plain path under the root is still returned, so the result
    // is no proof that the file exists.
    return FindLocalizedFile(files, path.GetPath()).value_or(JoinPath(files.GetRoot(), path.GetPath()));
}

std::optional<std::string> FindLocalizedFile(const Zell::Internal::CLooseFileResolver& files,
                                             const std::string& relativePath)
{
    const TPathParts parts = SplitPath(JoinPath(std::string(), relativePath));
    const std::string name = parts.stem + parts.extension;
    // The localised name stands before the plain one, which keeps the variant preferred.
    return files.FindFirst(parts.folder, {LocalizedName(parts), name});
}

bool Exists(const std::string& path)
{
    // With an error code the query does not throw; a path whose status cannot be read counts as
    // missing.
    boost::system::error_code error;
    return fs::exists(ToWidePath(path), error);
}

bool IsRegularFile(const std::string& path)
{
    boost::system::error_code error;
    return fs::is_regular_file(ToWidePath(path), error);
}

bool CreateDirectory(const std::string& path)
{
    // Makes one level only: a missing parent folder is a failure and throws.
    return fs::create_directory(ToWidePath(path));
}

void RemoveFile(const std::string& path)
{
    fs::remove(ToWidePath(path));
}

bool ListDirectories(const std::string& folder, std::set<std::string>& paths)
{
    // The type test follows links, so a link to a folder is listed as a folder.
    return ListFolder(folder, paths,
                      [](const std::filesystem::directory_entry& entry, std::error_code& error)
                      { return entry.is_directory(error); });
}

bool ListFiles(const std::string& folder, std::set<std::string>& paths)
{
    return ListFolder(folder, paths,
                      [](const std::filesystem::directory_entry& entry, std::error_code& error)
                      { return entry.is_regular_file(error); });
}

// Checks the file, allocates, then reads. An empty file is a success: the buffer is non-null and
// the length is 0, which tells it apart from a failure.
void LoadFile(const fs::path& path, Zell::TResourceBuffer& data, Zell::u32& length)
{
    length = 0;
    boost::system::error_code error;
    // Taken once and reused below, so that the tests for existence and type speak of the same
    // moment.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return FailLoad("OS.LoadFile: Not found ", path, data);
    // A folder or a device exists but does not open as a file.
    const boost::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, error) : 0;
    if (!fs::is_regular_file(status) || error)
        return FailLoad("OS.LoadFile: Exists but open error - ", path, data);
    // Keeps size plus the 16 spare bytes within 32 bits: the largest size let through, 4294967279,
    // makes exactly 4294967295.
    if (size > std::numeric_limits<Zell::u32>::max() - 16)
        return FailLoad("OS.LoadFile: File too large - ", path, data);

    // The non-throwing form gives null when memory runs out, which is then logged like other
    // failures. The array is not zeroed, so the spare bytes hold no defined value until a caller
    // writes them, as CXmlReader does with its terminator.
    data.reset(new (std::nothrow) Zell::u8[static_cast<std::size_t>(size) + 16]);
    if (!data)
        return FailLoad("OS.LoadFile: Out of memory - ", path, data);
    std::ifstream file(path.string(), std::ios::in | std::ios::binary);
    if (!file.is_open())
        return FailLoad("OS.LoadFile: Exists but open error - ", path, data);
    // Asks for the size measured above and no more, so a file that has grown since cannot overrun
    // the array.
    file.read(reinterpret_cast<char*>(data.get()), static_cast<std::streamsize>(size));
    // A file that shrank while it was read gives only what was there.
    length = static_cast<Zell::u32>(file.gcount());
}

void LoadFileUtf8(const std::string& path, Zell::TResourceBuffer& data, Zell::u32& length)
{
    LoadFile(ToWidePath(path), data, length);
}

void OpenInputFile(const std::string& path, std::ifstream& stream)
{
    // Binary mode keeps line ends and byte counts as they are in the file.
    stream.open(ToWidePath(path).string(), std::ios::in | std::ios::binary);
}

void OpenOutputFile(const std::string& path, std::ofstream& stream)
{
    stream.open(ToWidePath(path).string(), std::ios::out | std::ios::trunc | std::ios::binary);
}
} // namespace OS
