#pragma once

#include <cstdint>
#include <vector>

namespace ZellTools
{
struct TRgba
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

TRgba Rgba(int r, int g, int b, int a = 255);
TRgba Mix(const TRgba& a, const TRgba& b, float t);

// A picture being drawn, in floating-point RGBA; shapes are anti-aliased by their distance to the edge.
class CCanvas
{
  public:
    CCanvas(int width, int height, const TRgba& fill = TRgba());

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void VerticalGradient(const TRgba& top, const TRgba& bottom, int y0 = 0, int y1 = -1);
    void Rect(float x0, float y0, float x1, float y1, const TRgba& colour);
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, const TRgba& colour);
    void Ellipse(float cx, float cy, float rx, float ry, const TRgba& colour);
    void Ring(float cx, float cy, float outer, float inner, const TRgba& colour);
    // A soft light: the colour at the centre, fading out towards the ellipse's edge.
    void Glow(float cx, float cy, float rx, float ry, const TRgba& colour);
    // A convex or concave polygon, filled by the even-odd rule, with an edge softened by one pixel.
    void Polygon(const std::vector<float>& points, const TRgba& colour);
    // Adds noise of the given strength to the colour, the same every run.
    void Grain(float strength, unsigned seed);

    // Bytes B, G, R, A per pixel (the rendering library's A8R8G8B8 in memory).
    std::vector<std::uint8_t> ToBgra() const;

  private:
    // Blends the colour over the pixel with the given coverage.
    void Put(int x, int y, const TRgba& colour, float coverage);
    template <typename Coverage>
    void Shape(float x0, float y0, float x1, float y1, const TRgba& colour, Coverage coverage);

    int m_Width;
    int m_Height;
    std::vector<TRgba> m_Pixels;
};
} // namespace ZellTools
