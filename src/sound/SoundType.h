#pragma once

namespace Zell
{
// The kind of a sound definition; it chooses the volume setting and the way the sound is played.
enum class SoundType
{
    EFFECT = 0,
    AMBIENT = 1,
    MUSIC = 2,
};
} // namespace Zell
