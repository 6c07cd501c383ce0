#pragma once

#include <string>
#include <sys/types.h>

namespace ZellTest
{
enum class XvfbReset
{
    NEVER,
    // As a plain Xvfb does: the server resets whenever its last client leaves.
    WHEN_LAST_CLIENT_LEAVES,
};

// An Xvfb server of its own (1280 x 1024 x 24) for the life of the object; DISPLAY points at it.
class XvfbServer
{
  public:
    explicit XvfbServer(XvfbReset reset = XvfbReset::NEVER);
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    bool IsRunning() const { return m_Pid > 0 && !m_Display.empty(); }
    const std::string& Display() const { return m_Display; }

  private:
    pid_t m_Pid = -1;
    std::string m_Display;
    bool m_HadDisplay = false;
    std::string m_OldDisplay;
};
} // namespace ZellTest
