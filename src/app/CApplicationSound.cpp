// The sound settings of the configuration.
#include "app/CApplication.h"

namespace Zell
{
// Stored only; unlike the music and environment volumes, which go on to the sound engine at once,
// it makes no engine call.
void CApplication::SetEffectsVolume(f32 volume)
{
    m_Config.fx_vol = volume;
}

void CApplication::SetMusicVolume(f32 volume)
{
    m_Config.music_vol = volume;
    m_SoundEngine.SetMusicVolume(m_Config.music_vol);
}

void CApplication::SetEnvironmentVolume(f32 volume)
{
    m_Config.env_vol = volume;
    m_SoundEngine.SetAmbientVolume(m_Config.env_vol);
}
} // namespace Zell
