#pragma once

#include "core/TRect.h"
#include "core/Types.h"
#include "core/Vec2.h"

#include <cstddef>
#include <vector>

namespace Zell
{
// A chain of cubic Bezier segments through points, each point with one control vector. The segment from
// P[i] to P[i+1] has the control points P[i] - C[i] (P[0] + C[0] for the first) and P[i+1] + C[i+1]:
// it leaves a point towards P[i] - C[i] and enters one from the side of P[i] + C[i].
class CBezierPath
{
  public:
    virtual ~CBezierPath() = default;

    void AddPointsV(const Vec2f& point, const Vec2f& control);
    void AddPointsF(f32 pointX, f32 pointY, f32 controlX, f32 controlY);
    // The point at t, whose integer part selects the segment (clamped to the path; a negative t goes on
    // back along the first segment); angle gets the direction of travel there in radians.
    Vec2f GetPointAt(f32 t, f32& angle) const;
    // Appends the point with its control shortened so that point + control stays inside the rectangle.
    void AddClippedControl(const Vec2f& control, const Vec2f& point, const TRect& rect);
    // A new two-point path for an item flying from start to end inside the rectangle.
    void BuildItemFlight(const Vec2f& start, const Vec2f& end, const TRect& rect);
    void ClearPath();

    std::size_t GetPointCount() const { return m_Points.size(); }
    const std::vector<Vec2f>& GetPoints() const { return m_Points; }
    const std::vector<Vec2f>& GetControls() const { return m_Controls; }

  private:
    std::vector<Vec2f> m_Points;
    std::vector<Vec2f> m_Controls;
};
} // namespace Zell
