#pragma once

namespace Zell
{
// The widget field an envelope animator drives ("animatorfield").
enum class EAnimatorField
{
    BADVALUE = 0,
    X = 1,
    Y = 2,
    ANGLE = 3,
    WIDTH = 4,
    HEIGHT = 5,
    SCALE = 6,
    SCALE_X = 7,
    SCALE_Y = 8,
    ALPHA = 9,
    RED = 10,
    GREEN = 11,
    BLUE = 12,
};
} // namespace Zell
