#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <vector>

namespace Zell
{
// The property names of one record type, hashed once, so that a record's Read finds the texts of all its
// fields in one pass over the element's attributes and "Attr" children.
class CFieldIndex
{
  public:
    // The names must differ from each other: a repeated name throws std::logic_error.
    CFieldIndex(const char* const* names, std::size_t count);

    std::size_t GetCount() const { return m_Count; }
    // The position of the name among the names; GetCount() when it is none of them.
    std::size_t Find(const char* name) const;
    // For each name, the text FindXmlValue gives for it, pointing into the document; null when the element
    // has no such property. texts holds GetCount() entries.
    void Gather(const pugi::xml_node& element, const char** texts) const;

  private:
    struct TSlot
    {
        std::size_t hash = 0;
        // The name's position plus one; 0 for an empty slot.
        std::size_t field = 0;
    };

    // As Find, trying the expected position and the few after it before the hash table.
    std::size_t FindNear(const char* name, std::size_t expected) const;

    const char* const* m_Names;
    std::size_t m_Count;
    std::vector<TSlot> m_Slots;
};
} // namespace Zell
