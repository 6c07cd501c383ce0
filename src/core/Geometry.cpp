/*
 * Does plane geometry on the caller's values and keeps no state: a point-in-polygon test, building
 * and multiplying 3 x 3 matrices, and segment clipping. The clipper gives both ends a bit code for
 * the sides they lie beyond, then moves one outside end per round and codes it again until the two
 * codes decide the result.
 */
#include "core/Geometry.h"

#include <cmath>

namespace Zell
{
bool IsPointInPolygon(const Vec2f& point, const Vec2f* vertices, std::size_t count)
{
    bool inside = false;
    if (count == 0 || vertices == nullptr)
        return inside;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vec2f& a = vertices[i];
        const Vec2f& b = vertices[(i + 1) % count];
        // One end of the range is open, so a corner shared by two edges that continue in the same
        // vertical direction counts once. A horizontal edge never straddles, which keeps the
        // division below from having a zero divisor.
        const bool straddles = (point.y > a.y && point.y <= b.y) || (point.y <= a.y && point.y > b.y);
        // Negative when the edge passes to the right of the point at its height: for the edge
        // (4,0)-(4,4) and the point (1,2) it is 1 - 4 - 0 = -3, so the state flips.
        if (straddles && point.x - a.x - (point.y - a.y) * (b.x - a.x) / (b.y - a.y) < 0)
            inside = !inside;
    }
    return inside;
}

TMatrix3 MakeRotationMatrix(const TAngle& angle)
{
    const f32 c = std::cos(angle.GetRadians());
    const f32 s = std::sin(angle.GetRadians());
    TMatrix3 r;
    // With the sine in the first row, the row vector (1, 0, 1) times this matrix gives (c, s, 1).
    r.m[0] = c;
    r.m[1] = s;
    r.m[2] = 0;
    r.m[3] = -s;
    r.m[4] = c;
    r.m[5] = 0;
    r.m[6] = 0;
    r.m[7] = 0;
    r.m[8] = 1;
    return r;
}

void MultiplyMatrix3(const TMatrix3& m, TMatrix3& target)
{
    // The sums read the target's old elements until the last one is done, so the result is
    // gathered apart and copied at the end.
    TMatrix3 product;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            f32 sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += target.m[row * 3 + k] * m.m[k * 3 + col];
            product.m[row * 3 + col] = sum;
        }
    target = product;
}

namespace
{
struct TClipEdges
{
    f32 left;
    f32 top;
    f32 right;
    f32 bottom;
};

int OutCode(const Vec2f& p, const TClipEdges& e)
{
    int code = 0;
    if (e.left > p.x)
        code |= 1;
    // Right and bottom are exclusive by one whole unit: with left 0 and width 10, x = 9 is inside
    // and 9.5 already counts as beyond.
    if (p.x > e.right - 1)
        code |= 2;
    if (e.top > p.y)
        code |= 4;
    if (p.y > e.bottom - 1)
        code |= 8;
    return code;
}
} // namespace

int ClipSegmentToRect(Vec2f& p0, const TRect& rect, Vec2f& p1)
{
    const TClipEdges e{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    int code0 = OutCode(p0, e);
    int code1 = OutCode(p1, e);
    // Each round puts one end on the edges of its code; a few rounds settle any segment, more mean
    // that rounding keeps an end just off an edge.
    for (int round = 0; round < 16; ++round)
    {
        if ((code0 | code1) == 0)
            return 0;
        // A shared bit means both ends lie beyond the same side, so no part of the segment can
        // reach the rectangle.
        if ((code0 & code1) != 0)
            return -1;
        const bool moveFirst = code0 != 0;
        Vec2f& p = moveFirst ? p0 : p1;
        const int c = moveFirst ? code0 : code1;
        if ((c & 1) != 0)
        {
            // y is moved before x because the formula needs the old x. From (-4,2) towards (4,6)
            // with left 0, y grows by (-4 * 4) / -8 = 2, which gives (0,4).
            p.y += (p0.y - p1.y) * (e.left - p.x) / (p0.x - p1.x);
            p.x = e.left;
        }
        else if ((c & 2) != 0)
        {
            p.y += (p0.y - p1.y) * (e.right - 1 - p.x) / (p0.x - p1.x);
            p.x = e.right - 1;
        }
        if ((c & 4) != 0)
        {
            p.x += (p0.x - p1.x) * (e.top - p.y) / (p0.y - p1.y);
            p.y = e.top;
        }
        else if ((c & 8) != 0)
        {
            p.x += (p0.x - p1.x) * (e.bottom - 1 - p.y) / (p0.y - p1.y);
            p.y = e.bottom - 1;
        }
        (moveFirst ? code0 : code1) = OutCode(p, e);
    }
    return (code0 | code1) == 0 ? 0 : -1;
}
} // namespace Zell
