/*
 * Normalizes the difference of two points, falling back to upwards when its length is 0 or NaN.
 */
#include "platform/particlekit/Zone.h"

namespace SPK
{
Vector3D Zone::awayFrom(const Vector3D& centre, const Vector3D& point)
{
    Vector3D direction = point - centre;
    if (!(direction.getSqrNorm() > 0.0f))
        return Vector3D(0.0f, -1.0f, 0.0f);
    direction.normalize();
    return direction;
}
} // namespace SPK
