/*
 * Plays sounds, each named by a group and a code, on the sound kit and keeps track of them until
 * they stop. Play looks up the definition, stops a recorded sound under the same name, starts the
 * new one paused, applies volume and pan, records it unless it is music, and lets it run. The
 * kit's stop report comes back through the stop receiver to OnSoundStopped, which removes the
 * record, files a repeat if one is due and gives back the sound's reference. Init must run first:
 * m_SoundEnabled guards playback, and while it is false Play returns null.
 */
#include "sound/CSoundEngine.h"

#include "core/ApplicationLookup.h"
#include "core/CScheduler.h"
#include "platform/CSystemClock.h"
#include "platform/soundkit/ISoundDeviceList.h"
#include "platform/soundkit/SoundKit.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>

namespace Zell
{
namespace
{
constexpr u32 UPDATE_INTERVAL_MS = 16;
constexpr u32 SOUND_EVENT_DELAY_MS = 100;

// Seconds as whole milliseconds, truncated toward zero and kept inside the signed range.
s32 SecondsToMs(f32 seconds)
{
    // The product is taken in double so that the range checks below are exact; 1.5 s becomes 1500.
    const double ms = static_cast<double>(seconds) * 1000.0;
    // The negated comparison also catches NaN, which would pass a plain "less than" test. Casting
    // NaN or an out-of-range double to an integer is undefined.
    if (!(ms > std::numeric_limits<s32>::min()))
        return std::numeric_limits<s32>::min();
    if (ms >= std::numeric_limits<s32>::max())
        return std::numeric_limits<s32>::max();
    return static_cast<s32>(ms);
}

// Negative times become 0; cast directly, -1 would turn into a delay of 4294967295 ms.
u32 DelayOf(s32 ms)
{
    return static_cast<u32>(std::max(ms, 0));
}

// "Snd=" and the upper 16 bits of the group's first word as four hexadecimal digits.
std::string ShortGroupName(const TSoundGuid& group)
{
    char digits[8];
    // A first word of 0x12AB0034 gives "12ab"; with the final null that takes five of the eight
    // characters.
    std::snprintf(digits, sizeof digits, "%04x", group.Word(0) >> 16);
    return std::string("Snd=") + digits;
}
} // namespace

CSoundEngine::CSoundEngine(ISoundEngineHost& host, std::shared_ptr<Platform::IClock> tickClock)
    : CSoundEngine(host, std::move(tickClock), TKitChoice())
{
}

CSoundEngine::CSoundEngine(ISoundEngineHost& host, std::shared_ptr<Platform::IClock> tickClock, TKitChoice kit)
    : m_Host(host), m_TickClock(tickClock ? std::move(tickClock) : std::make_shared<Platform::CSystemClock>()),
      m_KitChoice(std::move(kit)), m_StopReceiver(*this)
{
}

// With sound disabled, OnSoundStopped touches neither the records nor the scenes; it only drops
// the sound's reference and frees the locator.
CSoundEngine::~CSoundEngine()
{
    // The kit's last stop reports arrive while every member is still whole; none of them plays anything.
    m_SoundEnabled = false;
    // Members are destroyed in reverse order of declaration, so without this line m_StopReceiver
    // would be gone before the kit that reports to it.
    m_KitEngine.Reset();
}

bool CSoundEngine::Init()
{
    const TIrrPtr<SoundKit::ISoundDeviceList> devices(
        SoundKit::createSoundDeviceList(m_KitChoice.driver, SoundKit::SOUND_KIT_VERSION));
    std::cout << "Devices available:\n\n";
    for (int i = 0; devices && i < devices->getDeviceCount(); ++i)
        LogLine("[irrKlang] Device detected #" + std::to_string(i) + ": " + devices->getDeviceDescription(i));

    // Set before StartKit, which clears it again when it has to fall back to the null driver.
    m_SoundEnabled = true;
    StartKit();
    m_FileFactory = TIrrPtr<CResourcePackFileFactory>(new CResourcePackFileFactory());
    m_KitEngine->addFileFactory(m_FileFactory.Get());
    return m_SoundEnabled;
}

void CSoundEngine::StartKit()
{
    SoundKit::TSoundKitContext context;
    // The callback captures this, so the kit must not outlive the manager.
    context.isWindowFocused = [this] { return m_Host.IsWindowFocused(); };
    context.clock = m_KitChoice.clock;
    m_KitEngine = TIrrPtr<SoundKit::ISoundEngine>(SoundKit::createIrrKlangDevice(
        m_KitChoice.driver, SoundKit::MUTE_IF_NOT_FOCUSED, nullptr, SoundKit::SOUND_KIT_VERSION, context));
    if (m_KitEngine)
    {
        LogLine(std::string("[irrKlang] Sound driver started ") + m_KitEngine->getDriverName());
        return;
    }
    // Init registers the file factory on m_KitEngine whichever driver was started, so a kit on the
    // null driver takes the place of the failed one.
    m_KitEngine = TIrrPtr<SoundKit::ISoundEngine>(SoundKit::createIrrKlangDevice(
        SoundKit::ESoundOutputDriver::NULL_DRIVER, SoundKit::DEFAULT_OPTIONS, nullptr, SoundKit::SOUND_KIT_VERSION));
    LogLine("[irrKlang] Sound disabled, NULL-driver started");
    m_SoundEnabled = false;
}

void CSoundEngine::Update()
{
    if (!m_SoundEnabled)
        return;
    const u32 now = m_TickClock->GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF8 to 8 is 16 ms,
    // so the update runs.
    if (now - m_LastUpdateTick < UPDATE_INTERVAL_MS)
        return;
    // Taking the current tick, not the last one plus 16, means a gap of 100 ms is followed by one
    // update and not by a burst.
    m_LastUpdateTick = now;
    RestoreMusicVolume();
    m_KitEngine->update();
}

void CSoundEngine::ReleaseKit()
{
    if (m_SoundEnabled && m_KitEngine)
    {
        // Sound is still enabled here, so a stop report that arrives during these calls removes
        // its record and clears m_Music.
        m_KitEngine->stopAllSounds();
        m_KitEngine.Reset();
    }
    // Cleared last; from here on the playback methods return early and do not touch the null kit
    // pointer.
    m_SoundEnabled = false;
}

std::shared_ptr<CSoundEventInfo> CSoundEngine::FindDefinition(const TSoundGuid& group, const std::string& code)
{
    std::shared_ptr<CSoundEventInfo> definition;
    m_Definitions.Find(group, code, definition);
    return definition;
}

std::optional<ISoundEngineHost::TSoundScene> CSoundEngine::FindSchedulingScene()
{
    // A scene without a scheduler is passed over, so callers can use the result's scheduler
    // without a null check.
    for (const auto role : {ISoundEngineHost::ESceneRole::POCKET, ISoundEngineHost::ESceneRole::LOCATION})
        if (auto scene = m_Host.FindSoundScene(role); scene && scene->scheduler != nullptr)
            return scene;
    return std::nullopt;
}

// Returns null when sound is disabled, the definition is unknown or the file does not play. The
// caller does not own the pointer and must not use it after the sound's stop report.
SoundKit::ISound* CSoundEngine::Play(const TSoundGuid& group, const std::string& code)
{
    if (!m_SoundEnabled)
        return nullptr;
    const std::shared_ptr<CSoundEventInfo> definition = FindDefinition(group, code);
    if (!definition)
    {
        LogErrorLine("Sound::Play sound-def not found id=" + ShortGroupName(group) + " code=" + code);
        return nullptr;
    }
    const SoundType type = definition->GetSoundType();
    const std::string& path = definition->path.GetPath();
    LogLine("Sound::Play (T=" + std::to_string(static_cast<int>(type)) + ", Code=" + code + ", Path=" + path);

    // One recorded sound per locator: the new record would overwrite the old one, and the older
    // sound could no longer be found to be stopped.
    StopPlayingSound(group, code);
    const bool repeating = type == SoundType::MUSIC || definition->loop;
    TPlayingSound record{group, code, 0, type, nullptr};
    m_KitEngine->addSoundSourceFromFile(path.c_str(), SoundKit::EStreamMode::STREAMING, false);
    // With a pause list, a looping definition is played once by the kit and a pause is drawn for
    // this playback, 2.5 becoming 2500 ms. Without one, the kit loops it. Music without a pause
    // list loops even if its loop flag is off, and a pause list on a non-looping effect is
    // ignored.
    bool looped = definition->loop;
    if (!definition->pauseList.entries.empty() && repeating)
    {
        // Repeated by the manager after each pause rather than looped by the kit.
        looped = false;
        record.pause = SecondsToMs(PickSoundValue(definition->pauseList));
    }
    else if (type == SoundType::MUSIC)
        looped = true;

    // Started paused, so that nothing is heard before volume and pan are set, and tracked, so that
    // the kit returns the sound object.
    SoundKit::ISound* sound = m_KitEngine->play2D(path.c_str(), looped, true, true);
    if (sound == nullptr)
    {
        // A file that is missing, damaged or no Ogg Vorbis stream plays nothing.
        LogErrorLine(std::string(type == SoundType::MUSIC ? "PlaySound: Music load failed - "
                                                          : "PlaySound: Sound load failed - ") +
                     path);
        return nullptr;
    }
    record.sound = sound;
    // Works on the local record, which is not in the map yet; it may also duck the music.
    ApplySoundSettings(record);
    // The stop receiver's reference bounds the life of the pointer handed out.
    sound->grab();
    // The receiver is set after grab() because its report ends in a drop(). The locator is a raw
    // heap object here; the stop receiver takes it back into a unique_ptr.
    sound->setSoundStopEventReceiver(&m_StopReceiver, new TSoundLocator{group, code});
    // Music stays out of the records, so StopAllSoundEvents does not reach it; MusicEvent keeps it
    // in m_Music instead.
    if (type != SoundType::MUSIC)
        RecordPlayingSound(group, code, record);
    // Unpaused only after recording, so that even a very short sound finds its record when it
    // ends. The drop() then gives back the reference from play2D, leaving the one taken by grab().
    sound->setIsPaused(false);
    sound->drop();
    return sound;
}

// An unknown definition, no scene with a scheduler, or a delay of 0 or less all lead to an
// immediate Play, which also logs the unknown definition. An empty delay list counts as 0.
void CSoundEngine::PlayWithDelay(const TSoundGuid& group, const std::string& code)
{
    if (!m_SoundEnabled)
        return;
    const std::shared_ptr<CSoundEventInfo> definition = FindDefinition(group, code);
    const auto scene = FindSchedulingScene();
    if (definition && scene)
    {
        const f32 delay = PickSoundValue(definition->delayList);
        if (delay > 0.0f)
        {
            // The locator is copied because the caller's references may be gone when the call
            // runs. PlayLocator goes straight to Play, so the delay is not drawn twice.
            scene->scheduler->Schedule(DelayOf(SecondsToMs(delay)),
                                       [this, locator = TSoundLocator{group, code}] { PlayLocator(locator); });
            return;
        }
    }
    Play(group, code);
}

void CSoundEngine::PlayLocator(const TSoundLocator& locator)
{
    Play(locator.group, locator.code);
}

// A repeat goes through the delay again: after a pause of 2000 ms and a delay of 0.5 s the sound
// starts 2500 ms after its last end.
void CSoundEngine::ReplaySoundEvent(const TSoundLocator& locator)
{
    PlayWithDelay(locator.group, locator.code);
}

void CSoundEngine::PlaySoundEventLater(const TSoundGuid& group, const std::string& code)
{
    PlayWithDelay(group, code);
}

void CSoundEngine::ApplySoundSettings(const TPlayingSound& record)
{
    if (!m_SoundEnabled || record.sound == nullptr)
        return;
    const std::shared_ptr<CSoundEventInfo> definition = FindDefinition(record.group, record.code);
    // The empty list is tested here because PickSoundValue returns 0 for it, which would mute the
    // sound. A picked 0.5 with a configured 0.8 gives a volume of 0.4.
    const f32 volume =
        definition && !definition->volumeList.entries.empty() ? PickSoundValue(definition->volumeList) : 1.0f;
    record.sound->setVolume(volume * m_Host.GetConfiguredVolume(record.type));
    const f32 pan = definition && !definition->panList.entries.empty() ? PickSoundValue(definition->panList) : 0.0f;
    record.sound->setPan(pan);
    if (definition && definition->musicfade_t > 0.0f)
        DuckMusic(definition->musicfade_k, definition->musicfade_t);
}

void CSoundEngine::DuckMusic(f32 factor, f32 seconds)
{
    if (!m_SoundEnabled)
        return;
    // Computed from the configured volume, not the current one, so overlapping ducks do not
    // multiply: 0.8 with factor 0.5 stays 0.4 the second time.
    if (m_Music != nullptr)
        m_Music->setVolume(m_Host.GetConfiguredVolume(SoundType::MUSIC) * factor);
    const u32 end = m_Host.GetGameTime() + DelayOf(SecondsToMs(seconds));
    // The later end wins: with an end at 5000, a one-second duck begun at 3000 would end at 4000
    // and leaves 5000 in place.
    m_DuckEnd = std::max(m_DuckEnd, end);
}

void CSoundEngine::RestoreMusicVolume()
{
    // An m_DuckEnd of 0 means that no duck is running.
    if (!m_SoundEnabled || m_DuckEnd == 0 || m_Host.IsQuitting())
        return;
    if (m_Host.GetGameTime() < m_DuckEnd)
        return;
    // The setting is read now, so a change made during the duck takes effect.
    if (m_Music != nullptr)
        m_Music->setVolume(m_Host.GetConfiguredVolume(SoundType::MUSIC));
    m_DuckEnd = 0;
}

void CSoundEngine::RecordPlayingSound(const TSoundGuid& group, const std::string& code, const TPlayingSound& record)
{
    m_PlayingSounds[group][code] = record;
}

const TPlayingSound* CSoundEngine::FindPlayingSound(const TSoundGuid& group, const std::string& code) const
{
    // Uses find, not operator[], so a lookup leaves no empty group behind. The returned pointer
    // holds only until the record is erased.
    const auto sounds = m_PlayingSounds.find(group);
    if (sounds == m_PlayingSounds.end())
        return nullptr;
    const auto record = sounds->second.find(code);
    return record != sounds->second.end() ? &record->second : nullptr;
}

void CSoundEngine::StopPlayingSound(const TSoundGuid& group, const std::string& code)
{
    if (!m_SoundEnabled)
        return;
    const TPlayingSound* record = FindPlayingSound(group, code);
    if (record == nullptr)
        return;
    // The stop report removes the record, so the sound is taken out first.
    SoundKit::ISound* sound = record->sound;
    sound->setVolume(0.0f);
    sound->stop();
}

// Callers loop over this copy because stopping a sound can erase its record, and even its group,
// from the maps being walked.
std::vector<TSoundLocator> CSoundEngine::CopyPlayingLocators() const
{
    std::vector<TSoundLocator> locators;
    for (const auto& [group, sounds] : m_PlayingSounds)
        for (const auto& entry : sounds)
            locators.push_back({group, entry.first});
    return locators;
}

void CSoundEngine::StopAllSoundEvents()
{
    for (const TSoundLocator& locator : CopyPlayingLocators())
        StopPlayingSound(locator.group, locator.code);
}

void CSoundEngine::SetPlayingSoundVolume(const TSoundGuid& group, const std::string& code, f32 volume)
{
    if (!m_SoundEnabled)
        return;
    // The value is set as given; neither the configured volume nor the definition's list is
    // multiplied in.
    if (const TPlayingSound* record = FindPlayingSound(group, code))
        record->sound->setVolume(volume);
}

void CSoundEngine::SetAmbientVolume(f32 volume)
{
    for (const TSoundLocator& locator : CopyPlayingLocators())
    {
        const std::shared_ptr<CSoundEventInfo> definition = FindDefinition(locator.group, locator.code);
        if (definition && definition->GetSoundType() == SoundType::AMBIENT)
            SetPlayingSoundVolume(locator.group, locator.code, volume);
    }
}

void CSoundEngine::SetMusicVolume(f32 volume)
{
    if (m_SoundEnabled && m_Music != nullptr)
        m_Music->setVolume(volume);
}

void CSoundEngine::OnSoundStopped(SoundKit::ISound* sound, SoundKit::EStopEventCause cause,
                                  std::unique_ptr<TSoundLocator> locator)
{
    if (m_SoundEnabled)
    {
        // Compared by pointer, so the late report of a replaced track does not clear the new one.
        if (sound == m_Music)
            m_Music = nullptr;
        if (locator)
            ForgetPlayingSound(*locator, sound, cause);
    }
    // The receiver's reference and the locator go whatever the state of the manager.
    if (sound != nullptr)
        sound->drop();
}

void CSoundEngine::ForgetPlayingSound(const TSoundLocator& locator, SoundKit::ISound* sound,
                                      SoundKit::EStopEventCause cause)
{
    const auto sounds = m_PlayingSounds.find(locator.group);
    if (sounds == m_PlayingSounds.end())
        return;
    const auto record = sounds->second.find(locator.code);
    // A late report of an older sound under the same locator leaves the newer sound's record alone.
    if (record == sounds->second.end() || record->second.sound != sound)
        return;
    // Only a sound that played to its end comes back after its pause: a stopped one stays stopped.
    const auto scene = FindSchedulingScene();
    // The pause is read before the record is erased. Without a scheduling scene the sound does not
    // repeat.
    if (record->second.pause != 0 && scene && cause == SoundKit::EStopEventCause::FINISHED_PLAYING)
        scene->scheduler->Schedule(DelayOf(record->second.pause), [this, again = locator] { ReplaySoundEvent(again); });
    sounds->second.erase(record);
    if (sounds->second.empty())
        m_PlayingSounds.erase(sounds);
}

void CSoundEngine::SoundEvent(const std::string& code)
{
    if (!m_SoundEnabled)
        return;
    LogLine("SOUND_EVENT: '" + code + "'");
    std::optional<TSoundGuid> group;
    for (const auto role : {ISoundEngineHost::ESceneRole::HEAD_UP, ISoundEngineHost::ESceneRole::POCKET,
                            ISoundEngineHost::ESceneRole::LOCATION})
    {
        const auto scene = m_Host.FindSoundScene(role);
        // The first role whose group knows the code wins: a code in both the head-up and the
        // location group plays from the head-up one.
        if (scene && m_Definitions.Contains(scene->group, code))
        {
            group = scene->group;
            break;
        }
    }
    if (!group)
    {
        LogErrorLine("SOUND_EVENT: Fail - can't find " + code);
        return;
    }
    // The head-up scene supplies a group but not the scheduler; with neither a pocket nor a
    // location scene nothing is played. The definition's own delay comes on top, so 0.5 s starts
    // the sound after 600 ms.
    if (const auto scene = FindSchedulingScene())
        scene->scheduler->Schedule(SOUND_EVENT_DELAY_MS,
                                   [this, found = *group, code] { PlaySoundEventLater(found, code); });
}

void CSoundEngine::StopSound(const std::string& code)
{
    if (!m_SoundEnabled)
        return;
    LogLine("<<<STOP>>> SOUND_EVENT: '" + code + "'");
    // The location scene's group first, even for a sound started in a pocket; the head-up scene's never.
    auto scene = m_Host.FindSoundScene(ISoundEngineHost::ESceneRole::LOCATION);
    if (!scene)
        scene = m_Host.FindSoundScene(ISoundEngineHost::ESceneRole::POCKET);
    // Stops a sound that is already recorded; a start still waiting in a scheduler is not
    // withdrawn.
    if (scene)
        StopPlayingSound(scene->group, code);
}
} // namespace Zell
