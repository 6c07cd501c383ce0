/*
 * Ties one inventory item, draguid, to one widget, dropuid, and carries strings beside the pair.
 * The record holds identifiers only, so the code that uses it looks up the item and the widget
 * itself.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
// One "ItemDrop" element of a scene's "info_itemdrop.xml".
#define ZELL_FIELDS_MDragDropInventoryInfo(X)                                                                          \
    X(uid, "uid", Guid<Zell::GUID_RECORD>, {})                                                                         \
    X(draguid, "draguid", Guid<Zell::GUID_INVENTORY_ITEM>, {})                                                         \
    X(dropuid, "dropuid", Guid<Zell::GUID_WIDGET>, {})                                                                 \
    X(name, "name", String, {})                                                                                        \
    X(s_drop, "s_drop", String, {})                                                                                    \
    X(s_cancel, "s_cancel", String, {})                                                                                \
    X(s_baddrop, "s_baddrop", String, {})

// The two ends use different identifier kinds, so this record cannot describe dragging one widget
// onto another.
class MDragDropInventoryInfo : public Zell::ISerializable
{
  public:
    // A member declared outside the list would not be reached by the generated Read and Write.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MDragDropInventoryInfo)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
