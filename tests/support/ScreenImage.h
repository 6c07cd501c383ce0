#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZellTest
{
// A rectangle of the screen of $DISPLAY as it was at one moment.
class ScreenImage
{
  public:
    // An empty image when the screen could not be read.
    static ScreenImage Capture(int x, int y, int width, int height);

    bool IsEmpty() const { return m_Pixels.empty(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // 0xRRGGBB of a pixel of the rectangle.
    std::uint32_t Pixel(int x, int y) const;
    // A binary PPM file, to look at what a failed test saw.
    bool WritePpm(const std::string& path) const;

  private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint32_t> m_Pixels;
};

// The channels of a 0xRRGGBB colour.
inline int RedOf(std::uint32_t colour)
{
    return static_cast<int>((colour >> 16) & 0xffu);
}
inline int GreenOf(std::uint32_t colour)
{
    return static_cast<int>((colour >> 8) & 0xffu);
}
inline int BlueOf(std::uint32_t colour)
{
    return static_cast<int>(colour & 0xffu);
}
// True when every channel lies within tolerance of the expected colour's.
bool ColourNear(std::uint32_t colour, std::uint32_t expected, int tolerance);
} // namespace ZellTest
