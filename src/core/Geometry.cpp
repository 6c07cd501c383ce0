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
        const bool straddles = (point.y > a.y && point.y <= b.y) || (point.y <= a.y && point.y > b.y);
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
} // namespace Zell
