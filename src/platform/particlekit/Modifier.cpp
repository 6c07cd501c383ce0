/*
 * Runs over the particles of a group and hands those whose last step meets the trigger to modify,
 * which the derived class supplies. setTrigger and setZone only store the condition. process feeds
 * each live particle's old and new position to fires, which tests the cheap conditions first and
 * asks the zone for a crossing last.
 */
#include "platform/particlekit/Modifier.h"

#include "platform/particlekit/Group.h"

#include <utility>

namespace SPK
{
namespace
{
constexpr unsigned int CROSSING_TRIGGERS = INTERSECT_ZONE | ENTER_ZONE | EXIT_ZONE;
} // namespace

Modifier::Modifier(unsigned int allowedTriggers, unsigned int defaultTrigger)
    : m_AllowedTriggers(allowedTriggers), m_Trigger(defaultTrigger)
{
}

bool Modifier::setTrigger(unsigned int trigger)
{
    // With allowed bits 56, trigger 5 shares none and is refused, leaving the old trigger; 9 is
    // stored whole, and fires later masks it to 8.
    if ((trigger & m_AllowedTriggers) == 0)
        return false;
    m_Trigger = trigger;
    return true;
}

void Modifier::setZone(std::shared_ptr<Zone> zone, bool full)
{
    m_Zone = std::move(zone);
    m_FullZone = full;
}

bool Modifier::fires(const Vector3D& before, const Vector3D& now, Vector3D& hit, Vector3D& normal) const
{
    const unsigned int trigger = m_Trigger & m_AllowedTriggers;
    if ((trigger & ALWAYS) != 0)
        return true;
    if (!m_Zone)
        return false;
    if ((trigger & (INSIDE_ZONE | OUTSIDE_ZONE)) != 0)
    {
        const bool inside = m_Zone->contains(now);
        if (((trigger & INSIDE_ZONE) != 0 && inside) || ((trigger & OUTSIDE_ZONE) != 0 && !inside))
            return true;
    }
    if ((trigger & CROSSING_TRIGGERS) == 0 || !m_Zone->intersects(before, now, &hit, &normal))
        return false;
    if ((trigger & INTERSECT_ZONE) != 0)
        return true;
    // The way is known to cross here, so the starting side alone tells entry from exit. A particle
    // that passes right through a sphere in one step therefore counts as entering.
    const bool wasInside = m_Zone->contains(before);
    return ((trigger & ENTER_ZONE) != 0 && !wasInside) || ((trigger & EXIT_ZONE) != 0 && wasInside);
}

void Modifier::process(Group& group) const
{
    const std::size_t count = group.getNbParticles();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!group.isParticleAlive(i))
            continue;
        const Vector3D& now = group.getParticlePosition(i);
        // A copy, so that hit stays valid when modify moves the particle; triggers without a
        // crossing leave it at the position.
        Vector3D hit = now;
        Vector3D normal;
        if (fires(group.getParticleOldPosition(i), now, hit, normal))
            modify(group, i, hit, normal);
    }
}
} // namespace SPK
