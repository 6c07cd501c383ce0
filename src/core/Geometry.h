#pragma once

#include "core/TAngle.h"
#include "core/TRect.h"
#include "core/Types.h"
#include "core/Vec2.h"

#include <cstddef>

namespace Zell
{
// Row-major 3 x 3 matrix.
struct TMatrix3
{
    f32 m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

inline bool FloatEquals(f32 a, f32 b)
{
    return b - 0.000001f <= a && a <= b + 0.000001f;
}

// Crossing-number test; a polygon without vertices contains nothing.
bool IsPointInPolygon(const Vec2f& point, const Vec2f* vertices, std::size_t count);

TMatrix3 MakeRotationMatrix(const TAngle& angle);

// target := target x m
void MultiplyMatrix3(const TMatrix3& m, TMatrix3& target);

// Cohen-Sutherland: moves the ends of the segment p0-p1 onto the rectangle, whose left and top are x and y
// and whose right and bottom (x + width, y + height) lie just outside it. 0 when a part of the segment
// is inside, -1 when it lies outside (the ends are then left partly moved).
int ClipSegmentToRect(Vec2f& p0, const TRect& rect, Vec2f& p1);
} // namespace Zell
