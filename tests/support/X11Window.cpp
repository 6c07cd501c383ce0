/*
 * Drives another program's window over an X connection of its own. The constructor polls the
 * window tree for a title and stores the window's id, which the other methods use; without a
 * display or a match the id stays 0 and they do nothing or give an empty answer. Focus swaps
 * Xlib's error handler, which is shared by the whole process, while it tries. ReadScreenPixel
 * stands apart and opens a connection for each call.
 */
#include "X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

namespace ZellTest
{
namespace
{
// Depth-first from the given window, itself included, for an exact title; the first match wins and
// 0 means none. It goes below the root's direct children because a window manager may have put the
// window inside a frame.
Window FindByTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr)
    {
        const bool match = title == name;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0)
    {
        for (unsigned int i = 0; i < count && found == 0; ++i)
            found = FindByTitle(display, children[i], title);
        if (children != nullptr)
            XFree(children);
    }
    return found;
}
} // namespace

X11Window::X11Window(const std::string& title, int timeoutMs)
{
    Display* display = XOpenDisplay(nullptr);
    m_Display = display;
    if (display == nullptr)
        return;
    // Only the sleeps are counted, not the searches, so the real wait runs a little longer. A
    // timeout of 0 still searches once; 20000 allows up to 401 searches.
    for (int waited = 0; waited <= timeoutMs && m_Window == 0; waited += 50)
    {
        m_Window = FindByTitle(display, DefaultRootWindow(display), title);
        if (m_Window == 0)
            usleep(50000);
    }
}

X11Window::~X11Window()
{
    if (m_Display != nullptr)
        XCloseDisplay(static_cast<Display*>(m_Display));
}

std::string X11Window::Title() const
{
    auto* display = static_cast<Display*>(m_Display);
    char* name = nullptr;
    std::string title;
    if (display != nullptr && m_Window != 0 && XFetchName(display, m_Window, &name) != 0 && name != nullptr)
    {
        title = name;
        XFree(name);
    }
    return title;
}

bool X11Window::IsMapped() const
{
    auto* display = static_cast<Display*>(m_Display);
    XWindowAttributes attributes{};
    // IsViewable asks for more than the window's own mapping: its ancestors must be mapped as
    // well.
    return display != nullptr && m_Window != 0 && XGetWindowAttributes(display, m_Window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

std::pair<int, int> X11Window::Origin() const
{
    auto* display = static_cast<Display*>(m_Display);
    int x = 0;
    int y = 0;
    Window child = 0;
    if (display != nullptr && m_Window != 0 &&
        XTranslateCoordinates(display, m_Window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
        x = y = 0;
    return {x, y};
}

namespace
{
// An X error handler gets no argument of the caller's, so the result has to travel through a
// global.
bool g_XRequestFailed = false;

int RecordXError(Display*, XErrorEvent*)
{
    // Returning lets the program go on, where Xlib's default handler would exit; Xlib ignores the
    // value returned.
    g_XRequestFailed = true;
    return 0;
}
} // namespace

// A window found by its title may not be mapped yet, and focusing an unmapped window is an X error,
// which would end the test: the focus is given once the window shows, and tried again on an error.
void X11Window::Focus()
{
    auto* display = static_cast<Display*>(m_Display);
    if (display == nullptr || m_Window == 0)
        return;
    // Up to 250 rounds of 20 ms; if the window still does not show, the attempts below are made
    // anyway.
    for (int waited = 0; waited < 5000 && !IsMapped(); waited += 20)
        usleep(20000);
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        g_XRequestFailed = false;
        XErrorHandler previous = XSetErrorHandler(&RecordXError);
        XSetInputFocus(display, m_Window, RevertToParent, CurrentTime);
        // Requests are buffered and their errors come back later. The sync brings an error in
        // while RecordXError is still installed; without it the flag would be read too early and
        // the error would reach the previous handler.
        XSync(display, False);
        XSetErrorHandler(previous);
        if (!g_XRequestFailed)
            return;
        usleep(20000);
    }
}

void X11Window::RequestClose()
{
    auto* display = static_cast<Display*>(m_Display);
    if (display == nullptr || m_Window == 0)
        return;
    XEvent event{};
    // Closing is a request in the form window managers use: a WM_PROTOCOLS message with the
    // protocol atom first and the time second. The program decides itself how to end, so its
    // normal shutdown runs.
    event.xclient.type = ClientMessage;
    event.xclient.window = m_Window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, m_Window, False, NoEventMask, &event);
    XSync(display, False);
}

long ReadScreenPixel(int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return -1;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    long colour = -1;
    if (image != nullptr)
    {
        // The screen is 24-bit TrueColor: its masks already place red, green and blue as 0xRRGGBB.
        colour = static_cast<long>(XGetPixel(image, 0, 0) & (image->red_mask | image->green_mask | image->blue_mask));
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return colour;
}
} // namespace ZellTest
