#pragma once

#include "platform/particlekit/Zone.h"

namespace SPK
{
// An axis-aligned box centred on its position.
class AABox : public Zone
{
  public:
    explicit AABox(const Vector3D& position = Vector3D(), const Vector3D& dimension = Vector3D());

    void setDimension(const Vector3D& dimension) { m_Dimension = dimension; }
    const Vector3D& getDimension() const { return m_Dimension; }

    // On the border, each face is chosen by its area.
    Vector3D generatePosition(bool full) const override;
    bool contains(const Vector3D& point) const override;
    bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const override;
    // Out of the face nearest to the point.
    Vector3D computeNormal(const Vector3D& point) const override;

  private:
    Vector3D m_Dimension;
};
} // namespace SPK
