/*
 * Describes a link between two scenes with matching start and end fields: each end has a text id,
 * a scene identifier and a widget identifier. The text and the identifiers are separate fields, so
 * code that moves one end to another scene has to set them together.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
// One "Edge" element of a location's "navigation.xml".
#define ZELL_FIELDS_MNavLink(X)                                                                                        \
    X(uid, "uid", Guid<Zell::GUID_RECORD>, {})                                                                         \
    X(id, "id", String, {})                                                                                            \
    X(exprguid, "exprguid", String, {})                                                                                \
    X(startid, "startid", String, {})                                                                                  \
    X(startuid, "startuid", Guid<Zell::GUID_SCENE>, {})                                                                \
    X(startw, "startw", Guid<Zell::GUID_WIDGET>, {})                                                                   \
    X(endid, "endid", String, {})                                                                                      \
    X(enduid, "enduid", Guid<Zell::GUID_SCENE>, {})                                                                    \
    X(endw, "endw", Guid<Zell::GUID_WIDGET>, {})                                                                       \
    X(allowreverse, "allowreverse", Bool, true)                                                                        \
    X(autoresize, "autoresize", Bool, true)

// allowreverse defaults to true, so one record can stand for both directions unless it is set to
// false.
class MNavLink : public Zell::ISerializable
{
  public:
    // exprguid is a String despite its name, so it does not have the identifier type that startuid
    // or enduid has.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MNavLink)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
