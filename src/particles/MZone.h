/*
 * Keeps the shape and place of one zone, with the fields of several shapes side by side in one
 * table. The zonetype number tells which of them are meant, for example line_Bound1 and
 * line_Bound2 for 1 "line".
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleEnums.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// A "Zone" element of a particle-effect group.
#define ZELL_FIELDS_MZone(X)                                                                                           \
    X(name, "name", String, {})                                                                                        \
    X(position, "position", Vec3, {})                                                                                  \
    X(zonetype, "zonetype", VoskEnum<ParticleEnums::ZoneType>, 3)                                                      \
    X(aabox_Dimension, "aabox_Dimension", Vec3, {})                                                                    \
    X(line_Bound1, "line_Bound1", Vec3, {})                                                                            \
    X(line_Bound2, "line_Bound2", Vec3, {})                                                                            \
    X(normal, "normal", Vec3, {})                                                                                      \
    X(ring_RadiusMinMax, "ring_RadiusMinMax", Pair, {})                                                                \
    X(sphere_Radius, "sphere_Radius", AlwaysFloat, 0.0f)

class MZone : public Vosk::ISerializable
{
  public:
    // The default zonetype 3 is "point", the same number as ZONE_POINT. sphere_Radius takes the
    // kind AlwaysFloat, not Float, so it follows that kind's own rule on writing.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MZone)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
