#pragma once

#include "core/Types.h"
#include "platform/soundkit/IRefCounted.h"

namespace Zell::SoundKit
{
class ISoundStopEventReceiver;

// One playback of a sound source.
class ISound : public IRefCounted
{
  public:
    // A sound started paused is silent until unpaused; volume and pan set before apply from its first sample.
    virtual void setIsPaused(bool paused) = 0;
    virtual bool getIsPaused() const = 0;
    // Ends the playback; does nothing once it has ended.
    virtual void stop() = 0;
    virtual bool isFinished() const = 0;
    virtual bool isLooped() const = 0;
    // 0 (silent) to 1 (full); clamped.
    virtual void setVolume(f32 volume) = 0;
    virtual f32 getVolume() const = 0;
    // -1 (left) to 1 (right), 0 the centre; clamped.
    virtual void setPan(f32 pan) = 0;
    virtual f32 getPan() const = 0;
    // Milliseconds from the start of the sound.
    virtual u32 getPlayPosition() const = 0;
    // Milliseconds; 0 when unknown.
    virtual u32 getPlayLength() const = 0;
    // The receiver is told once, with the user data, when the sound stops.
    virtual void setSoundStopEventReceiver(ISoundStopEventReceiver* receiver, void* userData) = 0;
};
} // namespace Zell::SoundKit
