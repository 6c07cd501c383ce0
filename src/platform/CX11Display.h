#pragma once

#include "platform/IDisplay.h"

namespace Zell::Platform
{
class CX11Display : public IDisplay
{
  public:
    TSize2u GetDesktopSize() override;
    TWindowState GetWindowState(irr::IrrlichtDevice& device) override;
    void EnableVsync(irr::IrrlichtDevice& device) override;
    void KeepDisplayAwake(irr::IrrlichtDevice& device) override;
};
} // namespace Zell::Platform
