/*
 * Keeps the settings of one modifier, with the fields of several modifier types side by side in
 * one table. The type number tells which group of prefixed fields is meant, such as vortex_ for 7
 * "vortex" or obstacle_ for 4 "obstacle". The record does not tie the two together, so changing
 * the type leaves the fields of the old one as they were.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleEnums.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// A "Modifier" element of a particle-effect group; it acts in the zone of its own name. "trigger"
// is a bit set of the kit's modifier triggers.
#define ZELL_FIELDS_MModifier(X)                                                                                       \
    X(name, "name", String, {})                                                                                        \
    X(active, "active", Bool, true)                                                                                    \
    X(localToSystem, "localToSystem", Bool, true)                                                                      \
    X(trigger, "trigger", Int, 1)                                                                                      \
    X(type, "type", VoskEnum<ParticleEnums::ModifierType>, 1)                                                          \
    X(collision_Scale, "collision_Scale", Float, 1.0f)                                                                 \
    X(collision_Elasticity, "collision_Elasticity", Float, 1.0f)                                                       \
    X(linearForce_Force, "linearForce_Force", Vec3, {})                                                                \
    X(linearForce_FactorType, "linearForce_FactorType", VoskEnum<ParticleEnums::LinearForceFactorType>, 0)             \
    X(linearForce_FactorParam, "linearForce_FactorParam", VoskEnum<ParticleEnums::LinearForceFactorParam>, 0)          \
    X(obstacle_Bouncing, "obstacle_Bouncing", Float, 1.0f)                                                             \
    X(obstacle_Friction, "obstacle_Friction", Float, 1.0f)                                                             \
    X(pointMass_Position, "pointMass_Position", Vec3, {})                                                              \
    X(pointMass_Mass, "pointMass_Mass", Float, 0.0f)                                                                   \
    X(pointMass_MinDistance, "pointMass_MinDistance", Float, 0.0f)                                                     \
    X(vortex_Position, "vortex_Position", Vec3, {})                                                                    \
    X(vortex_Direction, "vortex_Direction", Vec3, {})                                                                  \
    X(vortex_RotationSpeed, "vortex_RotationSpeed", Float, 1.0f)                                                       \
    X(vortex_AttractionSpeed, "vortex_AttractionSpeed", Float, 0.0f)                                                   \
    X(vortex_EyeRadius, "vortex_EyeRadius", Float, 0.0f)                                                               \
    X(vortex_EnableKilling, "vortex_EnableKilling", Bool, true)

class MModifier : public Vosk::ISerializable
{
  public:
    // The default type 1 stands for "destroyer", the same number as MODIFIER_DESTROYER. A change
    // to the order of the ModifierType texts would silently change what this default means.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MModifier)

    void Write(pugi::xml_node node) const override;
    // The three enumerations are written whatever their value, even for a modifier that is no
    // linear force: linearForce_FactorType 0 gives "none" and linearForce_FactorParam 0 gives
    // "error-bad-param". Each must therefore hold a number that has a text; a type of 8, one past
    // "vortex", makes Write throw.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
