/*
 * Copies a rectangle of the X root window into memory and lets tests check its colours or save it.
 * Capture opens its own connection and closes it again, so the result holds no X resources and
 * stays valid when the server ends. If the connection or the read fails, the image keeps its zero
 * size, and Pixel then gives 0 everywhere.
 */
#include "ScreenImage.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ZellTest
{
namespace
{
// A new connection can be refused for a moment while the server is busy.
Display* OpenDisplay()
{
    // Twenty tries 50 ms apart give up after about one second.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        if (Display* display = XOpenDisplay(nullptr))
            return display;
        usleep(50000);
    }
    return nullptr;
}
} // namespace

ScreenImage ScreenImage::Capture(int x, int y, int width, int height)
{
    ScreenImage result;
    Display* display = OpenDisplay();
    if (display == nullptr)
        return result;
    // The rectangle must lie within the root window; otherwise the server answers with a BadMatch
    // error, and Xlib's default handler for it ends the process.
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image != nullptr)
    {
        // The screen is 24-bit TrueColor: its masks already place red, green and blue as 0xRRGGBB.
        const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
        result.m_Width = width;
        result.m_Height = height;
        // Rows lie one after another from the top: with a width of 640, column 3 of row 2 is at 2
        // * 640 + 3 = 1283.
        result.m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                result.m_Pixels[static_cast<std::size_t>(row * width + column)] =
                    static_cast<std::uint32_t>(XGetPixel(image, column, row) & mask);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return result;
}

std::uint32_t ScreenImage::Pixel(int x, int y) const
{
    // Outside the rectangle the answer is the same as for a black pixel.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    return m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
}

bool ScreenImage::WritePpm(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", m_Width, m_Height);
    for (const std::uint32_t pixel : m_Pixels)
    {
        const unsigned char rgb[3] = {static_cast<unsigned char>(RedOf(pixel)),
                                      static_cast<unsigned char>(GreenOf(pixel)),
                                      static_cast<unsigned char>(BlueOf(pixel))};
        std::fwrite(rgb, 1, 3, file);
    }
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0;
}

bool ColourNear(std::uint32_t colour, std::uint32_t expected, int tolerance)
{
    // Each channel counts alone: 0x122030 against 0x102030 passes with tolerance 2 and fails with
    // 1.
    return std::abs(RedOf(colour) - RedOf(expected)) <= tolerance &&
           std::abs(GreenOf(colour) - GreenOf(expected)) <= tolerance &&
           std::abs(BlueOf(colour) - BlueOf(expected)) <= tolerance;
}
} // namespace ZellTest
