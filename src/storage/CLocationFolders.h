#pragma once

#include <map>
#include <set>
#include <string>

namespace Zell::Internal
{
// The folders of "locations" and the folders inside each, listed once through the resource pack for the
// loaders that walk them during one start-up.
class CLocationFolders
{
  public:
    CLocationFolders();

    // The location folders, "locations/" and a name, in byte-wise order.
    const std::set<std::string>& GetLocations() const { return m_Locations; }
    // The folders inside a location, as the pack lists them; null when the location could not be listed.
    const std::set<std::string>* FindFolders(const std::string& location) const;

  private:
    std::set<std::string> m_Locations;
    std::map<std::string, std::set<std::string>> m_Folders;
};
} // namespace Zell::Internal
