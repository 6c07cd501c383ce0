#pragma once

#include <stdexcept>

namespace Zell
{
// A video whose stream headers are damaged or cut short: it cannot be played.
class XVideoError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};
} // namespace Zell
