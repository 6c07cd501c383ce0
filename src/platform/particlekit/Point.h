#pragma once

#include "platform/particlekit/Zone.h"

namespace SPK
{
// A single point: particles are born there; it holds and crosses nothing.
class Point : public Zone
{
  public:
    explicit Point(const Vector3D& position = Vector3D()) : Zone(position) {}

    Vector3D generatePosition(bool full) const override;
    bool contains(const Vector3D& point) const override;
    bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const override;
    Vector3D computeNormal(const Vector3D& point) const override;
};
} // namespace SPK
