#pragma once

#include <boost/container/small_vector.hpp>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

namespace Zell
{
// The properties of one element, gathered in one pass for a record's Read: its attributes, then the texts
// of its "Attr" children. Find gives what FindXmlValue gives, without walking the element again for each
// property.
class CXmlProperties
{
  public:
    explicit CXmlProperties(const pugi::xml_node& element);

    // The property's text; null when the element has no such property.
    const char* Find(std::string_view name) const
    {
        for (const TEntry& entry : m_Entries)
            if (!name.empty() && entry.name[0] == name[0] && std::strncmp(entry.name, name.data(), name.size()) == 0 &&
                entry.name[name.size()] == '\0')
                return entry.value;
        return nullptr;
    }

  private:
    struct TEntry
    {
        const char* name;
        const char* value;
    };

    // Attributes first, so that they win over "Attr" children of the same name.
    boost::container::small_vector<TEntry, 32> m_Entries;
};
} // namespace Zell
