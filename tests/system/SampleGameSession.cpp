/*
 * Runs the program on a private display and lets a test watch and play it. Construction goes in
 * stages, from display to configuration to process to window, and a stage that fails returns early
 * with m_Ready still false, so IsReady must be checked first. Captures and pointer moves add the
 * window origin, which is read once, so they hold only while the window stays where it was found.
 * Log waits poll the log file, and input goes out through short xdotool runs.
 */
#include "SampleGameSession.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

namespace ZellTest
{
namespace
{
constexpr const char* WINDOW_TITLE = "Aftermoor: Quellmark";
} // namespace

SampleGameSession::SampleGameSession(const std::string& gameFolder, const std::vector<std::string>& environment)
{
    if (!m_Xvfb.IsRunning())
        return;
    // Written before the start, so that the program finds it when it reads its configuration.
    WriteConfig("fullscreen=\"False\"");
    std::vector<std::string> variables{"XDG_DATA_HOME=" + home.Path()};
    variables.insert(variables.end(), environment.begin(), environment.end());
    m_Game = std::make_unique<ChildProcess>(std::vector<std::string>{ZELL_AFTERMOOR_EXE}, gameFolder, variables);
    if (!m_Game->Started())
        return;
    m_Window = std::make_unique<X11Window>(WINDOW_TITLE, 20000);
    if (!m_Window->Found())
        return;
    // Without a window manager the window is neither active nor focused until it is given the focus.
    m_Window->Focus();
    std::tie(m_OriginX, m_OriginY) = m_Window->Origin();
    m_Ready = true;
}

SampleGameSession::~SampleGameSession()
{
    // Reached with a running program when, say, an assertion ended the test early. The members
    // still exist here, so the window can be asked to close before the display goes.
    if (m_Game && m_Game->IsRunning())
        Close();
}

std::string SampleGameSession::Log() const
{
    return PageText(AppLog());
}

bool SampleGameSession::WaitForLog(const std::string& text, int timeoutMs) const
{
    return WaitForLogCount(text, 1, timeoutMs);
}

bool SampleGameSession::WaitForLogCount(const std::string& text, std::size_t count, int timeoutMs) const
{
    // Counts only the time slept, so the real wait is somewhat longer. With 20000 ms it looks 401
    // times, and a time-out of 0 still looks once.
    for (int waited = 0; waited <= timeoutMs; waited += 50)
    {
        if (CountOccurrences(Log(), text) >= count)
            return true;
        usleep(50000);
    }
    return false;
}

ScreenImage SampleGameSession::Capture(int x, int y, int width, int height) const
{
    return ScreenImage::Capture(m_OriginX + x, m_OriginY + y, width, height);
}

std::uint32_t SampleGameSession::Pixel(int x, int y) const
{
    return Capture(x, y, 1, 1).Pixel(0, 0);
}

bool SampleGameSession::RunXdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess xdotool(argv, m_Scratch.Path());
    return xdotool.Wait(20000) == 0;
}

bool SampleGameSession::MoveTo(int x, int y) const
{
    const int screenX = m_OriginX + x;
    const int screenY = m_OriginY + y;
    // For a target of 1010 the pointer goes to 1011 and then 1010, so even a pointer already there
    // makes a real move.
    return RunXdotool({"mousemove", "--sync", std::to_string(screenX + 1), std::to_string(screenY)}) &&
           RunXdotool({"mousemove", "--sync", std::to_string(screenX), std::to_string(screenY)});
}

bool SampleGameSession::ClickAt(int x, int y) const
{
    if (!MoveTo(x, y))
        return false;
    // The move reaches the program before the press does.
    usleep(100000);
    return RunXdotool({"click", "1"});
}

int SampleGameSession::Close()
{
    if (!m_Game)
        return -1;
    // Without a window nothing is requested, and the call just waits for the program to end by
    // itself.
    if (m_Window)
        m_Window->RequestClose();
    return m_Game->Wait(20000);
}

::testing::AssertionResult ColourAt(const SampleGameSession& game, int x, int y, std::uint32_t expected, int tolerance)
{
    // Read once, so that the message reports the very colour that was compared.
    const std::uint32_t colour = game.Pixel(x, y);
    if (ColourNear(colour, expected, tolerance))
        return ::testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof text, "at %d,%d: #%06x, expected #%06x within %d", x, y, colour, expected, tolerance);
    return ::testing::AssertionFailure() << text;
}
} // namespace ZellTest
