#pragma once

#include "core/Types.h"

#include <cmath>

namespace Zell
{
// An angle held in radians and written in degrees.
class TAngle
{
  public:
    static constexpr f32 TwoPi = 6.2831855f;
    static constexpr f32 DegreesPerRadian = 57.295784f;

    TAngle() = default;
    explicit TAngle(f32 radians) : m_Radians(radians) {}
    static TAngle FromDegrees(f32 degrees) { return TAngle(degrees / DegreesPerRadian); }

    f32 GetRadians() const { return m_Radians; }
    f32 GetDegrees() const { return m_Radians * DegreesPerRadian; }
    void SetRadians(f32 radians) { m_Radians = radians; }

    // Values above 2 pi are brought into [0, 2 pi); smaller ones, negative included, stay.
    static f32 WrapAngle(f32 value)
    {
        if (value > TwoPi)
            return value - std::floor(value / TwoPi) * TwoPi;
        return value;
    }

    bool operator==(const TAngle& o) const { return m_Radians == o.m_Radians; }
    bool operator!=(const TAngle& o) const { return !(*this == o); }

  private:
    f32 m_Radians = 0.0f;
};
} // namespace Zell
