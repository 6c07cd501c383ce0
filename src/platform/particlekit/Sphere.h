#pragma once

#include "platform/particlekit/Zone.h"

namespace SPK
{
// A ball around its position.
class Sphere : public Zone
{
  public:
    explicit Sphere(const Vector3D& position = Vector3D(), float radius = 0.0f);

    void setRadius(float radius) { m_Radius = radius; }
    float getRadius() const { return m_Radius; }

    // Spread evenly over the ball, or over its surface.
    Vector3D generatePosition(bool full) const override;
    bool contains(const Vector3D& point) const override;
    bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const override;
    Vector3D computeNormal(const Vector3D& point) const override;

  private:
    float m_Radius;
};
} // namespace SPK
