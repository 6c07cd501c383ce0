#pragma once

#include "platform/IMessageBox.h"

#include <cstdio>

namespace Zell::Platform
{
// Writes every message to standard error; while a device with a window is attached it also
// shows the message as a modal box in the game window until the player closes it.
class CGameWindowMessageBox : public IMessageBox
{
  public:
    explicit CGameWindowMessageBox(std::FILE* errors = stderr) : m_Errors(errors) {}

    void Show(const std::string& text, const std::string& caption) override;
    void AttachDevice(irr::IrrlichtDevice* device) override { m_Device = device; }

  private:
    void RunModal(const std::string& text, const std::string& caption);

    std::FILE* m_Errors;
    irr::IrrlichtDevice* m_Device = nullptr;
};
} // namespace Zell::Platform
