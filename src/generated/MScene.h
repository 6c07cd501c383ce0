/*
 * Describes a scene as a record that can be loaded from and saved to one XML element. Each row of
 * the field list gives a member, its name in the XML, a value type and a default. The class takes
 * its members from that list, and the definitions of Read and Write are generated from the same
 * list, so a field is added or removed in one place. The enums come first because rows use them as
 * value types.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// Three states, so a Bool would not do. The default 0 of skipcomics is the position of "auto" in
// this list.
ZELL_RECORD_ENUM(ComicsMode, "ComicsMode", "auto", "true", "false");
ZELL_RECORD_ENUM(HintMode, "HintMode", "auto", "true", "false");
ZELL_RECORD_ENUM(SkipMode, "SkipMode", "auto", "true", "false");
ZELL_RECORD_ENUM(HelpMode, "HelpMode", "auto", "true", "false");
ZELL_RECORD_ENUM(InventoryMode, "InventoryMode", "auto", "true", "false");
ZELL_RECORD_ENUM(StrategyMode, "StrategyMode", "auto", "true", "false");
// Positions count from 0, so "none" is 0, the default of scenetype, and "tutorial" is 6.
ZELL_RECORD_ENUM(SceneType, "SceneType", "none", "comics", "mg", "ho", "pocket", "interface", "tutorial");
// No text stands for the absence of an effect: the default 0 is the position of "popup".
ZELL_RECORD_ENUM(PocketEffectType, "PocketEffectType", "popup", "popup_d", "zoom", "zoom_d");
} // namespace Enums

// The root element "Scene" of a scene's "scene.xml".
#define ZELL_FIELDS_MScene(X)                                                                                          \
    X(uid, "uid", Guid<Zell::GUID_SCENE>, {})                                                                          \
    X(music, "music", String, {})                                                                                      \
    X(skipcomics, "skipcomics", Enum<Enums::ComicsMode>, 0)                                                            \
    X(hint, "hint", Enum<Enums::HintMode>, 0)                                                                          \
    X(skip, "skip", Enum<Enums::SkipMode>, 0)                                                                          \
    X(help, "help", Enum<Enums::HelpMode>, 0)                                                                          \
    X(inventory, "inventory", Enum<Enums::InventoryMode>, 0)                                                           \
    X(strategy, "strategy", Enum<Enums::StrategyMode>, 0)                                                              \
    X(scenetype, "scenetype", Enum<Enums::SceneType>, 0)                                                               \
    X(frmsize, "frmsize", Vec2, {})                                                                                    \
    X(pk_effect, "pk_effect", Enum<Enums::PocketEffectType>, 0)                                                        \
    X(pk_zoom_start, "pk_zoom_start", Vec2, {})                                                                        \
    X(pk_origin, "pk_origin", Vec2, {})                                                                                \
    X(pk_closebtn, "pk_closebtn", Bool, false)                                                                         \
    X(pk_amorphous, "pk_amorphous", Bool, false)                                                                       \
    X(order, "order", Int, -1)                                                                                         \
    X(_title, "_title", String, {})                                                                                    \
    X(_doc, "_doc", String, {})                                                                                        \
    X(_tags, "_tags", Tags, {})                                                                                        \
    X(_parentuid, "_parentuid", Guid<Zell::GUID_SCENE>, {})                                                            \
    X(_parent, "_parent", String, {})                                                                                  \
    X(dragdropmode, "dragdropmode", Bool, false)                                                                       \
    X(prev_ho_scene_uid, "prev_ho_scene_uid", Guid<Zell::GUID_SCENE>, {})

// Links to other scenes are kept as GUIDs of the same kind as uid, in _parentuid and
// prev_ho_scene_uid, and not as pointers. The default of order is -1, which keeps an unset order
// apart from position 0.
class MScene : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MScene)

    void Write(pugi::xml_node node) const override;
    // Write takes its node by value and still changes the document, because a pugi::xml_node is
    // only a small handle to it.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
