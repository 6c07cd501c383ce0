/*
 * Picks random unit directions between two cones around an axis. setDirection builds two vectors
 * perpendicular to the axis, and generateDirection combines all three, so they must be renewed
 * together.
 */
#include "platform/particlekit/SphericEmitter.h"

#include "platform/particlekit/KitRandom.h"

#include <algorithm>
#include <cmath>

namespace SPK
{
namespace
{
constexpr float TWO_PI = 6.28318530718f;

float clampAngle(float angle)
{
    // NaN fails the first comparison and becomes 0.
    return angle > 0.0f ? (angle < TWO_PI ? angle : TWO_PI) : 0.0f;
}
} // namespace

SphericEmitter::SphericEmitter(const Vector3D& direction, float angleA, float angleB)
{
    setDirection(direction);
    setAngles(angleA, angleB);
}

void SphericEmitter::setDirection(const Vector3D& direction)
{
    m_Direction = direction;
    m_Direction.normalize();
    if (m_Direction.getSqrNorm() == 0.0f)
        m_Direction = Vector3D(0.0f, -1.0f, 0.0f);
    // The helper must not be nearly parallel to the direction, or the cross product would shrink
    // towards 0 and give no usable vector.
    const Vector3D helper = std::fabs(m_Direction.x) < 0.9f ? Vector3D(1.0f, 0.0f, 0.0f) : Vector3D(0.0f, 1.0f, 0.0f);
    m_Across0 = crossProduct(m_Direction, helper);
    m_Across0.normalize();
    m_Across1 = crossProduct(m_Direction, m_Across0);
}

void SphericEmitter::setAngles(float angleA, float angleB)
{
    angleA = clampAngle(angleA);
    angleB = clampAngle(angleB);
    m_AngleMin = std::min(angleA, angleB);
    m_AngleMax = std::max(angleA, angleB);
}

// The stored angles are full openings, hence the halving. Angles 0 and pi draw the cosine between
// 1 and 0, the half-sphere around the direction.
Vector3D SphericEmitter::generateDirection(const Vector3D&) const
{
    // Even over the band of the sphere between the two cones.
    const float cosTheta = randomFloat(std::cos(m_AngleMin * 0.5f), std::cos(m_AngleMax * 0.5f));
    const float sinTheta = std::sqrt(std::fmax(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = randomFloat(0.0f, TWO_PI);
    return m_Direction * cosTheta + (m_Across0 * std::cos(phi) + m_Across1 * std::sin(phi)) * sinTheta;
}
} // namespace SPK
