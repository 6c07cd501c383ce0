#pragma once

#include "ChildProcess.h"
#include "ScreenImage.h"
#include "UserHome.h"
#include "X11Window.h"
#include "XvfbServer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// The real program on a game folder (the sample game by default) in a window of the design size
// on an Xvfb server of its own, played through xdotool as a player would. Positions are design
// coordinates, which the unscaled window shows one to one.
class SampleGameSession : protected UserHome
{
  public:
    // The environment holds more variables for the program, as NAME=VALUE.
    explicit SampleGameSession(const std::string& gameFolder = ZELL_SAMPLE_DIR,
                               const std::vector<std::string>& environment = {});
    SampleGameSession(const SampleGameSession&) = delete;
    SampleGameSession& operator=(const SampleGameSession&) = delete;
    ~SampleGameSession();

    // The window was found and focused.
    bool IsReady() const { return m_Ready; }
    // The application log as its page shows it: without markup, entities decoded.
    std::string Log() const;
    // The log file as written, markup and all.
    std::string RawLog() const { return AppLog(); }
    // Waits until the log holds the text; false after the time-out.
    bool WaitForLog(const std::string& text, int timeoutMs = 20000) const;
    // Waits until the log holds the text for the given number of times.
    bool WaitForLogCount(const std::string& text, std::size_t count, int timeoutMs = 20000) const;

    ScreenImage Capture(int x, int y, int width, int height) const;
    std::uint32_t Pixel(int x, int y) const;
    // Moves the pointer there, passing a neighbouring pixel first so that the window sees a move.
    bool MoveTo(int x, int y) const;
    // Moves there, then presses and releases the left button.
    bool ClickAt(int x, int y) const;
    // Asks the window to close and gives the exit code (-1 when the program did not end in time).
    int Close();
    // The exit code of a program that ends by itself (-1 when it did not end in time).
    int WaitForExit(int timeoutMs) { return m_Game ? m_Game->Wait(timeoutMs) : -1; }
    bool IsRunning() { return m_Game && m_Game->IsRunning(); }

  private:
    bool RunXdotool(const std::vector<std::string>& arguments) const;

    XvfbServer m_Xvfb;
    TempDir m_Scratch;
    std::unique_ptr<ChildProcess> m_Game;
    std::unique_ptr<X11Window> m_Window;
    int m_OriginX = 0;
    int m_OriginY = 0;
    bool m_Ready = false;
};

// The colour is near the expected one, within the tolerance on every channel; the message says
// what was seen.
::testing::AssertionResult ColourAt(const SampleGameSession& game, int x, int y, std::uint32_t expected, int tolerance);
} // namespace ZellTest
