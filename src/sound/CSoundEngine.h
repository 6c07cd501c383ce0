#pragma once

#include "core/GuidT.h"
#include "core/TIrrPtr.h"
#include "core/Types.h"
#include "platform/IClock.h"
#include "platform/soundkit/ISound.h"
#include "platform/soundkit/ISoundEngine.h"
#include "platform/soundkit/SoundKitTypes.h"
#include "sound/CResourcePackFileFactory.h"
#include "sound/CSoundEventStorage.h"
#include "sound/CSoundStopEventReceiver.h"
#include "sound/ISoundEngineHost.h"
#include "sound/SoundType.h"
#include "sound/TSoundLocator.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zell
{
// An effect or ambient sound the manager plays, kept until the kit reports its stop.
struct TPlayingSound
{
    TSoundGuid group;
    std::string code;
    // Milliseconds between the end of a playback and the next; 0 for none.
    s32 pause = 0;
    SoundType type = SoundType::EFFECT;
    SoundKit::ISound* sound = nullptr;
};

// The sound manager: plays the game's sounds by locator on the sound kit, repeats them after their
// pauses, ducks the music and plays one music track at a time.
class CSoundEngine
{
  public:
    // The kit driver the manager starts on; the virtual one follows the clock given with it.
    struct TKitChoice
    {
        SoundKit::ESoundOutputDriver driver = SoundKit::ESoundOutputDriver::AUTO_DETECT;
        std::shared_ptr<Platform::IClock> clock;
    };

    // On the system's default audio output; without a tick clock the system's steady clock counts.
    CSoundEngine(ISoundEngineHost& host, std::shared_ptr<Platform::IClock> tickClock);
    CSoundEngine(ISoundEngineHost& host, std::shared_ptr<Platform::IClock> tickClock, TKitChoice kit);
    CSoundEngine(const CSoundEngine&) = delete;
    CSoundEngine& operator=(const CSoundEngine&) = delete;
    ~CSoundEngine();

    // Starts the kit, or its null driver when no device opens; true when sound is enabled.
    bool Init();
    // Acts at most once per 16 ms of tick count: restores a ducked music and updates the kit.
    void Update();
    // Stops every sound and releases the kit; sound is disabled afterwards.
    void ReleaseKit();
    bool IsSoundEnabled() const { return m_SoundEnabled; }

    // Playback.
    SoundKit::ISound* Play(const TSoundGuid& group, const std::string& code);
    void PlayWithDelay(const TSoundGuid& group, const std::string& code);
    void PlayLocator(const TSoundLocator& locator);
    void ReplaySoundEvent(const TSoundLocator& locator);
    void PlaySoundEventLater(const TSoundGuid& group, const std::string& code);
    void ApplySoundSettings(const TPlayingSound& record);
    void DuckMusic(f32 factor, f32 seconds);
    void RestoreMusicVolume();
    void RecordPlayingSound(const TSoundGuid& group, const std::string& code, const TPlayingSound& record);
    void StopPlayingSound(const TSoundGuid& group, const std::string& code);
    // Stops every effect and ambient sound; the scene unload of the SCENE layer runs it.
    void StopAllSoundEvents();
    void SetPlayingSoundVolume(const TSoundGuid& group, const std::string& code, f32 volume);
    void SetAmbientVolume(f32 volume);
    void SetMusicVolume(f32 volume);
    void OnSoundStopped(SoundKit::ISound* sound, SoundKit::EStopEventCause cause,
                        std::unique_ptr<TSoundLocator> locator);
    // Plays the code 100 ms later from the group of the first scene on screen that knows it.
    void SoundEvent(const std::string& code);
    void StopSound(const std::string& code);

    // Music.
    std::shared_ptr<CSoundEventInfo> FindMusic(const std::string& name);
    void MusicEvent(const std::string& name);
    void StopMusic();
    // -1 while sound is disabled, 0 without a track, else the part of the track played.
    f32 GetMusicPosition() const;
    // Copies the track's file into the documents folder as name + ".ogg".
    void SaveMusic(const std::string& name);

    CSoundEventStorage& GetDefinitions() { return m_Definitions; }
    SoundKit::ISoundEngine* GetKitEngine() const { return m_KitEngine.Get(); }
    const std::string& GetMusicName() const { return m_MusicName; }
    SoundKit::ISound* GetMusic() const { return m_Music; }
    u32 GetDuckEnd() const { return m_DuckEnd; }
    // The record of a sound that plays under the locator; null when there is none.
    const TPlayingSound* FindPlayingSound(const TSoundGuid& group, const std::string& code) const;

  private:
    std::shared_ptr<CSoundEventInfo> FindDefinition(const TSoundGuid& group, const std::string& code);
    // The scene whose scheduler times repeats and delays: the pocket scene, else the location scene.
    std::optional<ISoundEngineHost::TSoundScene> FindSchedulingScene();
    std::vector<TSoundLocator> CopyPlayingLocators() const;
    // Removes the record of the stopped sound and files its repeat.
    void ForgetPlayingSound(const TSoundLocator& locator, SoundKit::ISound* sound, SoundKit::EStopEventCause cause);
    void StartKit();

    ISoundEngineHost& m_Host;
    std::shared_ptr<Platform::IClock> m_TickClock;
    TKitChoice m_KitChoice;

    TIrrPtr<CResourcePackFileFactory> m_FileFactory;
    std::map<TSoundGuid, std::map<std::string, TPlayingSound>> m_PlayingSounds;
    TIrrPtr<SoundKit::ISoundEngine> m_KitEngine;
    CSoundStopEventReceiver m_StopReceiver;
    std::string m_MusicName;
    SoundKit::ISound* m_Music = nullptr;
    u32 m_DuckEnd = 0;
    CSoundEventStorage m_Definitions;

    bool m_SoundEnabled = false;
    u32 m_LastUpdateTick = 0;
};
} // namespace Zell
