#pragma once

#include "TempDir.h"

#include <string>

namespace ZellTest
{
// A temporary start folder holding the script package "scripts". It becomes the process's
// working folder before anything asks for the initial one, so there is one per test process,
// as there is one interpreter per process.
class ScriptFolder
{
  public:
    ScriptFolder();

    // Writes scripts/<name>.py.
    void WriteModule(const std::string& name, const std::string& source) const;
    std::string ModulePath(const std::string& name) const;
    const std::string& Path() const { return m_Folder.Path(); }

  private:
    TempDir m_Folder;
};
} // namespace ZellTest
