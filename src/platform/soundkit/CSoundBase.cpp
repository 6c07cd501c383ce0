/*
 * Keeps a sound's settings and passes each change to the driver's hooks until the sound has
 * finished. A stop goes through the engine, which drops the sound from its list and then calls
 * Finish here.
 */
#include "platform/soundkit/CSoundBase.h"

#include "platform/soundkit/CSoundEngineBase.h"
#include "platform/soundkit/ISoundStopEventReceiver.h"

#include <algorithm>
#include <utility>

namespace Zell::SoundKit
{
void CSoundBase::setIsPaused(bool paused)
{
    if (m_Finished || paused == m_Paused)
        return;
    m_Paused = paused;
    ApplyPaused();
}

void CSoundBase::stop()
{
    if (!m_Finished && m_Engine != nullptr)
        m_Engine->FinishSound(*this, EStopEventCause::STOPPED_BY_USER);
}

void CSoundBase::setVolume(f32 volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_Finished)
        ApplyVolume();
}

void CSoundBase::setPan(f32 pan)
{
    m_Pan = std::clamp(pan, -1.0f, 1.0f);
    if (!m_Finished)
        ApplyPan();
}

void CSoundBase::setSoundStopEventReceiver(ISoundStopEventReceiver* receiver, void* userData)
{
    m_Receiver = receiver;
    m_UserData = userData;
}

void CSoundBase::Finish(EStopEventCause cause)
{
    if (m_Finished)
        return;
    // The state is settled before the receiver runs, so a stop or pause made from inside the
    // callback does nothing, and the exchange leaves no receiver to be told twice.
    m_Finished = true;
    m_Engine = nullptr;
    ReleaseOutput();
    if (ISoundStopEventReceiver* receiver = std::exchange(m_Receiver, nullptr))
        receiver->OnSoundStopped(this, cause, m_UserData);
}
} // namespace Zell::SoundKit
