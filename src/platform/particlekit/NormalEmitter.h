#pragma once

#include "platform/particlekit/Emitter.h"

namespace SPK
{
// Launches particles along the normal of a zone at their birth place: the normal zone, or the
// emitter's own zone without one; inverted, towards the zone.
class NormalEmitter : public Emitter
{
  public:
    explicit NormalEmitter(std::shared_ptr<Zone> normalZone = nullptr, bool inverted = false);

    void setNormalZone(std::shared_ptr<Zone> zone) { m_NormalZone = std::move(zone); }
    const std::shared_ptr<Zone>& getNormalZone() const { return m_NormalZone; }
    void setInverted(bool inverted) { m_Inverted = inverted; }
    bool isInverted() const { return m_Inverted; }

  protected:
    Vector3D generateDirection(const Vector3D& position) const override;

  private:
    std::shared_ptr<Zone> m_NormalZone;
    bool m_Inverted;
};
} // namespace SPK
