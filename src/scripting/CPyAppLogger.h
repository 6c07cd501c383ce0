#pragma once

#include <string>

namespace Zell::Scripting
{
// Stands in for the interpreter's output streams: collects written text and logs each
// completed piece as one line of the application log.
class CPyAppLogger
{
  public:
    void write(const std::string& text);
    // Python asks for it at shutdown; lines are logged as they complete, so nothing is pending.
    void flush() {}

  private:
    std::string m_Buffer;
};
} // namespace Zell::Scripting
