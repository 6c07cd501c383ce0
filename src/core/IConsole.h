#pragma once

#include "core/Types.h"

#include <string>

namespace Zell::Platform
{
// The log console. Colours are console text attributes: bits 1 blue, 2 green, 4 red,
// 8 bright, and the same four bits shifted by 4 for the background.
class IConsole
{
  public:
    virtual ~IConsole() = default;
    virtual bool Open() = 0;
    virtual void SetTextAttribute(u16 attribute) = 0;
    virtual void Write(const std::string& text) = 0;
    virtual void EndLine() = 0;
};
} // namespace Zell::Platform
