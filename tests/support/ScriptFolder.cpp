/*
 * Sets up the script package and enters its folder, in an order that Boost's remembered start
 * folder depends on.
 */
#include "ScriptFolder.h"

#include <boost/filesystem.hpp>
#include <stdexcept>
#include <unistd.h>

namespace ZellTest
{
ScriptFolder::ScriptFolder()
{
    // Also creates the scripts folder, and the empty file makes it a Python package.
    WriteFile(m_Folder.File("scripts/__init__.py"), "");
    if (chdir(m_Folder.Path().c_str()) != 0)
        throw std::runtime_error("cannot enter " + m_Folder.Path());
    // Boost keeps the working folder of the first initial_path call, so that call must not come
    // before the chdir.
    if (boost::filesystem::initial_path() != boost::filesystem::path(m_Folder.Path()))
        throw std::runtime_error("the initial working folder was taken before the script folder was made");
}

void ScriptFolder::WriteModule(const std::string& name, const std::string& source) const
{
    WriteFile(ModulePath(name), source);
}

std::string ScriptFolder::ModulePath(const std::string& name) const
{
    return m_Folder.File("scripts/" + name + ".py");
}
} // namespace ZellTest
