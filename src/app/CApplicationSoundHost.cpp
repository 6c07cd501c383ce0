#include "app/CApplicationSoundHost.h"

#include "app/CApplication.h"
#include "scenes/CGameScene.h"

namespace Zell::Internal
{
namespace
{
std::optional<ISoundEngineHost::TSoundScene> SoundSceneOf(CBaseScene* scene)
{
    if (scene == nullptr)
        return std::nullopt;
    return ISoundEngineHost::TSoundScene{RetagGuid<GUID_SOUND>(scene->GetSceneGuid()), &scene->GetScheduler()};
}
} // namespace

f32 CApplicationSoundHost::GetConfiguredVolume(SoundType type) const
{
    switch (type)
    {
    case SoundType::EFFECT:
        return m_Application.GetEffectsVolume();
    case SoundType::AMBIENT:
        return m_Application.GetEnvironmentVolume();
    case SoundType::MUSIC:
        return m_Application.GetMusicVolume();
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
        // The UI layer's scene when it is the head-up scene comes here, with the head-up scene class.
        return std::nullopt;
    case ESceneRole::POCKET:
        // The POCKET layer's scene when it is a pocket scene comes here, with the pocket scene class.
        return std::nullopt;
    case ESceneRole::LOCATION:
        return SoundSceneOf(dynamic_cast<CGameScene*>(m_Application.GetLayerScene(EApplicationSceneLayer::SCENE)));
    }
    return std::nullopt;
}

std::string CApplicationSoundHost::GetDocumentsFolder()
{
    return m_Application.GetMyDocumentsPath();
}
} // namespace Zell::Internal
