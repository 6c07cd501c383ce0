/*
 * Describes an inventory item by identifier, texture, strings and a few switches. The list has no
 * field for a parent or for children, so nesting has to be kept by the code that walks the
 * elements and not by the record.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The list's default 0 is "norm"; "group" is 1 and "compo" is 2.
ZELL_RECORD_ENUM(ItemType, "ItemType", "norm", "group", "compo");
} // namespace Enums

// One "Item" element of a location's "items.xml"; items nest.
#define ZELL_FIELDS_MItem(X)                                                                                           \
    X(uid, "uid", Guid<Zell::GUID_INVENTORY_ITEM>, {})                                                                 \
    X(Id, "Id", String, {})                                                                                            \
    X(DragIcon, "DragIcon", String, {})                                                                                \
    X(tex, "tex", Guid<Zell::GUID_TEXTURE>, {})                                                                        \
    X(sl, "sl", String, {})                                                                                            \
    X(plural, "plural", Bool, false)                                                                                   \
    X(consume, "consume", Bool, true)                                                                                  \
    X(multiquest, "multiquest", Bool, false)                                                                           \
    X(type, "type", Enum<Enums::ItemType>, 0)

// consume is the one switch that defaults to true; plural and multiquest default to false.
class MItem : public Zell::ISerializable
{
  public:
    // Id and DragIcon keep their capitals in the list, as XML names are case-sensitive.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MItem)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
