#pragma once

#include "app/Types.h"

#include <string>

namespace Zell
{
// The player's settings with their defaults.
class CAppConfig
{
public:
    static constexpr int CURRENT_VERSION = 8;

    int conf_version = CURRENT_VERSION;
    bool customcursor = true;
    bool fullscreen = true;
    bool widescreen = true;
    f32 music_vol = 0.5f;
    f32 fx_vol = 0.75f;
    f32 env_vol = 0.75f;
    std::string last_player;
    std::string _restartscene;
    bool _restartoptions = false;
};
} // namespace Zell
