#include "game/CGameSceneDorv2.h"

CGameSceneDorv2::CGameSceneDorv2(const std::string& name) : Zell::CGameScene(name, Zell::EApplicationSceneLayer::SCENE)
{
}

void CGameSceneDorv2::OnSceneLoadHook()
{
    // The head-up scene's "ho_paper1" gets alpha 1.0 in a hidden-object scene and 0.0 in any but a
    // pocket scene here, with the head-up scene.
}
