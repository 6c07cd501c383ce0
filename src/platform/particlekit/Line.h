#pragma once

#include "platform/particlekit/Zone.h"

namespace SPK
{
// A segment between two ends; its position is their midpoint. It holds and crosses nothing.
class Line : public Zone
{
  public:
    Line(const Vector3D& bound0 = Vector3D(), const Vector3D& bound1 = Vector3D());

    // Moves both ends with the midpoint.
    void setPosition(const Vector3D& position) override;
    void setBounds(const Vector3D& bound0, const Vector3D& bound1);
    const Vector3D& getBound(int index) const { return index == 0 ? m_Bound0 : m_Bound1; }

    Vector3D generatePosition(bool full) const override;
    bool contains(const Vector3D& point) const override;
    bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const override;
    // Away from the nearest point of the segment.
    Vector3D computeNormal(const Vector3D& point) const override;

  private:
    Vector3D m_Bound0;
    Vector3D m_Bound1;
};
} // namespace SPK
