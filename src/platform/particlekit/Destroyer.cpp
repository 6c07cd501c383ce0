/*
 * Marks each particle handed to modify as dead; the group drops marked ones only after its
 * modifiers have run, so indices stay valid meanwhile.
 */
#include "platform/particlekit/Destroyer.h"

#include "platform/particlekit/Group.h"

#include <utility>

namespace SPK
{
Destroyer::Destroyer(std::shared_ptr<Zone> zone, unsigned int trigger)
    : Modifier(INSIDE_ZONE | OUTSIDE_ZONE | INTERSECT_ZONE | ENTER_ZONE | EXIT_ZONE, INSIDE_ZONE)
{
    setTrigger(trigger);
    setZone(std::move(zone));
}

void Destroyer::modify(Group& group, std::size_t index, const Vector3D&, const Vector3D&) const
{
    group.killParticle(index);
}
} // namespace SPK
