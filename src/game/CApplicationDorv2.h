#pragma once

#include "app/CApplication.h"

// The game's application.
class CApplicationDorv2 : public Zell::CApplication
{
  public:
    using Zell::CApplication::CApplication;
    ~CApplicationDorv2() override;

    // The game's own location and pocket scene classes replace the engine's on those layers,
    // once the scenes exist; every layer uses the engine's factory until then.
};
