#pragma once

namespace Zell::Scripting
{
// The sound, music and volume functions of the module "zell", registered into the module being
// initialised at their places in its order.
// SoundEvent and StopSound.
void BindSoundEventFunctions();
// OPT_GetEffectsVolume, OPT_GetMusicVolume and OPT_GetEnvironmentVolume.
void BindVolumeGetters();
// OPT_SetEffectsVolume, OPT_SetMusicVolume and OPT_SetEnvironmentVolume.
void BindVolumeSetters();
// MusicEvent, StopMusic, GetMusicPosition and SaveMusic.
void BindMusicFunctions();
} // namespace Zell::Scripting
