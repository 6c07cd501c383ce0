#pragma once

#include <stdexcept>
#include <string>

namespace Zell
{
// The archive file cannot be read as an archive.
class XResourceError : public std::runtime_error
{
  public:
    explicit XResourceError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Zell
