#pragma once

#include "platform/IMessageBox.h"

namespace Zell::Platform
{
// Writes the message to standard error.
class CStderrMessageBox : public IMessageBox
{
public:
    void Show(const std::string& text, const std::string& caption) override;
};
} // namespace Zell::Platform
