/*
 * Describes a scene dependency by an expression, two string parameters, an action and rules for
 * repeating and overriding. A record can name another as its parent through parentuid, which has
 * the same identifier type as uid, so a tree of dependencies is linked by identifiers and not by
 * pointers. The enumerations supply the types that the field list refers to.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// Positions count from zero, so the list's default 0 for override is "calc".
ZELL_RECORD_ENUM(Override, "Override", "calc", "true", "false");
// The list's default 2 is "always"; reordering these names would change what that number selects.
ZELL_RECORD_ENUM(Repetition, "Repetition", "once", "scene", "always");
// The default 8 is "run", the last name. One more name in front of it all would make 8 select
// "effect".
ZELL_RECORD_ENUM(Action, "Action", "null", "widget", "invstate", "skip", "msg", "item", "scriptobj", "effect", "run");
} // namespace Enums

// One "Depend" element of a scene's "depends.xml".
#define ZELL_FIELDS_MDependency(X)                                                                                     \
    X(uid, "uid", Guid<Zell::GUID_RECORD>, {})                                                                         \
    X(parentuid, "parentuid", Guid<Zell::GUID_RECORD>, {})                                                             \
    X(expr, "expr", String, {})                                                                                        \
    X(p1, "p1", String, {})                                                                                            \
    X(p2, "p2", String, {})                                                                                            \
    X(override, "override", Enum<Enums::Override>, 0)                                                                  \
    X(repeat, "repeat", Enum<Enums::Repetition>, 2)                                                                    \
    X(action, "action", Enum<Enums::Action>, 8)                                                                        \
    X(no_inv, "no_inv", Bool, true)                                                                                    \
    X(no_q, "no_q", Bool, true)                                                                                        \
    X(_title, "_title", String, {})                                                                                    \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})

// no_inv and no_q are negative switches that default to true.
class MDependency : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MDependency)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
