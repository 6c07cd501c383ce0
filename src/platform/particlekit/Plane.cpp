/*
 * Answers zone queries by the signed distance to the plane along its unit normal: positive in
 * front, zero or negative inside.
 */
#include "platform/particlekit/Plane.h"

namespace SPK
{
Plane::Plane(const Vector3D& position, const Vector3D& normal) : Zone(position)
{
    setNormal(normal);
}

void Plane::setNormal(const Vector3D& normal)
{
    // Going through awayFrom from the origin gives both the unit length and the upward fallback.
    m_Normal = awayFrom(Vector3D(), normal);
}

Vector3D Plane::generatePosition(bool) const
{
    return getPosition();
}

bool Plane::contains(const Vector3D& point) const
{
    return dotProduct(point - getPosition(), m_Normal) <= 0.0f;
}

bool Plane::intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const
{
    const float startSide = dotProduct(start - getPosition(), m_Normal);
    const float endSide = dotProduct(end - getPosition(), m_Normal);
    // A distance of 0 counts as inside, as in contains. Differing sides also keep the divisor
    // below from being 0.
    if ((startSide <= 0.0f) == (endSide <= 0.0f))
        return false;
    // From distance 3 to -1 the hit lies 3 / (3 + 1) = 0.75 of the way along.
    if (hit != nullptr)
        *hit = start + (end - start) * (startSide / (startSide - endSide));
    if (normal != nullptr)
        *normal = startSide > 0.0f ? m_Normal : -m_Normal;
    return true;
}

Vector3D Plane::computeNormal(const Vector3D&) const
{
    return m_Normal;
}
} // namespace SPK
