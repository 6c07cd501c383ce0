#pragma once

#include "platform/particlekit/Emitter.h"

namespace SPK
{
// Launches particles around a direction, between two cones: each angle is a cone's full opening in
// radians, from 0 (the direction alone) to 2 pi (every direction).
class SphericEmitter : public Emitter
{
  public:
    explicit SphericEmitter(const Vector3D& direction = Vector3D(0.0f, -1.0f, 0.0f), float angleA = 0.0f,
                            float angleB = 0.0f);

    void setDirection(const Vector3D& direction);
    const Vector3D& getDirection() const { return m_Direction; }
    void setAngles(float angleA, float angleB);
    float getAngleMin() const { return m_AngleMin; }
    float getAngleMax() const { return m_AngleMax; }

  protected:
    Vector3D generateDirection(const Vector3D& position) const override;

  private:
    Vector3D m_Direction;
    // Two unit vectors across the direction.
    Vector3D m_Across0;
    Vector3D m_Across1;
    float m_AngleMin = 0.0f;
    float m_AngleMax = 0.0f;
};
} // namespace SPK
