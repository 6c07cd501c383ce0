/*
 * Gives scripts the sound, music and volume functions of the module "zell". Sound events and music
 * go to the sound engine, while volumes go through the application. Registration is split into
 * four functions because the module places other functions between these groups. The wrappers use
 * g_Application without a null test, so it must be set before a script calls them, though not yet
 * when they are registered.
 */
#include "scriptmodules/ZellSoundFunctions.h"

#include "core/IApplication.h"
#include "sound/CSoundEngine.h"

#include <boost/python.hpp>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
// Looked up on each call rather than kept, so no reference to the engine outlives the call.
CSoundEngine& Sound()
{
    return g_Application->GetSoundEngine();
}

void SoundEvent(const std::string& code)
{
    Sound().SoundEvent(code);
}

void StopSound(const std::string& code)
{
    Sound().StopSound(code);
}

void MusicEvent(const std::string& name)
{
    Sound().MusicEvent(name);
}

void StopMusic()
{
    Sound().StopMusic();
}

f32 GetMusicPosition()
{
    return Sound().GetMusicPosition();
}

void SaveMusic(const std::string& name)
{
    Sound().SaveMusic(name);
}

f32 GetEffectsVolume()
{
    return g_Application->GetEffectsVolume();
}

f32 GetMusicVolume()
{
    return g_Application->GetMusicVolume();
}

f32 GetEnvironmentVolume()
{
    return g_Application->GetEnvironmentVolume();
}

void SetEffectsVolume(f32 volume)
{
    g_Application->SetEffectsVolume(volume);
}

void SetMusicVolume(f32 volume)
{
    g_Application->SetMusicVolume(volume);
}

void SetEnvironmentVolume(f32 volume)
{
    g_Application->SetEnvironmentVolume(volume);
}
} // namespace

void BindSoundEventFunctions()
{
    bp::def("SoundEvent", &SoundEvent);
    bp::def("StopSound", &StopSound);
}

void BindVolumeGetters()
{
    // The OPT_ prefix exists only in the script names.
    bp::def("OPT_GetEffectsVolume", &GetEffectsVolume);
    bp::def("OPT_GetMusicVolume", &GetMusicVolume);
    bp::def("OPT_GetEnvironmentVolume", &GetEnvironmentVolume);
}

void BindVolumeSetters()
{
    bp::def("OPT_SetEffectsVolume", &SetEffectsVolume);
    bp::def("OPT_SetMusicVolume", &SetMusicVolume);
    bp::def("OPT_SetEnvironmentVolume", &SetEnvironmentVolume);
}

void BindMusicFunctions()
{
    bp::def("MusicEvent", &MusicEvent);
    bp::def("StopMusic", &StopMusic);
    bp::def("GetMusicPosition", &GetMusicPosition);
    bp::def("SaveMusic", &SaveMusic);
}
} // namespace Zell::Scripting
