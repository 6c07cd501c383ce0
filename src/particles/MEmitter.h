/*
 * Describes an emitter through one list of fields, from which macros make the members here and the
 * Read and Write methods in the source file. An entry gives the member, its XML attribute, its
 * type and its default, so a property is added or changed in one place.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleEnums.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// An "Emitter" element of a particle-effect group; it launches from the zone of its own name.
#define ZELL_FIELDS_MEmitter(X)                                                                                        \
    X(name, "name", String, {})                                                                                        \
    X(emitterType, "emitterType", VoskEnum<ParticleEnums::EmitterType>, 0)                                             \
    X(active, "active", Bool, true)                                                                                    \
    X(direction, "direction", Vec3, {})                                                                                \
    X(force, "force", Pair, {})                                                                                        \
    X(flow, "flow", Float, 1.0f)                                                                                       \
    X(tank, "tank", Int, 1)                                                                                            \
    X(normInverted, "normInverted", Bool, false)                                                                       \
    X(sphericAngles, "sphericAngles", Pair, {})

class MEmitter : public Vosk::ISerializable
{
  public:
    // Makes the members from the same list that Read and Write use, which keeps the three in step.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MEmitter)

    void Write(pugi::xml_node node) const override;
    // An element without attributes gives an active emitter of type 0 with flow 1 and tank 1.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
