#pragma once

#include "core/Types.h"

#include <cmath>
#include <cstdint>

namespace Zell
{
// Four bytes in the order Red, Green, Blue, Alpha.
struct TColor_t
{
    u8 Red = 0;
    u8 Green = 0;
    u8 Blue = 0;
    u8 Alpha = 0;

    TColor_t() = default;
    TColor_t(u8 r, u8 g, u8 b, u8 a) : Red(r), Green(g), Blue(b), Alpha(a) {}

    // Per byte (a * b) >> 8, so 255 * 255 gives 254.
    static TColor_t MultiplyColors(const TColor_t& a, const TColor_t& b)
    {
        return TColor_t(Mul(a.Red, b.Red), Mul(a.Green, b.Green), Mul(a.Blue, b.Blue), Mul(a.Alpha, b.Alpha));
    }

    bool operator==(const TColor_t& o) const
    {
        return Red == o.Red && Green == o.Green && Blue == o.Blue && Alpha == o.Alpha;
    }
    bool operator!=(const TColor_t& o) const { return !(*this == o); }

  private:
    static u8 Mul(u8 a, u8 b) { return static_cast<u8>((static_cast<u32>(a) * b) >> 8); }
};

// The low byte of value x 255 truncated toward zero: a fraction from 0 to 1 as a colour byte. Values that
// no integer holds give 0.
inline u8 LowByteOfScaled(f32 value)
{
    const double scaled = static_cast<double>(value) * 255.0;
    constexpr double LIMIT = 9.0e18;
    if (!std::isfinite(scaled) || scaled >= LIMIT || scaled <= -LIMIT)
        return 0;
    return static_cast<u8>(static_cast<std::int64_t>(scaled) & 0xFF);
}
} // namespace Zell
