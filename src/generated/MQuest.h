/*
 * Describes a quest as one flat record: switches, references to scenes, an item and a widget, an
 * objective, strings and ordering numbers. The objective is split in two, obj for the kind and
 * objparam for its free text, so the two should be changed together. References are identifiers
 * that the using code looks up, and award has room for just one item.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// Positions count from zero: "none" is 0 and the list's default, "finditem" is 3 and "yesno" is 9.
// Adding a name at the end leaves those numbers as they are.
ZELL_RECORD_ENUM(ObjectiveType, "ObjectiveType", "none", "mg", "visit", "finditem", "click", "script", "timer",
                 "useitem", "msgbox", "yesno");
} // namespace Enums

// One "Quest" element of a quest file.
#define ZELL_FIELDS_MQuest(X)                                                                                          \
    X(uid, "uid", Guid<Zell::GUID_QUEST>, {})                                                                          \
    X(enabled, "enabled", Bool, true)                                                                                  \
    X(show_hint, "show_hint", Bool, true)                                                                              \
    X(id, "id", String, {})                                                                                            \
    X(vis, "vis", Bool, false)                                                                                         \
    X(scene, "scene", Guid<Zell::GUID_SCENE>, {})                                                                      \
    X(award, "award", Guid<Zell::GUID_INVENTORY_ITEM>, {})                                                             \
    X(multiuse_target, "multiuse_target", Guid<Zell::GUID_WIDGET>, {})                                                 \
    X(check_name, "check_name", String, {})                                                                            \
    X(check_order, "check_order", Int, 0)                                                                              \
    X(restart, "restart", Bool, false)                                                                                 \
    X(obj, "obj", Enum<Enums::ObjectiveType>, 0)                                                                       \
    X(objparam, "objparam", String, {})                                                                                \
    X(s_start, "s_start", String, {})                                                                                  \
    X(s_end, "s_end", String, {})                                                                                      \
    X(endsceneuid, "endsceneuid", Guid<Zell::GUID_SCENE>, {})                                                          \
    X(d_before, "d_before", String, {})                                                                                \
    X(d_inprogress, "d_inprogress", String, {})                                                                        \
    X(d_after, "d_after", String, {})                                                                                  \
    X(deporder, "deporder", Int, 0)                                                                                    \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})                                                                                        \
    X(_xy, "_xy", Vec2, {})

// enabled and show_hint default to true, vis and restart to false. check_order and deporder both
// default to 0, so quests left at the default tie, and sorting by either number alone does not
// settle their order.
class MQuest : public Zell::ISerializable
{
  public:
    // scene and endsceneuid become members of the same identifier type, so the compiler cannot
    // catch one used in place of the other.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MQuest)

    void Write(pugi::xml_node node) const override;
    // Overrides the ISerializable method, so a loader can fill a quest through the base type.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
