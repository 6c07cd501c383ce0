#pragma once

#include <stdexcept>
#include <string>

namespace Zell
{
// Raised by the font parser for a font that cannot be used.
class XFontLoadingError : public std::runtime_error
{
  public:
    explicit XFontLoadingError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Zell
