/*
 * Finds the per-user folders from environment variables, the password database and the text of
 * user-dirs.dirs. The home folder is the root of the fallbacks: the XDG lookups append their
 * default to it, and the documents lookup also uses it to expand "$HOME/". Folders are created on
 * the way, but a failure throws for the data folder and is ignored for the documents folder.
 */
#include "platform/UserFolders.h"

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace Zell::Platform
{
namespace
{
// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An XDG base folder from its variable; the XDG rules ignore relative values.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome)
{
    std::string folder = Environment(variable);
    if (!folder.empty() && folder[0] == '/')
        return folder;
    return GetHomeFolder() + fallbackUnderHome;
}

// The quoted value of one "NAME=..." line, with backslash escapes; false when the line is
// not an assignment of that name to a double-quoted text.
bool ReadQuotedAssignment(const std::string& line, const std::string& name, std::string& value)
{
    std::size_t at = line.find_first_not_of(" \t");
    // This compares a prefix only; a longer name such as XDG_DOCUMENTS_DIRS fails at the next
    // check, which wants "=" after optional blanks. Comment lines fail here.
    if (at == std::string::npos || line.compare(at, name.size(), name) != 0)
        return false;
    at = line.find_first_not_of(" \t", at + name.size());
    if (at == std::string::npos || line[at] != '=')
        return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line[at] != '"')
        return false;
    value.clear();
    // A backslash makes the next character literal, so \" does not end the value. Text after the
    // closing quote is ignored, and a missing closing quote ends the value at the end of the line.
    for (++at; at < line.size() && line[at] != '"'; ++at)
    {
        if (line[at] == '\\' && at + 1 < line.size())
            ++at;
        value += line[at];
    }
    return true;
}
} // namespace

std::string GetHomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // The call can succeed without finding an entry, which leaves result null. The entry's strings
    // lie in the buffer, so the folder is copied into the returned string before the buffer goes
    // away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr)
        return result->pw_dir;
    return "/tmp";
}

std::string GetUserDataBase()
{
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string MakeUserDataFolder(const std::string& companyName, const std::string& gameId)
{
    namespace fs = boost::filesystem;
    fs::path folder = GetUserDataBase();
    // Only the base gets its missing parents created; the two levels below are made one at a time.
    fs::create_directories(folder);
    folder /= companyName;
    fs::create_directory(folder);
    folder /= gameId;
    fs::create_directory(folder);
    return folder.lexically_normal().generic_string();
}

std::string ParseDocumentsFolder(const std::string& userDirsText, const std::string& home)
{
    std::istringstream lines(userDirsText);
    std::string line;
    std::string folder;
    while (std::getline(lines, line))
    {
        std::string value;
        if (!ReadQuotedAssignment(line, "XDG_DOCUMENTS_DIR", value))
            continue;
        // The comparison covers six characters but the cut removes five, which keeps the slash:
        // "$HOME/Docs" with home "/home/u" gives "/home/u/Docs". A value of another form leaves
        // the earlier folder in place.
        if (value.compare(0, 6, "$HOME/") == 0)
            folder = home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            folder = value;
    }
    // Trailing slashes go, but a lone "/" stays the root.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string GetDocumentsFolder()
{
    const std::string home = GetHomeFolder();
    std::ifstream file(XdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which leads to the fallback below.
    text << file.rdbuf();
    std::string folder = ParseDocumentsFolder(text.str(), home);
    if (folder.empty())
        folder = home + "/Documents";
    // With an error code the call does not throw, so the path is returned even if the folder could
    // not be made.
    boost::system::error_code error;
    boost::filesystem::create_directories(folder, error);
    return folder;
}
} // namespace Zell::Platform
