#pragma once

#include "platform/particlekit/Emitter.h"

namespace SPK
{
// Launches every particle in one direction.
class StraightEmitter : public Emitter
{
  public:
    explicit StraightEmitter(const Vector3D& direction = Vector3D(0.0f, -1.0f, 0.0f));

    // Taken as a unit direction; a direction of length 0 launches particles without speed.
    void setDirection(const Vector3D& direction);
    const Vector3D& getDirection() const { return m_Direction; }

  protected:
    Vector3D generateDirection(const Vector3D& position) const override;

  private:
    Vector3D m_Direction;
};
} // namespace SPK
