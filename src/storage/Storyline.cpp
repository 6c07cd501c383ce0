/*
 * Fills a location's list of navigation links from XML during construction; a missing file is
 * logged and leaves a usable object without links, as the constructor ignores the result.
 */
#include "storage/Storyline.h"

#include "resources/CXmlReader.h"
#include "core/ApplicationLookup.h"
#include "storage/DataFolders.h"

namespace Zell
{
Storyline::Storyline(const std::string& locationName) : m_LocationName(locationName)
{
    // GetFolder builds the path from m_LocationName, so the name has to be set before this call.
    LoadNavLinks();
}

TResourcePath Storyline::GetFolder() const
{
    return TResourcePath("locations/" + m_LocationName);
}

bool Storyline::LoadNavLinks()
{
    const TResourcePath path = GetFolder() + "/navigation.xml";
    if (!Internal::ResourceExists(path))
    {
        LogErrorLine("Storyline resource not found: " + path.GetPath());
        return false;
    }
    const CXmlReader reader(path, "StorylineGraph");
    const pugi::xml_node edges = reader.GetRoot().child("Edges");
    for (pugi::xml_node element = edges.child("Edge"); element; element = element.next_sibling("Edge"))
    {
        auto link = std::make_shared<Generated::MNavLink>();
        link->Read(element);
        m_Edges.push_back(std::move(link));
    }
    // Links are appended to those already held, so this number is the size of the whole list.
    Internal::LogResourceLine("Storyline.LoadNavLinks: Loaded " + std::to_string(m_Edges.size()));
    return true;
}
} // namespace Zell
