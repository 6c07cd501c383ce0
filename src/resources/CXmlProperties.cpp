/*
 * Collects pointers to an element's names and texts in document order, attributes before "Attr"
 * children. Nothing is copied, so the parsed document must outlive this object and stay unchanged.
 */
#include "resources/CXmlProperties.h"

namespace Zell
{
CXmlProperties::CXmlProperties(const pugi::xml_node& element)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        m_Entries.push_back({attribute.name(), attribute.value()});
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "Attr") != 0)
            continue;
        // A childless "Attr" gives an empty node of type null here, so its value becomes "", not a
        // null pointer.
        const pugi::xml_node first = child.first_child();
        const pugi::xml_node_type type = first.type();
        m_Entries.push_back({child.attribute("id").value(),
                             type == pugi::node_pcdata || type == pugi::node_cdata ? first.value() : ""});
    }
}
} // namespace Zell
