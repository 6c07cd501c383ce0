#include "game/CApplicationDorv2.h"

#include "game/CGameSceneDorv2.h"

CApplicationDorv2::~CApplicationDorv2() = default;

std::unique_ptr<Zell::IScene> CApplicationDorv2::CreateScene(const std::string& name,
                                                             Zell::EApplicationSceneLayer layer)
{
    if (layer == Zell::EApplicationSceneLayer::SCENE)
        return std::make_unique<CGameSceneDorv2>(name);
    // The POCKET layer gets the game's own pocket scene class here, with the pocket scenes.
    return Zell::CApplication::CreateScene(name, layer);
}
