/*
 * Normalizes the direction once when it is set, so that each launch returns the same stored vector
 * whatever the position.
 */
#include "platform/particlekit/StraightEmitter.h"

namespace SPK
{
StraightEmitter::StraightEmitter(const Vector3D& direction)
{
    setDirection(direction);
}

void StraightEmitter::setDirection(const Vector3D& direction)
{
    m_Direction = direction;
    m_Direction.normalize();
}

Vector3D StraightEmitter::generateDirection(const Vector3D&) const
{
    return m_Direction;
}
} // namespace SPK
