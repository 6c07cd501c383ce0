/*
 * Describes an animator by its timing, two value ranges and three enumerations, and lets it point
 * at another animator through next, which has the same identifier type as uid. A chain of
 * animators can thus be built from identifiers instead of pointers, and the code that uses the
 * records has to resolve each link. The enumerations supply the types that the field list refers
 * to.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The list gives position 0, "bad_animator_type", as the default, so a record without a real type
// can be recognised; "envelope" is 1 and "sequencer" is 5.
ZELL_RECORD_ENUM(AnimatorType, "_AnimatorType", "bad_animator_type", "envelope", "script", "physical", "distort",
                 "sequencer");
// Position 0 is again a marker and not a real field, with "x" at 1 and "blue" at 12.
ZELL_RECORD_ENUM(AnimatorField, "AnimatorField", "badvalue", "x", "y", "angle", "width", "height", "scale", "scale_x",
                 "scale_y", "alpha", "red", "green", "blue");
// Here 0 is a usable choice, "linear", so an envelope left at its default cannot be told from one
// set to linear.
ZELL_RECORD_ENUM(EnvelopeType, "EnvelopeType", "linear", "sin", "cos", "rnd", "user");
} // namespace Enums

// One "Animator" element of an "animators.xml"; "animatortype" is required.
#define ZELL_FIELDS_MEffectBase(X)                                                                                     \
    X(uid, "uid", Guid<Zell::GUID_ANIMATOR>, {})                                                                       \
    X(scene_uid, "scene_uid", Guid<Zell::GUID_SCENE>, {})                                                              \
    X(_name, "_name", String, {})                                                                                      \
    X(start, "start", Long, 0)                                                                                         \
    X(duration, "duration", Long, 0)                                                                                   \
    X(speed, "speed", Float, 0.0f)                                                                                     \
    X(next, "next", Guid<Zell::GUID_ANIMATOR>, {})                                                                     \
    X(a_start, "a_start", Float, 0.0f)                                                                                 \
    X(a_end, "a_end", Float, 1.0f)                                                                                     \
    X(p_start, "p_start", Float, 0.0f)                                                                                 \
    X(p_end, "p_end", Float, 1.0f)                                                                                     \
    X(auto_p_s, "auto_p_s", Bool, false)                                                                               \
    X(r_before, "r_before", Bool, false)                                                                               \
    X(animatortype, "animatortype", RequiredEnum<Enums::AnimatorType>, 0)                                              \
    X(animatorfield, "animatorfield", Enum<Enums::AnimatorField>, 0)                                                   \
    X(envelope, "envelope", Enum<Enums::EnvelopeType>, 0)                                                              \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})

// The a and p ranges both default to 0.0 through 1.0, while start, duration and speed default to
// zero.
class MEffectBase : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MEffectBase)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
