#pragma once

#include "platform/particlekit/Vector3D.h"
#include "platform/particlekit/Zone.h"

#include <memory>

namespace SPK
{
// Launches particles from a zone at a flow, with a speed between two forces, until its tank is empty.
class Emitter
{
  public:
    virtual ~Emitter() = default;

    // Particles are born anywhere in the zone when full, else on its border; without a zone, at the origin.
    void setZone(std::shared_ptr<Zone> zone, bool full = true);
    const std::shared_ptr<Zone>& getZone() const { return m_Zone; }
    bool isFullZone() const { return m_FullZone; }

    // Particles per second; a negative flow launches the whole tank at once.
    void setFlow(float flow) { m_Flow = flow; }
    float getFlow() const { return m_Flow; }
    void setForce(float min, float max);
    float getForceMin() const { return m_ForceMin; }
    float getForceMax() const { return m_ForceMax; }
    // The number of particles it may still launch; negative for no limit.
    void setTank(int tank) { m_Tank = tank; }
    int getTank() const { return m_Tank; }
    void setActive(bool active) { m_Active = active; }
    bool isActive() const { return m_Active; }

    // How many particles to launch over a step, taken from the tank; parts of a particle carry over.
    unsigned int updateNumber(float deltaTime);
    // A new particle's position and velocity.
    void emit(Vector3D& position, Vector3D& velocity) const;

  protected:
    Emitter() = default;

    // The unit direction of a particle born at a position.
    virtual Vector3D generateDirection(const Vector3D& position) const = 0;

  private:
    std::shared_ptr<Zone> m_Zone;
    bool m_FullZone = true;
    float m_Flow = 0.0f;
    float m_ForceMin = 0.0f;
    float m_ForceMax = 0.0f;
    int m_Tank = -1;
    bool m_Active = true;
    double m_Fraction = 0.0;
};
} // namespace SPK
