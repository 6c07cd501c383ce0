/*
 * Gives two-component arithmetic for a number type T, with Vec2f as the f32 form. The plain
 * operators return new vectors, while Normalize, Rotate and the compound operators change the
 * vector in place, so a caller that still needs the old value copies it first.
 */
#pragma once

#include "core/TAngle.h"
#include "core/Types.h"

#include <cmath>
#include <cstring>

namespace Zell
{
template <typename T> struct Vec2
{
    T x = T(0);
    T y = T(0);

    Vec2() = default;
    Vec2(T ax, T ay) : x(ax), y(ay) {}

    void Set(T ax, T ay)
    {
        x = ax;
        y = ay;
    }
    T Dot(const Vec2& other) const { return x * other.x + y * other.y; }
    T Length() const { return std::sqrt(x * x + y * y); }
    TAngle GetAngle() const { return TAngle(static_cast<f32>(std::atan2(y, x))); }

    // Fast inverse square root with one Newton step; a zero vector stays zero.
    void Normalize()
    {
        const f32 s = static_cast<f32>(x * x + y * y);
        s32 bits;
        std::memcpy(&bits, &s, sizeof bits);
        // The shift halves the exponent and the subtraction negates it, which gives a first guess
        // near 1/sqrt(s) for the Newton step.
        bits = 0x5f3759df - (bits >> 1);
        f32 r;
        std::memcpy(&r, &bits, sizeof r);
        r = r * (1.5f - r * r * (s * 0.4999f));
        x = static_cast<T>(x * r);
        y = static_cast<T>(y * r);
    }

    void Rotate(const TAngle& angle)
    {
        const f32 c = std::cos(angle.GetRadians());
        const f32 s = std::sin(angle.GetRadians());
        // Both results are formed before either is stored, because ny still needs the old x: (1,
        // 0) turned a quarter gives (0, 1).
        const T nx = c * x - s * y;
        const T ny = s * x + c * y;
        x = nx;
        y = ny;
    }

    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator*(T k) const { return Vec2(x * k, y * k); }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
};

using Vec2f = Vec2<f32>;
} // namespace Zell
