/*
 * Keeps a segment's two ends and its zone position in step. The constructor and setPosition() both
 * go through setBounds(), which stores the ends and derives the midpoint from them.
 */
#include "platform/particlekit/Line.h"

#include "platform/particlekit/KitRandom.h"

namespace SPK
{
Line::Line(const Vector3D& bound0, const Vector3D& bound1) : Zone(Vector3D())
{
    setBounds(bound0, bound1);
}

void Line::setBounds(const Vector3D& bound0, const Vector3D& bound1)
{
    m_Bound0 = bound0;
    m_Bound1 = bound1;
    // The qualified call is needed: the override in this class calls setBounds() again and would
    // recurse without end.
    Zone::setPosition((bound0 + bound1) * 0.5f);
}

void Line::setPosition(const Vector3D& position)
{
    const Vector3D shift = position - getPosition();
    setBounds(m_Bound0 + shift, m_Bound1 + shift);
}

Vector3D Line::generatePosition(bool) const
{
    return m_Bound0 + (m_Bound1 - m_Bound0) * randomFloat(0.0f, 1.0f);
}

bool Line::contains(const Vector3D&) const
{
    return false;
}

bool Line::intersects(const Vector3D&, const Vector3D&, Vector3D*, Vector3D*) const
{
    return false;
}

Vector3D Line::computeNormal(const Vector3D& point) const
{
    const Vector3D way = m_Bound1 - m_Bound0;
    const float length = way.getSqrNorm();
    // Projects the point onto the segment, then clamps to its ends. With ends at x = 0 and x = 4,
    // a point at x = 6 gives 24 / 16 = 1.5, cut to 1, the second end. A segment of no length uses
    // its first end.
    float t = length > 0.0f ? dotProduct(point - m_Bound0, way) / length : 0.0f;
    t = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    return awayFrom(m_Bound0 + way * t, point);
}
} // namespace SPK
