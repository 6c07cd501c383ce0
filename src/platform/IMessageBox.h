#pragma once

#include <string>

namespace Zell::Platform
{
// A message the player must see, with an OK button.
class IMessageBox
{
public:
    virtual ~IMessageBox() = default;
    virtual void Show(const std::string& text, const std::string& caption) = 0;
};
} // namespace Zell::Platform
