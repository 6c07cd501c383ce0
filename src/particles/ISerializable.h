#pragma once

#include <pugixml.hpp>

namespace Vosk
{
// A particle-effect description that is read from an XML element and written back as attributes.
class ISerializable
{
  public:
    virtual ~ISerializable() = default;

    // Kept for the records' slot layout; nothing calls it.
    virtual void Hook(void*) {}
    // Appends the description's attributes to the node.
    virtual void Write(pugi::xml_node node) const = 0;
    // Fills the description from the element; properties it lacks take their defaults. Never throws.
    virtual void Read(const pugi::xml_node& element) = 0;
};
} // namespace Vosk
