#pragma once

#include "resources/IResourcePack.h"

#include <boost/filesystem/path.hpp>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace Zell::Internal
{
class CLooseFileResolver;
}

// The one place where paths meet the file system. Every path and text is UTF-8.
namespace OS
{
// Validating conversions; an invalid sequence throws the conversion library's exception.
std::u16string Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::u16string& text);

boost::filesystem::path ToWidePath(const std::string& path);
// The folder, "/" where needed, and the name; every "\" becomes "/".
std::string JoinPath(const std::string& folder, const std::string& name);
std::string GetFileName(const std::string& path);
// Position of the last "." of the path's file name, npos when it has none.
std::string::size_type FindExtension(const std::string& name);
std::string GetFileStem(const std::string& path);

// The build's edition code, which names the localised variants of loose files.
const char* GetEditionCode();
// The build's language code: the text that the strings and the localised variants are read in.
const char* GetLanguageCode();
// The variant of a file path in the same folder: its stem, ",EDITION,EN" and its extension.
std::string GetLocalizedVariant(const std::string& path);
// The loose file to open for a resource under the application's data root: the variant when it exists.
std::string GetLocalizedPath(const Zell::TResourcePath& path);
// The variant or else the file under the resolver's root, names matched regardless of letter case;
// nothing when neither exists.
std::optional<std::string> FindLocalizedFile(const Zell::Internal::CLooseFileResolver& files,
                                             const std::string& relativePath);

bool Exists(const std::string& path);
bool IsRegularFile(const std::string& path);
// True when the folder was made, false when it existed; other failures throw the file-system error.
bool CreateDirectory(const std::string& path);
// A missing file is no error.
void RemoveFile(const std::string& path);
// Add the full paths of the folder's sub-folders or regular files; false when there is no such folder.
bool ListDirectories(const std::string& folder, std::set<std::string>& paths);
bool ListFiles(const std::string& folder, std::set<std::string>& paths);

// Read a whole file into a new array with 16 spare bytes; on failure log an error line and leave it empty.
void LoadFile(const boost::filesystem::path& path, Zell::TResourceBuffer& data, Zell::u32& length);
void LoadFileUtf8(const std::string& path, Zell::TResourceBuffer& data, Zell::u32& length);

// Open for binary reading or writing (the file is created or emptied); the caller tests the stream.
void OpenInputFile(const std::string& path, std::ifstream& stream);
void OpenOutputFile(const std::string& path, std::ofstream& stream);
} // namespace OS
