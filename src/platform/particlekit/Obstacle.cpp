#include "platform/particlekit/Obstacle.h"

#include "platform/particlekit/Group.h"

#include <utility>

namespace SPK
{
namespace
{
// How far from the border a bounced particle is put back, so that it does not cross again at once.
constexpr float BORDER_GAP = 0.001f;
} // namespace

Obstacle::Obstacle(std::shared_ptr<Zone> zone, float bouncingRatio, float friction)
    : Modifier(INTERSECT_ZONE | ENTER_ZONE | EXIT_ZONE, INTERSECT_ZONE)
{
    setZone(std::move(zone));
    setBouncingRatio(bouncingRatio);
    setFriction(friction);
}

void Obstacle::modify(Group& group, std::size_t index, const Vector3D& hit, const Vector3D& normal) const
{
    const Vector3D velocity = group.getParticleVelocity(index);
    const Vector3D across = normal * dotProduct(velocity, normal);
    group.setParticleVelocity(index, (velocity - across) * m_Friction - across * m_BouncingRatio);
    group.setParticlePosition(index, hit + normal * BORDER_GAP);
}
} // namespace SPK
