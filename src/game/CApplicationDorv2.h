#pragma once

#include "app/CApplication.h"

// The game's application.
class CApplicationDorv2 : public Zell::CApplication
{
  public:
    using Zell::CApplication::CApplication;
    ~CApplicationDorv2() override;

    // The game's own location scene class on the SCENE layer; every other layer is the engine's.
    std::unique_ptr<Zell::IScene> CreateScene(const std::string& name, Zell::EApplicationSceneLayer layer) override;
};
