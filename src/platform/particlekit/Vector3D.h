/*
 * Small value type with the arithmetic that zones, emitters and modifiers build on. The binary
 * operators take one operand by value and apply the compound operators to that copy, so the
 * caller's vectors stay unchanged.
 */
#pragma once

#include <cmath>

namespace SPK
{
// A point or direction of the particle kit.
struct Vector3D
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3D() = default;
    Vector3D(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    Vector3D& operator+=(const Vector3D& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3D& operator-=(const Vector3D& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3D& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    // Enough for comparing lengths, without the square root; Sphere compares it with the squared
    // radius.
    float getSqrNorm() const { return x * x + y * y + z * z; }
    float getNorm() const { return std::sqrt(getSqrNorm()); }
    // Scales to length 1; a vector of length 0 stays as it is.
    void normalize()
    {
        const float norm = getNorm();
        // Avoids dividing by 0. Callers that need a unit vector must handle the zero case
        // themselves, as awayFrom does.
        if (norm > 0.0f)
            *this *= 1.0f / norm;
    }

    // Exact comparison without tolerance: results that differ by rounding are unequal.
    bool operator==(const Vector3D& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3D& o) const { return !(*this == o); }
};

inline Vector3D operator+(Vector3D a, const Vector3D& b)
{
    return a += b;
}
inline Vector3D operator-(Vector3D a, const Vector3D& b)
{
    return a -= b;
}
inline Vector3D operator-(const Vector3D& a)
{
    return Vector3D(-a.x, -a.y, -a.z);
}
inline Vector3D operator*(Vector3D a, float s)
{
    return a *= s;
}
inline Vector3D operator*(float s, Vector3D a)
{
    return a *= s;
}
inline float dotProduct(const Vector3D& a, const Vector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Perpendicular to both operands, and 0 when they are parallel. The order matters: x cross y gives
// z, y cross x gives -z.
inline Vector3D crossProduct(const Vector3D& a, const Vector3D& b)
{
    return Vector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
} // namespace SPK
