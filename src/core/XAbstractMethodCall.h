#pragma once

#include <exception>

namespace Zell
{
// Thrown by every virtual or script-bound operation that a class does not implement.
class XAbstractMethodCall : public std::exception
{
  public:
    const char* what() const noexcept override { return "Zell::XAbstractMethodCall"; }
};

[[noreturn]] inline void ThrowAbstractMethodCall()
{
    throw XAbstractMethodCall();
}
} // namespace Zell
