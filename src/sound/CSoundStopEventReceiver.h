#pragma once

#include "platform/soundkit/ISoundStopEventReceiver.h"

namespace Zell
{
class CSoundEngine;

// Passes the kit's stop reports of the sounds the manager plays on to the manager.
class CSoundStopEventReceiver : public SoundKit::ISoundStopEventReceiver
{
  public:
    explicit CSoundStopEventReceiver(CSoundEngine& engine) : m_Engine(engine) {}

    // The user data is the sound's heap locator, which the manager deletes.
    void OnSoundStopped(SoundKit::ISound* sound, SoundKit::EStopEventCause cause, void* userData) override;

  private:
    CSoundEngine& m_Engine;
};
} // namespace Zell
