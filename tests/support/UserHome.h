#pragma once

#include "TempDir.h"

#include <string>

namespace ZellTest
{
// A temporary data home ($XDG_DATA_HOME) holding the game's per-user folder.
struct UserHome
{
    TempDir home;

    std::string UserFolder() const { return home.Path() + "/Halvorn Games/Aftermoor-2"; }
    std::string ConfigFile() const { return UserFolder() + "/Aftermoor-2.ini"; }
    // The application log as written so far.
    std::string AppLog() const { return ReadFile(UserFolder() + "/AppLog.html"); }

    // A configuration file of the current version with these attributes, read by the next start.
    void WriteConfig(const std::string& attributes) const
    {
        WriteFile(ConfigFile(), "<Config conf_version=\"8\" " + attributes + "/>");
    }
};
} // namespace ZellTest
