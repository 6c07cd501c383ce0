// Music: one track at a time, its position and its copy in the documents folder.
#include "core/ApplicationLookup.h"
#include "platform/ReplaceFile.h"
#include "resources/IResourcePack.h"
#include "sound/CSoundEngine.h"

#include <fstream>

namespace Zell
{
// Null while sound is disabled, so SaveMusic copies nothing then either.
std::shared_ptr<CSoundEventInfo> CSoundEngine::FindMusic(const std::string& name)
{
    return m_SoundEnabled ? FindDefinition(MusicGroupGuid(), name) : nullptr;
}

void CSoundEngine::MusicEvent(const std::string& name)
{
    if (!m_SoundEnabled)
        return;
    // The name is compared only while a track is held, so the same name starts a track again after
    // it ended or failed to load.
    if (m_Music != nullptr)
    {
        if (name == m_MusicName)
        {
            LogLine("MusicEvent: Continue playing " + name);
            return;
        }
        LogLine("MusicEvent: Stopping " + m_MusicName + ", now playing " + name);
        StopMusic();
        // Later sounds do not depend on the sources removed here, since Play adds its source on
        // each call.
        m_KitEngine->removeAllSoundSources();
    }
    else
        LogLine("MusicEvent: Starting music " + name);

    // An empty name asks for silence: the old track is already stopped and none follows.
    if (name.empty())
    {
        m_Music = nullptr;
        m_MusicName.clear();
        return;
    }
    // May be null; the name is kept all the same.
    m_Music = Play(MusicGroupGuid(), name);
    m_MusicName = name;
    // Replaces the volume set by Play with the plain configured one; without a track it does
    // nothing.
    SetMusicVolume(m_Host.GetConfiguredVolume(SoundType::MUSIC));
}

void CSoundEngine::StopMusic()
{
    if (!m_SoundEnabled || m_Music == nullptr)
        return;
    m_Music->stop();
    // Cleared without waiting for the stop report, which then only drops the reference.
    m_Music = nullptr;
}

f32 CSoundEngine::GetMusicPosition() const
{
    if (!m_SoundEnabled)
        return -1.0f;
    if (m_Music == nullptr)
        return 0.0f;
    const u32 length = m_Music->getPlayLength();
    // Guards the division; otherwise 30000 of 120000 gives 0.25.
    if (length == 0)
        return 0.0f;
    return static_cast<f32>(m_Music->getPlayPosition()) / static_cast<f32>(length);
}

void CSoundEngine::SaveMusic(const std::string& name)
{
    const std::shared_ptr<CSoundEventInfo> definition = FindMusic(name);
    const IResourcePack* pack = CurrentResourcePack();
    if (!definition || pack == nullptr || !pack->Exists(definition->path))
        return;
    const std::string folder = m_Host.GetDocumentsFolder();
    if (folder.empty())
        return;
    TResourceBuffer data;
    u32 length = 0;
    pack->GetResourceData(definition->path, data, length);
    // Written whole or not at all; a copy that cannot be written is not reported.
    Platform::ReplaceFile(folder + "/" + name + ".ogg",
                          [&data, length](const std::string& temporaryPath)
                          {
                              std::ofstream file(temporaryPath, std::ios::binary | std::ios::trunc);
                              file.write(reinterpret_cast<const char*>(data.get()), length);
                              file.close();
                              // Tested after close(), which flushes the buffer, so a failed last
                              // write also counts as failure.
                              return static_cast<bool>(file);
                          });
}
} // namespace Zell
