#pragma once

#include "core/IConsole.h"

#include <cstdio>

namespace Zell::Platform
{
// Standard output with ANSI colours.
class CTerminalConsole : public IConsole
{
  public:
    explicit CTerminalConsole(std::FILE* out = stdout) : m_Out(out) {}
    ~CTerminalConsole() override;

    bool Open() override;
    void SetTextAttribute(u16 attribute) override;
    void Write(const std::string& text) override;
    void EndLine() override;

    // The ANSI escape sequence for a console text attribute.
    static std::string EscapeFor(u16 attribute);

  private:
    std::FILE* m_Out;
    bool m_Open = false;
};
} // namespace Zell::Platform
