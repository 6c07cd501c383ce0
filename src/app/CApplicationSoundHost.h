#pragma once

#include "sound/ISoundEngineHost.h"

namespace Zell
{
class CApplication;

namespace Internal
{
// The application as the sound manager sees it: its settings, clocks, window and scenes.
class CApplicationSoundHost : public ISoundEngineHost
{
  public:
    explicit CApplicationSoundHost(CApplication& application) : m_Application(application) {}

    f32 GetConfiguredVolume(SoundType type) const override;
    u32 GetGameTime() const override;
    bool IsQuitting() const override;
    bool IsWindowFocused() const override;
    std::optional<TSoundScene> FindSoundScene(ESceneRole role) override;
    std::string GetDocumentsFolder() override;

  private:
    CApplication& m_Application;
};
} // namespace Internal
} // namespace Zell
