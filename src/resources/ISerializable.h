#pragma once

#include <pugixml.hpp>

namespace Zell
{
// A record that is read from an XML element and written back as attributes.
class ISerializable
{
  public:
    virtual ~ISerializable() = default;

    // Kept for the records' slot layout; no record does anything here and nothing calls it.
    virtual void Hook(void*) {}
    // Appends the record's attributes to the node.
    virtual void Write(pugi::xml_node node) const = 0;
    // Fills the record from the element; properties it lacks take their defaults.
    virtual void Read(const pugi::xml_node& element) = 0;
};
} // namespace Zell
