/*
 * Draws anti-aliased shapes into an array of float colours and turns the result into bytes. A
 * shape method hands Shape a bounding box and a function giving the coverage, 0 to 1, at a pixel's
 * centre; Shape calls it over the box, and Put blends the colour in by that amount. Drawing order
 * matters, since later shapes cover earlier ones. VerticalGradient and Grain change the pixels
 * directly, without Put.
 */
#include "CCanvas.h"

#include <algorithm>
#include <cmath>

namespace ZellTools
{
namespace
{
float Clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255.0f));
}

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    // t is the place of the nearest point along the segment, clamped to its ends. Two equal end
    // points make the length zero, and the segment is then treated as a point.
    const float t = lengthSquared > 0 ? Clamp01(((px - ax) * dx + (py - ay) * dy) / lengthSquared) : 0.0f;
    const float ex = px - (ax + t * dx);
    const float ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}
} // namespace

TRgba Rgba(int r, int g, int b, int a)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

TRgba Mix(const TRgba& a, const TRgba& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

CCanvas::CCanvas(int width, int height, const TRgba& fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width * height), fill)
{
}

// Source-over blending of colours that are not multiplied by their alpha. Half coverage of an
// opaque colour gives the mean of both colours over an opaque pixel, and the pure colour with
// alpha 0.5 over a transparent one.
void CCanvas::Put(int x, int y, const TRgba& colour, float coverage)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f)
        return;
    TRgba& pixel = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
    const float alpha = colour.a * Clamp01(coverage);
    const float outAlpha = alpha + pixel.a * (1.0f - alpha);
    // Two fully transparent colours would otherwise divide by zero below.
    if (outAlpha <= 0.0f)
        return;
    auto blend = [&](float source, float target)
    { return (source * alpha + target * pixel.a * (1.0f - alpha)) / outAlpha; };
    pixel = {blend(colour.r, pixel.r), blend(colour.g, pixel.g), blend(colour.b, pixel.b), outAlpha};
}

template <typename Coverage>
void CCanvas::Shape(float x0, float y0, float x1, float y1, const TRgba& colour, Coverage coverage)
{
    // One extra pixel on each side leaves room for the softened edge; clamping to the canvas lets
    // a shape hang over its border.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int right = std::min(m_Width - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int bottom = std::min(m_Height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            Put(x, y, colour, coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

// Replaces the pixels, alpha included, across the full width. Rows y0 to y1 - 1 are filled and the
// last one gets the bottom colour: for 0 to 420, t is y / 419.
void CCanvas::VerticalGradient(const TRgba& top, const TRgba& bottom, int y0, int y1)
{
    if (y1 < 0)
        y1 = m_Height;
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
    {
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        const TRgba colour = Mix(top, bottom, t);
        for (int x = 0; x < m_Width; ++x)
            m_Pixels[static_cast<std::size_t>(y * m_Width + x)] = colour;
    }
}

void CCanvas::Rect(float x0, float y0, float x1, float y1, const TRgba& colour)
{
    RoundedRect(x0, y0, x1, y1, 0.0f, colour);
}

void CCanvas::RoundedRect(float x0, float y0, float x1, float y1, float radius, const TRgba& colour)
{
    Shape(x0, y0, x1, y1, colour,
          [=](float px, float py)
          {
              // qx and qy tell how far the point lies beyond the centres of the corner circles;
              // between the centres they are zero.
              const float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
              const float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
              const float inside = std::min({px - x0, x1 - px, py - y0, y1 - py});
              const float distance = radius > 0 ? radius - std::sqrt(qx * qx + qy * qy) : inside;
              // An edge on a whole number stays sharp: with x0 = 4, pixel 4 has its centre 0.5
              // inside and gets 1, while pixel 3 lies 0.5 outside and gets 0.
              return Clamp01(std::min(distance, inside) + 0.5f);
          });
}

void CCanvas::Ellipse(float cx, float cy, float rx, float ry, const TRgba& colour)
{
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, colour,
          [=](float px, float py)
          {
              const float dx = (px - cx) / rx;
              const float dy = (py - cy) / ry;
              const float d = std::sqrt(dx * dx + dy * dy);
              // d is 1 on the edge whatever the radii, so the smaller radius scales it to pixels.
              // That is exact for a circle and approximate otherwise. Both radii must be above
              // zero, as they are divisors.
              return Clamp01((1.0f - d) * std::min(rx, ry) + 0.5f);
          });
}

void CCanvas::Ring(float cx, float cy, float outer, float inner, const TRgba& colour)
{
    Shape(cx - outer, cy - outer, cx + outer, cy + outer, colour,
          [=](float px, float py)
          {
              const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
              return Clamp01(std::min(outer - d, d - inner) + 0.5f);
          });
}

void CCanvas::Glow(float cx, float cy, float rx, float ry, const TRgba& colour)
{
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, colour,
          [=](float px, float py)
          {
              const float dx = (px - cx) / rx;
              const float dy = (py - cy) / ry;
              const float fade = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
              return fade * fade;
          });
}

// Points are x, y pairs, at least one of them; the last is joined to the first.
void CCanvas::Polygon(const std::vector<float>& points, const TRgba& colour)
{
    const std::size_t count = points.size() / 2;
    float x0 = points[0], x1 = points[0], y0 = points[1], y1 = points[1];
    for (std::size_t i = 0; i < count; ++i)
    {
        x0 = std::min(x0, points[2 * i]);
        x1 = std::max(x1, points[2 * i]);
        y0 = std::min(y0, points[2 * i + 1]);
        y1 = std::max(y1, points[2 * i + 1]);
    }
    Shape(x0, y0, x1, y1, colour,
          [&](float px, float py)
          {
              bool inside = false;
              float distance = 1e9f;
              for (std::size_t i = 0, j = count - 1; i < count; j = i++)
              {
                  const float ax = points[2 * i], ay = points[2 * i + 1];
                  const float bx = points[2 * j], by = points[2 * j + 1];
                  // The first test holds only when the ends of the edge lie on different sides of
                  // the row, so by - ay is not zero in the division.
                  if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax)
                      inside = !inside;
                  distance = std::min(distance, DistanceToSegment(px, py, ax, ay, bx, by));
              }
              return Clamp01((inside ? distance : -distance) + 0.5f);
          });
}

void CCanvas::Grain(float strength, unsigned seed)
{
    unsigned state = seed;
    for (TRgba& pixel : m_Pixels)
    {
        // Unsigned arithmetic wraps, and the top 24 bits become a number from 0 to just under 1. A
        // strength of 0.04 shifts the three channels together by up to 0.02, about 5 of 255 steps;
        // alpha stays.
        state = state * 1664525u + 1013904223u;
        const float noise = (static_cast<float>(state >> 8) / 16777216.0f - 0.5f) * strength;
        pixel.r = Clamp01(pixel.r + noise);
        pixel.g = Clamp01(pixel.g + noise);
        pixel.b = Clamp01(pixel.b + noise);
    }
}

std::vector<std::uint8_t> CCanvas::ToBgra() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_Pixels.size() * 4);
    for (const TRgba& pixel : m_Pixels)
    {
        bytes.push_back(ToByte(pixel.b));
        bytes.push_back(ToByte(pixel.g));
        bytes.push_back(ToByte(pixel.r));
        bytes.push_back(ToByte(pixel.a));
    }
    return bytes;
}
} // namespace ZellTools
