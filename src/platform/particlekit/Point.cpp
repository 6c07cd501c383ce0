/*
 * Gives its position as the birth place, reports no inside and no crossing, and points normals
 * from itself to the asked point.
 */
#include "platform/particlekit/Point.h"

namespace SPK
{
Vector3D Point::generatePosition(bool) const
{
    return getPosition();
}

bool Point::contains(const Vector3D&) const
{
    return false;
}

bool Point::intersects(const Vector3D&, const Vector3D&, Vector3D*, Vector3D*) const
{
    return false;
}

Vector3D Point::computeNormal(const Vector3D& point) const
{
    return awayFrom(getPosition(), point);
}
} // namespace SPK
