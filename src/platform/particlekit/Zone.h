#pragma once

#include "platform/particlekit/Vector3D.h"

namespace SPK
{
// A region of space where particles are born or where modifiers act.
class Zone
{
  public:
    virtual ~Zone() = default;

    const Vector3D& getPosition() const { return m_Position; }
    virtual void setPosition(const Vector3D& position) { m_Position = position; }

    // A random point of the zone: anywhere in it when full, else on its border.
    virtual Vector3D generatePosition(bool full) const = 0;
    virtual bool contains(const Vector3D& point) const = 0;
    // Whether the way from start to end crosses the border; the first crossing point and the
    // border's normal on the side of start are stored where asked.
    virtual bool intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const = 0;
    // The unit direction away from the zone at a point.
    virtual Vector3D computeNormal(const Vector3D& point) const = 0;

  protected:
    explicit Zone(const Vector3D& position) : m_Position(position) {}

    // The unit direction from a centre to a point; upwards (negative y) at the centre itself.
    static Vector3D awayFrom(const Vector3D& centre, const Vector3D& point);

  private:
    Vector3D m_Position;
};
} // namespace SPK
