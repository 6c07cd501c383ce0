/*
 * Describes one texture as a record that can be loaded from and saved to XML. Its members, Read
 * and Write all come from the one field list, so a new row needs no further edit in the class.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The values are given as texts because one such as "jpg24+8" cannot be a C++ identifier. Position
// 0 is "jpg24", but the format row is a RequiredEnum, so an element is expected to name its
// format.
ZELL_RECORD_ENUM(Format, "Format", "jpg24", "jpg24+8", "dxt1", "dxt3", "dxt5");
} // namespace Enums

// One "Texture" element of a "tex/textures.xml"; "format" is required.
#define ZELL_FIELDS_MTexture(X)                                                                                        \
    X(uid, "uid", Guid<Zell::GUID_TEXTURE>, {})                                                                        \
    X(file, "file", String, {})                                                                                        \
    X(rawsz, "rawsz", IntPair, {})                                                                                     \
    X(resize, "resize", IntPair, {})                                                                                   \
    X(border, "border", IntPair, {})                                                                                   \
    X(text, "text", Bool, false)                                                                                       \
    X(mip, "mip", Bool, false)                                                                                         \
    X(format, "format", RequiredEnum<Enums::Format>, 0)                                                                \
    X(_title, "_title", String, {})                                                                                    \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})

// The uid has the GUID kind that the img and rollimg fields of a widget record use to refer to a
// texture.
class MTexture : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MTexture)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
