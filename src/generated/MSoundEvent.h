/*
 * Describes one sound of a scene as a record that can be loaded from and saved to XML. The field
 * list drives everything: the class declares its members from it, and Read and Write are generated
 * from it, so both directions cover the same fields. The enums stand above the list's users
 * because three rows name them as value types.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
namespace Enums
{
// The default 0 of soundtype is the position of "effect", so ambient sounds and music have to be
// marked as such.
ZELL_RECORD_ENUM(SoundType, "SoundType", "effect", "ambient", "music");
// There is no neutral text here: env has the default 0, the position of "indoor".
ZELL_RECORD_ENUM(EnvType, "EnvType", "indoor", "outdoor", "underground");
// Unlike the two enums above, this one starts with "none", so the default 0 of _stage means that
// no stage was chosen.
ZELL_RECORD_ENUM(EditStage, "EditStage", "none", "todo", "prio", "done");
} // namespace Enums

// One "Sound" element of a scene's sound definitions; the value lists stay unparsed texts.
#define ZELL_FIELDS_MSoundEvent(X)                                                                                     \
    X(uid, "uid", Guid<Zell::GUID_SOUND>, {})                                                                          \
    X(code, "code", String, {})                                                                                        \
    X(file, "file", String, {})                                                                                        \
    X(volume, "volume", String, {})                                                                                    \
    X(delay, "delay", String, {})                                                                                      \
    X(pause, "pause", String, {})                                                                                      \
    X(pan, "pan", String, {})                                                                                          \
    X(loop, "loop", Bool, false)                                                                                       \
    X(fade, "fade", Float, 0.0f)                                                                                       \
    X(musicfade_t, "musicfade_t", Float, 0.0f)                                                                         \
    X(musicfade_k, "musicfade_k", Float, 0.0f)                                                                         \
    X(randompos, "randompos", Bool, false)                                                                             \
    X(autostart, "autostart", Bool, false)                                                                             \
    X(soundtype, "soundtype", Enum<Enums::SoundType>, 0)                                                               \
    X(env, "env", Enum<Enums::EnvType>, 0)                                                                             \
    X(_stage, "_stage", Enum<Enums::EditStage>, 0)                                                                     \
    X(_title, "_title", String, {})                                                                                    \
    X(_title_ru, "_title_ru", String, {})                                                                              \
    X(_suggested_loc, "_suggested_loc", String, {})                                                                    \
    X(_script_added, "_script_added", Bool, false)                                                                     \
    X(_tags, "_tags", Tags, {})

// Code that needs numbers from volume, delay, pause or pan has to parse the texts itself. The fade
// fields are different: each is a single Float that starts at 0.
class MSoundEvent : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MSoundEvent)

    void Write(pugi::xml_node node) const override;
    // Has to stay in step with Write, which is why neither is written by hand: a row added to the
    // list reaches both.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
