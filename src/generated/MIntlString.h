/*
 * Keeps one text with its translations side by side, one string field per language, so choosing a
 * language means choosing a member. Another language needs a new row in the list as well as code
 * that selects it.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The list's default for uitype is 0, "none"; "top" is 4.
ZELL_RECORD_ENUM(MessageType, "MessageType", "none", "ok", "yesno", "balloon", "top");
} // namespace Enums

// One "String" element of a "strings" folder: one text in six languages.
#define ZELL_FIELDS_MIntlString(X)                                                                                     \
    X(uid, "uid", Guid<Zell::GUID_RECORD>, {})                                                                         \
    X(name, "name", String, {})                                                                                        \
    X(source, "source", String, {})                                                                                    \
    X(type, "type", String, {})                                                                                        \
    X(ru, "ru", String, {})                                                                                            \
    X(en, "en", String, {})                                                                                            \
    X(fr, "fr", String, {})                                                                                            \
    X(de, "de", String, {})                                                                                            \
    X(es, "es", String, {})                                                                                            \
    X(jp, "jp", String, {})                                                                                            \
    X(uitype, "uitype", Enum<Enums::MessageType>, 0)

// type and uitype are separate: type is free text, while uitype is meant to hold one of the
// MessageType names.
class MIntlString : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MIntlString)

    void Write(pugi::xml_node node) const override;
    // Takes a single element, so the caller walks the folder's files and makes one record per
    // text.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
