#pragma once

#include "core/Types.h"

namespace Zell::SoundKit
{
// The version text that callers pass to the creation functions.
inline constexpr const char* SOUND_KIT_VERSION = "1.3.0";

enum class ESoundOutputDriver
{
    // The system's default audio output (OpenAL).
    AUTO_DETECT,
    // Always starts; every call succeeds and nothing is heard.
    NULL_DRIVER,
    // Silent; positions advance by an injected clock (tests).
    VIRTUAL,
};

// Engine options, combined as bits.
enum ESoundEngineOption : u32
{
    // Accepted and ignored: the kit works inside its callers' calls.
    MULTI_THREADED = 1u,
    // Silences the output while the focus probe says the window has no focus.
    MUTE_IF_NOT_FOCUSED = 2u,
    DEFAULT_OPTIONS = MULTI_THREADED,
};

enum class EStreamMode
{
    AUTO_DETECT,
    STREAMING,
    NO_STREAMING,
};

enum class EStopEventCause
{
    // The sound reached its end.
    FINISHED_PLAYING,
    // stop(), stopAllSounds() or the engine's end.
    STOPPED_BY_USER,
    // removeAllSoundSources().
    SOURCE_REMOVED,
};
} // namespace Zell::SoundKit
