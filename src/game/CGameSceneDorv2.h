#pragma once

#include "scenes/CGameScene.h"

// The game's location scene on the SCENE layer.
class CGameSceneDorv2 : public Zell::CGameScene
{
  public:
    explicit CGameSceneDorv2(const std::string& name);

    // Shows or hides the paper of the head-up hidden-object list by the scene type.
    void OnSceneLoadHook() override;
};
