/*
 * Describes a single widget as a record that can be loaded from and saved to XML. The rows of the
 * field list tie each member to its XML name, value type and default. The class expands the list
 * into members, and Read and Write are generated from it, so the order and the set of fields are
 * the same in all of them. Textures are referred to by GUID and not by pointer, so a record can
 * exist before its textures do.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The default 0 of blend is the position of "norm".
ZELL_RECORD_ENUM(Blending, "Blending", "norm", "lit", "dim", "disable", "alphatest");
// The order differs from the scene's mode enums, which start with "auto". Here "auto" is at
// position 2, which is why tex_filter has the default 2 and not 0. If the texts are reordered,
// that default has to change with them.
ZELL_RECORD_ENUM(TextureFilteringMode, "TextureFilteringMode", "true", "false", "auto");
} // namespace Enums

// One "Widget" element of a scene's "widgets.xml"; widgets nest inside widgets.
#define ZELL_FIELDS_MWidget(X)                                                                                         \
    X(uid, "uid", Guid<Zell::GUID_WIDGET>, {})                                                                         \
    X(id, "id", String, {})                                                                                            \
    X(subclass, "subclass", String, {})                                                                                \
    X(shade, "shade", Bool, true)                                                                                      \
    X(xy, "xy", Vec2, {})                                                                                              \
    X(pivot, "pivot", Vec2, {})                                                                                        \
    X(z, "z", Float, 0.0f)                                                                                             \
    X(size, "size", Vec2, {})                                                                                          \
    X(scale, "scale", Vec2, {})                                                                                        \
    X(angle, "angle", Angle, {})                                                                                       \
    X(area, "area", Points, {})                                                                                        \
    X(vis, "vis", Bool, true)                                                                                          \
    X(cli, "cli", Bool, false)                                                                                         \
    X(i_cli, "i_cli", Bool, false)                                                                                     \
    X(blend, "blend", Enum<Enums::Blending>, 0)                                                                        \
    X(tex_filter, "tex_filter", Enum<Enums::TextureFilteringMode>, 2)                                                  \
    X(i_tex_filter, "i_tex_filter", Bool, true)                                                                        \
    X(i_alpha, "i_alpha", Bool, false)                                                                                 \
    X(rgba, "rgba", Color, {})                                                                                         \
    X(i_rgba, "i_rgba", Bool, false)                                                                                   \
    X(img, "img", Guid<Zell::GUID_TEXTURE>, {})                                                                        \
    X(rollimg, "rollimg", Guid<Zell::GUID_TEXTURE>, {})                                                                \
    X(ignoremmov, "ignoremmov", Bool, false)                                                                           \
    X(cursor, "cursor", String, {})                                                                                    \
    X(s_click, "s_click", String, {})                                                                                  \
    X(s_enter, "s_enter", String, {})                                                                                  \
    X(s_leave, "s_leave", String, {})                                                                                  \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})

// The list has no row for child widgets, so the nesting in the XML is not held in this record. The
// Bool defaults are not uniform: shade, vis and i_tex_filter start as true, the other flags as
// false.
class MWidget : public Zell::ISerializable
{
  public:
    // The defaults are part of the list, so a widget's starting state is changed there and not in
    // a constructor.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MWidget)

    void Write(pugi::xml_node node) const override;
    // Like Write, it overrides the ISerializable interface, so code that holds only that interface
    // can load a widget.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
