/*
 * Describes a cursor as a macro list of fields, each with a member name, an XML name, a type and a
 * default. The class body expands the list to make the members and the source file expands it
 * again for Read and Write, so the two cannot drift apart.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
// One "Cursor" element of the data root's "cursors.xml".
#define ZELL_FIELDS_MCursorInfo(X)                                                                                     \
    X(uid, "uid", Guid<Zell::GUID_RECORD>, {})                                                                         \
    X(id, "id", String, {})                                                                                            \
    X(_title, "_title", String, {})                                                                                    \
    X(img, "img", Guid<Zell::GUID_TEXTURE>, {})                                                                        \
    X(hotspot, "hotspot", Vec2, {})                                                                                    \
    X(scale, "scale", Vec2, {})

class MCursorInfo : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MCursorInfo)

    void Write(pugi::xml_node node) const override;
    // A pugi node is a handle into its document, which must stay alive during the call.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
