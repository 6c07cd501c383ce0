#pragma once

#include "platform/particlekit/Vector3D.h"
#include "platform/particlekit/Zone.h"

#include <cstddef>
#include <memory>

namespace SPK
{
class Group;

// When a modifier acts on a particle: a bit set, each bit one condition on the particle's way over
// the last step.
enum ModifierTrigger : unsigned int
{
    ALWAYS = 1,
    INSIDE_ZONE = 2,
    OUTSIDE_ZONE = 4,
    INTERSECT_ZONE = 8, // its way crossed the border
    ENTER_ZONE = 16,    // it crossed the border from outside
    EXIT_ZONE = 32,     // it crossed the border from inside
};

// Acts on the particles of a group that meet its trigger in its zone.
class Modifier
{
  public:
    virtual ~Modifier() = default;

    // Taken when it shares a bit with the triggers the modifier allows; then only the allowed
    // bits count, and any of their conditions sets the modifier off.
    bool setTrigger(unsigned int trigger);
    unsigned int getTrigger() const { return m_Trigger; }
    unsigned int getAllowedTriggers() const { return m_AllowedTriggers; }

    // Without a zone, only ALWAYS acts. Modifiers consider the zone's volume as inside whether or
    // not they take it as full; the flag is kept for what the zone stands for.
    void setZone(std::shared_ptr<Zone> zone, bool full = false);
    const std::shared_ptr<Zone>& getZone() const { return m_Zone; }
    bool isFullZone() const { return m_FullZone; }

    void setActive(bool active) { m_Active = active; }
    bool isActive() const { return m_Active; }
    // Whether the zone moves with the system; the system's own transform is where its particles
    // live, so both coincide as long as the system is not moved.
    void setLocalToSystem(bool local) { m_LocalToSystem = local; }
    bool isLocalToSystem() const { return m_LocalToSystem; }

    // Applies the modifier to every live particle of the group that meets the trigger.
    void process(Group& group) const;

  protected:
    Modifier(unsigned int allowedTriggers, unsigned int defaultTrigger);

    // Acts on one particle; for the crossing triggers, hit and normal give where and how it crossed
    // (else its position and a zero normal).
    virtual void modify(Group& group, std::size_t index, const Vector3D& hit, const Vector3D& normal) const = 0;

  private:
    bool fires(const Vector3D& before, const Vector3D& now, Vector3D& hit, Vector3D& normal) const;

    unsigned int m_AllowedTriggers;
    unsigned int m_Trigger;
    std::shared_ptr<Zone> m_Zone;
    bool m_FullZone = false;
    bool m_Active = true;
    bool m_LocalToSystem = true;
};
} // namespace SPK
