#pragma once

#include <string>

namespace Zell::Platform
{
// The base of the per-user folder: $XDG_DATA_HOME, else ~/.local/share.
std::string GetUserDataBase();

// The per-user folder: the base joined with the company name and the game id, each created
// when missing (a folder that cannot be created throws the file-system error).
std::string MakeUserDataFolder(const std::string& companyName, const std::string& gameId);

// $HOME, else the account's home folder from the password database.
std::string GetHomeFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs ($XDG_CONFIG_HOME, else
// ~/.config), else ~/Documents; created when missing.
std::string GetDocumentsFolder();

// The documents folder named in the text of a user-dirs.dirs file ("$HOME/..." or an absolute
// path; the last assignment counts); empty when the text names none.
std::string ParseDocumentsFolder(const std::string& userDirsText, const std::string& home);
} // namespace Zell::Platform
