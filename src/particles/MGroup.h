/*
 * Holds a particle group's own attributes as one table of member, attribute text, kind and
 * default, from which the class gets its members and its XML reading and writing. A new plain
 * attribute therefore takes one new row here and no change to the class.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// A "Group" element of a particle-effect file, without its parts.
#define ZELL_FIELDS_MGroup(X)                                                                                          \
    X(name, "name", String, {})                                                                                        \
    X(friction, "friction", Float, 0.0f)                                                                               \
    X(gravity, "gravity", Vec3, {})                                                                                    \
    X(enableSorting, "enableSorting", Bool, false)                                                                     \
    X(enableDistanceComputation, "enableDistanceComputation", Bool, false)                                             \
    X(enableAABBComputing, "enableAABBComputing", Bool, false)                                                         \
    X(capacity, "capacity", Int, 2100)

class MGroup : public Vosk::ISerializable
{
  public:
    // Expands the same table as the .cpp file, so members and XML cannot drift apart. Its defaults
    // include capacity 2100.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MGroup)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
