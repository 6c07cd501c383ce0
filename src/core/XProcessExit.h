#pragma once

#include <exception>

namespace Zell
{
// Ends the run with an exit code; the entry function catches it after an orderly shutdown.
class XProcessExit : public std::exception
{
  public:
    explicit XProcessExit(int exitCode) : m_ExitCode(exitCode) {}
    int GetExitCode() const { return m_ExitCode; }
    const char* what() const noexcept override { return "Zell::XProcessExit"; }

  private:
    int m_ExitCode;
};
} // namespace Zell
