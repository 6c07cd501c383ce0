#pragma once

#include "platform/soundkit/ISound.h"
#include "platform/soundkit/SoundKitTypes.h"
#include "platform/soundkit/TRefCounted.h"

namespace Zell::SoundKit
{
class CSoundEngineBase;

// What every driver's sound keeps: its settings, its stop receiver and its place in the engine.
class CSoundBase : public TRefCounted<ISound>
{
  public:
    explicit CSoundBase(bool looped) : m_Looped(looped) {}

    void setIsPaused(bool paused) override;
    bool getIsPaused() const override { return m_Paused; }
    void stop() override;
    bool isFinished() const override { return m_Finished; }
    bool isLooped() const override { return m_Looped; }
    void setVolume(f32 volume) override;
    f32 getVolume() const override { return m_Volume; }
    void setPan(f32 pan) override;
    f32 getPan() const override { return m_Pan; }
    void setSoundStopEventReceiver(ISoundStopEventReceiver* receiver, void* userData) override;

    // The engine's side.
    void AttachTo(CSoundEngineBase* engine) { m_Engine = engine; }
    // True once the sound reached its end and waits for the engine to report it.
    bool HasEnded() const { return m_Ended; }
    // Frees the output and tells the receiver, once.
    void Finish(EStopEventCause cause);

  protected:
    void MarkEnded() { m_Ended = true; }
    // Driver hooks, run after the setting changed.
    virtual void ApplyPaused() {}
    virtual void ApplyVolume() {}
    virtual void ApplyPan() {}
    // Gives back what the driver holds for the playback.
    virtual void ReleaseOutput() {}

  private:
    CSoundEngineBase* m_Engine = nullptr;
    bool m_Looped;
    bool m_Paused = true;
    bool m_Ended = false;
    bool m_Finished = false;
    f32 m_Volume = 1.0f;
    f32 m_Pan = 0.0f;
    ISoundStopEventReceiver* m_Receiver = nullptr;
    void* m_UserData = nullptr;
};
} // namespace Zell::SoundKit
