#pragma once

#include <stdexcept>
#include <string>

namespace Zell
{
// A data error found while reading or writing a record; loaders log its message and keep what they read.
class XXmlError : public std::runtime_error
{
  public:
    explicit XXmlError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Zell
