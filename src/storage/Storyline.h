#pragma once

#include "core/TPathTemplate.h"
#include "generated/MNavLink.h"

#include <memory>
#include <string>
#include <vector>

namespace Zell
{
// The navigation links between the scenes of one location, read from its "navigation.xml" when made.
class Storyline
{
  public:
    explicit Storyline(const std::string& locationName);

    // "locations/" and the location's name.
    TResourcePath GetFolder() const;
    // Reads the links; false when the file is missing.
    bool LoadNavLinks();

    const std::vector<std::shared_ptr<Generated::MNavLink>>& GetEdges() const { return m_Edges; }
    const std::string& GetLocationName() const { return m_LocationName; }

  private:
    std::vector<std::shared_ptr<Generated::MNavLink>> m_Edges;
    std::string m_LocationName;
};
} // namespace Zell
