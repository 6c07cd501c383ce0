/*
 * Lists the game's settings as one flat record with a default beside each: the cursor and display
 * switches are on, music is at 0.5 and the other two volumes are at 0.75. It carries no uid, as it
 * stands for a single root element and not for one of a set of records.
 */
#pragma once

#include "resources/RecordFields.h"

namespace Generated
{
// The root element "Config" of the configuration file.
#define ZELL_FIELDS_MGameConfig(X)                                                                                     \
    X(conf_version, "conf_version", Int, 0)                                                                            \
    X(customcursor, "customcursor", Bool, true)                                                                        \
    X(fullscreen, "fullscreen", Bool, true)                                                                            \
    X(widescreen, "widescreen", Bool, true)                                                                            \
    X(music_vol, "music_vol", Float, 0.5f)                                                                             \
    X(fx_vol, "fx_vol", Float, 0.75f)                                                                                  \
    X(env_vol, "env_vol", Float, 0.75f)                                                                                \
    X(last_player, "last_player", String, {})                                                                          \
    X(_restartscene, "_restartscene", String, {})                                                                      \
    X(_restartoptions, "_restartoptions", AlwaysBool, false)

// The type column picks how a field is handled, and _restartoptions alone uses AlwaysBool; keep it
// distinct from the plain Bool switches.
class MGameConfig : public Zell::ISerializable
{
  public:
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MGameConfig)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
