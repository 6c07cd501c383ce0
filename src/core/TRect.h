/*
 * Keeps a rectangle as its lowest corner plus a size, grows it to take in points and tests it for
 * overlap and containment. Edges count as inside, and the tests expect sizes that are not
 * negative.
 */
#pragma once

#include "core/Types.h"
#include "core/Vec2.h"

namespace Zell
{
struct TRect
{
    f32 x = 0.0f;
    f32 y = 0.0f;
    f32 width = 0.0f;
    f32 height = 0.0f;

    TRect() = default;
    TRect(f32 ax, f32 ay, f32 w, f32 h) : x(ax), y(ay), width(w), height(h) {}

    void ExtendTo(const Vec2f& point)
    {
        if (point.x < x)
        {
            // The size grows before the corner moves, so the far edge stays put: x 10, width 5 and
            // point 4 give x 4, width 11.
            width += x - point.x;
            x = point.x;
        }
        if (point.y < y)
        {
            height += y - point.y;
            y = point.y;
        }
        if (point.x > x + width)
            width = point.x - x;
        if (point.y > y + height)
            height = point.y - y;
    }

    // Rectangles that only touch intersect.
    bool Intersects(const TRect& o) const
    {
        return !(x + width < o.x || x > o.x + o.width || y + height < o.y || y > o.y + o.height);
    }

    bool Contains(const Vec2f& p) const { return x <= p.x && p.x <= x + width && y <= p.y && p.y <= y + height; }

    bool Contains(const TRect& o) const
    {
        return Contains(Vec2f(o.x, o.y)) && Contains(Vec2f(o.x + o.width, o.y + o.height));
    }
};
} // namespace Zell
