#pragma once

#include "core/TIrrPtr.h"
#include "platform/soundkit/CSoundBase.h"
#include "platform/soundkit/CSoundSource.h"
#include "platform/soundkit/IFileFactory.h"
#include "platform/soundkit/ISoundEngine.h"
#include "platform/soundkit/TRefCounted.h"

#include <map>
#include <string>
#include <vector>

namespace Zell::SoundKit
{
// What every driver's engine shares: the file factories, the sources, the playing sounds and the
// stop reports. A driver makes its sounds and moves them on.
class CSoundEngineBase : public TRefCounted<ISoundEngine>
{
  public:
    explicit CSoundEngineBase(std::string driverName) : m_DriverName(std::move(driverName)) {}

    const char* getDriverName() const override { return m_DriverName.c_str(); }
    void addFileFactory(IFileFactory* factory) override;
    ISoundSource* addSoundSourceFromFile(const char* fileName, EStreamMode mode, bool preload) override;
    ISound* play2D(const char* fileName, bool looped, bool startPaused, bool track) override;
    void removeAllSoundSources() override;
    void stopAllSounds() override;
    void update() override;

    // Takes the sound out of the playing sounds and reports its stop.
    void FinishSound(CSoundBase& sound, EStopEventCause cause);
    std::size_t GetPlayingSoundCount() const { return m_Sounds.size(); }

  protected:
    // The driver's sound for the file's bytes, or for none when no factory opened the file; null when
    // it cannot be played.
    virtual TIrrPtr<CSoundBase> CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped) = 0;
    // Moves every playing sound on; sounds that reached their end mark themselves.
    virtual void UpdateSounds() {}
    // Makes the driver's output current before sounds give back what they hold.
    virtual void PrepareOutput() {}
    // Stops every sound before the engine goes.
    void OnLastReference() override;

    const std::vector<TIrrPtr<CSoundBase>>& GetSounds() const { return m_Sounds; }

  private:
    // The whole file through the factories, the last added first; false when none has it.
    bool ReadWholeFile(const std::string& fileName, std::vector<u8>& data);
    void FinishAll(EStopEventCause cause);

    std::string m_DriverName;
    std::vector<TIrrPtr<IFileFactory>> m_Factories;
    std::map<std::string, TIrrPtr<CSoundSource>> m_Sources;
    std::vector<TIrrPtr<CSoundBase>> m_Sounds;
    bool m_Closing = false;
};
} // namespace Zell::SoundKit
