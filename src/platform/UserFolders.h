#pragma once

#include <string>

namespace Zell::Platform
{
// The base of the per-user folder: $XDG_DATA_HOME, else ~/.local/share.
std::string GetUserDataBase();

// $HOME, else the account's home folder from the password database.
std::string GetHomeFolder();
} // namespace Zell::Platform
