#pragma once

#include <string>
#include <utility>

namespace ZellTest
{
// Finds a top-level window by its title on $DISPLAY and talks to it as a window manager would.
class X11Window
{
  public:
    // Waits up to timeoutMs for a window with that title.
    X11Window(const std::string& title, int timeoutMs);
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;
    ~X11Window();

    bool Found() const { return m_Window != 0; }
    std::string Title() const;
    void Focus();
    // Sends WM_DELETE_WINDOW, as the window's close button does.
    void RequestClose();
    bool IsMapped() const;
    // Where the window's top-left pixel lies on the screen; (0, 0) when it cannot be told.
    std::pair<int, int> Origin() const;

  private:
    void* m_Display = nullptr;
    unsigned long m_Window = 0;
};

// The colour of a pixel of the screen of $DISPLAY as 0xRRGGBB, or -1 when it cannot be read.
long ReadScreenPixel(int x, int y);
} // namespace ZellTest
