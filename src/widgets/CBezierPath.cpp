#include "widgets/CBezierPath.h"

#include "core/CRandomGenerator.h"
#include "core/Geometry.h"

#include <cmath>

namespace Zell
{
namespace
{
// The flight of an item that starts this low on the screen (the inventory bar) leaves upwards.
constexpr f32 InventoryBarTop = 550.0f;

bool IsZero(const Vec2f& v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

// The first of the vectors that is not zero, else zero.
Vec2f FirstDirection(const Vec2f& a, const Vec2f& b, const Vec2f& c)
{
    if (!IsZero(a))
        return a;
    if (!IsZero(b))
        return b;
    return c;
}

f32 AngleOf(const Vec2f& direction)
{
    return IsZero(direction) ? 0.0f : std::atan2(direction.y, direction.x);
}
} // namespace

void CBezierPath::AddPointsV(const Vec2f& point, const Vec2f& control)
{
    m_Points.push_back(point);
    m_Controls.push_back(control);
}

void CBezierPath::AddPointsF(f32 pointX, f32 pointY, f32 controlX, f32 controlY)
{
    AddPointsV(Vec2f(pointX, pointY), Vec2f(controlX, controlY));
}

Vec2f CBezierPath::GetPointAt(f32 t, f32& angle) const
{
    angle = 0.0f;
    const std::size_t n = m_Points.size();
    if (n == 0)
        return Vec2f();
    if (n == 1)
        return m_Points[0];

    f32 segment = std::floor(t);
    const f32 lastSegment = static_cast<f32>(n - 2);
    if (!(segment > 0.0f))
        segment = 0.0f;
    if (segment > lastSegment)
        segment = lastSegment;
    const std::size_t i = static_cast<std::size_t>(segment);

    const Vec2f& a = m_Points[i];
    const Vec2f b1 = i > 0 ? a - m_Controls[i] : a + m_Controls[i];
    const Vec2f& d = m_Points[i + 1];
    const Vec2f b2 = d + m_Controls[i + 1];
    f32 u = t - segment;
    if (u > 1.0f)
        u = 1.0f;

    const Vec2f q0 = a + (b1 - a) * u;
    const Vec2f q1 = b1 + (b2 - b1) * u;
    const Vec2f q2 = b2 + (d - b2) * u;
    const Vec2f r0 = q0 + (q1 - q0) * u;
    const Vec2f r1 = q1 + (q2 - q1) * u;

    // At the ends of a segment the curve runs along B1 - A (C[0], else -C[i]) and D - B2 (-C[i+1]);
    // where that control is zero the next control point, or the other end, gives the direction.
    if (u < 0.00001f)
    {
        const Vec2f leaving = i > 0 ? Vec2f() - m_Controls[i] : m_Controls[i];
        angle = AngleOf(FirstDirection(leaving, b2 - a, d - a));
    }
    else if (u >= 0.99999f)
        angle = AngleOf(FirstDirection(Vec2f() - m_Controls[i + 1], d - b1, d - a));
    else
        angle = AngleOf(r1 - r0);
    return r0 + (r1 - r0) * u;
}

void CBezierPath::AddClippedControl(const Vec2f& control, const Vec2f& point, const TRect& rect)
{
    Vec2f from = point;
    Vec2f end = point + control;
    // A control whose whole segment lies outside the rectangle is kept as it is.
    if (ClipSegmentToRect(from, rect, end) != 0)
        end = point + control;
    AddPointsV(point, end - point);
}

void CBezierPath::BuildItemFlight(const Vec2f& start, const Vec2f& end, const TRect& rect)
{
    ClearPath();
    const f32 len = (end - start).Length();
    if (start.y >= InventoryBarTop)
    {
        AddClippedControl(Vec2f(0.0f, -len), start, rect);
        AddClippedControl(Vec2f(-len, -len), end, rect);
    }
    else if ((CRandomGenerator::Global().Next() & 1u) != 0)
    {
        AddClippedControl(Vec2f(0.0f, len), start, rect);
        AddClippedControl(Vec2f(0.0f, -len), end, rect);
    }
    else
    {
        AddClippedControl(Vec2f(len, 0.0f), start, rect);
        AddClippedControl(Vec2f(0.0f, -200.0f), end, rect);
    }
}

void CBezierPath::ClearPath()
{
    m_Points.clear();
    m_Controls.clear();
}
} // namespace Zell
