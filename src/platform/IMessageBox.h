#pragma once

#include <string>

namespace irr
{
class IrrlichtDevice;
}

namespace Zell::Platform
{
// A message the player must see, with an OK button.
class IMessageBox
{
  public:
    virtual ~IMessageBox() = default;
    // Returns once the player has closed the message.
    virtual void Show(const std::string& text, const std::string& caption) = 0;
    // The device whose window shows the messages from now on; null while there is none.
    virtual void AttachDevice(irr::IrrlichtDevice* device) = 0;
};
} // namespace Zell::Platform
