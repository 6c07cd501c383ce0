#pragma once

#include "platform/soundkit/CSoundEngineBase.h"
#include "platform/soundkit/ISoundDeviceList.h"

#include <AL/alc.h>
#include <functional>

namespace Zell::SoundKit
{
// The audio output through OpenAL: every sound streams from its decoder into a few queued buffers.
class COpenALSoundEngine : public CSoundEngineBase
{
  public:
    // Null when the device does not open.
    static COpenALSoundEngine* Create(const char* deviceId, u32 options, std::function<bool()> isWindowFocused);
    static ISoundDeviceList* CreateDeviceList();
    ~COpenALSoundEngine() override;

  protected:
    TIrrPtr<CSoundBase> CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped) override;
    void UpdateSounds() override;
    void PrepareOutput() override;

  private:
    COpenALSoundEngine(ALCdevice* device, ALCcontext* context, const std::string& deviceName, u32 options,
                       std::function<bool()> isWindowFocused);
    void UpdateFocusMute();

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    u32 m_Options;
    std::function<bool()> m_IsWindowFocused;
    bool m_Muted = false;
};
} // namespace Zell::SoundKit
