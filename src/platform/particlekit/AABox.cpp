/*
 * Implements a box zone: random points in it or on its faces, containment, segment crossing and
 * normals. The geometry is worked out axis by axis through the axis helpers, with the inherited
 * position as centre and half the dimension on either side. Sizes are taken as absolute values in
 * the tests, so a negative dimension describes the same box as a positive one.
 */
#include "platform/particlekit/AABox.h"

#include "platform/particlekit/KitRandom.h"

#include <cmath>
#include <utility>

namespace SPK
{
namespace
{
// Index 0 is x, 1 is y and anything else is z.
float& axis(Vector3D& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

float axis(const Vector3D& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3D unitAxis(int i, float sign)
{
    Vector3D unit;
    axis(unit, i) = sign;
    return unit;
}
} // namespace

AABox::AABox(const Vector3D& position, const Vector3D& dimension) : Zone(position), m_Dimension(dimension) {}

Vector3D AABox::generatePosition(bool full) const
{
    const Vector3D& centre = getPosition();
    Vector3D point(centre.x + randomFloat(-0.5f, 0.5f) * m_Dimension.x,
                   centre.y + randomFloat(-0.5f, 0.5f) * m_Dimension.y,
                   centre.z + randomFloat(-0.5f, 0.5f) * m_Dimension.z);
    if (full)
        return point;
    // The faces across each axis, weighted by their area.
    const float areas[3] = {std::fabs(m_Dimension.y * m_Dimension.z), std::fabs(m_Dimension.x * m_Dimension.z),
                            std::fabs(m_Dimension.x * m_Dimension.y)};
    const float total = areas[0] + areas[1] + areas[2];
    const float pick = randomFloat(0.0f, total);
    // Picks an axis in proportion to its face area: dimensions 2, 1, 1 give areas 1, 2, 2, so a
    // pick of 2.5 out of 5 chooses y.
    const int face = pick < areas[0] ? 0 : (pick < areas[0] + areas[1] ? 1 : 2);
    const float side = randomFloat(0.0f, 1.0f) < 0.5f ? -0.5f : 0.5f;
    // Only the chosen coordinate moves to a face; the other two stay random, which spreads points
    // evenly over it.
    axis(point, face) = axis(centre, face) + side * axis(m_Dimension, face);
    return point;
}

bool AABox::contains(const Vector3D& point) const
{
    const Vector3D& centre = getPosition();
    // Points on the border count as inside. The negated comparison also rejects coordinates that
    // are not numbers.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(axis(point, i) - axis(centre, i)) <= std::fabs(axis(m_Dimension, i)) * 0.5f))
            return false;
    return true;
}

// Cuts the segment against the two planes of each axis and keeps the range of t common to all
// three. On x with centre 0 and dimension 2, going from -3 to 5 enters at t = 0.25 and leaves at
// 0.5, so the hit is at -1. A segment that stays inside crosses no face.
bool AABox::intersects(const Vector3D& start, const Vector3D& end, Vector3D* hit, Vector3D* normal) const
{
    const bool startInside = contains(start);
    if (startInside && contains(end))
        return false;
    // The part of the segment inside the box, from tEnter to tExit, and the axes of those faces.
    const Vector3D& centre = getPosition();
    const Vector3D way = end - start;
    float tEnter = 0.0f;
    float tExit = 1.0f;
    int enterAxis = -1;
    int exitAxis = -1;
    for (int i = 0; i < 3; ++i)
    {
        const float half = std::fabs(axis(m_Dimension, i)) * 0.5f;
        const float low = axis(centre, i) - half;
        const float high = axis(centre, i) + half;
        const float s = axis(start, i);
        const float d = axis(way, i);
        // A segment parallel to these planes has no crossing to divide for; it either lies between
        // them throughout or misses the box.
        if (d == 0.0f)
        {
            if (!(s >= low && s <= high))
                return false;
            continue;
        }
        float t0 = (low - s) / d;
        float t1 = (high - s) / d;
        // Moving towards the low side meets the high plane first, so the two are put in order.
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > tEnter)
        {
            tEnter = t0;
            enterAxis = i;
        }
        if (t1 < tExit)
        {
            tExit = t1;
            exitAxis = i;
        }
    }
    if (!(tEnter <= tExit))
        return false;
    // From inside, the segment meets the border where it leaves; from outside, where it enters.
    const float t = startInside ? tExit : tEnter;
    const int face = startInside ? exitAxis : enterAxis;
    if (face < 0)
        return false;
    if (hit != nullptr)
        *hit = start + way * t;
    // The normal faces against the movement, so it points inwards when the segment leaves the box.
    if (normal != nullptr)
        *normal = unitAxis(face, axis(way, face) > 0.0f ? -1.0f : 1.0f);
    return true;
}

Vector3D AABox::computeNormal(const Vector3D& point) const
{
    const Vector3D& centre = getPosition();
    int nearest = 0;
    float nearestDistance = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float offset = axis(point, i) - axis(centre, i);
        // Measures how far the point is from the closer plane of this axis. In a box of size 4 at
        // the origin, (1.9, 0, 0) gives 0.1, 2 and 2, so x wins; ties go to the earlier axis.
        const float distance = std::fabs(std::fabs(axis(m_Dimension, i)) * 0.5f - std::fabs(offset));
        if (i == 0 || distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return unitAxis(nearest, axis(point, nearest) < axis(centre, nearest) ? -1.0f : 1.0f);
}
} // namespace SPK
