#include "app/CApplicationSoundHost.h"

#include "app/CApplication.h"

namespace Zell::Internal
{
f32 CApplicationSoundHost::GetConfiguredVolume(SoundType type) const
{
    const CAppConfig& config = m_Application.GetConfig();
    switch (type)
    {
    case SoundType::EFFECT:
        return config.fx_vol;
    case SoundType::AMBIENT:
        return config.env_vol;
    case SoundType::MUSIC:
        return config.music_vol;
    }
    return 1.0f;
}

u32 CApplicationSoundHost::GetGameTime() const
{
    return m_Application.GetGameTime();
}

bool CApplicationSoundHost::IsQuitting() const
{
    return m_Application.IsQuitting();
}

bool CApplicationSoundHost::IsWindowFocused() const
{
    return m_Application.IsWindowFocused();
}

std::optional<ISoundEngineHost::TSoundScene> CApplicationSoundHost::FindSoundScene(ESceneRole role)
{
    switch (role)
    {
    case ESceneRole::HEAD_UP:
        // No layer holds a head-up scene until the head-up scene class exists.
        return std::nullopt;
    case ESceneRole::POCKET:
        // No layer holds a pocket scene until the pocket scene class exists.
        return std::nullopt;
    case ESceneRole::LOCATION:
        // The location scene on the SCENE layer, with its identifier and scheduler, comes with its class.
        return std::nullopt;
    }
    return std::nullopt;
}

std::string CApplicationSoundHost::GetDocumentsFolder()
{
    return m_Application.GetMyDocumentsPath();
}
} // namespace Zell::Internal
