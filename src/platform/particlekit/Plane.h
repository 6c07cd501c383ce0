#pragma once

#include "platform/particlekit/Zone.h"

namespace SPK
{
// An endless plane through its position; the half-space behind its normal counts as inside.
class Plane : public Zone
{
  public:
    // A normal of length 0 is taken as upwards (negative y).
    explicit Plane(const Vector3D& position = Vector3D(), const Vector3D& normal = Vector3D(0.0f, -1.0f, 0.0f));

    void setNormal(const Vector3D& normal);
    const Vector3D& getNormal() const { return m_Normal; }

    // The position itself: an endless plane has no random point to offer.
    Vector3D generatePosition(bool full) const override;
    bool contains(const Vector3D& point) const override;
    bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const override;
    Vector3D computeNormal(const Vector3D& point) const override;

  private:
    Vector3D m_Normal;
};
} // namespace SPK
