/*
 * Ties two widgets together as the drag and drop ends of a pair, with a flag and strings beside
 * them. Since both ends have the same identifier type, the compiler cannot catch a swap; only the
 * field names tell them apart.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
// One "DragDrop" element of a scene's "info_dragdrop.xml".
#define ZELL_FIELDS_MDragDropWidgetInfo(X)                                                                             \
    X(draguid, "draguid", Guid<Zell::GUID_WIDGET>, {})                                                                 \
    X(dropuid, "dropuid", Guid<Zell::GUID_WIDGET>, {})                                                                 \
    X(name, "name", String, {})                                                                                        \
    X(dropclickable, "dropclickable", Bool, false)                                                                     \
    X(s_drop, "s_drop", String, {})                                                                                    \
    X(s_cancel, "s_cancel", String, {})                                                                                \
    X(s_baddrop, "s_baddrop", String, {})

// Has no uid field, so a record can be told apart only by its contents, such as the pair or the
// name. dropclickable defaults to false.
class MDragDropWidgetInfo : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MDragDropWidgetInfo)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
