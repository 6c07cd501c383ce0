/*
 * Describes a hidden object by identifiers for its own widget, a key widget, a lock widget and a
 * pocket scene, next to state flags, strings and two enumerations. The identifiers are plain
 * values, so the record neither owns nor keeps alive what they name. The flags complex, accessible
 * and found all default to false.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// Positions count from zero, and the list's default 0 makes an object "norm".
ZELL_RECORD_ENUM(Type, "Type", "norm", "pocket", "drag", "click");
// Here "norm" is at 0 too, but the list's default is 2, "both"; a name added at the front would
// turn that default into "challenge".
ZELL_RECORD_ENUM(Difficulty, "Difficulty", "norm", "challenge", "both");
} // namespace Enums

// One "Object" element of a scene's "hiddens.xml".
#define ZELL_FIELDS_MHiddenObject(X)                                                                                   \
    X(uid, "uid", Guid<Zell::GUID_HIDDENOBJECT>, {})                                                                   \
    X(w_uid, "w_uid", Guid<Zell::GUID_WIDGET>, {})                                                                     \
    X(_name, "_name", String, {})                                                                                      \
    X(complex, "complex", Bool, false)                                                                                 \
    X(accessible, "accessible", Bool, false)                                                                           \
    X(found, "found", Bool, false)                                                                                     \
    X(keywidget, "keywidget", Guid<Zell::GUID_WIDGET>, {})                                                             \
    X(lockwidget, "lockwidget", Guid<Zell::GUID_WIDGET>, {})                                                           \
    X(pocketscene, "pocketscene", Guid<Zell::GUID_SCENE>, {})                                                          \
    X(s_drop, "s_drop", String, {})                                                                                    \
    X(s_baddrop, "s_baddrop", String, {})                                                                              \
    X(s_clickonce, "s_clickonce", String, {})                                                                          \
    X(s_after, "s_after", String, {})                                                                                  \
    X(type, "type", Enum<Enums::Type>, 0)                                                                              \
    X(difficulty, "difficulty", Enum<Enums::Difficulty>, 2)

// found sits in the same list as the descriptive fields, so Read and Write cover state and
// description alike.
class MHiddenObject : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MHiddenObject)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
