/*
 * Draws random points of a ball and tests points and ways against it. The crossing test solves a
 * quadratic for the share t of the way at which the distance to the centre equals the radius.
 */
#include "platform/particlekit/Sphere.h"

#include "platform/particlekit/KitRandom.h"

#include <cmath>

namespace SPK
{
namespace
{
constexpr float TWO_PI = 6.28318530718f;
}

Sphere::Sphere(const Vector3D& position, float radius) : Zone(position), m_Radius(radius) {}

Vector3D Sphere::generatePosition(bool full) const
{
    // An even z together with an even angle covers the sphere's surface evenly, since slices of
    // equal height have equal area.
    const float z = randomFloat(-1.0f, 1.0f);
    const float angle = randomFloat(0.0f, TWO_PI);
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    // Volume grows with the cube of the distance, so the cube root keeps the points from crowding
    // at the centre: a draw of 0.125 gives half the radius.
    const float distance = full ? m_Radius * std::cbrt(randomFloat(0.0f, 1.0f)) : m_Radius;
    return getPosition() + Vector3D(ring * std::cos(angle), ring * std::sin(angle), z) * distance;
}

bool Sphere::contains(const Vector3D& point) const
{
    return (point - getPosition()).getSqrNorm() <= m_Radius * m_Radius;
}

bool Sphere::intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const
{
    const bool startInside = contains(start);
    if (startInside && contains(end))
        return false;
    // |start + t way - centre|^2 = radius^2
    const Vector3D way = end - start;
    const Vector3D fromCentre = start - getPosition();
    const float a = way.getSqrNorm();
    const float b = 2.0f * dotProduct(way, fromCentre);
    const float c = fromCentre.getSqrNorm() - m_Radius * m_Radius;
    const float discriminant = b * b - 4.0f * a * c;
    // No movement or a miss; the negated tests also turn away NaN.
    if (!(a > 0.0f) || !(discriminant >= 0.0f))
        return false;
    const float root = std::sqrt(discriminant);
    // From inside the way leaves at the larger root, from outside it enters at the smaller. With
    // radius 1, from x = -3 to 0, a = 9, b = -18, c = 8, so t = (18 - 6) / 18 = 2/3 and the hit is
    // at x = -1.
    const float t = (startInside ? -b + root : -b - root) / (2.0f * a);
    if (!(t >= 0.0f && t <= 1.0f))
        return false;
    const Vector3D point = start + way * t;
    if (hit != nullptr)
        *hit = point;
    if (normal != nullptr)
        *normal = startInside ? -awayFrom(getPosition(), point) : awayFrom(getPosition(), point);
    return true;
}

Vector3D Sphere::computeNormal(const Vector3D& point) const
{
    return awayFrom(getPosition(), point);
}
} // namespace SPK
