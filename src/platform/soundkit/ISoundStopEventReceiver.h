#pragma once

#include "platform/soundkit/SoundKitTypes.h"

namespace Zell::SoundKit
{
class ISound;

// Told once when a sound it was registered on stops, on the thread that called the kit.
class ISoundStopEventReceiver
{
  public:
    virtual ~ISoundStopEventReceiver() = default;
    virtual void OnSoundStopped(ISound* sound, EStopEventCause cause, void* userData) = 0;
};
} // namespace Zell::SoundKit
